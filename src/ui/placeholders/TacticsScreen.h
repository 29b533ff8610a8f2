#pragma once
// Stand-in until the real screen lands (same constructor).
#include "ui/AppContext.h"
#include "ui/placeholders/PlaceholderScreen.h"

namespace kest {

class TacticsScreen : public PlaceholderScreen {
public:
    explicit TacticsScreen(const AppContext& ctx, QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Tactics"), QStringLiteral("rectangle.stack.fill"), parent)
    {
        Q_UNUSED(ctx);
    }
};

} // namespace kest
