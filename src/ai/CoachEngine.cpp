#include "ai/CoachEngine.h"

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

namespace {

constexpr qint64 diskMargin = 1'000'000'000;
const QString modelFamily = QStringLiteral("qwen3.5");

CoachEngine* s_own = nullptr;
CoachEngine* s_override = nullptr;

QUrl api(const QUrl& base, const QString& path)
{
    QUrl u = base;
    QString p = base.path();
    if (!p.endsWith(u'/'))
        p += u'/';
    u.setPath(p + path);
    return u;
}

// A tag suffix we accept as a file name and as a model name: no path separators, no dot-files.
bool isPlainName(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]*$"));
    return re.match(name).hasMatch();
}

QByteArray jsonBody(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

QNetworkRequest jsonRequest(const QUrl& url, int timeoutMs)
{
    QNetworkRequest r = HTTP::newRequest(url, timeoutMs);
    // Qt would otherwise label a body it sends as a web form.
    r.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    return r;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Configuration

bool EngineConfig::hostArchSupported()
{
#if defined(Q_OS_MACOS) && defined(__aarch64__)
    return QSysInfo::currentCpuArchitecture() == QLatin1String("arm64");
#elif defined(Q_OS_LINUX) && (defined(__x86_64__) || defined(__aarch64__))
    const QString arch = QSysInfo::currentCpuArchitecture();
    return arch == QLatin1String("x86_64") || arch == QLatin1String("arm64");
#else
    return false;
#endif
}

EngineConfig EngineConfig::production()
{
    EngineConfig c;
    // The program ships beside the application (<prefix>/bin/kestrin and
    // <prefix>/share/kestrin/engine/); never from PATH, the working folder or the environment.
    const QString share = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/kestrin"));
    c.binaryPath = share + QStringLiteral("/engine/ollama");
    if (QFileInfo(share).isDir())
        c.licensesFolder = share + QStringLiteral("/engine/licenses");
    c.dataFolder = KestStore::defaultDataDir(); // beside data.json
    c.archSupported = hostArchSupported();
    c.trustListener = LoopbackListener::isTrusted;
    c.physicalMemory = [] {
        const long pages = sysconf(_SC_PHYS_PAGES);
        const long size = sysconf(_SC_PAGESIZE);
        return pages > 0 && size > 0 ? quint64(pages) * quint64(size) : quint64(0);
    };
    c.freeBytes = [](const QString& path) -> std::optional<qint64> {
        // The models folder may not exist yet: ask about the volume it will be created on.
        QString p = QDir::cleanPath(path);
        while (!QFileInfo::exists(p)) {
            const QString up = QFileInfo(p).path();
            if (up == p)
                return std::nullopt;
            p = up;
        }
        const QStorageInfo info(p);
        if (!info.isValid() || !info.isReady() || info.bytesAvailable() < 0)
            return std::nullopt;
        return info.bytesAvailable();
    };
    return c;
}

namespace LoopbackListener {

QList<uint> owners(const QByteArray& procNetTcp, quint16 port)
{
    // "sl local_address rem_address st ... uid ...", addresses as hex "ADDR:PORT"; st 0A is LISTEN.
    // Connections to 127.0.0.1 reach listeners on 127.0.0.1 or on any address, in either table.
    static const QList<QByteArray> reaching{"0100007F", "00000000", "00000000000000000000000000000000",
                                            "0000000000000000FFFF00000100007F"};
    QList<uint> uids;
    const QList<QByteArray> lines = procNetTcp.split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 8 || f[3] != "0A")
            continue;
        const qsizetype colon = f[1].indexOf(':');
        bool ok = false;
        if (colon < 0 || f[1].mid(colon + 1).toUInt(&ok, 16) != port || !ok)
            continue;
        if (!reaching.contains(f[1].left(colon).toUpper()))
            continue;
        const uint uid = f[7].toUInt(&ok);
        if (ok)
            uids << uid;
    }
    return uids;
}

bool isTrusted(quint16 port)
{
#ifdef Q_OS_LINUX
    const uint me = geteuid();
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile f(QString::fromLatin1(table));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // System accounts (below 1000) are made by the administrator, e.g. a packaged service.
        for (uint uid : owners(f.readAll(), port))
            if (uid != me && uid >= 1000)
                return false;
    }
#else
    Q_UNUSED(port)
#endif
    return true;
}

} // namespace LoopbackListener

