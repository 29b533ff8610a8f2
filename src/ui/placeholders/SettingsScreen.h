#pragma once
// Stand-in until the real screen lands (same constructor).
#include "ui/AppContext.h"
#include "ui/placeholders/PlaceholderScreen.h"

namespace kest {

class SettingsScreen : public PlaceholderScreen {
public:
    explicit SettingsScreen(const AppContext& ctx, QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Settings"), QStringLiteral("gearshape"), parent)
    {
        Q_UNUSED(ctx);
    }
};

} // namespace kest
