// Time from clicking a sidebar route to its screen settled, in the real kestrin executable with
// 0, 10,000 and 50,000 posts (each in a private profile), under a window manager.
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bench/bench_routes build/bin/kestrin [rounds] [post counts...]
// (defaults: 3 rounds; 0 10000 50000 posts; a count given twice is a second start, measured
// in a column of its own). Starts openbox itself when it is installed.
// After each post count's rounds come starts of their own (4, or the count --first-visits <n>
// gives first; 0 leaves them out), each measuring the first visit to every route after the
// start, the routes in an order that turns by one from start to start; a second table gives
// their range. (The rounds' table holds later visits: finding the rows visits every route.)
// With --shots <folder> first, the main window is saved as <posts>-<route>.png once each route
// settled in the first round; bench_routes --compare <folder> <folder> then counts the pixels
// that differ between two such sets (a change that must not alter how screens look).
// KEST_BENCH_PERF=<folder> records the main thread's call graphs over each first visit into
// <folder>/first-<posts>-<start>-<route>.data (see PerfRecord; the figures then carry perf's cost).
//
// The click: the route's row is pressed by `xdotool click`, started without waiting for it;
// the time counts from the first moment the application's main thread works after that (the
// press has reached it), so xdotool's own start is not counted. (Waiting for xdotool instead
// counted ~100 ms too many on every route: after releasing the button it sleeps its delay
// between clicks, 100 ms, before it exits, and the main thread's work was seen only after that.)
// The window's title is read through the bench's own X connection, not a process per look, so
// the main thread is sampled every millisecond without gaps.
//
// Settled: the window's title names the clicked route (the navigator switched and the new
// screen is in place) and then 100 ms follow in which the application's main thread works
// less than a quarter of the time, never more than 6 ms on end, never waits for a core, and
// is at rest where they begin and end (its CPU time, time waiting for a core and state are
// read from the scheduler every millisecond). The time reported is from the press to the main
// thread's last work before those 100 ms (the quiet 100 ms themselves are not counted), so it
// includes building, laying out and painting the screen and releasing the old one. The second
// figure is the main thread's CPU time over the same span: what the switch costs whatever the
// machine's load. Each route is clicked with Today on screen (Today itself from Settings),
// after the pointer rested over it, so hover repaints are not counted.
//
// Why short bursts may fall in the quiet 100 ms: a bobbing mascot (Today, AI Coach, Strategy's
// wizard, the empty lists) joins the animation timeline when it comes on screen; 34 ms later
// its first tick takes its backdrop and copies its frame (1-2.5 ms), and its next step, a
// new frame made and handed to the X server (1-5 ms), follows at a moment set by the bob's
// phase on the wall clock, anywhere up to ~150 ms on. The screen itself is finished before
// that. When the quiet window had to hold no sample that found the thread running at all,
// each of those steps started it again: the figure then ran to the second step, 50-100 ms
// past the screen's last work, at any post count, whenever the click fell at such a phase.
// Both rules on the same samples, ms (3 rounds, load average 2.7-7 and rising at 50,000):
//                 old rule: 0 / 10,000 / 50,000 posts    this rule: 0 / 10,000 / 50,000 posts
//   Today         55-66   99-146  81-115                 35-47  36-63  79-115
//   AI Coach      45-140  47-119  90-109                 40-64  41-52  53-93
//   Compose       40-139  53-79   85-136                 12-17  53-79  85-136  (0: an empty list's mascot)
// Screens without a mascot measure the same either way.
#include "KestrinProfile.h"
#include "PerfRecord.h"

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
#include <cstring>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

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

// Window titles read through a connection of the bench's own: a look costs a round trip to
// the X server, not a process.
class Titles {
public:
    Titles() : m_c(xcb_connect(nullptr, nullptr))
    {
        m_name = atom("_NET_WM_NAME");
        m_utf8 = atom("UTF8_STRING");
    }
    ~Titles() { xcb_disconnect(m_c); }
    Titles(const Titles&) = delete;
    Titles& operator=(const Titles&) = delete;