ModelChoice CoachEngine::modelFor(quint64 physicalBytes)
{
    const double gib = double(physicalBytes) / double(quint64(1) << 30);
    if (gib < 12)
        return {modelFamily + QStringLiteral(":2b-q4_K_M"), 1'900'000'000, 2.9};
    return {modelFamily + QStringLiteral(":4b-q4_K_M"), 3'300'000'000, 4.3};
}

// ---------------------------------------------------------------------------------------------
// Life cycle

struct CoachEngine::Pull {
    quint64 gen = 0;
    ModelChoice choice;
    QHash<QString, double> completed; // digest -> bytes
    LineReader reader;
    QPointer<HttpTransfer> transfer;
    quint64 ticket = 0;
};

CoachEngine::CoachEngine(QObject* parent) : CoachEngine(EngineConfig::production(), parent) {}

CoachEngine::CoachEngine(EngineConfig config, QObject* parent)
    : QObject(parent)
    , m_config(std::move(config))
{
    m_nam = HTTP::newManager(true, this);
    m_endpoint = ownURL();
    m_pollTimer = new QTimer(this);
    m_pollTimer->setSingleShot(true);
    connect(m_pollTimer, &QTimer::timeout, this, [this] {
        if (m_startActive)
            poll();
    });
}

CoachEngine::~CoachEngine()
{
    // Nobody listens any more; leave no server behind.
    blockSignals(true);
    stop();
    if (s_own == this)
        s_own = nullptr;
    if (s_override == this)
        s_override = nullptr;
}

CoachEngine* CoachEngine::shared()
{
    if (s_override)
        return s_override;
    if (!s_own)
        s_own = new CoachEngine(EngineConfig::production());
    return s_own;
}

void CoachEngine::destroyShared()
{
    delete s_own;
    s_own = nullptr;
}

void CoachEngine::setShared(CoachEngine* engine) { s_override = engine; }

QUrl CoachEngine::ownURL() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_config.port));
}

QString CoachEngine::modelsDir() const { return m_config.dataFolder + QStringLiteral("/Models"); }
QString CoachEngine::logPath() const { return m_config.dataFolder + QStringLiteral("/engine.log"); }
QString CoachEngine::manifestsDir() const
{
    return modelsDir() + QStringLiteral("/manifests/") + m_config.registryFolder + QStringLiteral("/library/")
        + modelFamily;
}

bool CoachEngine::binaryPresent() const
{
    // Without a data folder there is nowhere to keep a model.
    return !m_config.binaryPath.isEmpty() && !m_config.dataFolder.isEmpty() && QFileInfo(m_config.binaryPath).isFile();
}

ModelChoice CoachEngine::choice() const
{
    return modelFor(m_config.physicalMemory ? m_config.physicalMemory() : 0);
}

void CoachEngine::setState(const EngineState& state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT changed();
}

void CoachEngine::setModel(const QString& model)
{
    if (m_model == model)
        return;
    m_model = model;
    Q_EMIT changed();
}

void CoachEngine::setUsingExternal(bool v)
{
    if (m_usingExternal == v)
        return;
    m_usingExternal = v;
    Q_EMIT changed();
}

void CoachEngine::setIsStarting(bool v)
{
    if (m_isStarting == v)
        return;
    m_isStarting = v;
    Q_EMIT changed();
}

// ---------------------------------------------------------------------------------------------
// Installed models

