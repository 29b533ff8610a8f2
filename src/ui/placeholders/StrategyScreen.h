#pragma once
// Stand-in until the real screen lands (same constructor).
#include "ui/AppContext.h"
#include "ui/placeholders/PlaceholderScreen.h"

namespace kest {

class StrategyScreen : public PlaceholderScreen {
public:
    explicit StrategyScreen(const AppContext& ctx, QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Strategy"), QStringLiteral("scope"), parent)
    {
        Q_UNUSED(ctx);
    }
};

} // namespace kest
