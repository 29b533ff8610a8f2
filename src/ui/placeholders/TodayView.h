#pragma once
// Stand-in until the real screen lands (same constructor).
#include "ui/AppContext.h"
#include "ui/placeholders/PlaceholderScreen.h"

namespace kest {

class TodayView : public PlaceholderScreen {
public:
    explicit TodayView(const AppContext& ctx, QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Today"), QStringLiteral("sun.max.fill"), parent)
    {
        Q_UNUSED(ctx);
    }
};

} // namespace kest