std::optional<QString> CoachEngine::ownModelOnDisk() const
{
    const QDir dir(manifestsDir());
    if (!dir.exists())
        return std::nullopt;
    // Regular files only, no dot-files: a stray editor backup or temp folder is no model.
    QStringList names;
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& fi : entries) {
        if (isPlainName(fi.fileName()))
            names << fi.fileName();
    }
    if (names.isEmpty())
        return std::nullopt;
    const QString preferred = choice().tag.split(u':', Qt::SkipEmptyParts).constLast();
    if (names.contains(preferred))
        return modelFamily + u':' + preferred;
    std::sort(names.begin(), names.end());
    return modelFamily + u':' + names.constFirst();
}

// ---------------------------------------------------------------------------------------------
// The engine check

void CoachEngine::check()
{
    if (!m_config.archSupported) {
        setState(EngineState::unsupported());
        return;
    }
    // A download owns the state until it ends.
    if (m_pull)
        return;
    const quint64 gen = ++m_checkGen;
    setState(EngineState::checking());

    if (const std::optional<QString> tag = ownModelOnDisk(); tag && binaryPresent()) {
        setModel(*tag);
        m_endpoint = ownURL();
        setUsingExternal(false);
        setState(EngineState::ready());
        return;
    }

    // A server the user already runs at the program's default port, on loopback only: the
    // drafts must never leave this computer.
    const QString preferred = choice().tag;
    HTTP::fetch(*m_nam, HTTP::newRequest(api(m_config.externalURL, QStringLiteral("api/tags")), 2000),
                "GET", {}, [this, gen, preferred](const std::optional<CoachError>& error, const QByteArray& body) {
                    std::optional<QString> found;
                    if (!error && trusted(m_config.externalURL)) {
                        QStringList usable;
                        const QJsonArray models = QJsonDocument::fromJson(body).object().value(QStringLiteral("models")).toArray();
                        for (const QJsonValue& v : models) {
                            const QJsonObject m = v.toObject();
                            QString name = m.value(QStringLiteral("name")).toString();
                            if (name.isEmpty())
                                name = m.value(QStringLiteral("model")).toString();
                            const QString prefix = modelFamily + u':';
                            if (name.startsWith(prefix) && isPlainName(name.mid(prefix.size())))
                                usable << name;
                        }
                        if (usable.contains(preferred)) {
                            found = preferred;
                        } else if (!usable.isEmpty()) {
                            std::sort(usable.begin(), usable.end());
                            found = usable.constFirst();
                        }
                    }
                    finishCheck(gen, found);
                });
}

void CoachEngine::finishCheck(quint64 gen, std::optional<QString> externalModel)
{
    if (gen != m_checkGen || m_pull)
        return;
    if (externalModel) {
        setModel(*externalModel);
        m_endpoint = m_config.externalURL;
        setUsingExternal(true);
        setState(EngineState::ready());
        return;
    }
    // Without the program there is nothing to download a model for.
    setState(binaryPresent() ? EngineState::notInstalled() : EngineState::unsupported());
}

// ---------------------------------------------------------------------------------------------
// Health checks, waiters and the one start in flight

bool CoachEngine::trusted(const QUrl& base) const
{
    return !m_config.trustListener || m_config.trustListener(quint16(base.port()));
}

void CoachEngine::isAlive(const QUrl& base, std::function<void(bool)> result)
{
    // A server answering on a port that another user holds is no server of ours: our own then
    // fails to start rather than the drafts going to a stranger.
    HTTP::fetch(*m_nam, HTTP::newRequest(api(base, QStringLiteral("api/version")), 1000), "GET", {},
                [this, base, result = std::move(result)](const std::optional<CoachError>& error, const QByteArray&) {
                    result(!error && trusted(base));
                });
}

quint64 CoachEngine::addWaiter(QObject* context, Done done, std::function<bool()> stillWanted)
{
    const quint64 ticket = ++m_nextTicket;
    Waiter w;
    w.context = context;
    w.hasContext = context != nullptr;
    w.done = std::move(done);
    w.stillWanted = std::move(stillWanted);
    m_waiters.emplace(ticket, std::move(w));
    if (context)
        connect(context, &QObject::destroyed, this, [this, ticket] { cancelWait(ticket); });
    return ticket;
}

