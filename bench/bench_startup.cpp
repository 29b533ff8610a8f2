// Start-up and idle cost of the kestrin executable, with an empty data folder and with a
// 10,000-post data file. Runs kestrin as a child on private XDG folders, needs an X display
// (run it under xvfb-run) and xdotool to see the main window appear. Starts alternate between
// the two folders; idle is the CPU time of all the process's threads (from the scheduler, in
// nanoseconds) per minute, with the window on Today, unmapped (what minimising does), closed
// (hidden, as to the tray) and on another route.
//   xvfb-run -a bench_startup <path to kestrin> [posts] [idle seconds]
//   bench_startup --prepare <folder> [posts]   (only writes the XDG folders, for profiling)
//   xvfb-run -a bench_startup --starts <path to kestrin> [rounds]
// The last form measures only starts, with 0, 10,000 and 50,000 posts in turn (5 rounds by
// default): first as the machine is, then beside a CPU load of one busy process per core
// (stress-ng --cpu <cores> when installed, else one `yes` per core). It prints, per size, the
// wall time to the main window and the CPU time all the process's threads spent until then,
// and their ratios to the empty start, and how much more 50,000 posts add than 10,000 do.
// kestrin gets an empty session bus of the bench's own, as a desktop session gives it one;
// KESTRIN_BENCH_NO_BUS=1 starts it without any (its D-Bus libraries then launch their own).
// The default profile, as a new user has it (the floating bubble on and due, every motivation
// note unread, so the envelope floats too), idle without and then with a compositing manager
// (xcompmgr, started by the bench on the same display): Today shown, unmapped, closed.
//   xvfb-run -a bench_startup <path to kestrin> --default-profile [idle seconds]
// Target: under 120 ms a minute in every state, with and without a compositor.
// FocusWriter, when installed, starts in turn with kestrin's starts (on a document, to its window
// on screen) and rests with its document open after kestrin's idle states; the output gives
// kestrin's figures as a ratio to it, or says that it is missing.
// KESTRIN_BENCH_SETTLE=<seconds> shortens the wait for the start's work to wind down (125 s),
// for quick comparisons on a busy machine; the figures then include the end of that work.
#include "FocusWriterPeer.h"
#include "KestrinProfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QDirIterator>
#include <QThread>
#include <algorithm>
#include <cstring>
#include <utility>
#include <cstdio>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#include <xcb/xcb.h>

using namespace kest;
using namespace kest::bench;

namespace {

// The largest visible window named Kestrin: the main window, not a bubble or a panel.
QString mainWindow()
{
    QProcess x;
    x.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"), QStringLiteral("Kestrin")});
    x.waitForFinished();
    if (x.exitCode() != 0)
        return {};
    QString best;
    qint64 bestArea = -1;
    for (const QByteArray& id : x.readAllStandardOutput().trimmed().split('\n')) {
        QProcess g;
        g.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::fromLatin1(id)});
        g.waitForFinished();
        qint64 w = 0, h = 0;
        for (const QByteArray& line : g.readAllStandardOutput().split('\n')) {
            if (line.startsWith("WIDTH="))
                w = line.mid(6).toLongLong();
            else if (line.startsWith("HEIGHT="))
                h = line.mid(7).toLongLong();
        }
        if (w * h > bestArea) {
            bestArea = w * h;
            best = QString::fromLatin1(id);
        }
    }
    return best;
}

bool mainWindowShown()
{
    QProcess x;
    x.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"), QStringLiteral("Kestrin")});
    x.waitForFinished();
    return x.exitCode() == 0 && !x.readAllStandardOutput().trimmed().isEmpty();
}

bool windowVisible(const QString& id)
{
    QProcess x;
    x.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"), QStringLiteral("Kestrin")});
    x.waitForFinished();
    return x.readAllStandardOutput().split('\n').contains(id.toLatin1());
}

void xdotool(const QStringList& args)
{
    QProcess x;
    x.start(QStringLiteral("xdotool"), args);
    x.waitForFinished();
}

// What the close button does: the window manager's request to close, which the application
// answers by hiding the window.
void requestClose(const QString& window)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return a;
    };
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = window.toUInt();
    e.type = atom("WM_PROTOCOLS");
    e.data.data32[0] = atom("WM_DELETE_WINDOW");
    e.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, e.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    xcb_flush(c);
    xcb_disconnect(c);
}

