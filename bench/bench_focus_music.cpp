// What focus music costs the application while it plays: the process's CPU time per minute
// (all threads, from the scheduler, and of them the main thread's) in focus mode's composer on a
// real X display, first with the music off, then playing with the top bar shown (its music pill
// breathing), then playing with the bar faded out as while typing.
// The sound goes to a real output: the bench starts a PulseAudio server of its own (Debian's
// `pulseaudio`) with one null sink, and points the application and the plain players at it
// (PULSE_SERVER). In every round, between the application's states, gst-play-1.0 and paplay play
// the same file into the same sink for the same time, so the figures meet the same load; the
// sound server's own CPU time is given beside each. Without pulseaudio the music goes to a sink
// that sounds nothing (said in the output): the figure is then the application's own part only.
//   xvfb-run -a -s "-screen 0 1600x1000x24" bench_focus_music [seconds per state]
// Targets: playing adds at most 1.5x what a plain player costs playing the same file into the
// same sink, and the main thread adds under 60 ms a minute.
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
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <csignal>
#include <map>
#include <sys/prctl.h>

using namespace kest;
using namespace kest::bench;

namespace {

QByteArray loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A PulseAudio server of the bench's own with one null sink: a real sound output that plays
// into nothing. Made before the application, whose sound layer reads PULSE_SERVER.
struct PrivateSound {
    QTemporaryDir dir;
    QProcess server;
    bool up = false;
    PrivateSound()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty())
            return;
        const QString socket = dir.filePath(QStringLiteral("native"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        server.setProcessEnvironment(env);
        server.setProcessChannelMode(QProcess::MergedChannels);
        server.setStandardOutputFile(dir.filePath(QStringLiteral("server.log")));
        server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        server.start(QStringLiteral("pulseaudio"),
            {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                QStringLiteral("--use-pid-file=no"), QStringLiteral("-L"),
                QStringLiteral("module-null-sink sink_name=bench"), QStringLiteral("-L"),
                QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket});
        if (!server.waitForStarted())
            return;
        for (int i = 0; i < 500 && !QFile::exists(socket); ++i)
            QThread::msleep(10);
        QThread::msleep(200);
        up = QFile::exists(socket) && server.state() == QProcess::Running;
        if (up)
            qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + socket));
    }
    ~PrivateSound()
    {
        server.kill();
        server.waitForFinished();
    }
    qint64 pid() const { return up ? server.processId() : 0; }
};

struct Sample {
    QHash<QString, double> threads, server;
};

Sample sample(qint64 pid, qint64 server)
{
    return {threadCpuMs(pid), server ? threadCpuMs(server) : QHash<QString, double>()};
}

struct Cost {
    double all = 0, main = 0, server = 0; // ms per minute
};

// CPU milliseconds per minute of a process (and of its main thread, and of the sound server)
// while the event loop runs for `seconds`, after `settle` milliseconds for what the change started.
Cost costOf(qint64 pid, qint64 server, int seconds, int settle = 2000)
{
    runFor(settle);
    const Sample before = sample(pid, server);
    runFor(seconds * 1000);
    const Sample after = sample(pid, server);
    const QString main = QString::number(pid);
    return {cpuBetween(before.threads, after.threads) * 60.0 / seconds,
        (after.threads.value(main) - before.threads.value(main)) * 60.0 / seconds,
        cpuBetween(before.server, after.server) * 60.0 / seconds};
}

// A plain player playing `file` into the private server for `seconds`.
Cost playerCost(const QString& program, const QStringList& args, qint64 server, int seconds)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(program, args);
    if (!p.waitForStarted())
        return {-1, -1, -1};
    const Cost c = costOf(p.processId(), server, seconds);
    if (p.state() != QProcess::Running)
        std::fprintf(stderr, "note: %s ended before the measure did\n", qPrintable(program));
    p.kill();
    p.waitForFinished();
    return c;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.value(v.size() / 2);
}

QString range(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return QString::asprintf("%6.1f (%.1f-%.1f)", v.at(v.size() / 2), v.first(), v.last());
}

