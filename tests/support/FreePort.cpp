#include "FreePort.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kest::test {

namespace {

// Below the kernel's usual ephemeral range (32768 and up), so outgoing connections do not
// take a leased port either.
constexpr int kFirst = 20000;
constexpr int kCount = 12000;

bool bindable(quint16 port)
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, port);
}

} // namespace

quint16 freePort()
{
    const QString folder = QDir::temp().filePath(QStringLiteral("kestrin-test-ports"));
    QDir().mkpath(folder);
    const int start = int(QRandomGenerator::global()->bounded(kCount));
    for (int i = 0; i < kCount; ++i) {
        const quint16 port = quint16(kFirst + (start + i) % kCount);
        const QByteArray lock = QFile::encodeName(folder + QStringLiteral("/%1.lock").arg(port));
        const int fd = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            continue;
        // The lock lives as long as this process keeps the descriptor: to its end.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        if (!bindable(port)) {
            ::close(fd);
            continue;
        }
        return port;
    }
    qFatal("no free loopback port to lease");
}

} // namespace kest::test