void CoachEngine::finishWait(quint64 ticket, const std::optional<CoachError>& error)
{
    const auto it = m_waiters.find(ticket);
    if (it == m_waiters.end())
        return;
    Waiter w = std::move(it->second);
    m_waiters.erase(it);
    if (w.hasContext && !w.context)
        return;
    if (w.done)
        w.done(error);
}

void CoachEngine::cancelWait(quint64 ticket)
{
    m_waiters.erase(ticket);
    if (m_startTickets.remove(ticket) && m_startTickets.isEmpty() && m_startActive)
        abandonStart();
}

quint64 CoachEngine::ensureRunning(QObject* context, Done done, std::function<bool()> stillWanted)
{
    const quint64 ticket = addWaiter(context, std::move(done), std::move(stillWanted));
    isAlive(m_endpoint, [this, ticket](bool alive) {
        if (!m_waiters.count(ticket))
            return;
        if (alive)
            return finishWait(ticket, std::nullopt);
        if (!m_usingExternal)
            return joinStart(ticket);
        // The outside server has gone away: fall back to our own.
        setUsingExternal(false);
        m_endpoint = ownURL();
        const std::optional<QString> tag = ownModelOnDisk();
        if (!tag) {
            setState(EngineState::notInstalled());
            return finishWait(ticket, CoachError::notInstalled());
        }
        setModel(*tag);
        isAlive(ownURL(), [this, ticket](bool alive) {
            if (!m_waiters.count(ticket))
                return;
            if (alive)
                return finishWait(ticket, std::nullopt);
            joinStart(ticket);
        });
    });
    return ticket;
}

void CoachEngine::joinStart(quint64 ticket)
{
    m_startTickets.insert(ticket);
    if (!m_startActive)
        beginStart();
}

void CoachEngine::beginStart()
{
    m_startActive = true;
    m_pollsDone = 0;
    const quint64 gen = ++m_startGen;
    if (!binaryPresent()) {
        QTimer::singleShot(0, this, [this, gen] {
            if (gen == m_startGen && m_startActive)
                completeStart(CoachError::unsupported());
        });
        return;
    }
    isAlive(ownURL(), [this, gen](bool alive) {
        if (gen != m_startGen || !m_startActive)
            return;
        if (alive)
            return completeStart(std::nullopt); // someone answers on our port already
        launch();
    });
}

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

// ---------------------------------------------------------------------------------------------
// The model download

void CoachEngine::install()
{
    if (m_pull)
        return;
    const ModelChoice c = choice();
    if (m_config.freeBytes) {
        const std::optional<qint64> free = m_config.freeBytes(modelsDir());
        if (free && *free < c.expectedBytes + diskMargin) {
            // The size is written the same way in every language: "4.3 GB".
            const QString size = QLocale::c().toString(c.namedGB, 'f', 1) + QStringLiteral(" GB");
            setState(EngineState::failed(
                format(L(QStringLiteral("Not enough free disk space. The coach needs about %@.")), size)));
            return;
        }
    }
    const quint64 gen = ++m_pullGen;
    m_pull = std::make_shared<Pull>();
    m_pull->gen = gen;
    m_pull->choice = c;
    setState(EngineState::downloading(0));
    QTimer::singleShot(0, this, [this, gen] { runPull(gen); });
}

