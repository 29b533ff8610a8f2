#pragma once
// What the benchmarks that run the real kestrin executable share: a private profile (XDG
// folders) holding N generated posts, the child's environment, and the CPU time of the process
// and of its threads.
#include "bench_data.h"
#include "companions/MotivationNote.h"
#include "store/DataCodec.h"
#include "store/DataFile.h"
#include "store/Day.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>
#include <optional>
#include <unistd.h>

namespace kest::bench {

// The data set the profiles hold: the plain words, no strategy or second brain, opened the same
// day it was last used, as on most starts (no rollover to catch up on).
inline benchdata::Shape profileShape()
{
    benchdata::Shape shape;
    shape.words = benchdata::Words::plain;
    shape.rich = false;
    shape.lastProcessed = QDate::currentDate();
    return shape;
}

struct Folders {
    QTemporaryDir temp;
    QDir root = QDir(temp.path());
    QString data() const { return root.filePath(QStringLiteral("share/Kestrin")); }
};

// What a benchmark sets beyond the common profile.
struct ProfileOptions {
    // Set: the editor's side panel on its preview tab, the feed preview shown or not.
    std::optional<bool> showPreview;
    // Set: the daily word goal.
    std::optional<int> wordGoal;
    benchdata::Shape data = profileShape();
};

// defaultProfile: as a new user has it (the bubble on, the notes unread), the bubble due at once.
inline void prepare(Folders& f, int posts, bool defaultProfile = false, const ProfileOptions& options = {})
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
    if (options.showPreview) {
        conf.setValue(QStringLiteral("showPreview"), *options.showPreview);
        conf.setValue(QStringLiteral("sideTab"), QStringLiteral("preview"));
    }
    if (options.wordGoal)
        conf.setValue(QStringLiteral("wordGoal"), *options.wordGoal);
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
        file.writeBytes(encodeData(benchdata::generate(posts, options.data)), 1);
    }
}

inline QProcessEnvironment environment(const Folders& f)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), f.root.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), f.root.filePath(QStringLiteral("share")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), f.temp.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
}

// CPU time a /proc stat file counts so far, its utime + stime in clock ticks, in milliseconds.
inline double statCpuMs(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = f.readAll();
    // After the command name (which may hold spaces) come the fields from the state on.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return (fields.at(11).toDouble() + fields.at(12).toDouble()) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// CPU time of the whole process so far, threads that ended included, in milliseconds.
inline double processCpuMs(qint64 pid) { return statCpuMs(QStringLiteral("/proc/%1/stat").arg(pid)); }

// CPU time of the process's main thread so far, in milliseconds.
inline double mainThreadCpuMs(qint64 pid) { return statCpuMs(QStringLiteral("/proc/%1/task/%1/stat").arg(pid)); }

// CPU time of one thread so far, in milliseconds, as the scheduler counts it.
inline double taskCpuMs(qint64 pid, qint64 tid)
{
    QFile f(QStringLiteral("/proc/%1/task/%2/schedstat").arg(pid).arg(tid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().split(' ').value(0).toDouble() / 1e6;
}

// CPU time of each thread of the process so far, in milliseconds.
inline QHash<QString, double> threadCpuMs(qint64 pid)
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

// CPU used between two samples: thread by thread, so a thread that ends meanwhile does not
// take its earlier time out of the sum.
inline double cpuBetween(const QHash<QString, double>& before, const QHash<QString, double>& after)
{
    double ms = 0;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        ms += it.value() - before.value(it.key(), 0.0);
    return ms;
}

} // namespace kest::bench
