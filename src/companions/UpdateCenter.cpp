#include "companions/UpdateCenter.h"

#include "ui/Prefs.h"

#include <QCoreApplication>

namespace kest {

UpdateCenter& UpdateCenter::shared()
{
    static UpdateCenter* u = new UpdateCenter;
    return *u;
}

void UpdateCenter::start()
{
    Prefs& prefs = Prefs::shared();
    const QString running = QCoreApplication::applicationVersion();
    const QString last = prefs.get(PrefKeys::lastRunVersion);
    if (!last.isEmpty() && last != running && prefs.get(PrefKeys::onboardingDone)) {
        m_justUpdated = running;
        Q_EMIT changed();
    }
    prefs.set(PrefKeys::lastRunVersion, running);
}

void UpdateCenter::checkForUpdates() {}

} // namespace kest
