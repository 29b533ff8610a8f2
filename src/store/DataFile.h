#pragma once
// The data file on disk: reading it once, and one serial writer for every later write.
#include "store/KestData.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <atomic>
#include <functional>

namespace kest {

class DataFile {
public:
    enum class Result { written, skipped, failed };

    // `stamp` names files set aside in this run ("yyyyMMdd-HHmmss", UTC).
    DataFile(const QString& dir, const QString& stamp);

    QString path() const { return m_path; }

    // Reads and decodes the file. A missing file gives the empty record; a file that cannot
    // be read or decoded gives the empty record too, and is moved aside before the first
    // write of the run. Call once, before any write.
    KestData load(bool* failed = nullptr);

    // Writes the state of change `generation` unless a newer one is already on disk.
    // Serial and thread-safe: a caller waits for a write under way.
    // `inside` (tests only) runs once the writer holds the file, before it writes.
    Result write(const KestData& snapshot, quint64 generation,
                 const std::function<void()>& inside = {});
    Result writeBytes(const QByteArray& bytes, quint64 generation,
                      const std::function<void()>& inside = {});
    // The text made of `pieces` one after the other.
    Result writePieces(const QList<QByteArray>& pieces, quint64 generation,
                       const std::function<void()>& inside = {});
    // The file's text for `data`, as encodeData gives it. Each post's text is kept from one
    // call to the next, so after the first only the posts that changed are encoded again.
    // Thread-safe: calls take turns.
    QByteArray encode(const KestData& data);
    // How many posts the last encoding for a write had to encode anew (not kept from before).
    qsizetype encodedAnew() const { return m_encodedAnew.load(); }

    QString setAsideFile() const;
    // Moves an unreadable file aside now rather than at the first write; returns where it went
    // (empty when there was nothing to move or it could not be moved).
    QString setAside();
    // Why the last write failed; empty once a write succeeded.
    QString lastError() const;

    // Removes the temporary copies a crash during a write left in `dir`. Only while this
    // process holds the folder's single-instance lock: another copy's write may be under way
    // otherwise. Returns how many were removed.
    static int removeStaleCopies(const QString& dir);

private:
    bool prepareFirstWrite(); // with m_mutex held; false: nothing may be written this run
    QString freeName(const QString& base) const;

    QString m_dir;
    QString m_path;
    QString m_stamp;
    mutable QMutex m_mutex;
    // The encoder and everything it keeps (copies of posts and their texts) belong to whichever
    // thread holds m_encodeMutex; none of it is shared with the store but through implicitly
    // shared values, which are never written in place.
    QMutex m_encodeMutex;
    DataEncoder m_encoder;
    std::atomic<qsizetype> m_encodedAnew{0};
    std::atomic<quint64> m_written{0};
    bool m_prepared = false;
    bool m_blocked = false;
    bool m_moveAside = false;
    QString m_loadError;
    QString m_lastError;
    QString m_blockedReason;
    QString m_setAside;
    QByteArray m_badStrategy;
    QByteArray m_badSecondBrain;
};

} // namespace kest
