/*
 * Finds a model server on this computer and gets it running when a caller needs it. A check
 * settles the state: our own model on disk wins, then a server at the external URL, and otherwise
 * the engine is not installed or unsupported. ensureRunning gives each caller a ticket, probes the
 * current endpoint and joins callers whose probe fails to one shared start. Replies arrive later
 * through callbacks, so each first compares a generation number or looks up its ticket to learn
 * whether it still counts.
 */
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

namespace {

// s_own is created and deleted here; s_override is only borrowed, so whoever set it keeps
// ownership.
CoachEngine* s_own = nullptr;
CoachEngine* s_override = nullptr;

} // namespace

// ---------------------------------------------------------------------------------------------
// Life cycle

CoachEngine::CoachEngine(QObject* parent) : CoachEngine(EngineConfig::production(), parent) {}

CoachEngine::CoachEngine(EngineConfig config, QObject* parent)
    : QObject(parent)
    , m_config(std::move(config))
{
    m_nam = HTTP::newManager(true, this);
    m_endpoint = ownURL();
    m_pollTimer = new QTimer(this);
    m_pollTimer->setSingleShot(true);
    // A tick that arrives after the start has ended is ignored.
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
    // Both pointers are cleared so that shared() cannot hand out a destroyed engine.
    if (s_own == this)
        s_own = nullptr;
    if (s_override == this)
        s_override = nullptr;
}

CoachEngine* CoachEngine::shared()
{
    if (s_override)
        return s_override;
    // Created on first use, so a call after destroyShared() builds a new engine.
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
    // The file names in this folder are read as the tags of the installed models.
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
    // Without a memory callback the choice is made as for 0 bytes.
    return modelFor(m_config.physicalMemory ? m_config.physicalMemory() : 0);
}

void CoachEngine::setState(const EngineState& state)
{
    // The setters signal only a real change, so repeating a value costs listeners nothing.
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
    // Only the part after the colon is a file name: "a:b" gives "b". The tag must not be empty,
    // because constLast() needs at least one part.
    const QString preferred = choice().tag.split(u':', Qt::SkipEmptyParts).constLast();
    if (names.contains(preferred))
        return modelFamily + u':' + preferred;
    // Sorting makes the fallback independent of directory order. It is plain text order, so "12b"
    // comes before "4b".
    std::sort(names.begin(), names.end());
    return modelFamily + u':' + names.constFirst();
}

// ---------------------------------------------------------------------------------------------
// The engine check

void CoachEngine::checkOnShow()
{
    if (m_state.is(EngineState::Kind::unknown))
        return check();
    // Only an unsupported result is checked again on later shows, since the program may have
    // appeared meanwhile; a wrong architecture will not change.
    if (!m_state.is(EngineState::Kind::unsupported) || !m_config.archSupported)
        return;
    const QDateTime now = m_config.clock ? m_config.clock() : systemNow();
    // A clock set back counts as a minute gone rather than holding the re-check off.
    if (!m_lastCheck.isValid() || m_lastCheck > now || m_lastCheck.secsTo(now) >= 60)
        check();
}

