// Start-up and idle cost of the kestrin executable, with an empty data folder and with a
// 10,000-post data file. Runs kestrin as a child on private XDG folders, needs an X display
// (run it under xvfb-run) and xdotool to see the main window appear. Starts alternate between
// the two folders; idle is the CPU time of all the process's threads (from the scheduler, in
// nanoseconds) per minute, with the window on Today, unmapped (what minimising does), closed
// (hidden, as to the tray) and on another route.
//   xvfb-run -a bench_startup <path to kestrin> [posts] [idle seconds]
//   bench_startup --prepare <folder> [posts]   (only writes the XDG folders, for profiling)
// The default profile, as a new user has it (the floating bubble on and due, every motivation
// note unread, so the envelope floats too), idle without and then with a compositing manager
// (xcompmgr, started by the bench on the same display): Today shown, unmapped, closed.
//   xvfb-run -a bench_startup <path to kestrin> --default-profile [idle seconds]
// Target: under 120 ms a minute in every state, with and without a compositor.
#include "companions/MotivationNote.h"
#include "store/DataCodec.h"
#include "store/DataFile.h"
#include "store/Day.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QDirIterator>
#include <QThread>
#include <algorithm>
#include <cstring>
#include <utility>
#include <cstdio>
#include <unistd.h>
#include <xcb/xcb.h>

using namespace kest;

namespace {

QString filler(int chars, int seed)
{
    static const QString words[] = {QStringLiteral("hook"), QStringLiteral("clarity"), QStringLiteral("the"),
                                    QStringLiteral("reader"), QStringLiteral("story"), QStringLiteral("📈"),
                                    QStringLiteral("because"), QStringLiteral("results"), QStringLiteral("CTA")};
    QString s;
    for (int i = 0; s.size() < chars; ++i)
        s += words[(i * 7 + seed) % 9] + u' ';
    return s;
}

// The shape of the data-file benchmark: a third published, a third drafts, a third ideas, and
// a saved review of about 6 KB on every published post.
KestData generate(int count)
{
    KestData d;
    const QDateTime base(QDate(2024, 1, 1), QTime(8, 0), Qt::UTC);
    for (int i = 0; i < count; ++i) {
        Post p;
        p.id = QUuid::createUuid();
        p.text = filler(900, i);
        p.status = i % 3 == 0 ? PostStatus::published : (i % 3 == 1 ? PostStatus::draft : PostStatus::idea);
        p.created = base.addSecs(qint64(i) * 3600);
        p.updated = p.created.addSecs(600);
        if (p.status == PostStatus::published) {
            p.published = p.updated.addSecs(60);
            SavedCoach c;
            c.system = filler(1500, i + 1);
            c.firstUser = filler(1500, i + 2);
            c.draftSent = filler(1200, i + 5);
            c.messages = {{QStringLiteral("assistant"), filler(1500, i + 3), std::nullopt}};
            c.date = p.updated;
            p.coach = c;
        }
        d.posts.append(p);
        d.dailyWords[Day::key(p.created.date())] += 40;
    }
    d.xp = 123456;
    // Opened the same day it was last used, as on most starts: no rollover to catch up on.
    d.lastProcessedDay = Day::key(QDate::currentDate());
    return d;
}

struct Folders {
    QTemporaryDir temp;
    QDir root = QDir(temp.path());
    QString data() const { return root.filePath(QStringLiteral("share/Kestrin")); }
};

void prepare(Folders& f, int posts, bool defaultProfile = false)
{
    QDir().mkpath(f.root.filePath(QStringLiteral("config/Kestrin")));
    QSettings conf(f.root.filePath(QStringLiteral("config/Kestrin/Kestrin.conf")), QSettings::IniFormat);
    conf.setValue(QStringLiteral("onboardingDone"), true);
    // Every motivation note already read, as after the first weeks of use: an unread note's
    // envelope would be a second animation on screen in every state measured.
    QStringList read;
    for (const MotivationNote& n : MotivationNote::all())
        read << n.id;
    conf.setValue(QStringLiteral("readNotes"), read);
    // The floating bubble comes out whenever the main window is away: it has a benchmark of
    // its own (bench_bubble_idle), and here the states measured are the main window's.
    conf.setValue(QStringLiteral("bubbleEnabled"), false);
    if (defaultProfile) {
        // As a new user has it, but with the bubble's time come whatever the clock says.
        conf.remove(QStringLiteral("readNotes"));
        conf.remove(QStringLiteral("bubbleEnabled"));
        conf.setValue(QStringLiteral("bubbleMinutes"), 0);
    }
    conf.sync();
    QDir().mkpath(f.data());
    if (posts > 0) {
        DataFile file(f.data(), QStringLiteral("bench"));
        file.writeBytes(encodeData(generate(posts)), 1);
    }
}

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

QProcessEnvironment environment(const Folders& f)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), f.root.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), f.root.filePath(QStringLiteral("share")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), f.temp.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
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

