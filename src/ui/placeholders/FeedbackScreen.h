#pragma once
// Stand-in until the real screen lands (same constructor).
#include "ui/AppContext.h"
#include "ui/placeholders/PlaceholderScreen.h"

namespace kest {

class FeedbackScreen : public PlaceholderScreen {
public:
    explicit FeedbackScreen(const AppContext& ctx, QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Feedback"), QStringLiteral("bubble.left.and.text.bubble.right"), parent)
    {
        Q_UNUSED(ctx);
    }
};

} // namespace kest
