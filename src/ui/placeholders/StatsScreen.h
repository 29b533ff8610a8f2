#pragma once
// Stand-in until the real screen lands (same constructor).
#include "ui/AppContext.h"
#include "ui/placeholders/PlaceholderScreen.h"

namespace kest {

class StatsScreen : public PlaceholderScreen {
public:
    explicit StatsScreen(const AppContext& ctx, QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Progress"), QStringLiteral("chart.bar.fill"), parent)
    {
        Q_UNUSED(ctx);
    }
};

} // namespace kest