struct Series {
    QList<double> all, main, server;
    void add(const Cost& c)
    {
        all << c.all;
        main << c.main;
        server << c.server;
    }
};

} // namespace

int main(int argc, char** argv)
{
    const PrivateSound sound;
    BenchApp b(argc, argv);
    // The plain players' playing time is the track's length at most.
    const int seconds = std::min(BenchApp::seconds(argc, argv, 20), 40);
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
    const QString file = music.pathOf(music.lastTrack());
    std::printf("%s; load average %s\n",
        real ? (sound.up ? "music into a null sink of a private PulseAudio" : "music into this machine's sound output")
             : "no sound output here (pulseaudio missing?): music through a silent sink",
        loadAverage().constData());
    std::fflush(stdout);

    FocusComposer composer(AppContext{&store, &settings, &nav, nullptr}, post.id, music);
    composer.resize(1400, 900);
    composer.show();
    runFor(1000);
    auto* pill = composer.findChild<MusicButton*>();

    const qint64 self = QCoreApplication::applicationPid();
    const qint64 server = sound.pid();
    const bool gstPlay = real && !QStandardPaths::findExecutable(QStringLiteral("gst-play-1.0")).isEmpty();
    const bool paplay = real && sound.up && !QStandardPaths::findExecutable(QStringLiteral("paplay")).isEmpty();
    Series off, shown, typing, gst, pa;
    for (int round = 0; round < 3; ++round) {
        music.stop();
        composer.setChromeVisible(true);
        off.add(costOf(self, server, seconds));
        music.play(music.lastTrack());
        shown.add(costOf(self, server, seconds));
        if (round == 0 && pill && !pill->isPulsing())
            std::fprintf(stderr, "note: the music pill does not breathe\n");
        composer.setChromeVisible(false);
        typing.add(costOf(self, server, seconds));
        music.stop();
        runFor(1000);
        if (gstPlay)
            gst.add(playerCost(QStringLiteral("gst-play-1.0"),
                {QStringLiteral("-q"), QStringLiteral("--no-interactive"), file}, server, seconds));
        if (paplay)
            pa.add(playerCost(QStringLiteral("paplay"), {file}, server, seconds));
    }
    std::printf("ms CPU per minute, median (range) of 3 rounds of %d s; load average now %s\n", seconds,
        loadAverage().constData());
    std::printf("  %-28s %-24s %-24s %s\n", "", "process", "main thread", "sound server");
    const auto row = [](const char* name, const Series& s) {
        std::printf("  %-28s %-24s %-24s %s\n", name, qPrintable(range(s.all)), qPrintable(range(s.main)),
            qPrintable(range(s.server)));
    };
    row("music off, bar shown:", off);
    row("music playing, bar shown:", shown);
    row("music playing, bar hidden:", typing);
    if (gstPlay)
        row("gst-play-1.0, same file:", gst);
    if (paplay)
        row("paplay, same file:", pa);
    const double added = median(typing.all) - median(off.all);
    const double addedShown = median(shown.all) - median(off.all);
    const double serverAdded = median(typing.server) - median(off.server);
    std::printf("playing adds %.1f ms a minute (bar hidden), %.1f (bar shown); the main thread %.1f and %.1f\n", added,
        addedShown, median(typing.main) - median(off.main), median(shown.main) - median(off.main));
    for (const auto& [name, s] :
        std::map<QString, const Series*>{{QStringLiteral("gst-play-1.0"), &gst}, {QStringLiteral("paplay"), &pa}}) {
        if (s->all.isEmpty())
            continue;
        std::printf("  %.2fx %s (bar hidden), %.2fx (bar shown); with the sound server's part, %.2fx\n",
            added / median(s->all), qPrintable(name), addedShown / median(s->all),
            (added + serverAdded) / (median(s->all) + median(s->server) - median(off.server)));
    }
    if (!gstPlay && !paplay)
        std::printf("no plain player to compare with (gst-play-1.0 from gstreamer1.0-plugins-base-apps, paplay from "
                    "pulseaudio-utils)\n");
    if (pill)
        std::printf("the pill's icon: %d steps, %d of them copied by the X server\n", pill->pulseFrames(),
                    pill->pulseFramesCopied());
    return 0;
}
