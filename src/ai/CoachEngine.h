#pragma once
// The local coach: the model server we start as a child process on loopback, the model it
// downloads, and the choice of a server the user already runs on this computer.
//
// Everything here runs on the main thread and never blocks it, except stop(), which waits a
// moment for the server to shut down cleanly. Every asynchronous step (a health check, a poll,
// a download line) carries a generation token and does nothing once a newer operation has
// taken over, so a cancelled download or an abandoned start can never disturb a newer one.
#include "ai/CoachError.h"
#include "store/Clock.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QProcess;
class QTimer;

namespace kest {

class HttpTransfer;

// Where the local coach stands.
struct EngineState {
    enum class Kind { unknown, checking, unsupported, notInstalled, downloading, failed, ready };
    Kind kind = Kind::unknown;
    double progress = 0;   // downloading: 0 ... 0.99
    QString message;       // failed: the text shown to the user

    static EngineState unknown() { return {}; }
    static EngineState checking() { return {Kind::checking, 0, {}}; }
    static EngineState unsupported() { return {Kind::unsupported, 0, {}}; }
    static EngineState notInstalled() { return {Kind::notInstalled, 0, {}}; }
    static EngineState downloading(double p) { return {Kind::downloading, p, {}}; }
    static EngineState failed(const QString& text) { return {Kind::failed, 0, text}; }
    static EngineState ready() { return {Kind::ready, 0, {}}; }

    bool is(Kind k) const { return kind == k; }
    // Same case and the same payload of that case.
    bool operator==(const EngineState& o) const
    {
        if (kind != o.kind)
            return false;
        if (kind == Kind::downloading)
            return progress == o.progress;
        if (kind == Kind::failed)
            return message == o.message;
        return true;
    }
};

// The model that fits a machine with this much physical memory.
struct ModelChoice {
    QString tag;           // "qwen3.5:4b-q4_K_M"
    qint64 expectedBytes;  // the download's expected size
    double namedGB;        // the size named when the disk is too full (expected + the margin)
};

// Everything the engine takes from the machine, so tests can run it against a fake server
// in a temporary folder. production() is what the application uses; nothing in it comes from
// the environment.
struct EngineConfig {
    quint16 port = 11435;          // our own server, always on 127.0.0.1
    QString binaryPath;            // the server program; empty or missing: the engine cannot run
    // Where the server program is now (empty: nowhere). Asked again by each check while
    // binaryPath names no program, since the user may install it while Kestrin runs.
    std::function<QString()> locateBinary;
    Clock clock = systemNow;       // paces the re-checks of views coming on screen
    QString licensesFolder;        // empty when the application has no resource folder
    QString dataFolder;            // <data>/Kestrin: the models folder and the log live here
    QString registryFolder = QStringLiteral("registry.ollama.ai");
    int pollCount = 120;
    int pollIntervalMs = 500;
    int stopWaitMs = 3000;         // how long a SIGTERM gets before the kill
    QUrl externalURL = QUrl(QStringLiteral("http://127.0.0.1:11434/")); // a server the user runs
    bool archSupported = true;
    std::function<quint64()> physicalMemory;
    // Free bytes on the volume holding the path (or its nearest existing ancestor); no value
    // when the system cannot tell.
    std::function<std::optional<qint64>(const QString& path)> freeBytes;
    // Whether whoever listens on this loopback port may read the drafts we send there (empty:
    // anyone may). A server we did not start is used only when this says yes.
    std::function<bool(quint16 port)> trustListener;

    // appDir: the folder of the program (the running one's when empty); its share folder is
    // <appDir>/../share/kestrin, installed or in the build tree alike.
    static EngineConfig production(const QString& appDir = {});
    // The first executable file called `name` in the absolute folders of `path` (a PATH value,
    // folders separated by ':'); empty when there is none.
    static QString findOnPath(const QString& name, const QString& path);
    // Whether the server program is published for this processor (64-bit x86 and ARM).
    static bool hostArchSupported();
    // The server program: the copy under `share` (<prefix>/share/kestrin) first, else the
    // first one on `path`; empty when there is none.
    static QString locateServer(const QString& share, const QString& path);
};

// Who listens on a loopback port. On a machine shared by several users, anyone can open a
// port first; drafts go only to a server run by this user or by a system account.
namespace LoopbackListener {
// The owners of the sockets listening on `port` for connections to 127.0.0.1, read from the
// text of /proc/net/tcp or /proc/net/tcp6.
QList<uint> owners(const QByteArray& procNetTcp, quint16 port);
// True when a listener was found and every such listener belongs to us or to a system account.
// Fails closed: a table that exists but cannot be read, or no listener found, gives false.
// `tables` (tests only): the tables to read instead of /proc/net/tcp and /proc/net/tcp6; a
// missing one is skipped (a kernel without IPv6 has no tcp6), but at least one must be read.
bool isTrusted(quint16 port, const QStringList& tables = {});
} // namespace LoopbackListener

class CoachEngine final : public QObject {
    Q_OBJECT
public:
    using State = EngineState;
    using Done = std::function<void(const std::optional<CoachError>& error)>;

