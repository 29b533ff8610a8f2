// What a keystroke costs the real application, in a real window: kestrin runs as a child on
// private XDG folders holding 0, 10,000 and 50,000 posts, under a window manager (openbox, started
// here) on the X display given; Ctrl+N opens a new draft in the editor, xdotool types 500
// characters into it, and the main thread's CPU time (utime + stime of
// /proc/<pid>/task/<pid>/stat) before and after gives milliseconds per keystroke. Each data size
// runs with the feed preview off and on; three rounds, interleaved, so a change of the machine's
// load touches every case alike. Prints the range over the rounds.
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bench/bench_typing_window build/bin/kestrin [rounds] [sizes...]
// (sizes default to 0 10000 50000; rounds to 3)
#include "KestrinProfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

using namespace kest;

namespace {

constexpr int keystrokes = 500;

// The sentences typed come from the plain words too.
QString filler(int chars, int seed) { return benchdata::filler(chars, seed, benchdata::Words::plain); }

using Profile = bench::Folders;

// Nothing else on screen: no floating bubble, the side panel on its preview tab (or closed). A
// goal the typing does not reach: the celebration of a completed day would play its animation in
// the middle of the measure. The data as the other profiles', but last processed the day before
// and with reviews that keep no draft.
std::unique_ptr<Profile> makeProfile(int posts, bool preview)
{
    auto f = std::make_unique<Profile>();
    bench::ProfileOptions options;
    options.showPreview = preview;
    options.wordGoal = 100000;
    options.data.draftSent = false;
    options.data.lastProcessed = QDate::currentDate().addDays(-1);
    bench::prepare(*f, posts, false, options);
    return f;
}

QString xdotool(const QStringList& args)
{
    QProcess x;
    x.start(QStringLiteral("xdotool"), args);
    x.waitForFinished(60000);
    return QString::fromLatin1(x.readAllStandardOutput().trimmed());
}

// The largest visible window named Kestrin: the main window.
QString mainWindow()
{
    QString best;
    qint64 bestArea = -1;
    const QString ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                 QStringLiteral("Kestrin")});
    for (const QString& id : ids.split(u'\n', Qt::SkipEmptyParts)) {
        qint64 w = 0, h = 0;
        for (const QString& line : xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id}).split(u'\n')) {
            if (line.startsWith(QStringLiteral("WIDTH=")))
                w = line.mid(6).toLongLong();
            else if (line.startsWith(QStringLiteral("HEIGHT=")))
                h = line.mid(7).toLongLong();
        }
        if (w * h > bestArea) {
            bestArea = w * h;
            best = id;
        }
    }
    return best;
}

// Waits until the main thread has used no CPU for a while: start-up, loading and the route
// built are over.
void waitQuiet(qint64 pid, int quietMs = 1500, int maxMs = 120000)
{
    QElapsedTimer t;
    t.start();
    double last = bench::mainThreadCpuMs(pid);
    qint64 since = 0;
    while (t.elapsed() < maxMs) {
        QThread::msleep(250);
        const double now = bench::mainThreadCpuMs(pid);
        if (now - last < 10.5) { // at most one tick
            since += 250;
            if (since >= quietMs)
                return;
        } else {
            since = 0;
        }
        last = now;
    }
}

