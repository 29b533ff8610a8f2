#include "companions/CelebrationWindow.h"

#include "store/KestData.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcCelebration, "kestrin.celebration")

namespace kest {

CelebrationWindow& CelebrationWindow::shared()
{
    static CelebrationWindow* w = new CelebrationWindow;
    return *w;
}

void CelebrationWindow::show(const Reward& reward)
{
    qCDebug(lcCelebration, "reward: %lld XP, streak %lld", qlonglong(reward.xp), qlonglong(reward.streak));
}

} // namespace kest
