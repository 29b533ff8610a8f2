#pragma once
// Stand-in until the real screen lands (same constructor).
#include "ui/AppContext.h"
#include "ui/placeholders/PlaceholderScreen.h"

namespace kest {

class CoachScreen : public PlaceholderScreen {
public:
    explicit CoachScreen(const AppContext& ctx, QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("AI Coach"), QStringLiteral("sparkles"), parent)
    {
        Q_UNUSED(ctx);
    }
};

} // namespace kest
