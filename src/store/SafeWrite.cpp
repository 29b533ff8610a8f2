#include "store/SafeWrite.h"

#include "store/Loc.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace kest {

namespace {
QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

mode_t modeOf(QFileDevice::Permissions p)
{
    mode_t m = 0;
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR}, {QFileDevice::ExeOwner, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH}};
    for (const auto& [flag, bit] : bits)
        if (p & flag)
            m |= bit;
    return m;
}

// The file a path names: a link is written through to where it points, as editors do.
QString resolved(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}
} // namespace

QString temporaryCopyName(const QString& path)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = path + temporaryCopyMark();
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet) - 1)]);
    return name;
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error,
                    std::optional<QFileDevice::Permissions> permissions)
{
    return writeWholeFile(path, QList<QByteArray>{bytes}, error, permissions);
}

bool writeWholeFile(const QString& path, const QList<QByteArray>& pieces, QString* error,
                    std::optional<QFileDevice::Permissions> permissions)
{
    auto failed = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QString target = resolved(path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat existing;
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    if (exists && ::access(targetName.constData(), W_OK) != 0)
        return failed(systemError());

    // The copy sits beside the file under a name of Kestrin's own, so the clean-up after a
    // crash can tell it from any copy the user keeps there.
    QByteArray tempName;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tempName = QFile::encodeName(temporaryCopyName(target));
        fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return failed(systemError());
    auto discard = [&](const QString& why) {
        ::close(fd);
        ::unlink(tempName.constData());
        return failed(why);
    };
    // A new file gets the permissions asked for, or those of the file it replaces; otherwise
    // what the user's umask leaves of 0666.
    if (permissions || exists) {
        const mode_t mode = permissions ? modeOf(*permissions) : (existing.st_mode & 07777);
        if (::fchmod(fd, mode) != 0)
            return discard(systemError());
    }
    // Every byte goes straight to the copy: a write that does not fit fails here, where we
    // see it. A short write is tried again for the rest: the second try names the reason.
    // The pieces go a batch at a time; `at` is where the first of them was left.
    qint64 total = 0;
    for (const QByteArray& piece : pieces)
        total += piece.size();
    constexpr int batch = 512; // within every system's IOV_MAX
    std::vector<iovec> vec;
    vec.reserve(size_t(std::min<qsizetype>(pieces.size(), batch)));
    qsizetype next = 0; // the first piece not yet written whole
    qint64 at = 0;      // bytes of it already written
    while (next < pieces.size()) {
        if (pieces[next].size() == at) {
            ++next;
            at = 0;
            continue;
        }
        vec.clear();
        for (qsizetype i = next; i < pieces.size() && vec.size() < size_t(batch); ++i) {
            const qint64 skip = i == next ? at : 0;
            if (pieces[i].size() > skip)
                vec.push_back({const_cast<char*>(pieces[i].constData()) + skip, size_t(pieces[i].size() - skip)});
        }
        const ssize_t n = ::writev(fd, vec.data(), int(vec.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return discard(n < 0 ? systemError() : L(QStringLiteral("the new copy came out short")));
        // Past the pieces written whole, into the one written in part.
        qint64 left = n;
        while (left > 0) {
            const qint64 rest = pieces[next].size() - at;
            if (left < rest) {
                at += left;
                break;
            }
            left -= rest;
            ++next;
            at = 0;
        }
    }
    // The copy must be whole on the disk before it takes the file's place: a file system that
    // reserves space late reports the shortage at the sync.
    if (::fsync(fd) != 0)
        return discard(systemError());
    struct stat st;
    if (::fstat(fd, &st) != 0 || st.st_size != total)
        return discard(L(QStringLiteral("the new copy came out short")));
    if (::close(fd) != 0) {
        const QString why = systemError();
        ::unlink(tempName.constData());
        return failed(why);
    }
    if (::rename(tempName.constData(), targetName.constData()) != 0) {
        const QString why = systemError();
        ::unlink(tempName.constData());
        return failed(why);
    }
    return true;
}

} // namespace kest
