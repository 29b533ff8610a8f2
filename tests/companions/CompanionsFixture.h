#pragma once
// A store on a real temporary folder with a hand-moved clock and settings in a temporary file;
// the preferences (Prefs::shared()) in a private folder, emptied per test; screens of the
// test's choosing; the compositor check held.
#include "StoreFixture.h"
#include "companions/FloatingPanel.h"
#include "store/AppSettings.h"
#include "store/KestStore.h"
#include "store/Prefs.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

namespace kest::test {

inline void clearPrefs()
{
    Prefs::shared().settings().clear();
    Prefs::shared().settings().sync();
}

struct CompanionsFixture {
    QTemporaryDir dir;
    QDateTime now{QDate(2026, 3, 10), QTime(17, 0)}; // a Tuesday, after the bubble time
    std::unique_ptr<QSettings> qsettings;
    std::unique_ptr<AppSettings> settings;
    std::unique_ptr<KestStore> store;

    explicit CompanionsFixture(bool onboardingDone = true)
    {
        clearPrefs();
        Prefs::shared().set(PrefKeys::onboardingDone, onboardingDone);
        qsettings = std::make_unique<QSettings>(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        settings = std::make_unique<AppSettings>(qsettings.get());
        KestStore::Options o;
        o.dataDir = dir.path();
        o.clock = [this] { return now; };
        store = std::make_unique<KestStore>(*settings, o);
    }
    void at(int hour, int minute = 0) { now = QDateTime(now.date(), QTime(hour, minute)); }
};

// One 1440 × 900 screen at (0, 0), unless a test says otherwise; no compositor.
inline void useScreens(QList<QRect> screens = {QRect(0, 0, 1440, 900)}, bool compositing = false)
{
    ScreenAreas::setOverride(
        [screens]() -> std::optional<QRect> {
            if (screens.isEmpty())
                return std::nullopt;
            return screens.first();
        },
        [screens] { return screens; });
    FloatingPanel::setCompositingCheck([compositing] { return compositing; });
}

// Renders of this area go to a folder of their own.
inline QString companionsOutput()
{
    const QString d = outputDir() + QStringLiteral("/companions");
    QDir().mkpath(d);
    return d;
}

} // namespace kest::test
