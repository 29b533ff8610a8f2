// Time from clicking a sidebar route to its screen settled, in the real kestrin executable with
// 0, 10,000 and 50,000 posts (each in a private profile), under a window manager.
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bench/bench_routes build/src/app/kestrin [rounds] [post counts...]
// (defaults: 3 rounds; 0 10000 50000 posts). Starts openbox itself when it is installed.
// With --shots <folder> first, the main window is saved as <posts>-<route>.png once each route
// settled in the first round; bench_routes --compare <folder> <folder> then counts the pixels
// that differ between two such sets (a change that must not alter how screens look).
//
// Settled: the window's title names the clicked route (the navigator switched and the new
// screen is in place) and the application's main thread has then done no work for 150 ms
// (its CPU time, read from the scheduler every millisecond, did not move and it was not
// runnable). The time reported is from the click to the end of the main thread's last burst
// of work, so it includes building, laying out and painting the screen and releasing the old
// one. The second figure is the main thread's CPU time over the same span: what the switch
// costs whatever the machine's load. Each route is clicked with Today on screen (Today itself
// from Settings), after the pointer rested over it, so hover repaints are not counted.
#include "KestrinProfile.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <cstdio>

using namespace kest;
using namespace kest::bench;

namespace {

QByteArray run(const QString& program, const QStringList& args)
{
    QProcess x;
    x.start(program, args);
    x.waitForFinished();
    return x.readAllStandardOutput().trimmed();
}

QByteArray xdotool(const QStringList& args) { return run(QStringLiteral("xdotool"), args); }

// The largest visible window named Kestrin: the main window, not a bubble or a panel.
QString mainWindow()
{
    QString best;
    qint64 bestArea = -1;
    for (const QByteArray& id : xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                         QStringLiteral("Kestrin")})
                                    .split('\n')) {
        if (id.isEmpty())
            continue;
        qint64 w = 0, h = 0;
        for (const QByteArray& line : xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::fromLatin1(id)}).split('\n')) {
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

QString title(const QString& window) { return QString::fromUtf8(xdotool({QStringLiteral("getwindowname"), window})); }

// The route a title names: "Ideas – Kestrin" gives "Ideas".
QString routeOf(const QString& t)
{
    const qsizetype dash = t.lastIndexOf(QStringLiteral(" \u2013 Kestrin"));
    return dash < 0 ? QString() : t.left(dash);
}

struct MainThread {
    qint64 pid;
    double cpuMs() const { return taskCpuMs(pid, pid); }
    bool runnable() const
    {
        QFile f(QStringLiteral("/proc/%1/task/%1/stat").arg(pid));
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QByteArray s = f.readAll();
        const qsizetype close = s.lastIndexOf(')');
        return close > 0 && s.size() > close + 2 && s.at(close + 2) == 'R';
    }
};

struct Settle {
    double ms = 0;    // click to the end of the last burst of work
    double cpuMs = 0; // the main thread's CPU time in that span
    bool ok = false;
};

// Waits for the main thread to rest 150 ms; `since` and `cpuAtStart` are the click's moment.
Settle waitSettled(const MainThread& main, const QElapsedTimer& since, double cpuAtStart, const QString& window,
                   const QString& wanted)
{
    Settle s;
    double lastCpu = main.cpuMs();
    double lastBusy = since.nsecsElapsed() / 1e6;
    double lastBusyCpu = lastCpu;
    bool titled = false;
    while (since.elapsed() < 20000) {
        QThread::usleep(1000);
        const double now = since.nsecsElapsed() / 1e6;
        const double cpu = main.cpuMs();
        if (cpu > lastCpu || main.runnable()) {
            lastBusy = now;
            lastBusyCpu = cpu;
        }
        lastCpu = cpu;
        if (now - lastBusy >= 150) {
            if (!titled)
                titled = routeOf(title(window)) == wanted;
            if (titled) {
                s.ms = lastBusy;
                s.cpuMs = lastBusyCpu - cpuAtStart;
                s.ok = true;
                return s;
            }
        }
    }
    return s;
}

void restUntilQuiet(const MainThread& main)
{
    QElapsedTimer t;
    t.start();
    waitSettled(main, t, main.cpuMs(), {}, {});
    QThread::msleep(50);
}

struct Row {
    QString route;
    int y;
};

// Finds each route's row by clicking down the sidebar and reading the title the window gets.
QList<Row> findRows(const QString& window, const MainThread& main)
{
    QList<Row> rows;
    QMap<QString, QList<int>> hits;
    for (int y = 40; y < 700; y += 6) {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("100"), QString::number(y),
                 QStringLiteral("click"), QStringLiteral("1")});
        QElapsedTimer t;
        t.start();
        waitSettled(main, t, 0, {}, {});
        const QString r = routeOf(title(window));
        if (!r.isEmpty())
            hits[r] << y;
    }
    // A row's middle: where the title changed to it and stayed.
    QString previous;
    for (auto it = hits.cbegin(); it != hits.cend(); ++it) {
        const QList<int>& ys = it.value();
        rows.append({it.key(), ys.at(ys.size() / 2)});
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.y < b.y; });
    return rows;
}

void click(const QString& window, int y)
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("100"), QString::number(y),
             QStringLiteral("click"), QStringLiteral("1")});
}

QString range(QList<double> v)
{
    if (v.isEmpty())
        return QStringLiteral("-");
    std::sort(v.begin(), v.end());
    return QStringLiteral("%1-%2").arg(v.first(), 0, 'f', 0).arg(v.last(), 0, 'f', 0);
}

struct Figures {
    QList<double> ms, cpu;
};

