#pragma once
// FocusWriter, run beside kestrin in the same benchmark run so both see the same load: a
// document open in a private profile (HOME and the XDG folders in a temporary folder), the
// way a writer has it. The benchmarks that compare with it print the ratio, and say so when it
// is not installed (`sudo apt-get install focuswriter`); they never use a fixed figure for it.
// FocusWriter runs once per user: a second one hands its document to the first and ends, so
// two benchmarks that start it must not run at the same time (start() then fails).
#include "KestrinProfile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <memory>

namespace kest::bench {

class FocusWriterPeer {
public:
    static QString executable() { return QStandardPaths::findExecutable(QStringLiteral("focuswriter")); }
    static bool installed() { return !executable().isEmpty(); }
    static const char* missing() { return "FocusWriter is not installed (apt-get install focuswriter): no comparison"; }

    // Starts it on a document holding `text`; returns false when no window appeared.
    bool start(const QString& text = QStringLiteral("A first line, as a post begins.\n"))
    {
        m_home = std::make_unique<QTemporaryDir>();
        const QString doc = m_home->filePath(QStringLiteral("draft.txt"));
        QFile f(doc);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(text.toUtf8());
        f.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home->path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home->filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home->filePath(QStringLiteral("share")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home->path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_process = std::make_unique<QProcess>();
        m_process->setProcessEnvironment(env);
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process->setStandardOutputFile(QProcess::nullDevice());
        m_startedAt.start();
        m_process->start(executable(), {doc});
        if (!m_process->waitForStarted())
            return false;
        while (window().isEmpty()) {
            if (m_process->state() == QProcess::NotRunning || m_startedAt.elapsed() > 60000)
                return false;
            QThread::usleep(2000);
        }
        m_shownAfterMs = m_startedAt.nsecsElapsed() / 1e6;
        return true;
    }

    // Milliseconds from the start to its window on screen.
    double shownAfterMs() const { return m_shownAfterMs; }
    qint64 pid() const { return m_process ? m_process->processId() : 0; }

    // Its visible window, found by the process (its title holds the document's name).
    QString window() const
    {
        QProcess x;
        x.start(QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                QString::number(pid())});
        x.waitForFinished();
        return QString::fromLatin1(x.readAllStandardOutput().trimmed().split('\n').value(0));
    }

    // It asks about unsaved changes on the way out, which nobody answers here.
    void stop()
    {
        if (!m_process)
            return;
        m_process->kill();
        m_process->waitForFinished();
        m_process.reset();
        m_home.reset();
    }
    ~FocusWriterPeer() { stop(); }

private:
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QProcess> m_process;
    QElapsedTimer m_startedAt;
    double m_shownAfterMs = 0;
};

// Wakeups of a process's main thread so far: the times it went to sleep waiting for something
// (each ends in a wakeup); pre-emptions by the machine's load are not counted.
inline qint64 mainThreadSwitches(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/task/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    qint64 n = 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:"))
            n = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    return n;
}

inline QByteArray loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().trimmed();
}

} // namespace kest::bench
