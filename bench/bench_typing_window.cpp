// What a keystroke costs the real application, in a real window: kestrin runs as a child on
// private XDG folders holding 0, 10,000 and 50,000 posts, under a window manager (openbox, started
// here) on the X display given; Ctrl+N opens a new draft in the editor, xdotool types 500
// characters into it, and the main thread's CPU time (utime + stime of
// /proc/<pid>/task/<pid>/stat) before and after gives milliseconds per keystroke. Each data size
// runs with the feed preview off and on; three rounds, interleaved, so a change of the machine's
// load touches every case alike, and each round starts at the next size, so no size always
// runs first. Prints the range over the rounds, and each size's ratio to the first size: median
// over median, and the range of the rounds' own ratios (a case against the first size's case in
// the same round, which the drift between starts touches alike).
// FocusWriter, when installed, types the same keys into a document of its own in every round,
// between kestrin's cases, and each case prints its ratio to it (median over median, and the
// range of the rounds' own ratios); without it the output says so.
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bench/bench_typing_window build/bin/kestrin [rounds] [sizes...]
// (sizes default to 0 10000 50000; rounds to 3)
// The editor at rest: --idle [seconds] first (20 by default) opens the new draft the same way
// and, typing nothing, counts the main thread's CPU time and wakeups (the times it went to
// sleep) per minute while the caret blinks; FocusWriter the same with its document open. Each
// start also prints what the process holds: how much in 2 MB pages, how much of its own memory in
// 4 kB pages, and its page tables. On a virtual machine that shadows page tables, the same
// blinks cost more CPU time with more memory in 4 kB pages (300 MB of them held by a preloaded
// library doubled an empty profile's figure here; 300 MB in 2 MB pages changed nothing).
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bench/bench_typing_window --idle 20 build/bin/kestrin [rounds]
//   [sizes...]
// KEST_BENCH_PERF=<folder> records the main thread's call graphs while typing (see PerfRecord);
// KEST_BENCH_SHOTS=<folder> saves the screen after each case's typing or rest (ImageMagick's import).
// KEST_BENCH_CALLGRIND=<folder>, with --idle, runs kestrin under valgrind's callgrind and counts
// the instructions of the rest window alone (counting is turned on and off around it), a profile
// a case in <folder> (kestrin-rest-<posts>-<off|on>-<pid>.out.1): the same work at every size shows as
// the same count, whatever the machine's noise, and callgrind_annotate says where a difference
// lies. The times and wakeups printed beside it are then valgrind's, not kestrin's, and
// FocusWriter is left out.
// Targets: a key at most 1.5x FocusWriter's with the preview off and 2.5x with it on, the larger
// sizes within 10% of no posts; at rest well under FocusWriter's CPU, the same at every size.
#include "FocusWriterPeer.h"
#include "KestrinProfile.h"
#include "PerfRecord.h"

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
#include <csignal>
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
// goal the typing does not reach and no post of today, at every size: the celebration of a
// completed day would play its animation in the middle of the measure. The posts end at least two
// weeks back, so every size meets today alike (nothing published today or this week, no streak
// running). The data as the other profiles', but last processed the day before and with
// reviews that keep no draft.
std::unique_ptr<Profile> makeProfile(int posts, bool preview)
{
    auto f = std::make_unique<Profile>();
    bench::ProfileOptions options;
    options.showPreview = preview;
    options.wordGoal = 100000;
    options.data.draftSent = false;
    options.data.lastProcessed = QDate::currentDate().addDays(-1);
    options.data.postsEndBefore = QDate::currentDate().addDays(-14);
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

// The text typed: sentences with line breaks now and then, as a post is written; one key a
// character.
QString typedText()
{
    QString text;
    for (int i = 0; text.size() < keystrokes; ++i)
        text += filler(60, i).trimmed() + (i % 3 == 2 ? QStringLiteral("\n") : QStringLiteral(". "));
    text.truncate(keystrokes);
    text.replace(QStringLiteral("📈"), QStringLiteral("up"));
    text.truncate(keystrokes);
    return text;
}

// Starts kestrin on the profile and opens a new draft (Ctrl+N) once the start's work is done;
// returns its pid, 0 when it could not.
qint64 openNewDraft(QProcess& p, const QString& exe, const Profile& f, const QString& callgrindOut = {})
{
    p.setProcessEnvironment(bench::environment(f));
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (callgrindOut.isEmpty())
        p.start(exe, {});
    else
        p.start(QStringLiteral("valgrind"),
            {QStringLiteral("--tool=callgrind"), QStringLiteral("--instr-atstart=no"),
                QStringLiteral("--callgrind-out-file=") + callgrindOut, exe});
    if (!p.waitForStarted())
        qFatal("%s did not start: %s", qPrintable(exe), qPrintable(p.errorString()));
    const qint64 pid = p.processId();
    QString window;
    QElapsedTimer t;
    t.start();
    while ((window = mainWindow()).isEmpty()) {
        if (p.state() == QProcess::NotRunning)
            qFatal("%s ended before its window appeared (exit code %d)", qPrintable(exe), p.exitCode());
        if (t.elapsed() > (callgrindOut.isEmpty() ? 120000 : 900000))
            qFatal("the main window did not appear");
        QThread::msleep(50);
    }
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
    waitQuiet(pid);
    xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+n")});
    waitQuiet(pid);
    return pid;
}

void stop(QProcess& p)
{
    p.terminate();
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
    }
}