    QString of(const QString& window) const
    {
        QString t = read(window.toUInt(), m_name, m_utf8);
        return t.isEmpty() ? read(window.toUInt(), XCB_ATOM_WM_NAME, XCB_ATOM_STRING) : t;
    }

private:
    xcb_atom_t atom(const char* name) const
    {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return a;
    }
    QString read(xcb_window_t w, xcb_atom_t property, xcb_atom_t type) const
    {
        xcb_get_property_reply_t* r = xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, w, property, type, 0, 1024), nullptr);
        if (!r)
            return {};
        const QByteArray bytes(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
        free(r);
        return type == XCB_ATOM_STRING ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
    }

    xcb_connection_t* m_c;
    xcb_atom_t m_name = XCB_ATOM_NONE, m_utf8 = XCB_ATOM_NONE;
};

QString title(const QString& window)
{
    static Titles titles;
    return titles.of(window);
}

// The route a title names: "Ideas – Kestrin" gives "Ideas".
QString routeOf(const QString& t)
{
    const qsizetype dash = t.lastIndexOf(QStringLiteral(" \u2013 Kestrin"));
    return dash < 0 ? QString() : t.left(dash);
}

struct MainThread {
    qint64 pid;
    double cpuMs() const { return taskCpuMs(pid, pid); }
    // Milliseconds on a core and waiting for one, from the scheduler's own counts.
    std::pair<double, double> times() const
    {
        QFile f(QStringLiteral("/proc/%1/task/%1/schedstat").arg(pid));
        if (!f.open(QIODevice::ReadOnly))
            return {0, 0};
        const QList<QByteArray> v = f.readAll().split(' ');
        return {v.value(0).toDouble() / 1e6, v.value(1).toDouble() / 1e6};
    }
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
    double ms = 0;    // the first work (or the call) to the end of the last burst of work
    double cpuMs = 0; // the main thread's CPU time in that span
    bool ok = false;
};

struct Sample {
    double at, cpu, waited;
    bool runnable;
};

// Whether the 100 ms that end with the last sample are quiet: they begin after the title
// changed, the thread works less than a quarter of them and never more than a few
// milliseconds on end (an animation's step, not a screen's work), it is at rest where they
// begin and where they end, and it never waits for a core in them (a thread kept off the
// cores by the machine's load looks idle, but is not). The first sample of that window, or -1.
qsizetype quietFrom(const QList<Sample>& samples, double titledAt)
{
    constexpr double windowMs = 100, busyLimitMs = 25, burstLimitMs = 6, waitLimitMs = 2;
    const double now = samples.last().at;
    qsizetype first = samples.size() - 1;
    while (first > 0 && samples.at(first - 1).at >= now - windowMs)
        --first;
    const Sample& start = samples.at(first);
    const Sample& end = samples.last();
    if (titledAt < 0 || start.at < titledAt || now - start.at < windowMs - 2 || end.cpu - start.cpu >= busyLimitMs)
        return -1;
    if (start.runnable || end.runnable || (first > 0 && samples.at(first - 1).cpu != start.cpu)
        || end.waited - start.waited >= waitLimitMs)
        return -1;
    double burst = 0;
    for (qsizetype i = first + 1; i < samples.size(); ++i) {
        const double worked = samples.at(i).cpu - samples.at(i - 1).cpu;
        burst = worked > 0 || samples.at(i).runnable ? burst + worked : 0;
        if (burst > burstLimitMs)
            return -1;
    }
    return first;
}

