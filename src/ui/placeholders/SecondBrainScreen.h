#pragma once
// Stand-in until the real screen lands (same constructor).
#include "ui/AppContext.h"
#include "ui/placeholders/PlaceholderScreen.h"

namespace kest {

class SecondBrainScreen : public PlaceholderScreen {
public:
    explicit SecondBrainScreen(const AppContext& ctx, QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Second Brain"), QStringLiteral("brain.head.profile"), parent)
    {
        Q_UNUSED(ctx);
    }
};

} // namespace kest