// Whether a draft holds the typed text, once the application saved on its way out.
bool typedIntoDraft(const Profile& f, const QString& text)
{
    bool failed = false;
    const KestData saved = DataFile(f.root.filePath(QStringLiteral("share/Kestrin")), QStringLiteral("check")).load(&failed);
    return std::any_of(saved.posts.cbegin(), saved.posts.cend(),
        [&](const Post& post) { return post.status == PostStatus::draft && post.text.startsWith(text.left(40)); });
}

// With KEST_BENCH_PERF=<folder> set, the main thread's call graphs while the keys are typed (or,
// with --idle, while it rests): one file a case, the last round's kept.
using bench::PerfRecord;

// With KEST_BENCH_SHOTS=<folder> set, the screen as the case left it, <folder>/<name>.png.
void shoot(const QString& name)
{
    if (const QString shots = qEnvironmentVariable("KEST_BENCH_SHOTS"); !shots.isEmpty() && !name.isEmpty()) {
        QDir().mkpath(shots);
        QProcess::execute(QStringLiteral("import"),
            {QStringLiteral("-window"), QStringLiteral("root"), QDir(shots).filePath(name + QStringLiteral(".png"))});
    }
}

// Milliseconds of the main thread per keystroke, typing `keystrokes` characters into a new draft.
double typeOnce(const QString& exe, const Profile& f, const QString& name = {})
{
    QProcess p;
    const qint64 pid = openNewDraft(p, exe, f);
    const QString text = typedText();
    double before = 0, after = 0;
    {
        const PerfRecord perf(pid, name);
        before = bench::mainThreadCpuMs(pid);
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("12"), text});
        waitQuiet(pid, 1000);
        after = bench::mainThreadCpuMs(pid);
    }
    shoot(name);
    stop(p);
    // The typing went where it was meant to.
    if (!typedIntoDraft(f, text)) {
        std::fprintf(stderr, "note: no draft holds the typed text; the keys went elsewhere\n");
        return -1;
    }
    return (after - before) / keystrokes;
}

// The same keys into FocusWriter's document; -1 when it did not start.
double typeFocusWriter()
{
    bench::FocusWriterPeer fw;
    if (!fw.start())
        return -1;
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), fw.window()});
    waitQuiet(fw.pid());
    const PerfRecord perf(fw.pid(), QStringLiteral("focuswriter"));
    const double before = bench::mainThreadCpuMs(fw.pid());
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("12"), typedText()});
    waitQuiet(fw.pid(), 1000);
    const double after = bench::mainThreadCpuMs(fw.pid());
    return (after - before) / keystrokes;
}

struct Rest {
    double cpuPerMinute = -1, wakeupsPerMinute = -1;
    qint64 residentKb = -1, hugeKb = -1; // what the process holds, and how much of it in 2 MB pages
    qint64 smallAnonKb = -1, pageTablesKb = -1; // its own memory in 4 kB pages, and its page tables
    double instructionsPerMinute = -1; // under KEST_BENCH_CALLGRIND
};