// Waits until the main thread is quiet (above); `since` and `cpuAtStart` are the moment of
// the call. With `wanted` set, only once the window's title names that route, and the time
// counts from the main thread's first work after the call (the click reaching the application).
Settle waitSettled(const MainThread& main, const QElapsedTimer& since, double cpuAtStart, const QString& window,
                   const QString& wanted)
{
    Settle s;
    QList<Sample> samples;
    double titledAt = wanted.isEmpty() ? 0 : -1, startedAt = wanted.isEmpty() ? 0 : -1;
    while (since.elapsed() < 20000) {
        const double now = since.nsecsElapsed() / 1e6;
        const auto [cpu, waited] = main.times();
        samples.append({now, cpu, waited, main.runnable()});
        if (startedAt < 0 && (samples.last().runnable || samples.last().cpu > cpuAtStart))
            startedAt = now;
        if (titledAt < 0 && routeOf(title(window)) == wanted)
            titledAt = now;
        if (const qsizetype first = quietFrom(samples, titledAt); first >= 0) {
            // Settled at the last moment before the quiet window that the thread was working.
            qsizetype last = first;
            while (last > 0 && samples.at(last).cpu == samples.at(last - 1).cpu && !samples.at(last).runnable)
                --last;
            s.ms = samples.at(last).at - std::max(0.0, startedAt);
            s.cpuMs = samples.at(last).cpu - cpuAtStart;
            s.ok = true;
            return s;
        }
        QThread::usleep(1000);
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

// Finds each route's row by clicking down the sidebar and reading the title the window gets:
// where the title first changes to a route is near the top of its row (rows are 28 px high).
QList<Row> findRows(const QString& window, const MainThread& main)
{
    QList<Row> rows;
    QString previous = routeOf(title(window));
    for (int y = 40; y < 640; y += 8) {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("100"), QString::number(y),
                 QStringLiteral("click"), QStringLiteral("1")});
        QElapsedTimer t;
        t.start();
        waitSettled(main, t, 0, {}, {});
        const QString r = routeOf(title(window));
        if (!r.isEmpty() && r != previous)
            rows.append({r, y + 10});
        previous = r;
    }
    // Today was on screen before the first click: found from the row below it, when it is
    // clicked again after that one.
    if (std::none_of(rows.begin(), rows.end(), [](const Row& r) { return r.route == QStringLiteral("Today"); })) {
        for (int y = 40; y < 640; y += 8) {
            xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("100"),
                     QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
            QElapsedTimer t;
            t.start();
            waitSettled(main, t, 0, {}, {});
            if (routeOf(title(window)) == QStringLiteral("Today")) {
                rows.append({QStringLiteral("Today"), y + 10});
                break;
            }
        }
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
    int firstStarts = 4;
    if (args.size() > 2 && args.at(1) == QStringLiteral("--first-visits")) {
        firstStarts = std::max(0, args.at(2).toInt());
        args.remove(1, 2);
    }
    if (args.size() > 2 && args.at(1) == QStringLiteral("--shots")) {
        shots = args.at(2);
        QDir().mkpath(shots);
        args.remove(1, 2);
    }
    if (args.size() < 2) {
        std::fprintf(stderr,
            "usage: bench_routes [--first-visits n] [--shots folder] <path to kestrin> [rounds] [post counts...]\n");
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
    QMap<QString, QMap<int, Figures>> table; // route, column (post counts in the order given)
    QMap<QString, QMap<int, Figures>> firstVisits;
    QStringList order;
    // Starts kestrin on the profile, its window placed, the start's own work (the read, the
    // first screens, the look for a local model server) out of the way.
    const auto startChild
        = [](std::unique_ptr<QProcess>& child, const Folders& f, const QString& exe, QString& window) {
              child = std::make_unique<QProcess>();
              child->setProcessEnvironment(environment(f));
              child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
              child->start(exe, {});
              child->waitForStarted();
              window.clear();
              for (int i = 0; i < 3000 && window.isEmpty(); ++i) {
                  QThread::msleep(10);
                  window = mainWindow();
              }
              if (window.isEmpty())
                  qFatal("the main window did not appear");
              xdotool({QStringLiteral("windowsize"), window, QStringLiteral("1200"), QStringLiteral("800")});
              xdotool({QStringLiteral("windowmove"), window, QStringLiteral("0"), QStringLiteral("0")});
              QThread::sleep(3);
              restUntilQuiet(MainThread{child->processId()});
              return child->processId();
          };
    const auto stopChild = [](QProcess& p) {
        p.terminate();
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
        }
    };
    // Clicks a route's row with the pointer already resting over it, from whatever screen is
    // shown, and waits for its screen to settle.
    const auto visit = [](const MainThread& main, const QString& window, const QString& route) {
        const double cpu0 = main.cpuMs();
        QElapsedTimer t;
        t.start();
        // Not waited for: xdotool sleeps 100 ms after the release before it ends.
        QProcess clicker;
        clicker.start(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")});
        const Settle s = waitSettled(main, t, cpu0, window, route);
        clicker.waitForFinished();
        return s;
    };
    for (int column = 0; column < counts.size(); ++column) {
        const int posts = counts.at(column);
        Folders f;
        prepare(f, posts);
        // A start whose clicks do nothing (it happens to the builds where the early read of
        // the data file could take Qt's main thread) is tried again.
        std::unique_ptr<QProcess> child;
        QString window;
        QList<Row> rows;
        qint64 pid = 0;
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (child) {
                std::fprintf(stderr, "note: the sidebar did not answer clicks; starting again\n");
                child->kill();
                child->waitForFinished();
            }
            pid = startChild(child, f, exe, window);
            rows = findRows(window, MainThread{pid});
            const bool found = std::any_of(rows.begin(), rows.end(), [](const Row& r) { return r.route == QStringLiteral("Today"); })
                && std::any_of(rows.begin(), rows.end(), [](const Row& r) { return r.route == QStringLiteral("Settings"); });
            if (found)
                break;
        }
        QProcess& p = *child;
        const MainThread main{pid};
        for (const Row& r : rows)
            std::fprintf(stderr, "row %s at y=%d\n", qPrintable(r.route), r.y);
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
                const Settle s = visit(main, window, r.route);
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
                table[r.route][column].ms << s.ms;
                table[r.route][column].cpu << s.cpuMs;
            }
        }
        stopChild(p);

        // The first visit to each route after a start, in starts of their own: the rows are
        // where the start above found them, so nothing is visited before it is measured. Each
        // start takes the routes in another order (the first one visited turns by one), so
        // every route is sometimes the first screen built after the start. Today, the screen
        // a start shows, is clicked between the visits and not measured.
        for (int start = 0; start < firstStarts; ++start) {
            std::unique_ptr<QProcess> again;
            QString w;
            const MainThread m{startChild(again, f, exe, w)};
            QList<Row> visits;
            for (const Row& r : rows)
                if (r.route != today->route)
                    visits << r;
            std::rotate(visits.begin(), visits.begin() + start % visits.size(), visits.end());
            bool onToday = true;
            for (const Row& r : visits) {
                if (!onToday) {
                    click(w, today->y);
                    restUntilQuiet(m);
                }
                xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), w, QStringLiteral("100"),
                    QString::number(r.y)});
                std::optional<Settle> settled;
                {
                    const bench::PerfRecord perf(m.pid,
                        QStringLiteral("first-%1-%2-%3").arg(posts).arg(start + 1).arg(QString(r.route).remove(u' ')));
                    restUntilQuiet(m);
                    settled = visit(m, w, r.route);
                }
                const Settle s = *settled;
                onToday = false;
                if (!s.ok) {
                    std::fprintf(stderr, "note: the first visit to %s did not settle with %d posts\n",
                        qPrintable(r.route), posts);
                    continue;
                }
                firstVisits[r.route][column].ms << s.ms;
                firstVisits[r.route][column].cpu << s.cpuMs;
                std::fprintf(stderr, "start %d, %d posts, first visit to %s: %.0f ms (%.0f ms CPU)\n", start + 1, posts,
                    qPrintable(r.route), s.ms, s.cpuMs);
            }
            stopChild(*again);
        }
    }

    const auto print = [&](const QMap<QString, QMap<int, Figures>>& figures) {
        std::printf("%-14s", "route");
        for (int posts : counts)
            std::printf("  %22s", qPrintable(QStringLiteral("%1 posts").arg(posts)));
        std::printf("\n");
        for (const QString& route : order) {
            if (!figures.contains(route))
                continue;
            std::printf("%-14s", qPrintable(route));
            for (int column = 0; column < counts.size(); ++column) {
                // A copy: a const QMap's [] gives a temporary, a reference into it would dangle.
                const Figures f = figures.value(route).value(column);
                std::printf("  %22s", qPrintable(QStringLiteral("%1 (%2)").arg(range(f.ms), range(f.cpu))));
            }
            std::printf("\n");
        }
    };
    std::printf("click to settled, ms (main-thread CPU ms), range over %d rounds, each route visited before\n", rounds);
    print(table);
    if (firstStarts > 0) {
        std::printf("the first visit after a start, ms (main-thread CPU ms), range over %d starts\n", firstStarts);
        print(firstVisits);
        std::printf("target: every first visit under 100 ms at 10,000 posts\n");
    }
    std::printf("load average at end: %s\n", run(QStringLiteral("cat"), {QStringLiteral("/proc/loadavg")}).constData());
    if (wm.state() != QProcess::NotRunning) {
        wm.terminate();
        wm.waitForFinished(5000);
    }
    return 0;
}