// Milliseconds from start to the main window on screen; the process is left running.
double startOnce(QProcess& p, const QString& exe, const Folders& f)
{
    p.setProcessEnvironment(environment(f));
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    p.start(exe, {});
    p.waitForStarted();
    while (!mainWindowShown()) {
        if (t.elapsed() > 30000)
            qFatal("the main window did not appear");
        QThread::usleep(2000); // leave the cores to the application
    }
    return t.nsecsElapsed() / 1e6;
}

// The helper processes (the bus, the CPU load) end with the bench, even one that stops on a
// fatal error: a load left running would skew every measurement on the machine after it.
void endWithBench(QProcess& p)
{
    p.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

// A session bus of the bench's own, empty (no service can be started on it), as the desktop
// session gives kestrin its bus. Without one, the D-Bus libraries in kestrin each launch a
// session bus of their own (dbus-launch, then the keyring daemon activated on it): processes
// forked from a large heap that no real start makes. KESTRIN_BENCH_NO_BUS=1 leaves it out.
struct PrivateBus {
    QTemporaryDir dir;
    QProcess daemon;
    QString address;
    PrivateBus()
    {
        if (qEnvironmentVariableIsSet("KESTRIN_BENCH_NO_BUS"))
            return;
        QDir(dir.path()).mkpath(QStringLiteral("services"));
        QFile conf(dir.filePath(QStringLiteral("bus.conf")));
        if (!conf.open(QIODevice::WriteOnly))
            return;
        conf.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                   " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig><type>session</type><listen>unix:tmpdir=" + dir.path().toUtf8() + "</listen>"
                   "<servicedir>" + dir.filePath(QStringLiteral("services")).toUtf8() + "</servicedir>"
                   "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                   "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        conf.close();
        endWithBench(daemon);
        daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + conf.fileName(),
                                                     QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        while (daemon.waitForReadyRead(10000) && !daemon.canReadLine()) {
        }
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        if (address.isEmpty())
            std::fprintf(stderr, "note: no private session bus (dbus-daemon did not start)\n");
    }
    ~PrivateBus()
    {
        daemon.kill();
        daemon.waitForFinished();
    }
};

// Like startOnce, and the CPU time of all the process's threads until the window showed.
std::pair<double, double> startWithCpu(QProcess& p, const QString& exe, const Folders& f, const QString& bus)
{
    QProcessEnvironment env = environment(f);
    if (!bus.isEmpty())
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    p.start(exe, {});
    p.waitForStarted();
    double cpu = 0;
    while (true) {
        // Sampled before each look, so the figure is the CPU spent up to a moment the window
        // was not yet known to be shown: within one poll of it. The process's own count, which
        // keeps the time of threads that already ended (the data file's readers end before
        // the window shows), in the scheduler's ticks.
        cpu = processCpuMs(p.processId());
        if (mainWindowShown())
            break;
        if (p.waitForFinished(0)) // polls; the loop has no event loop to hear it
            qFatal("kestrin ended before its main window appeared");
        if (t.elapsed() > 60000)
            qFatal("the main window did not appear");
        QThread::usleep(2000);
    }
    const double ms = t.nsecsElapsed() / 1e6;
    return {ms, cpu};
}

void stop(QProcess& p)
{
    p.terminate();
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
    }
}

