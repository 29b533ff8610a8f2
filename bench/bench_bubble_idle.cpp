// What the floating bubble costs at rest: the process's CPU time per minute while the bubble
// sits on screen bobbing and nothing else changes, and while it is hidden; first without a
// compositing manager, then with one (xcompmgr, started by the bench on the same display when
// it is installed). Needs an X display (run it under xvfb-run); the shell's 30-second
// evaluation is included.
//   xvfb-run -a -s "-screen 0 1600x1000x24" bench_bubble_idle [seconds per state]
// Targets: shown under 60 ms a minute, hidden under 20, with and without a compositor.
#include "BenchApp.h"

#include "companions/BubbleController.h"
#include "companions/FloatingPanel.h"
#include "store/Prefs.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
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

struct Figures {
    double shown = 0, hidden = 0;
};

// One bubble, made now (so it takes the display's current mode), shown then snoozed.
bool measure(KestStore& store, AppSettings& settings, int seconds, Figures& out)
{
    BubbleController bubble(store, settings);
    QTimer tick; // the shell's 30-second evaluation
    tick.setInterval(30000);
    QObject::connect(&tick, &QTimer::timeout, &bubble, &BubbleController::evaluate);
    tick.start();

    bubble.evaluate();
    if (!bubble.isShowing()) {
        std::fprintf(stderr, "the bubble did not show\n");
        return false;
    }
    out.shown = idleFor(seconds);
    bubble.snooze();
    QElapsedTimer fade;
    fade.start();
    while (bubble.isShowing() && fade.elapsed() < 3000) // a compositor fades it out
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (bubble.isShowing()) {
        std::fprintf(stderr, "the bubble did not hide (%d snoozes left)\n", bubble.snoozesLeft());
        return false;
    }
    out.hidden = idleFor(seconds);
    Prefs::shared().remove(PrefKeys::snoozesUsed); // the next bubble has its snoozes again
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    bench::BenchApp b(argc, argv);
    const int seconds = bench::BenchApp::seconds(argc, argv, 30);
    AppSettings& settings = b.settings;
    KestStore& store = b.store;
    settings.setBubbleMinutes(0); // the bubble's time has come, whatever the clock says

    Figures plain, composited;
    if (FloatingPanel::compositing()) {
        std::fprintf(stderr, "a compositor already runs on this display: run the bench on a display of its own\n");
        return 1;
    }
    if (!measure(store, settings, seconds, plain))
        return 1;
    std::printf("no compositor:   bubble shown %6.1f, hidden %5.1f ms CPU per minute\n", plain.shown, plain.hidden);
    std::fflush(stdout);

    const QString xcompmgr = QStandardPaths::findExecutable(QStringLiteral("xcompmgr"));
    if (xcompmgr.isEmpty()) {
        std::printf("with compositor: xcompmgr is not installed, not measured\n");
        return 0;
    }
    QProcess compositor;
    compositor.start(xcompmgr, {QStringLiteral("-n")});
    QElapsedTimer wait;
    wait.start();
    while (!FloatingPanel::compositing() && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!FloatingPanel::compositing()) {
        std::fprintf(stderr, "xcompmgr did not start\n");
        return 1;
    }
    const bool ok = measure(store, settings, seconds, composited);
    compositor.terminate();
    compositor.waitForFinished();
    if (!ok)
        return 1;
    std::printf("with compositor: bubble shown %6.1f, hidden %5.1f ms CPU per minute\n", composited.shown,
                composited.hidden);
    return 0;
}
