#include "store/DataFile.h"

#include "store/Loc.h"
#include "store/SafeWrite.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <limits>
#include <system_error>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace kest {

namespace {
// From this size on, the bytes are read into a block of their own (see ReadBuffer).
constexpr qint64 hugeFileFrom = qint64(4) << 20;

// The file's bytes, `size` expected. A large file is read by a few threads at once, each its
// own stretch: the first touch of every page of a fresh buffer is what a lone reader waits
// on, and several cores take those in a fraction of the time. False when it came up short.
bool readInParts(int fd, char* out, qint64 size)
{
    constexpr qint64 part = 4 * 1024 * 1024;
    const int parts = int(std::clamp<qint64>(size / part, 1, 6));
    std::atomic<bool> ok{true};
    auto read = [&](int i) {
        qint64 at = size * i / parts;
        const qint64 end = size * (i + 1) / parts;
        while (at < end && ok) {
            const ssize_t n = ::pread(fd, out + at, size_t(end - at), off_t(at));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                ok = false; // shorter than it said, or unreadable
                return;
            }
            at += n;
        }
    };
    std::vector<std::thread> helpers;
    try {
        for (int i = 1; i < parts; ++i)
            helpers.emplace_back(read, i);
    } catch (const std::system_error&) {
        // No thread to spare: the parts left are read here.
        for (int i = int(helpers.size()) + 1; i < parts; ++i)
            read(i);
    }
    read(0);
    for (std::thread& t : helpers)
        t.join();
    return ok;
}

// A block of memory for a large file's bytes, straight from the system rather than the heap
// and asked for in huge pages where the system has them: every first touch of an ordinary page
// is a fault of its own (thousands for a data file of tens of megabytes, each costly on a
// loaded or virtual machine), a huge page takes one for 2 MB. Anonymous memory, not a mapping
// of the file: another program truncating the file cannot take bytes from under the reader.
class ReadBuffer {
public:
    explicit ReadBuffer(qsizetype size)
    {
        constexpr size_t huge = size_t(2) << 20;
        const size_t want = (size_t(size) + huge - 1) / huge * huge;
        const size_t mapped = want + huge; // room to start on a huge page's edge
        void* p = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            return;
        char* base = static_cast<char*>(p);
        char* start = reinterpret_cast<char*>((reinterpret_cast<quintptr>(base) + huge - 1) & ~quintptr(huge - 1));
        if (start > base)
            ::munmap(base, size_t(start - base));
        if (char* end = start + want; end < base + mapped)
            ::munmap(end, size_t(base + mapped - end));
#ifdef MADV_HUGEPAGE
        ::madvise(start, want, MADV_HUGEPAGE); // a hint: ordinary pages when refused
#endif
        m_data = start;
        m_length = want;
    }
    ~ReadBuffer()
    {
        if (m_data)
            ::munmap(m_data, m_length);
    }
    ReadBuffer(const ReadBuffer&) = delete;
    ReadBuffer& operator=(const ReadBuffer&) = delete;
    char* data() const { return m_data; }

private:
    char* m_data = nullptr;
    size_t m_length = 0;
};

constexpr QFileDevice::Permissions privateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions privateDir =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

bool writePrivate(const QString& path, const QByteArray& bytes)
{
    return writeWholeFile(path, bytes, nullptr, privateFile);
}
} // namespace

DataFile::DataFile(const QString& dir, const QString& stamp)
    : m_dir(dir), m_path(QDir(dir).filePath(QStringLiteral("data.json"))), m_stamp(stamp)
{
    // Drafts are private: the folder is made for the owner only. An existing folder is
    // left as the user set it.
    if (!QFileInfo::exists(dir)) {
        const QFileInfo info(dir);
        QDir().mkpath(info.absolutePath());
        if (!QDir().mkdir(dir, privateDir))
            qWarning("Kestrin: could not create the data folder %s", qUtf8Printable(dir));
    }
}

KestData DataFile::load(bool* failed)
{
    if (failed)
        *failed = false;
    QFile f(m_path);
    if (!f.exists())
        return {};
    QString error;
    std::optional<KestData> data;
    if (!f.open(QIODevice::ReadOnly)) {
        error = f.errorString();
    } else {
        // Read in one piece: readAll() grows its buffer step by step, copying 30 MB files
        // several times over.
        QByteArray bytes;
        std::optional<ReadBuffer> buffer;
        const qint64 size = f.size();
        if (size >= hugeFileFrom && size < qint64(std::numeric_limits<int>::max()))
            buffer.emplace(qsizetype(size));
        if (buffer && buffer->data()) {
            // The decoded record keeps none of these bytes (it copies what it keeps), so the
            // block can go as soon as the decoding is done.
            if (readInParts(f.handle(), buffer->data(), size) && f.seek(size)) {
                bytes = QByteArray::fromRawData(buffer->data(), qsizetype(size));
                if (const QByteArray more = f.readAll(); !more.isEmpty()) {
                    bytes.append(more); // a file that grew meanwhile: a copy of its own
                    buffer.reset();
                }
            } else {
                // Changed under us: read again from the start, the plain way.
                f.seek(0);
                bytes = f.readAll();
                buffer.reset();
            }
        } else if (size > 0 && size < qint64(std::numeric_limits<int>::max())) {
            bytes.resize(qsizetype(size));
            if (readInParts(f.handle(), bytes.data(), size) && f.seek(size)) {
                bytes += f.readAll(); // a file that grew meanwhile
            } else {
                // Changed under us: read again from the start, the plain way.
                f.seek(0);
                bytes = f.readAll();
            }
        } else {
            bytes = f.readAll();
        }
        const DecodedData decoded = decodeData(bytes);
        bytes.clear(); // before the block it may point into
        if (decoded.data) {
            m_badStrategy = decoded.unreadableStrategy;
            m_badSecondBrain = decoded.unreadableSecondBrain;
            {
                // The first write after this read then encodes only the posts changed since.
                QMutexLocker lock(&m_encodeMutex);
                m_encoder.seed(decoded.data->posts, decoded.postTexts);
            }
            return *decoded.data;
        }
        error = decoded.error;
    }
    QMutexLocker lock(&m_mutex);
    m_moveAside = true;
    m_loadError = error;
    if (failed)
        *failed = true;
    return {};
}