double rssMB(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    f.open(QIODevice::ReadOnly);
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

struct Result {
    QList<double> starts;
    double idleToday = 0, idleUnmapped = 0, idleClosed = 0, idleOtherRoute = 0;
    double mainToday = 0, mainUnmapped = 0, mainClosed = 0; // of those, the main thread's (default profile)
    double rss = 0;
    double median() const
    {
        QList<double> s = starts;
        std::sort(s.begin(), s.end());
        return s.value(s.size() / 2);
    }
};

// CPU per minute over `seconds`, after `settle` seconds for the change that led there; the
// main thread's share (its event loop's wakeups) in mainThread when asked.
double idleFor(qint64 pid, int seconds, int settle = 3, double* mainThread = nullptr)
{
    QThread::sleep(settle);
    const QHash<QString, double> before = threadCpuMs(pid);
    QThread::sleep(seconds);
    const QHash<QString, double> after = threadCpuMs(pid);
    const QString main = QString::number(pid);
    if (mainThread)
        *mainThread = (after.value(main) - before.value(main)) * 60.0 / seconds;
    return cpuBetween(before, after) * 60.0 / seconds;
}

void measureIdle(Result& r, const QString& exe, const Folders& f, int idleSeconds)
{
    QProcess p;
    startOnce(p, exe, f);
    // Let start-up work settle, so what follows is the steady state: the background threads
    // wind down 30 s after their last job (their exit frees a large heap), and the network
    // layer drops the connection of the start's look for a local model server after 2 minutes.
    QThread::sleep(125);
    const qint64 pid = p.processId();
    const QString window = mainWindow();
    r.idleToday = idleFor(pid, idleSeconds);
    // Once the screen is off, Qt's font cache lets go of the fonts nothing paints any more
    // within half a minute: housekeeping after the change, not the cost of resting.
    const int offScreenSettle = 30;
    r.rss = rssMB(pid);
    // Minimised: without a window manager the nearest is an unmapped window.
    xdotool({QStringLiteral("windowunmap"), window});
    r.idleUnmapped = idleFor(pid, idleSeconds, offScreenSettle);
    xdotool({QStringLiteral("windowmap"), window});
    for (int i = 0; i < 500 && !windowVisible(window); ++i)
        QThread::msleep(10);
    QThread::sleep(1);
    // Closed: asked until the window is gone (a request right after mapping may go unseen).
    for (int i = 0; i < 20 && windowVisible(window); ++i) {
        requestClose(window);
        QThread::msleep(250);
    }
    if (windowVisible(window))
        std::fprintf(stderr, "note: the window did not close\n");
    r.idleClosed = idleFor(pid, idleSeconds, offScreenSettle);
    // Launching it again shows the window; then the settings route (Ctrl+,).
    QProcess again;
    again.setProcessEnvironment(environment(f));
    again.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    again.start(exe, {});
    again.waitForFinished(30000);
    for (int i = 0; i < 500 && mainWindow().isEmpty(); ++i)
        QThread::msleep(10);
    xdotool({QStringLiteral("key"), QStringLiteral("--window"), mainWindow(), QStringLiteral("ctrl+comma")});
    r.idleOtherRoute = idleFor(pid, idleSeconds, offScreenSettle);
    stop(p);
}

// The default profile's states, as measureIdle takes them, on whatever display runs now.
void measureDefault(Result& r, const QString& exe, const Folders& f, int idleSeconds)
{
    QProcess p;
    startOnce(p, exe, f);
    // The start's work winds down, as in measureIdle.
    const int settle = qEnvironmentVariableIsSet("KESTRIN_BENCH_SETTLE") ? qEnvironmentVariableIntValue("KESTRIN_BENCH_SETTLE") : 125;
    QThread::sleep(settle);
    const qint64 pid = p.processId();
    const QString window = mainWindow();
    r.idleToday = idleFor(pid, idleSeconds, 3, &r.mainToday);
    xdotool({QStringLiteral("windowunmap"), window});
    r.idleUnmapped = idleFor(pid, idleSeconds, 30, &r.mainUnmapped);
    xdotool({QStringLiteral("windowmap"), window});
    for (int i = 0; i < 500 && !windowVisible(window); ++i)
        QThread::msleep(10);
    QThread::sleep(1);
    for (int i = 0; i < 20 && windowVisible(window); ++i) {
        requestClose(window);
        QThread::msleep(250);
    }
    if (windowVisible(window))
        std::fprintf(stderr, "note: the window did not close\n");
    r.idleClosed = idleFor(pid, idleSeconds, 30, &r.mainClosed);
    stop(p);
}

void printDefault(const char* mode, const Result& r)
{
    std::printf("idle CPU, default profile, %s Today shown %6.1f, unmapped %5.1f, closed %5.1f ms per minute"
                " (main thread %.1f, %.1f, %.1f)\n",
                mode, r.idleToday, r.idleUnmapped, r.idleClosed, r.mainToday, r.mainUnmapped, r.mainClosed);
    std::fflush(stdout);
}

int runDefaultProfile(const QString& exe, int idle)
{
    Folders folder;
    prepare(folder, 0, true);
    Result plain, composited;
    measureDefault(plain, exe, folder, idle);
    printDefault("no compositor:  ", plain);
    QProcess compositor;
    compositor.start(QStringLiteral("xcompmgr"), {QStringLiteral("-n")});
    if (!compositor.waitForStarted()) {
        std::printf("idle CPU, default profile, with compositor: xcompmgr could not start, not measured\n");
        return 0;
    }
    QThread::sleep(1);
    Folders again;
    prepare(again, 0, true);
    measureDefault(composited, exe, again, idle);
    compositor.terminate();
    compositor.waitForFinished();
    printDefault("with compositor:", composited);
    return 0;
}

QByteArray readLoad()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    f.open(QIODevice::ReadOnly);
    return f.readAll().trimmed();
}

