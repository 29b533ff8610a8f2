// Start-up and idle cost of the kestrin executable, with an empty data folder and with a
// 10,000-post data file. Runs kestrin as a child on private XDG folders, needs an X display
// (run it under xvfb-run) and xdotool to see the main window appear.
//   xvfb-run -a bench_startup <path to kestrin> [posts] [idle seconds]
//   bench_startup --prepare <folder> [posts]   (only writes the XDG folders, for profiling)
#include "store/DataCodec.h"
#include "store/DataFile.h"
#include "store/Day.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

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

void prepare(Folders& f, int posts)
{
    QDir().mkpath(f.root.filePath(QStringLiteral("config/Kestrin")));
    QFile conf(f.root.filePath(QStringLiteral("config/Kestrin/Kestrin.conf")));
    conf.open(QIODevice::WriteOnly);
    conf.write("[General]\nonboardingDone=true\n");
    conf.close();
    QDir().mkpath(f.data());
    if (posts > 0) {
        DataFile file(f.data(), QStringLiteral("bench"));
        file.writeBytes(encodeData(generate(posts)), 1);
    }
}

bool mainWindowShown()
{
    QProcess x;
    x.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"), QStringLiteral("Kestrin")});
    x.waitForFinished();
    return x.exitCode() == 0 && !x.readAllStandardOutput().trimmed().isEmpty();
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

double cpuSeconds(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    f.open(QIODevice::ReadOnly);
    const QByteArray s = f.readAll();
    const QList<QByteArray> fields = s.mid(s.lastIndexOf(')') + 2).split(' ');
    // utime and stime are fields 14 and 15 of the line, 12 and 13 after the name.
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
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
    double startMs = 0;
    double idleCpuMsPerMinute = 0;
    double rss = 0;
};

Result measure(const QString& exe, int posts, int idleSeconds)
{
    Folders f;
    prepare(f, posts);
    QList<double> starts;
    for (int i = 0; i < 5; ++i) {
        QProcess p;
        starts << startOnce(p, exe, f);
        stop(p);
    }
    std::sort(starts.begin(), starts.end());
    Result r;
    r.startMs = starts.at(starts.size() / 2);

    QProcess p;
    startOnce(p, exe, f);
    // Let start-up work settle, including the background threads that wind down 30 s after
    // their last job (their exit frees a large heap), so what follows is the steady state.
    QThread::sleep(40);
    const double before = cpuSeconds(p.processId());
    QThread::sleep(idleSeconds);
    const double after = cpuSeconds(p.processId());
    r.idleCpuMsPerMinute = (after - before) * 1000.0 * 60.0 / idleSeconds;
    r.rss = rssMB(p.processId());
    stop(p);
    return r;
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
    const int posts = args.size() > 2 ? args.at(2).toInt() : 10000;
    const int idle = args.size() > 3 ? args.at(3).toInt() : 60;

    const Result empty = measure(exe, 0, idle);
    const Result large = measure(exe, posts, idle);
    std::printf("start to main window, empty data:     %8.1f ms\n", empty.startMs);
    std::printf("start to main window, %5d posts:     %8.1f ms (%.2fx)\n", posts, large.startMs,
                large.startMs / empty.startMs);
    std::printf("idle CPU, empty data:                 %8.1f ms per minute\n", empty.idleCpuMsPerMinute);
    std::printf("idle CPU, %5d posts:                 %8.1f ms per minute\n", posts, large.idleCpuMsPerMinute);
    std::printf("resident memory, empty data:          %8.1f MB\n", empty.rss);
    std::printf("resident memory, %5d posts:          %8.1f MB\n", posts, large.rss);
    return 0;
}