QString DataFile::freeName(const QString& base) const
{
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + u'-' + QString::number(n);
    return name;
}

bool DataFile::prepareFirstWrite()
{
    if (m_prepared)
        return !m_blocked;
    m_prepared = true;
    if (m_moveAside && QFileInfo::exists(m_path)) {
        const QString aside = freeName(m_path + QStringLiteral(".unreadable-") + m_stamp);
        if (QFile::rename(m_path, aside)) {
            m_setAside = aside;
            qWarning("Kestrin: the data file could not be read (%s); it was kept as %s",
                     qUtf8Printable(m_loadError), qUtf8Printable(aside));
        } else {
            // Never write over a file we could not read.
            m_blocked = true;
            m_blockedReason = L(QStringLiteral("the data file could not be read nor moved aside"));
            qWarning("Kestrin: the data file could not be read (%s) nor moved aside; nothing "
                     "will be written in this run",
                     qUtf8Printable(m_loadError));
            return false;
        }
    }
    auto keep = [this](const QByteArray& raw, const char* key) {
        if (raw.isEmpty())
            return;
        const QString name = freeName(m_path + u'.' + QLatin1String(key)
                                      + QStringLiteral("-unreadable-") + m_stamp
                                      + QStringLiteral(".json"));
        if (writePrivate(name, raw))
            qWarning("Kestrin: an unreadable \"%s\" was kept as %s", key, qUtf8Printable(name));
        else
            qWarning("Kestrin: an unreadable \"%s\" could not be kept", key);
    };
    keep(m_badStrategy, "strategy");
    keep(m_badSecondBrain, "secondBrain");
    m_badStrategy.clear();
    m_badSecondBrain.clear();
    return true;
}

DataFile::Result DataFile::write(const KestData& snapshot, quint64 generation,
                                 const std::function<void()>& inside)
{
    if (generation <= m_written.load())
        return Result::skipped; // a newer state is already on disk
    QList<QByteArray> pieces;
    {
        QMutexLocker lock(&m_encodeMutex);
        pieces = m_encoder.pieces(snapshot);
        m_encodedAnew = snapshot.posts.size() - m_encoder.reused();
    }
    return writePieces(pieces, generation, inside);
}

QByteArray DataFile::encode(const KestData& data)
{
    QMutexLocker lock(&m_encodeMutex);
    return m_encoder.encode(data);
}

DataFile::Result DataFile::writeBytes(const QByteArray& bytes, quint64 generation,
                                      const std::function<void()>& inside)
{
    return writePieces({bytes}, generation, inside);
}

DataFile::Result DataFile::writePieces(const QList<QByteArray>& pieces, quint64 generation,
                                       const std::function<void()>& inside)
{
    QMutexLocker lock(&m_mutex);
    if (inside)
        inside();
    if (generation <= m_written.load())
        return Result::skipped;
    if (!prepareFirstWrite()) {
        m_lastError = m_blockedReason;
        return Result::failed;
    }
    QString error;
    if (!writeWholeFile(m_path, pieces, &error, privateFile)) {
        qWarning("Kestrin: could not write the data file: %s", qUtf8Printable(error));
        m_lastError = error;
        return Result::failed;
    }
    m_lastError.clear();
    m_written.store(generation);
    return Result::written;
}

QString DataFile::setAsideFile() const
{
    QMutexLocker lock(&m_mutex);
    return m_setAside;
}

QString DataFile::setAside()
{
    QMutexLocker lock(&m_mutex);
    prepareFirstWrite();
    return m_setAside;
}

QString DataFile::lastError() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastError;
}

int DataFile::removeStaleCopies(const QString& dir)
{
    // The temporary copies of our whole-file writes of the data file
    // ("data.json.kestrin-tmp-Ab12Cd") and of the kept feature records
    // ("data.json.strategy-unreadable-<stamp>.json.kestrin-tmp-Ab12Cd"): a crash between
    // writing one and putting it in place leaves it behind, with whatever it held. Nothing
    // else goes: the copies earlier versions left ("data.json.Ab12Cd") look like names people
    // give copies of their own ("data.json.Backup", "data.json.Dec16a") and are left alone.
    static const QRegularExpression stale(QStringLiteral("^data\\.json(\\..+\\.json)?")
                                          + QRegularExpression::escape(temporaryCopyMark())
                                          + QStringLiteral("[A-Za-z0-9]{6}$"));
    int removed = 0;
    const QFileInfoList entries =
        QDir(dir).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& fi : entries) {
        if (!stale.match(fi.fileName()).hasMatch())
            continue;
        if (QFile::remove(fi.filePath()))
            ++removed;
        else
            qWarning("Kestrin: could not remove the leftover copy %s", qUtf8Printable(fi.filePath()));
    }
    return removed;
}

} // namespace kest