QString range(const QList<double>& v)
{
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return QStringLiteral("%1-%2").arg(*lo, 0, 'f', 1).arg(*hi, 0, 'f', 1);
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.value(v.size() / 2);
}

// One process per core kept busy, for the "load equal to the number of cores" case.
struct CpuLoad {
    QList<QProcess*> procs;
    CpuLoad()
    {
        const int cores = QThread::idealThreadCount();
        if (!QStandardPaths::findExecutable(QStringLiteral("stress-ng")).isEmpty()) {
            auto* p = new QProcess;
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->setStandardOutputFile(QProcess::nullDevice());
            endWithBench(*p);
            p->start(QStringLiteral("stress-ng"), {QStringLiteral("--cpu"), QString::number(cores), QStringLiteral("--quiet")});
            procs << p;
        } else {
            for (int i = 0; i < cores; ++i) {
                auto* p = new QProcess;
                p->setStandardOutputFile(QProcess::nullDevice());
                endWithBench(*p);
                p->start(QStringLiteral("yes"), {});
                procs << p;
            }
        }
        for (QProcess* p : procs)
            p->waitForStarted();
        QThread::sleep(5); // the load average follows
    }
    ~CpuLoad()
    {
        for (QProcess* p : procs) {
            p->terminate();
            if (!p->waitForFinished(10000)) {
                p->kill();
                p->waitForFinished();
            }
            delete p;
        }
    }
};

