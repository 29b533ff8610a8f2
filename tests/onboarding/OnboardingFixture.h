#pragma once
// What the onboarding tests share: settings in a temporary file, the real AI facade over an
// in-memory key store, a real local engine on a configuration of the test's own (nothing runs
// or answers behind it), and stand-ins for the system calls the wizard makes, recording what
// they were asked.
#include "FreePort.h"
#include "LoopbackEndpoints.h"

#include "ai/AI.h"
#include "ai/CoachEngine.h"
#include "onboarding/OnboardingView.h"
#include "platform/KeyStore.h"
#include "store/AppSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

namespace kest::test {

constexpr quint64 GiB = quint64(1) << 30;

inline EngineConfig quietEngine(const QString& dataFolder, quint64 memory = 16 * GiB, bool archSupported = true)
{
    EngineConfig c;
    c.dataFolder = dataFolder;
    // No program and nothing listening: a check ends as "not installed", a download fails.
    c.externalURL = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(freePort()));
    c.archSupported = archSupported;
    c.physicalMemory = [memory] { return memory; };
    c.freeBytes = [](const QString&) { return std::optional<qint64>(qint64(100'000'000'000)); };
    return c;
}

struct OnboardingWorld {
    QTemporaryDir dir;
    std::unique_ptr<QSettings> file;
    std::unique_ptr<AppSettings> settings;
    std::unique_ptr<QSettings> aiFile;
    std::unique_ptr<Prefs> aiPrefs; // over aiFile
    MemoryKeyStore keys;
    std::unique_ptr<CoachEngine> engine;
    std::unique_ptr<AI> ai;

    // The system stand-ins and what they were asked.
    bool loginOn = false;
    bool loginWorks = true;
    QList<bool> loginCalls;
    Reminders::Authorization notif = Reminders::Authorization::notDetermined;
    int notifRequests = 0;
    std::function<void()> pendingPermission; // finish()'s question, when held back
    bool holdPermission = false;
    QDateTime now = QDateTime(QDate(2026, 3, 10), QTime(11, 0));

    explicit OnboardingWorld(EngineConfig config = {})
    {
        file = std::make_unique<QSettings>(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        file->setValue(QStringLiteral("language"), QStringLiteral("en"));
        settings = std::make_unique<AppSettings>(file.get());
        aiFile = std::make_unique<QSettings>(dir.filePath(QStringLiteral("ai.ini")), QSettings::IniFormat);
        if (config.dataFolder.isEmpty())
            config = quietEngine(dir.filePath(QStringLiteral("data")));
        engine = std::make_unique<CoachEngine>(config);
        aiPrefs = std::make_unique<Prefs>(*aiFile);
        ai = std::make_unique<AI>(loopbackEndpoints(freePort()), keys, *aiPrefs, *engine);
    }
    ~OnboardingWorld()
    {
        ai.reset();
        engine.reset();
    }

    OnboardingServices services()
    {
        OnboardingServices s;
        s.ai = [this] { return ai.get(); };
        s.engine = [this] { return engine.get(); };
        s.loginEnabled = [this] { return loginOn; };
        s.setLogin = [this](bool on) {
            loginCalls << on;
            if (loginWorks)
                loginOn = on;
            return loginWorks;
        };
        s.notificationStatus = [this](std::function<void(Reminders::Authorization)> done) { done(notif); };
        s.requestNotifications = [this](std::function<void()> done) {
            ++notifRequests;
            done();
        };
        s.requestNotificationsIfUndetermined = [this](std::function<void()> done) {
            if (holdPermission && notif == Reminders::Authorization::notDetermined)
                pendingPermission = std::move(done);
            else
                done();
        };
        s.now = [this] { return now; };
        return s;
    }
};

// Leaves a picture of the widget with the other view tests' renders.
inline void render(QWidget* w, const QString& name)
{
    const QString out = qEnvironmentVariable("KESTRIN_TEST_OUTPUT");
    if (out.isEmpty())
        return;
    QDir().mkpath(out);
    QCoreApplication::processEvents();
    w->grab().save(QDir(out).filePath(name + QStringLiteral(".png")));
}

} // namespace kest::test