    // The production configuration.
    explicit CoachEngine(QObject* parent = nullptr);
    CoachEngine(EngineConfig config, QObject* parent = nullptr);
    ~CoachEngine() override;

    // The application's engine. Created with the production configuration on first use;
    // destroyShared() ends it before QApplication goes away (stopping the server first).
    static CoachEngine* shared();
    static void destroyShared();
    // Tests put their own engine in place of the application's (nullptr restores the default).
    static void setShared(CoachEngine* engine);

    static ModelChoice modelFor(quint64 physicalBytes);

    // Observable state; `changed` follows any change of the first four.
    EngineState state() const { return m_state; }
    QString model() const { return m_model; }
    bool usingExternal() const { return m_usingExternal; }
    bool isStarting() const { return m_isStarting; }
    QUrl endpoint() const { return m_endpoint; }
    QUrl ownURL() const;
    QString licensesFolder() const { return m_config.licensesFolder; }
    const EngineConfig& config() const { return m_config; }
    bool isDownloading() const { return bool(m_pull); }

    // The views and tests may set what they know; each call notifies.
    void setState(const EngineState& state);
    void setModel(const QString& model);

    // Finds what can serve the coach: our own model on disk, else a model on a server the user
    // already runs on loopback. A newer check's result wins; a running download is left alone.
    void check();
    // A view that shows the state came on screen: checks an unknown state, and an unsupported
    // one again when the last check is a minute old or more (the server program may have been
    // installed, or a server started, since). Other states are left as they are.
    void checkOnShow();
    // Why the local coach cannot run here, as the views show it: the processor, or the
    // missing server program with where to get it and the cloud coaches as the way around.
    CoachError unsupportedError() const { return CoachError::unsupported(!m_config.archSupported); }
    QString unsupportedText() const { return unsupportedError().description(); }
    // Starts the model download (nothing when one runs already). Returns at once.
    void install();
    // Stops a running download (state notInstalled); does nothing when none runs.
    void cancelInstall();
    // Deletes our own model through our server, clears `model`, then checks again.
    // done (optional) runs at the end.
    void removeModel(std::function<void()> done = {});
    // Makes sure a server answers at `endpoint`, starting ours when needed. done runs once,
    // later, unless the wait is cancelled (cancelWait) or the context is destroyed first.
    // Concurrent callers share one start. Returns the wait's ticket.
    // stillWanted (optional) is asked between polls: a caller that no longer wants the answer
    // is dropped as if it had cancelled.
    quint64 ensureRunning(QObject* context, Done done, std::function<bool()> stillWanted = {});
    void cancelWait(quint64 ticket);
    // Stops the download and the server this application launched (SIGTERM, then a kill).
    void stop();

    // The installed model tag found in the models folder, if any.
    std::optional<QString> ownModelOnDisk() const;
    QString modelsDir() const;
    QString logPath() const;
    QString manifestsDir() const;

    // The network manager of all loopback traffic (no proxy, no cache, no cookies).
    QNetworkAccessManager& network() { return *m_nam; }

Q_SIGNALS:
    void changed();

private:
    struct Waiter {
        QPointer<QObject> context;
        Done done;
        bool hasContext = false;
        std::function<bool()> stillWanted;
    };
    struct Pull;

    void setUsingExternal(bool v);
    void setIsStarting(bool v);
    bool binaryPresent() const;
    ModelChoice choice() const;

    bool trusted(const QUrl& base) const;
    void isAlive(const QUrl& base, std::function<void(bool)> result);
    void finishWait(quint64 ticket, const std::optional<CoachError>& error);
    quint64 addWaiter(QObject* context, Done done, std::function<bool()> stillWanted = {});

    // The one start in flight, shared by every waiter in m_startTickets.
    void joinStart(quint64 ticket);
    void beginStart();
    void launch();
    void poll();
    void completeStart(const std::optional<CoachError>& error);
    void abandonStart();

    void runPull(quint64 gen);
    void pullLine(Pull& pull, const QString& line);
    void endPull(quint64 gen, const EngineState& state);

    void finishCheck(quint64 gen, std::optional<QString> externalModel);
    void terminateProcess();

    EngineConfig m_config;
    QNetworkAccessManager* m_nam = nullptr;

    EngineState m_state;
    QString m_model;
    bool m_usingExternal = false;
    bool m_isStarting = false;
    QUrl m_endpoint;

    QProcess* m_process = nullptr;
    std::shared_ptr<Pull> m_pull; // the running download ("pullTask")
    quint64 m_pullGen = 0;
    quint64 m_checkGen = 0;
    QDateTime m_lastCheck; // when check() last ran (invalid: never)

    std::map<quint64, Waiter> m_waiters;
    quint64 m_nextTicket = 0;

    QSet<quint64> m_startTickets;
    bool m_startActive = false;
    quint64 m_startGen = 0;
    int m_pollsDone = 0;
    QTimer* m_pollTimer = nullptr;
};

} // namespace kest