void measureStarts(const QString& exe, int rounds, const char* condition, const QString& bus)
{
    const QList<int> sizes{0, 10000, 50000};
    static QList<Folders*> folders;
    if (folders.isEmpty())
        for (int n : sizes) {
            folders << new Folders;
            prepare(*folders.last(), n);
        }
    QList<QList<double>> wall(sizes.size()), cpu(sizes.size());
    QList<double> peerWall, peerCpu;
    const bool peer = FocusWriterPeer::installed();
    std::printf("%s; load average %s%s\n", condition, readLoad().constData(),
                qEnvironmentVariableIsSet("KESTRIN_BENCH_NO_BUS") ? "; no session bus (KESTRIN_BENCH_NO_BUS)" : "");
    for (int round = 0; round < rounds; ++round) {
        for (qsizetype i = 0; i < sizes.size(); ++i) {
            QProcess p;
            const auto [ms, cpuMs] = startWithCpu(p, exe, *folders.at(i), bus);
            wall[i] << ms;
            cpu[i] << cpuMs;
            stop(p);
        }
        if (peer) {
            FocusWriterPeer fw;
            if (fw.start()) {
                peerWall << fw.shownAfterMs();
                peerCpu << processCpuMs(fw.pid());
            }
        }
    }
    if (!peer)
        std::printf("  %s\n", FocusWriterPeer::missing());
    else if (!peerWall.isEmpty())
        std::printf("  FocusWriter on a document: start to window median %7.1f ms (runs %s), CPU median %7.1f ms\n",
            median(peerWall), qPrintable(range(peerWall)), median(peerCpu));
    for (qsizetype i = 0; i < sizes.size(); ++i)
        std::printf("  %5d posts: start to main window median %7.1f ms (runs %s), %.2fx empty; CPU median %7.1f ms, %.2fx empty\n",
                    sizes.at(i), median(wall[i]), qPrintable(range(wall[i])), median(wall[i]) / median(wall[0]),
                    median(cpu[i]), median(cpu[i]) / median(cpu[0]));
    if (!peerWall.isEmpty())
        for (qsizetype i = 0; i < sizes.size(); ++i)
            std::printf("  %5d posts: %.2fx FocusWriter's start (wall), %.2fx (CPU)\n", sizes.at(i),
                median(wall[i]) / median(peerWall), median(cpu[i]) / median(peerCpu));
    // How the start grows with the file: 50,000 posts are five times 10,000, so a start that
    // grows linearly with the file's size adds five times as much.
    const auto growth = [&](const QList<QList<double>>& v) {
        return (median(v[2]) - median(v[0])) / std::max(1e-9, median(v[1]) - median(v[0]));
    };
    std::printf("  50,000 posts add %.2fx what 10,000 add to the empty start (wall), %.2fx (CPU); linear is 5x\n",
                growth(wall), growth(cpu));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_startup <path to kestrin> [posts] [idle seconds]\n");
        return 2;
    }
    if (args.at(1) == QStringLiteral("--prepare") && args.size() > 2) {
        Folders f;
        f.root = QDir(args.at(2));
        prepare(f, args.size() > 3 ? args.at(3).toInt() : 10000);
        return 0;
    }
    if (args.at(1) == QStringLiteral("--starts") && args.size() > 2) {
        const int rounds = args.size() > 3 ? args.at(3).toInt() : 5;
        const PrivateBus bus;
        measureStarts(args.at(2), rounds, "as the machine is", bus.address);
        {
            const CpuLoad load;
            measureStarts(args.at(2), rounds, "beside one busy process per core", bus.address);
        }
        return 0;
    }
    const QString exe = args.at(1);
    if (args.size() > 2 && args.at(2) == QStringLiteral("--default-profile"))
        return runDefaultProfile(exe, args.size() > 3 ? args.at(3).toInt() : 60);
    const int posts = args.size() > 2 ? args.at(2).toInt() : 10000;
    const int idle = args.size() > 3 ? args.at(3).toInt() : 60;

    Folders emptyFolder, largeFolder;
    prepare(emptyFolder, 0);
    prepare(largeFolder, posts);
    Result empty, large;
    const bool peer = FocusWriterPeer::installed();
    QList<double> peerStarts;
    const QByteArray loadBefore = readLoad();
    // Alternating, so a change in the machine's load touches all alike.
    for (int i = 0; i < 7; ++i) {
        for (auto [r, f] : {std::pair{&empty, &emptyFolder}, std::pair{&large, &largeFolder}}) {
            QProcess p;
            r->starts << startOnce(p, exe, *f);
            stop(p);
        }
        if (peer) {
            FocusWriterPeer fw;
            if (fw.start())
                peerStarts << fw.shownAfterMs();
        }
    }
    measureIdle(empty, exe, emptyFolder, idle);
    // FocusWriter at rest between kestrin's two data sets, with its document open.
    double peerIdle = -1, peerIdleMain = -1, peerRss = 0;
    if (peer) {
        FocusWriterPeer fw;
        if (fw.start()) {
            peerIdle = idleFor(fw.pid(), idle, 10, &peerIdleMain);
            peerRss = rssMB(fw.pid());
        }
    }
    measureIdle(large, exe, largeFolder, idle);

    std::printf("start to main window, empty data:  median %7.1f ms (runs %s)\n", empty.median(), qPrintable(range(empty.starts)));
    std::printf("start to main window, %5d posts:  median %7.1f ms (runs %s), %.2fx the empty start\n", posts,
                large.median(), qPrintable(range(large.starts)), large.median() / empty.median());
    for (auto [name, r] : {std::pair{"empty data", &empty}, std::pair{"large data", &large}})
        std::printf("idle CPU, %s: Today shown %6.1f, unmapped %5.1f, closed %5.1f, other route %5.1f ms per minute\n",
                    name, r->idleToday, r->idleUnmapped, r->idleClosed, r->idleOtherRoute);
    std::printf("resident memory, empty data: %6.1f MB; %5d posts: %6.1f MB\n", empty.rss, posts, large.rss);
    std::printf("load average before %s, after %s\n", loadBefore.constData(), readLoad().constData());
    if (!peer) {
        std::printf("%s\n", FocusWriterPeer::missing());
        return 0;
    }
    if (!peerStarts.isEmpty()) {
        const double fwStart = median(peerStarts);
        std::printf(
            "FocusWriter on a document: start to window median %7.1f ms (runs %s); kestrin %.2fx it (empty data), "
            "%.2fx (%d posts)\n",
            fwStart, qPrintable(range(peerStarts)), empty.median() / fwStart, large.median() / fwStart, posts);
    }
    if (peerIdle >= 0)
        std::printf(
            "idle CPU, FocusWriter with a document open: %6.1f ms per minute (main thread %.1f), %.1f MB; kestrin on "
            "Today %.2fx it (empty data), %.2fx (%d posts)\n",
            peerIdle, peerIdleMain, peerRss, empty.idleToday / peerIdle, large.idleToday / peerIdle, posts);
    return 0;
}
