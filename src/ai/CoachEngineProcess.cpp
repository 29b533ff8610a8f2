#include "ai/CoachEngine.h"
#include "ai/CoachEngineDetail.h"

#include "ai/Http.h"
#include "ai/HttpTransfer.h"
#include "ai/LineReader.h"
#include "store/Format.h"
#include "store/KestStore.h"
#include "store/Loc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTimer>
#include <algorithm>

#include <csignal>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace kest {

using namespace engine;

// ---------------------------------------------------------------------------------------------
// Starting the server and waiting for it

void CoachEngine::launch()
{
    const quint64 gen = m_startGen;
    setIsStarting(true);
    QDir().mkpath(modelsDir()); // a failure shows up as the server's own complaint in the log

    // A server we launched for a start that was abandoned may still be coming up: wait for it
    // rather than launch a second one that could not bind the port.
    if (m_process && m_process->state() != QProcess::NotRunning)
        return poll();
    if (m_process) {
        m_process->disconnect(this);
        m_process->deleteLater();
        m_process = nullptr;
    }

    auto* p = new QProcess(this);
    p->setProgram(m_config.binaryPath);
    p->setArguments({QStringLiteral("serve")});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("OLLAMA_HOST"), QStringLiteral("127.0.0.1:%1").arg(m_config.port));
    env.insert(QStringLiteral("OLLAMA_MODELS"), modelsDir());
    env.insert(QStringLiteral("OLLAMA_KEEP_ALIVE"), QStringLiteral("5m"));
    env.insert(QStringLiteral("OLLAMA_NOHISTORY"), QStringLiteral("1"));
    p->setProcessEnvironment(env);

    // The server talks a lot; its output goes to the log file, never into our memory. A log we
    // cannot create must not stop the coach, so the file is tried first.
    QDir().mkpath(m_config.dataFolder);
    QFile log(logPath());
    if (log.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        log.close();
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->setStandardOutputFile(logPath(), QIODevice::Truncate);
    } else {
        p->setProcessChannelMode(QProcess::ForwardedChannels);
    }

#ifdef Q_OS_UNIX
    const pid_t parent = getpid();
    p->setChildProcessModifier([parent] {
        // Only async-signal-safe calls here: we are between fork and exec.
        // A SIGTERM we ignore (or block) must not be ignored by the server, or stop() could not
        // ask it to clean up.
        ::signal(SIGTERM, SIG_DFL);
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGTERM);
        ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
#ifdef Q_OS_LINUX
        // If we crash, the server goes too instead of holding the port.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            ::_exit(1);
#endif
    });
#endif

    connect(p, &QProcess::errorOccurred, this, [this, p, gen](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart)
            return;
        if (m_process == p)
            m_process = nullptr;
        p->disconnect(this);
        p->deleteLater();
        if (gen == m_startGen && m_startActive)
            completeStart(CoachError::engineFailed(p->errorString()));
    });
    connect(p, &QProcess::started, this, [this, p, gen] {
        if (gen == m_startGen && m_startActive && m_process == p)
            poll();
    });
    m_process = p;
    p->start();
}

void CoachEngine::poll()
{
    // Callers that went away while we slept no longer keep the start going.
    QList<quint64> gone;
    for (quint64 t : std::as_const(m_startTickets)) {
        const auto it = m_waiters.find(t);
        if (it == m_waiters.end() || (it->second.hasContext && !it->second.context)
            || (it->second.stillWanted && !it->second.stillWanted()))
            gone << t;
    }
    for (quint64 t : gone)
        cancelWait(t);
    if (!m_startActive)
        return;

    const quint64 gen = m_startGen;
    ++m_pollsDone;
    isAlive(ownURL(), [this, gen](bool alive) {
        if (gen != m_startGen || !m_startActive)
            return;
        if (alive)
            return completeStart(std::nullopt);
        const bool ended = !m_process || m_process->state() == QProcess::NotRunning;
        if (ended || m_pollsDone >= m_config.pollCount)
            return completeStart(CoachError::engineFailed(L(QStringLiteral("The coach engine didn't start."))));
        m_pollTimer->start(m_config.pollIntervalMs);
    });
}

void CoachEngine::completeStart(const std::optional<CoachError>& error)
{
    m_startActive = false;
    ++m_startGen;
    m_pollTimer->stop();
    setIsStarting(false);
    QList<quint64> tickets = m_startTickets.values();
    m_startTickets.clear();
    std::sort(tickets.begin(), tickets.end());
    for (quint64 t : tickets)
        finishWait(t, error);
}

void CoachEngine::abandonStart()
{
    // The last waiter left: stop waiting, but a launched server keeps running (stop() ends it).
    m_startActive = false;
    ++m_startGen;
    m_pollTimer->stop();
    setIsStarting(false);
}

void CoachEngine::stop()
{
    if (m_pull)
        endPull(m_pull->gen, EngineState::notInstalled());
    if (m_startActive)
        completeStart(CoachError::cancelled());
    terminateProcess();
}

void CoachEngine::terminateProcess()
{
    if (!m_process)
        return;
    QProcess* p = m_process;
    m_process = nullptr;
    p->disconnect(this);
    if (p->state() != QProcess::NotRunning) {
        // SIGTERM lets the server end its model runners; a kill would orphan them.
        p->terminate();
        if (!p->waitForFinished(m_config.stopWaitMs)) {
            p->kill();
            p->waitForFinished(1000);
        }
    }
    delete p;
}

} // namespace kest