// Milliseconds of the main thread per keystroke, typing `keystrokes` characters into a new draft.
double typeOnce(const QString& exe, const Profile& f)
{
    QProcess p;
    p.setProcessEnvironment(bench::environment(f));
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(exe, {});
    if (!p.waitForStarted())
        qFatal("%s did not start: %s", qPrintable(exe), qPrintable(p.errorString()));
    const qint64 pid = p.processId();
    QString window;
    QElapsedTimer t;
    t.start();
    while ((window = mainWindow()).isEmpty()) {
        if (p.state() == QProcess::NotRunning)
            qFatal("%s ended before its window appeared (exit code %d)", qPrintable(exe), p.exitCode());
        if (t.elapsed() > 120000)
            qFatal("the main window did not appear");
        QThread::msleep(50);
    }
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
    waitQuiet(pid);
    xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+n")});
    waitQuiet(pid);
    // Sentences with line breaks now and then, as a post is written.
    QString text;
    for (int i = 0; text.size() < keystrokes; ++i)
        text += filler(60, i).trimmed() + (i % 3 == 2 ? QStringLiteral("\n") : QStringLiteral(". "));
    text.truncate(keystrokes);
    text.replace(QStringLiteral("📈"), QStringLiteral("up")); // one key a character
    text.truncate(keystrokes);
    const double before = bench::mainThreadCpuMs(pid);
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("12"), text});
    waitQuiet(pid, 1000);
    const double after = bench::mainThreadCpuMs(pid);
    p.terminate();
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
    }
    // The typing went where it was meant to: a draft holds it after the application saved on
    // its way out.
    bool failed = false;
    const KestData saved = DataFile(f.root.filePath(QStringLiteral("share/Kestrin")), QStringLiteral("check")).load(&failed);
    const bool typed = std::any_of(saved.posts.cbegin(), saved.posts.cend(), [&](const Post& post) {
        return post.status == PostStatus::draft && post.text.startsWith(text.left(40));
    });
    if (!typed) {
        std::fprintf(stderr, "note: no draft holds the typed text; the keys went elsewhere\n");
        return -1;
    }
    return (after - before) / keystrokes;
}

QString range(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return QStringLiteral("%1-%2").arg(v.first(), 0, 'f', 1).arg(v.last(), 0, 'f', 1);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_typing_window <path to kestrin> [rounds] [sizes...]\n");
        return 2;
    }
    const QString exe = args.at(1);
    if (const QFileInfo info(exe); !info.isFile() || !info.isExecutable()) {
        std::fprintf(stderr, "bench_typing_window: %s is not an executable file (the path to kestrin, e.g. build/bin/kestrin)\n",
                     qPrintable(exe));
        return 2;
    }
    const int rounds = args.size() > 2 ? args.at(2).toInt() : 3;
    QList<int> sizes;
    for (qsizetype i = 3; i < args.size(); ++i)
        sizes << args.at(i).toInt();
    if (sizes.isEmpty())
        sizes = {0, 10000, 50000};

    // A window manager, as on a desktop: focus and activation go through it.
    QProcess wm;
    wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!wm.waitForStarted())
        std::fprintf(stderr, "note: openbox did not start; measuring without a window manager\n");
    QThread::sleep(1);

    std::map<std::pair<int, bool>, std::unique_ptr<Profile>> profiles;
    std::map<std::pair<int, bool>, QList<double>> results;
    for (int n : sizes)
        for (bool preview : {false, true})
            profiles[{n, preview}] = makeProfile(n, preview);
    for (int r = 0; r < rounds; ++r) {
        for (int n : sizes) {
            for (bool preview : {false, true}) {
                // The drafts of earlier rounds stay in the profile: two or three posts more.
                double ms = -1;
                for (int attempt = 0; attempt < 3 && ms < 0; ++attempt)
                    ms = typeOnce(exe, *profiles[{n, preview}]);
                results[{n, preview}] << ms;
                std::fprintf(stderr, "round %d, %6d posts, preview %-3s: %6.2f ms per keystroke\n", r + 1, n,
                             preview ? "on" : "off", ms);
            }
        }
    }
    wm.terminate();
    wm.waitForFinished(5000);

    std::printf("main-thread CPU per keystroke, %d keys typed with xdotool into a new draft (%d rounds):\n", keystrokes,
                rounds);
    for (bool preview : {false, true}) {
        const double none = [&] {
            QList<double> v = results[{sizes.first(), preview}];
            std::sort(v.begin(), v.end());
            return v.value(v.size() / 2);
        }();
        for (int n : sizes) {
            QList<double> v = results[{n, preview}];
            std::sort(v.begin(), v.end());
            std::printf("  preview %-3s %6d posts: %s ms (median %.2f, %.2fx the first size)\n", preview ? "on" : "off", n,
                        qPrintable(range(v)), v.value(v.size() / 2), none > 0 ? v.value(v.size() / 2) / none : 0.0);
        }
    }
    std::printf("targets: preview off <= 4.5 ms, preview on <= 7.5 ms; the larger sizes within 10%% of no posts\n");
    return 0;
}