// A field given in kB by /proc/<pid>/<file> (smaps_rollup's "Rss", status's "VmPTE", ...); -1
// when unreadable.
qint64 procKb(qint64 pid, const char* file, const QByteArray& field)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = field + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).simplified().split(' ').first().toLongLong();
    return -1;
}
qint64 rollupKb(qint64 pid, const QByteArray& field) { return procKb(pid, "smaps_rollup", field); }

// The main thread's CPU time and wakeups per minute over `seconds`, after a few seconds more
// for what the last change started (the caret's first blinks included).
Rest restOf(qint64 pid, int seconds, bool callgrind = false)
{
    QThread::sleep(3);
    // The scheduler's own count, in nanoseconds: the ticks of the stat file miss most of a
    // thread that wakes briefly twice a second.
    const double cpu0 = bench::taskCpuMs(pid, pid);
    const qint64 woke0 = bench::mainThreadSwitches(pid);
    const auto callgrindControl = [pid](const QStringList& args) {
        QProcess::execute(QStringLiteral("callgrind_control"), args + QStringList{QString::number(pid)});
    };
    if (callgrind)
        callgrindControl({QStringLiteral("-i"), QStringLiteral("on")});
    QThread::sleep(seconds);
    if (callgrind) {
        callgrindControl({QStringLiteral("-d")}); // the window's profile: <out>.1
        callgrindControl({QStringLiteral("-i"), QStringLiteral("off")});
    }
    Rest r;
    r.cpuPerMinute = (bench::taskCpuMs(pid, pid) - cpu0) * 60.0 / seconds;
    r.wakeupsPerMinute = double(bench::mainThreadSwitches(pid) - woke0) * 60.0 / seconds;
    r.residentKb = rollupKb(pid, "Rss");
    r.hugeKb = rollupKb(pid, "AnonHugePages");
    // In a virtual machine that shadows page tables, a wakeup's cost grows with the first; the
    // page tables tell few full blocks from many scattered pages, which alone cost little.
    r.smallAnonKb = rollupKb(pid, "Anonymous") - r.hugeKb;
    r.pageTablesKb = procKb(pid, "status", "VmPTE");
    return r;
}

// The instructions a callgrind profile counted (its "summary:" line), -1 when unreadable.
double instructionsOf(const QString& profile)
{
    QFile f(profile);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine();
        if (line.startsWith("summary:"))
            return line.mid(8).trimmed().split(' ').value(0).toDouble();
    }
    return -1;
}

Rest restOnce(const QString& exe, const Profile& f, int seconds, const QString& name)
{
    QProcess p;
    QString callgrindOut;
    if (const QString folder = qEnvironmentVariable("KEST_BENCH_CALLGRIND"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        callgrindOut = QDir(folder).absoluteFilePath(name + QStringLiteral("-%p.out"));
    }
    const qint64 pid = openNewDraft(p, exe, f, callgrindOut);
    Rest r;
    {
        const PerfRecord perf(pid, name);
        r = restOf(pid, seconds, !callgrindOut.isEmpty());
    }
    shoot(name);
    stop(p);
    if (!callgrindOut.isEmpty())
        r.instructionsPerMinute
            = instructionsOf(
                  QString(callgrindOut).replace(QStringLiteral("%p"), QString::number(pid)) + QStringLiteral(".1"))
            * 60.0 / seconds;
    return r;
}

Rest restFocusWriter(int seconds)
{
    bench::FocusWriterPeer fw;
    if (!fw.start())
        return {};
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), fw.window()});
    waitQuiet(fw.pid());
    return restOf(fw.pid(), seconds);
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.value(v.size() / 2);
}

QString range(QList<double> v, int decimals = 1)
{
    std::sort(v.begin(), v.end());
    return QStringLiteral("%1-%2").arg(v.first(), 0, 'f', decimals).arg(v.last(), 0, 'f', decimals);
}

