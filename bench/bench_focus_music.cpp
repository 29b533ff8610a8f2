// What focus music costs the application while it plays: the process's CPU time per minute
// (all threads, from the scheduler) in focus mode's composer on a real X display, first with
// the music off, then playing with the top bar shown (its music pill breathing), then playing
// with the bar faded out as while typing. The music plays through Qt Multimedia when this
// machine has a sound output, else through a sink that sounds nothing (said in the output):
// then the figure is the application's own part, without the decoder and the sound server.
// Three rounds, alternating the states.
//   xvfb-run -a -s "-screen 0 1600x1000x24" bench_focus_music [seconds per state]
// Target: music playing costs under 150 ms a minute more than music off.
#include "BenchApp.h"
#include "KestrinProfile.h"
#include "SilentMusicSink.h"

#include "store/Prefs.h"
#include "ui/AppContext.h"
#include "ui/Navigator.h"
#include "writing/FocusComposer.h"
#include "writing/FocusMusic.h"
#include "writing/MusicButton.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <cstdio>

using namespace kest;
using namespace kest::bench;

namespace {

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// CPU milliseconds per minute of this process while the event loop runs for `seconds`.
double idleFor(int seconds)
{
    runFor(2000); // fades and the bar's layout settle
    const QHash<QString, double> before = threadCpuMs(QCoreApplication::applicationPid());
    runFor(seconds * 1000);
    return cpuBetween(before, threadCpuMs(QCoreApplication::applicationPid())) * 60.0 / seconds;
}

QString range(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return QString::asprintf("%6.1f (%.1f-%.1f)", v.at(v.size() / 2), v.first(), v.last());
}

} // namespace

int main(int argc, char** argv)
{
    BenchApp b(argc, argv);
    const int seconds = BenchApp::seconds(argc, argv, 20);
    AppSettings& settings = b.settings;
    KestStore& store = b.store;
    Navigator nav;
    const Post post = store.newDraft(QStringLiteral("A post written in focus mode, with music on."));

    const bool real = FocusMusic::mediaSink()->hasOutput() && !FocusMusic::shared().tracks().isEmpty();
    std::unique_ptr<FocusMusic> silent;
    if (!real) {
        silent = std::make_unique<FocusMusic>(Prefs::shared(), FocusMusic::installedFolder(),
                                              [] { return std::make_unique<test::SilentMusicSink>(); });
        if (silent->tracks().isEmpty()) {
            std::fprintf(stderr, "no music loops in %s\n", qPrintable(FocusMusic::installedFolder()));
            return 1;
        }
    }
    FocusMusic& music = real ? FocusMusic::shared() : *silent;
    std::printf("%s; load average %s\n",
                real ? "music through Qt Multimedia" : "no sound output here: music through a silent sink",
                [] {
                    QFile f(QStringLiteral("/proc/loadavg"));
                    f.open(QIODevice::ReadOnly);
                    return f.readAll().trimmed();
                }().constData());
    std::fflush(stdout);

    FocusComposer composer(AppContext{&store, &settings, &nav, nullptr}, post.id, music);
    composer.resize(1400, 900);
    composer.show();
    runFor(1000);
    auto* pill = composer.findChild<MusicButton*>();

    QList<double> off, shown, typing;
    for (int round = 0; round < 3; ++round) {
        music.stop();
        composer.setChromeVisible(true);
        off << idleFor(seconds);
        music.play(music.lastTrack());
        shown << idleFor(seconds);
        if (round == 0 && pill && !pill->isPulsing())
            std::fprintf(stderr, "note: the music pill does not breathe\n");
        composer.setChromeVisible(false);
        typing << idleFor(seconds);
    }
    music.stop();
    runFor(1000);
    std::printf("ms CPU per minute, median (range) of 3 rounds of %d s:\n", seconds);
    std::printf("  music off, bar shown:      %s\n", qPrintable(range(off)));
    std::printf("  music playing, bar shown:  %s\n", qPrintable(range(shown)));
    std::printf("  music playing, bar hidden: %s\n", qPrintable(range(typing)));
    if (pill)
        std::printf("the pill's icon: %d steps, %d of them copied by the X server\n", pill->pulseFrames(),
                    pill->pulseFramesCopied());
    return 0;
}
