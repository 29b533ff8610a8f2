#include "store/SafeWrite.h"

#include "store/Loc.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace kest {

namespace {
QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }
} // namespace

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error,
                    std::optional<QFileDevice::Permissions> permissions)
{
    auto failed = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    QSaveFile f(path);
    // Unbuffered: a write that does not fit fails here, where we see it.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(f.errorString());
    if (permissions)
        f.setPermissions(*permissions);
    // A short write is tried again for the rest: the second try names the reason.
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = f.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += n;
    }
    if (done != bytes.size() || f.error() != QFileDevice::NoError) {
        const QString why = f.errorString();
        f.cancelWriting();
        return failed(why);
    }
    // The copy must be whole on the disk before it takes the file's place: a file system that
    // reserves space late reports the shortage at the sync.
    const int fd = f.handle();
    if (fd >= 0) {
        if (::fsync(fd) != 0) {
            const QString why = systemError();
            f.cancelWriting();
            return failed(why);
        }
        struct stat st;
        if (::fstat(fd, &st) != 0 || st.st_size != qint64(bytes.size())) {
            f.cancelWriting();
            return failed(L(QStringLiteral("the new copy came out short")));
        }
    }
    if (!f.commit())
        return failed(f.errorString());
    return true;
}

} // namespace kest
