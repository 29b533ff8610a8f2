// What the floating bubble costs at rest: the process's CPU time per minute while the bubble
// sits on screen bobbing and nothing else changes, and while it is hidden. Needs an X display
// (run it under xvfb-run); the shell's 30-second evaluation is included.
//   xvfb-run -a -s "-screen 0 1600x1000x24" bench_bubble_idle [seconds per state]
#include "companions/BubbleController.h"
#include "store/AppSettings.h"
#include "store/KestStore.h"
#include "store/Prefs.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

using namespace kest;

namespace {

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop for `seconds` and returns the CPU milliseconds per minute spent in it.
double idleFor(int seconds)
{
    QEventLoop loop;
    QTimer::singleShot(2000, &loop, &QEventLoop::quit); // let the state settle
    loop.exec();
    const double before = cpuSeconds();
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    return (cpuSeconds() - before) * 1000.0 * 60.0 / seconds;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("HOME", QFile::encodeName(config.path())); // test mode keeps settings under HOME
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    Fonts::install();
    const int seconds = argc > 1 ? std::max(5, atoi(argv[1])) : 30;

    QTemporaryDir data;
    QSettings qs(data.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    AppSettings settings(&qs);
    settings.setBubbleMinutes(0); // the bubble's time has come, whatever the clock says
    KestStore::Options o;
    o.dataDir = data.path();
    KestStore store(settings, o);
    Prefs::shared().set(PrefKeys::onboardingDone, true);

    BubbleController bubble(store, settings);
    QTimer tick; // the shell's 30-second evaluation
    tick.setInterval(30000);
    QObject::connect(&tick, &QTimer::timeout, &bubble, &BubbleController::evaluate);
    tick.start();

    bubble.evaluate();
    if (!bubble.isShowing()) {
        std::fprintf(stderr, "the bubble did not show\n");
        return 1;
    }
    const double shown = idleFor(seconds);
    bubble.snooze();
    if (bubble.isShowing()) {
        std::fprintf(stderr, "the bubble did not hide (%d snoozes left)\n", bubble.snoozesLeft());
        return 1;
    }
    const double hidden = idleFor(seconds);
    std::printf("bubble shown:  %.1f ms CPU per minute\n", shown);
    std::printf("bubble hidden: %.1f ms CPU per minute\n", hidden);
    return 0;
}