void stop(QProcess& p)
{
    p.terminate();
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
    }
}

// CPU time of each thread of the process so far, in milliseconds, as the scheduler counts it.
QHash<QString, double> threadCpuMs(qint64 pid)
{
    QHash<QString, double> out;
    QDirIterator it(QStringLiteral("/proc/%1/task").arg(pid), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString task = it.next();
        QFile f(task + QStringLiteral("/schedstat"));
        if (f.open(QIODevice::ReadOnly))
            out.insert(QFileInfo(task).fileName(), f.readAll().split(' ').value(0).toDouble() / 1e6);
    }
    return out;
}

// CPU used between two samples: thread by thread, so a thread that ends meanwhile (the pooled
// ones wind down after a while) does not take its earlier time out of the sum.
double cpuBetween(const QHash<QString, double>& before, const QHash<QString, double>& after)
{
    double ms = 0;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        ms += it.value() - before.value(it.key(), 0.0);
    return ms;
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
    double rss = 0;
    double median() const
    {
        QList<double> s = starts;
        std::sort(s.begin(), s.end());
        return s.value(s.size() / 2);
    }
};

// CPU per minute over `seconds`, after `settle` seconds for the change that led there.
double idleFor(qint64 pid, int seconds, int settle = 3)
{
    QThread::sleep(settle);
    const QHash<QString, double> before = threadCpuMs(pid);
    QThread::sleep(seconds);
    return cpuBetween(before, threadCpuMs(pid)) * 60.0 / seconds;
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
    QThread::sleep(125); // the start's work winds down, as in measureIdle
    const qint64 pid = p.processId();
    const QString window = mainWindow();
    r.idleToday = idleFor(pid, idleSeconds);
    xdotool({QStringLiteral("windowunmap"), window});
    r.idleUnmapped = idleFor(pid, idleSeconds, 30);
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
    r.idleClosed = idleFor(pid, idleSeconds, 30);
    stop(p);
}

int runDefaultProfile(const QString& exe, int idle)
{
    Folders folder;
    prepare(folder, 0, true);
    Result plain, composited;
    measureDefault(plain, exe, folder, idle);
    std::printf("idle CPU, default profile, no compositor:   Today shown %6.1f, unmapped %5.1f, closed %5.1f ms per minute\n",
                plain.idleToday, plain.idleUnmapped, plain.idleClosed);
    std::fflush(stdout);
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
    std::printf("idle CPU, default profile, with compositor: Today shown %6.1f, unmapped %5.1f, closed %5.1f ms per minute\n",
                composited.idleToday, composited.idleUnmapped, composited.idleClosed);
    return 0;
}

QString range(const QList<double>& v)
{
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return QStringLiteral("%1-%2").arg(*lo, 0, 'f', 1).arg(*hi, 0, 'f', 1);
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
    const QString exe = args.at(1);
    if (args.size() > 2 && args.at(2) == QStringLiteral("--default-profile"))
        return runDefaultProfile(exe, args.size() > 3 ? args.at(3).toInt() : 60);
    const int posts = args.size() > 2 ? args.at(2).toInt() : 10000;
    const int idle = args.size() > 3 ? args.at(3).toInt() : 60;

    Folders emptyFolder, largeFolder;
    prepare(emptyFolder, 0);
    prepare(largeFolder, posts);
    Result empty, large;
    // Alternating, so a change in the machine's load touches both alike.
    for (int i = 0; i < 7; ++i) {
        for (auto [r, f] : {std::pair{&empty, &emptyFolder}, std::pair{&large, &largeFolder}}) {
            QProcess p;
            r->starts << startOnce(p, exe, *f);
            stop(p);
        }
    }
    measureIdle(empty, exe, emptyFolder, idle);
    measureIdle(large, exe, largeFolder, idle);

    std::printf("start to main window, empty data:  median %7.1f ms (runs %s)\n", empty.median(), qPrintable(range(empty.starts)));
    std::printf("start to main window, %5d posts:  median %7.1f ms (runs %s), %.2fx the empty start\n", posts,
                large.median(), qPrintable(range(large.starts)), large.median() / empty.median());
    for (auto [name, r] : {std::pair{"empty data", &empty}, std::pair{"large data", &large}})
        std::printf("idle CPU, %s: Today shown %6.1f, unmapped %5.1f, closed %5.1f, other route %5.1f ms per minute\n",
                    name, r->idleToday, r->idleUnmapped, r->idleClosed, r->idleOtherRoute);
    std::printf("resident memory, empty data: %6.1f MB; %5d posts: %6.1f MB\n", empty.rss, posts, large.rss);
    return 0;
}