void CoachEngine::check()
{
    // Noted before the early returns, so those checks also count towards the minute that
    // checkOnShow() waits.
    m_lastCheck = m_config.clock ? m_config.clock() : systemNow();
    if (!m_config.archSupported) {
        setState(EngineState::unsupported());
        return;
    }
    // A download owns the state until it ends.
    if (m_pull)
        return;
    // The new number makes the reply of any earlier check stale; finishCheck() drops it.
    const quint64 gen = ++m_checkGen;
    setState(EngineState::checking());
    // The search runs only while no usable program is known; a path that works is kept.
    if (m_config.locateBinary && !binaryPresent())
        m_config.binaryPath = m_config.locateBinary();

    // Ready means installed here, not running: no server is contacted, and ensureRunning() starts
    // one when needed. The state is set last so that a listener seeing ready finds the model and
    // endpoint already in place.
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
                        // A body that is not the expected JSON yields an empty array and so counts
                        // as no model found.
                        const QJsonArray models = QJsonDocument::fromJson(body).object().value(QStringLiteral("models")).toArray();
                        for (const QJsonValue& v : models) {
                            const QJsonObject m = v.toObject();
                            QString name = m.value(QStringLiteral("name")).toString();
                            if (name.isEmpty())
                                name = m.value(QStringLiteral("model")).toString();
                            // The colon belongs to the prefix, so another family whose name merely
                            // begins the same way does not match.
                            const QString prefix = modelFamily + u':';
                            if (name.startsWith(prefix) && isPlainName(name.mid(prefix.size())))
                                usable << name;
                        }
                        // Same preference as for models on disk: the one suited to this machine,
                        // else the first in text order.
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
    // A newer check or a download may have begun while the request was out, and either now owns
    // the state.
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
    // The callback is optional, and without it every port passes. QUrl::port() is -1 when the URL
    // names no port, so base must carry one explicitly.
    return !m_config.trustListener || m_config.trustListener(quint16(base.port()));
}

// Only the success of the request and the owner of the port matter; the version in the body is not
// read.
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
    // Remembered separately because a context that has died and one that was never given both read
    // as null later.
    w.hasContext = context != nullptr;
    w.done = std::move(done);
    w.stillWanted = std::move(stillWanted);
    m_waiters.emplace(ticket, std::move(w));
    // A dying context withdraws its ticket, which can also end a start that nobody else waits for.
    if (context)
        connect(context, &QObject::destroyed, this, [this, ticket] { cancelWait(ticket); });
    return ticket;
}

void CoachEngine::finishWait(quint64 ticket, const std::optional<CoachError>& error)
{
    const auto it = m_waiters.find(ticket);
    if (it == m_waiters.end())
        return;
    // The waiter leaves the map before its callback runs, so the callback may add or cancel waits,
    // and a second finish for the same ticket finds nothing.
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
    // Only tickets that joined the start keep it alive. With two joined, the first cancel changes
    // nothing and the second abandons the start; callers still probing are not counted.
    if (m_startTickets.remove(ticket) && m_startTickets.isEmpty() && m_startActive)
        abandonStart();
}

// Each caller probes for itself and joins the shared start only when nothing answers. The returned
// ticket is what cancelWait() takes.
quint64 CoachEngine::ensureRunning(QObject* context, Done done, std::function<bool()> stillWanted)
{
    const quint64 ticket = addWaiter(context, std::move(done), std::move(stillWanted));
    isAlive(m_endpoint, [this, ticket](bool alive) {
        // The caller may have cancelled while the probe was out; the same test follows the second
        // probe.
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
        // Our own server may already be running from earlier use, so it is probed before a start
        // is joined.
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
    // The ticket is recorded before the start begins, so cancelWait() can already count it. Later
    // callers only add theirs.
    m_startTickets.insert(ticket);
    if (!m_startActive)
        beginStart();
}

void CoachEngine::beginStart()
{
    m_startActive = true;
    m_pollsDone = 0;
    // Callbacks left over from an abandoned start carry an older number and are ignored, even when
    // a new start is active.
    const quint64 gen = ++m_startGen;
    if (!binaryPresent()) {
        // The failure is delivered on a later turn of the event loop rather than inside this call,
        // and only if this start is still the current one.
        QTimer::singleShot(0, this, [this, gen] {
            if (gen == m_startGen && m_startActive)
                completeStart(unsupportedError());
        });
        return;
    }
    // The port is probed once more because a server may have come up since the caller's own probe;
    // launch() runs only when no acceptable answer comes.
    isAlive(ownURL(), [this, gen](bool alive) {
        if (gen != m_startGen || !m_startActive)
            return;
        if (alive)
            return completeStart(std::nullopt); // someone answers on our port already
        launch();
    });
}

} // namespace kest