void CoachEngine::runPull(quint64 gen)
{
    if (!m_pull || m_pull->gen != gen)
        return;
    // A download always goes to our own server.
    setUsingExternal(false);
    m_endpoint = ownURL();
    m_pull->ticket = addWaiter(nullptr, [this, gen](const std::optional<CoachError>& error) {
        if (!m_pull || m_pull->gen != gen)
            return;
        if (error)
            return endPull(gen, EngineState::failed(error->description()));

        const QJsonObject body{{QStringLiteral("model"), m_pull->choice.tag}, {QStringLiteral("stream"), true}};
        auto onData = [this, gen](QByteArrayView bytes) {
            if (!m_pull || m_pull->gen != gen)
                return;
            // Held here: a line may end the download while its reader is still at work.
            const std::shared_ptr<Pull> pull = m_pull;
            pull->reader.feed(bytes, [&](const QString& line) {
                pullLine(*pull, line);
                return m_pull == pull; // stop at the end of the download
            });
        };
        auto onEnd = [this, gen](const std::optional<CoachError>& error) {
            if (!m_pull || m_pull->gen != gen)
                return;
            if (error)
                return endPull(gen, EngineState::failed(error->description()));
            const std::shared_ptr<Pull> pull = m_pull;
            pull->reader.finish([&](const QString& line) {
                pullLine(*pull, line);
                return m_pull == pull;
            });
            // The answer ended without "success": the download did not finish, so say so
            // rather than leave the progress standing.
            if (m_pull == pull)
                endPull(gen, EngineState::failed(L(QStringLiteral("The coach didn't answer. Try again."))));
        };
        m_pull->transfer = HttpTransfer::start(*m_nam, jsonRequest(api(ownURL(), QStringLiteral("api/pull")), 3600 * 1000),
                                               "POST", jsonBody(body), std::move(onData), std::move(onEnd));
    });
    joinStart(m_pull->ticket);
}

void CoachEngine::pullLine(Pull& pull, const QString& line)
{
    const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8());
    if (!doc.isObject())
        return;
    const QJsonObject o = doc.object();
    const quint64 gen = pull.gen;
    const QJsonValue error = o.value(QStringLiteral("error"));
    if (error.isString())
        return endPull(gen, EngineState::failed(error.toString()));
    const QJsonValue digest = o.value(QStringLiteral("digest"));
    const QJsonValue completed = o.value(QStringLiteral("completed"));
    if (digest.isString() && completed.isDouble()) {
        pull.completed.insert(digest.toString(), completed.toDouble());
        double sum = 0;
        for (double v : std::as_const(pull.completed))
            sum += v;
        const double fraction = std::clamp(sum / double(pull.choice.expectedBytes), 0.0, 0.99);
        setState(EngineState::downloading(fraction));
    }
    if (o.value(QStringLiteral("status")).toString() == QLatin1String("success")) {
        setModel(pull.choice.tag);
        endPull(gen, EngineState::ready());
    }
}

void CoachEngine::endPull(quint64 gen, const EngineState& state)
{
    if (!m_pull || m_pull->gen != gen)
        return;
    // Moved out first, so whatever the state change sets off sees no download running.
    const std::shared_ptr<Pull> pull = std::move(m_pull);
    m_pull.reset();
    if (pull->transfer)
        pull->transfer->stop();
    if (pull->ticket)
        cancelWait(pull->ticket);
    setState(state);
}

void CoachEngine::cancelInstall()
{
    // Only a running download can be cancelled; a ready model stays ready.
    if (m_pull)
        endPull(m_pull->gen, EngineState::notInstalled());
}

// ---------------------------------------------------------------------------------------------
// Removal and stop

void CoachEngine::removeModel(std::function<void()> done)
{
    if (m_usingExternal || m_model.isEmpty()) {
        // An outside server's models are never ours to delete.
        if (done)
            done();
        return;
    }
    auto finish = [this, done] {
        setModel(QString());
        check();
        if (done)
            done();
    };
    ensureRunning(nullptr, [this, finish](const std::optional<CoachError>& error) {
        if (error)
            return finish();
        // The server deletes the files; we never touch the models folder ourselves.
        const QJsonObject body{{QStringLiteral("model"), m_model}};
        HTTP::fetch(*m_nam, jsonRequest(api(m_endpoint, QStringLiteral("api/delete")), 60 * 1000), "DELETE",
                    jsonBody(body), [finish](const std::optional<CoachError>&, const QByteArray&) { finish(); });
    });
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
