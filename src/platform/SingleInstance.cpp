#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcInstance, "kestrin.instance")

namespace kest {

namespace {
constexpr int kMaxRequest = 64;
}

SingleInstance::SingleInstance(const QString& dataDir, QObject* parent)
    : QObject(parent), m_dataDir(QDir(dataDir).absolutePath())
{
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
    // The file stays: removing it could let a starting copy lock a name no longer in the folder.
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

QString SingleInstance::serverName(const QString& dataDir)
{
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    const QByteArray hash = QCryptographicHash::hash(QDir(dataDir).absolutePath().toUtf8(),
                                                     QCryptographicHash::Sha256)
                                .toHex()
                                .left(16);
    return runtime + QStringLiteral("/kestrin-") + QString::fromLatin1(hash) + QStringLiteral(".sock");
}

SingleInstance::Role SingleInstance::start()
{
    const bool existed = QDir(m_dataDir).exists();
    if (!QDir().mkpath(m_dataDir)) {
        qCWarning(lcInstance, "Cannot create the data folder; running without the single-instance guard");
        return Role::primary;
    }
    if (!existed) // the user's content lives here: private to the user, as the store keeps it
        QFile::setPermissions(m_dataDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // flock(): the system releases the lock when its holder ends, however it ends, so a lock
    // file left by a copy that crashed, was killed or was stopped with its folder read-only
    // never stops a start.
    const QByteArray path = QFile::encodeName(m_dataDir + QStringLiteral("/.kestrin.lock"));
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    const bool writable = fd >= 0;
    if (fd < 0) // a folder that cannot be written: a lock file already there can still be locked
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        qCWarning(lcInstance, "Cannot write the lock file; running without the single-instance guard");
        return Role::primary;
    }
    int r;
    do
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r == 0) {
        m_lockFd = fd;
        if (writable) { // who holds it, for a person looking
            const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
            if (::ftruncate(fd, 0) != 0 || ::write(fd, pid.constData(), size_t(pid.size())) != pid.size())
                qCInfo(lcInstance, "Could not note the process in the lock file");
        }
        listen();
        return Role::primary;
    }
    const int error = errno;
    ::close(fd);
    if (error != EWOULDBLOCK) {
        qCWarning(lcInstance, "Cannot lock the lock file (%s); running without the single-instance guard",
                  std::strerror(error));
        return Role::primary;
    }
    // The holder may still be starting up and not listening yet: try for a short while.
    const QDeadlineTimer deadline(3000);
    while (!deadline.hasExpired()) {
        if (sendReopen())
            return Role::handedOver;
        QThread::msleep(100);
    }
    // The holder runs but does not answer: still never run a second writer on the same folder.
    qCWarning(lcInstance, "Kestrin is already running for this data folder but does not answer");
    return Role::handedOver;
}

bool SingleInstance::sendReopen() const
{
    QLocalSocket socket;
    socket.connectToServer(serverName(m_dataDir));
    if (!socket.waitForConnected(500))
        return false;
    socket.write(reopenRequest());
    const bool ok = socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(500);
    return ok;
}

void SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = serverName(m_dataDir);
    // We hold the lock, so a socket file left at that name belongs to a copy that died.
    QLocalServer::removeServer(name);
    if (!m_server->listen(name)) {
        qCWarning(lcInstance, "Cannot listen for later launches: %s", qPrintable(m_server->errorString()));
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onConnection);
}

void SingleInstance::onConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Whoever connects gets a moment to send its line; a silent peer is dropped.
        QTimer::singleShot(2000, socket, [socket] { socket->abort(); });
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->read(kMaxRequest + 1 - buffer->size()));
            const qsizetype nl = buffer->indexOf('\n');
            if (nl < 0 && buffer->size() <= kMaxRequest)
                return; // wait for the rest of the line
            const bool reopen = (*buffer == reopenRequest());
            socket->disconnectFromServer();
            if (reopen)
                Q_EMIT reopenRequested();
            else
                qCInfo(lcInstance, "Ignored an unknown request from a local client");
        });
    }
}

} // namespace kest