int compare(const QString& a, const QString& b)
{
    int differing = 0;
    const QStringList names = QDir(a).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QImage x = QImage(QDir(a).filePath(name)).convertToFormat(QImage::Format_RGB32);
        const QImage y = QImage(QDir(b).filePath(name)).convertToFormat(QImage::Format_RGB32);
        if (y.isNull() || x.size() != y.size()) {
            std::printf("%-32s missing or another size\n", qPrintable(name));
            ++differing;
            continue;
        }
        qint64 pixels = 0;
        QRect box;
        for (int row = 0; row < x.height(); ++row) {
            const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
            const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
            for (int col = 0; col < x.width(); ++col)
                if (p[col] != q[col]) {
                    ++pixels;
                    box |= QRect(col, row, 1, 1);
                }
        }
        std::printf("%-32s %s\n", qPrintable(name),
                    pixels == 0 ? "same"
                                : qPrintable(QStringLiteral("%1 pixels differ, within %2x%3+%4+%5")
                                                 .arg(pixels).arg(box.width()).arg(box.height()).arg(box.x()).arg(box.y())));
        differing += pixels > 0;
    }
    return differing == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.size() == 4 && args.at(1) == QStringLiteral("--compare"))
        return compare(args.at(2), args.at(3));
    QString shots;
    if (args.size() > 2 && args.at(1) == QStringLiteral("--shots")) {
        shots = args.at(2);
        QDir().mkpath(shots);
        args.remove(1, 2);
    }
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_routes <path to kestrin> [rounds] [post counts...]\n");
        return 2;
    }
    const QString exe = args.at(1);
    const int rounds = args.size() > 2 ? args.at(2).toInt() : 3;
    QList<int> counts;
    for (int i = 3; i < args.size(); ++i)
        counts << args.at(i).toInt();
    if (counts.isEmpty())
        counts = {0, 10000, 50000};

    QProcess wm;
    if (!QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) {
        wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        wm.waitForStarted();
        QThread::sleep(1);
    } else {
        std::fprintf(stderr, "note: openbox is not installed; running without a window manager\n");
    }

    std::printf("load average at start: %s\n", run(QStringLiteral("cat"), {QStringLiteral("/proc/loadavg")}).constData());
    QMap<QString, QMap<int, Figures>> table; // route, posts
    QStringList order;
    for (int posts : counts) {
        Folders f;
        prepare(f, posts);
        QProcess p;
        p.setProcessEnvironment(environment(f));
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(exe, {});
        p.waitForStarted();
        QString window;
        for (int i = 0; i < 3000 && window.isEmpty(); ++i) {
            QThread::msleep(10);
            window = mainWindow();
        }
        if (window.isEmpty())
            qFatal("the main window did not appear");
        xdotool({QStringLiteral("windowsize"), window, QStringLiteral("1200"), QStringLiteral("800")});
        xdotool({QStringLiteral("windowmove"), window, QStringLiteral("0"), QStringLiteral("0")});
        const MainThread main{p.processId()};
        // Start-up's own work (the read, the first screens, the look for a local model server)
        // out of the way first.
        QThread::sleep(3);
        restUntilQuiet(main);
        const QList<Row> rows = findRows(window, main);
        if (order.isEmpty())
            for (const Row& r : rows)
                order << r.route;
        const auto today = std::find_if(rows.begin(), rows.end(), [](const Row& r) { return r.route == QStringLiteral("Today"); });
        const auto settings = std::find_if(rows.begin(), rows.end(), [](const Row& r) { return r.route == QStringLiteral("Settings"); });
        if (today == rows.end() || settings == rows.end())
            qFatal("no Today or Settings row found in the sidebar");
        for (int round = 0; round < rounds; ++round) {
            for (const Row& r : rows) {
                click(window, r.route == today->route ? settings->y : today->y);
                restUntilQuiet(main);
                xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("100"), QString::number(r.y)});
                restUntilQuiet(main);
                const double cpu0 = main.cpuMs();
                QElapsedTimer t;
                t.start();
                xdotool({QStringLiteral("click"), QStringLiteral("1")});
                const Settle s = waitSettled(main, t, cpu0, window, r.route);
                if (!s.ok) {
                    std::fprintf(stderr, "note: %s did not settle with %d posts\n", qPrintable(r.route), posts);
                    continue;
                }
                if (round == 0 && !shots.isEmpty()) {
                    // The pointer away, so no row shows its hover.
                    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("1190"),
                             QStringLiteral("790")});
                    restUntilQuiet(main);
                    QGuiApplication::primaryScreen()->grabWindow(WId(window.toULongLong())).save(
                        QDir(shots).filePath(QStringLiteral("%1-%2.png").arg(posts).arg(r.route)));
                }
                table[r.route][posts].ms << s.ms;
                table[r.route][posts].cpu << s.cpuMs;
            }
        }
        p.terminate();
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
        }
    }

    std::printf("click to settled, ms (main-thread CPU ms), range over %d rounds\n%-14s", rounds, "route");
    for (int posts : counts)
        std::printf("  %22s", qPrintable(QStringLiteral("%1 posts").arg(posts)));
    std::printf("\n");
    for (const QString& route : order) {
        std::printf("%-14s", qPrintable(route));
        for (int posts : counts) {
            const Figures& f = table[route][posts];
            std::printf("  %22s", qPrintable(QStringLiteral("%1 (%2)").arg(range(f.ms), range(f.cpu))));
        }
        std::printf("\n");
    }
    std::printf("load average at end: %s\n", run(QStringLiteral("cat"), {QStringLiteral("/proc/loadavg")}).constData());
    if (wm.state() != QProcess::NotRunning) {
        wm.terminate();
        wm.waitForFinished(5000);
    }
    return 0;
}
