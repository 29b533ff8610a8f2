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
    const QString last = prefs.stringValue(QStringLiteral("lastRunVersion"));
    if (!last.isEmpty() && last != running && prefs.boolValue(PrefKeys::onboardingDone, false)) {
        m_justUpdated = running;
        Q_EMIT changed();
    }
    prefs.setValue(QStringLiteral("lastRunVersion"), running);
}

void UpdateCenter::checkForUpdates() {}

} // namespace kest
