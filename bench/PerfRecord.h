#pragma once
// With KEST_BENCH_PERF=<folder> set, perf records one thread's call graphs for as long as a
// PerfRecord lives, into <folder>/<name>.data (a later record of the same name replaces it).
// KEST_BENCH_PERF_EVENTS: what to count instead of the cycles (e.g. sched:sched_switch, or
// probes set with perf probe).
#include <QDir>
#include <QProcess>
#include <QThread>
#include <csignal>

namespace kest::bench {

class PerfRecord {
public:
    PerfRecord(qint64 tid, const QString& name)
    {
        const QString folder = qEnvironmentVariable("KEST_BENCH_PERF");
        if (folder.isEmpty() || name.isEmpty())
            return;
        QDir().mkpath(folder);
        perf_.setProcessChannelMode(QProcess::ForwardedChannels);
        QStringList args{QStringLiteral("record"), QStringLiteral("-q"), QStringLiteral("--call-graph"),
            QStringLiteral("dwarf,32768"), QStringLiteral("-t"), QString::number(tid), QStringLiteral("-o"),
            QDir(folder).filePath(name + QStringLiteral(".data"))};
        if (const QString events = qEnvironmentVariable("KEST_BENCH_PERF_EVENTS"); !events.isEmpty())
            args << QStringLiteral("-e") << events;
        perf_.start(QStringLiteral("perf"), args);
        perf_.waitForStarted();
        QThread::msleep(500); // perf attached
    }
    ~PerfRecord()
    {
        if (perf_.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(perf_.processId()), SIGINT);
        perf_.waitForFinished(60000);
    }
    PerfRecord(const PerfRecord&) = delete;
    PerfRecord& operator=(const PerfRecord&) = delete;

private:
    QProcess perf_;
};

} // namespace kest::bench