// Each round's own ratio, one case over another (kestrin over FocusWriter, a size over the
// first), as a range.
QString ratios(const QList<double>& ours, const QList<double>& peer)
{
    QList<double> r;
    for (qsizetype i = 0; i < std::min(ours.size(), peer.size()); ++i)
        if (ours.at(i) > 0 && peer.at(i) > 0)
            r << ours.at(i) / peer.at(i);
    return r.isEmpty() ? QStringLiteral("-") : range(r, 2);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    int idleSeconds = 0;
    if (args.size() > 2 && args.at(1) == QStringLiteral("--idle")) {
        bool number = false;
        idleSeconds = args.at(2).toInt(&number);
        if (number)
            args.remove(1, 2);
        else {
            idleSeconds = 20;
            args.remove(1);
        }
        idleSeconds = std::max(5, idleSeconds);
    }
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_typing_window [--idle [seconds]] <path to kestrin> [rounds] [sizes...]\n");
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
    // Under callgrind the times are valgrind's: no ratio to FocusWriter is made of them.
    const bool callgrind = idleSeconds > 0 && !qEnvironmentVariable("KEST_BENCH_CALLGRIND").isEmpty();
    const bool peer = bench::FocusWriterPeer::installed() && !callgrind;

    // A window manager, as on a desktop: focus and activation go through it.
    QProcess wm;
    wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!wm.waitForStarted())
        std::fprintf(stderr, "note: openbox did not start; measuring without a window manager\n");
    QThread::sleep(1);

    const QByteArray loadBefore = bench::loadAverage();
    std::map<std::pair<int, bool>, std::unique_ptr<Profile>> profiles;
    std::map<std::pair<int, bool>, QList<double>> results, wakeups, instructions;
    QList<double> fwResults, fwWakeups;
    for (int n : sizes)
        for (bool preview : {false, true})
            profiles[{n, preview}] = makeProfile(n, preview);
    for (int r = 0; r < rounds; ++r) {
        QList<int> order;
        for (qsizetype i = 0; i < sizes.size(); ++i)
            order << sizes.at((i + r) % sizes.size());
        for (qsizetype position = 0; position < order.size(); ++position) {
            const int n = order.at(position);
            for (bool preview : {false, true}) {
                if (idleSeconds > 0) {
                    const Rest rest = restOnce(exe, *profiles[{n, preview}], idleSeconds,
                        QStringLiteral("kestrin-rest-%1-%2").arg(n).arg(preview ? "on" : "off"));
                    results[{n, preview}] << rest.cpuPerMinute;
                    wakeups[{n, preview}] << rest.wakeupsPerMinute;
                    if (rest.instructionsPerMinute >= 0) {
                        instructions[{n, preview}] << rest.instructionsPerMinute;
                        std::fprintf(stderr, "round %d, %6d posts, preview %-3s: %.2f million instructions a minute\n",
                            r + 1, n, preview ? "on" : "off", rest.instructionsPerMinute / 1e6);
                    }
                    std::fprintf(stderr,
                        "round %d, %6d posts, preview %-3s: at rest %6.1f ms, %5.0f wakeups a minute; holds %lld MB, "
                        "%lld MB of it in 2 MB pages, %lld MB its own in 4 kB pages; page tables %lld kB\n",
                        r + 1, n, preview ? "on" : "off", rest.cpuPerMinute, rest.wakeupsPerMinute,
                        rest.residentKb / 1024, rest.hugeKb / 1024, rest.smallAnonKb / 1024, rest.pageTablesKb);
                    continue;
                }
                // The drafts of earlier rounds stay in the profile: two or three posts more.
                double ms = -1;
                for (int attempt = 0; attempt < 3 && ms < 0; ++attempt)
                    ms = typeOnce(exe, *profiles[{n, preview}],
                        QStringLiteral("kestrin-%1-%2").arg(n).arg(preview ? "on" : "off"));
                results[{n, preview}] << ms;
                std::fprintf(stderr, "round %d, %6d posts, preview %-3s: %6.2f ms per keystroke\n", r + 1, n,
                             preview ? "on" : "off", ms);
            }
            // FocusWriter between the sizes, so it meets the load kestrin's cases meet.
            if (peer && position == r % order.size()) {
                if (idleSeconds > 0) {
                    const Rest rest = restFocusWriter(idleSeconds);
                    fwResults << rest.cpuPerMinute;
                    fwWakeups << rest.wakeupsPerMinute;
                    std::fprintf(stderr, "round %d, FocusWriter: at rest %6.1f ms, %5.0f wakeups a minute\n", r + 1,
                        rest.cpuPerMinute, rest.wakeupsPerMinute);
                } else {
                    fwResults << typeFocusWriter();
                    std::fprintf(stderr, "round %d, FocusWriter: %6.2f ms per keystroke\n", r + 1, fwResults.last());
                }
            }
        }
    }
    wm.terminate();
    wm.waitForFinished(5000);

    std::printf("load average before %s, after %s\n", loadBefore.constData(), bench::loadAverage().constData());
    if (!bench::FocusWriterPeer::installed())
        std::printf("%s\n", bench::FocusWriterPeer::missing());
    // A round in which FocusWriter did not start counts -1: no ratio is made from it.
    QList<double> fwRan;
    for (double v : std::as_const(fwResults))
        if (v > 0)
            fwRan << v;
    const double fw = fwRan.isEmpty() ? 0 : median(fwRan);
    if (peer && fw <= 0)
        std::printf("FocusWriter did not run in any round: no comparison\n");
    if (idleSeconds > 0) {
        std::printf(
            "the editor at rest, a new draft open, nothing typed: main-thread CPU ms and wakeups per minute over "
            "%d s (%d rounds):\n",
            idleSeconds, rounds);
        if (fw > 0)
            std::printf("  FocusWriter, a document open: %s ms (median %.0f), %s wakeups (median %.0f)\n",
                qPrintable(range(fwResults, 0)), fw, qPrintable(range(fwWakeups, 0)), median(fwWakeups));
        for (bool preview : {false, true}) {
            const double none = median(results[{sizes.first(), preview}]);
            for (int n : sizes) {
                const QList<double>& v = results[{n, preview}];
                std::printf(
                    "  preview %-3s %6d posts: %s ms (median %.0f, %.2fx the first size, rounds %s), %s wakeups "
                    "(median %.0f)",
                    preview ? "on" : "off", n, qPrintable(range(v, 0)), median(v), none > 0 ? median(v) / none : 0.0,
                    qPrintable(ratios(v, results[{sizes.first(), preview}])),
                    qPrintable(range(wakeups[{n, preview}], 0)), median(wakeups[{n, preview}]));
                if (fw > 0)
                    std::printf("; %.2fx FocusWriter (rounds %s)", median(v) / fw, qPrintable(ratios(v, fwResults)));
                std::printf("\n");
            }
        }
        if (!instructions.empty()) {
            std::printf("instructions a minute at rest, counted by callgrind (millions):\n");
            for (bool preview : {false, true}) {
                const double none = median(instructions[{sizes.first(), preview}]);
                for (int n : sizes) {
                    QList<double> v = instructions[{n, preview}];
                    for (double& x : v)
                        x /= 1e6;
                    std::printf("  preview %-3s %6d posts: %s (median %.2f, %.2fx the first size)\n",
                        preview ? "on" : "off", n, qPrintable(range(v, 2)), median(v),
                        none > 0 ? median(v) * 1e6 / none : 0.0);
                }
            }
        }
        std::printf(
            "targets: the caret's blinks only (120 a minute), the same at every size, well under FocusWriter\n");
        return 0;
    }
    std::printf("main-thread CPU per keystroke, %d keys typed with xdotool into a new draft (%d rounds):\n", keystrokes,
                rounds);
    if (fw > 0)
        std::printf(
            "  FocusWriter, the same keys into a document: %s ms (median %.2f)\n", qPrintable(range(fwResults)), fw);
    for (bool preview : {false, true}) {
        const double none = median(results[{sizes.first(), preview}]);
        for (int n : sizes) {
            const QList<double>& v = results[{n, preview}];
            std::printf("  preview %-3s %6d posts: %s ms (median %.2f, %.2fx the first size, rounds %s",
                preview ? "on" : "off", n, qPrintable(range(v)), median(v), none > 0 ? median(v) / none : 0.0,
                qPrintable(ratios(v, results[{sizes.first(), preview}])));
            if (fw > 0)
                std::printf(", %.2fx FocusWriter, rounds %s", median(v) / fw, qPrintable(ratios(v, fwResults)));
            std::printf(")\n");
        }
    }
    std::printf(
        "targets: preview off <= 1.5x FocusWriter, preview on <= 2.5x; the larger sizes within 10%% of no posts\n");
    return 0;
}
