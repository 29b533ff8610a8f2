// The store: writing the data file, retrying a failed save, reporting save failures.
#include "store/KestStore.h"

#include "store/AppSettings.h"
#include "store/DataFile.h"
#include "store/Day.h"
#include "store/KestStoreRules.h"
#include "store/Prefs.h"
#include "store/SettingsFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <future>
#include <limits>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

namespace kest {

using namespace storeRules;

// --- Writing ------------------------------------------------------------------------------

void KestStore::save()
{
    ++m_generation;
    // The write is due one delay after the first change it holds; later changes join it
    // without moving it, so typing without a pause (or a streamed translation saving every
    // piece) still reaches the disk, and a burst still gives one write. The due time is
    // checked here on the store's clock as well as by the timer.
    const QDateTime t = now();
    if (!m_debounce.isActive() || !m_unsavedSince.isValid() || t < m_unsavedSince) {
        m_unsavedSince = t;
        m_debounce.start(m_debounceMs);
        return;
    }
    if (m_unsavedSince.msecsTo(t) >= m_debounceMs) {
        m_debounce.stop();
        writeSnapshot();
    }
}

void KestStore::writeSnapshot()
{
    if (!m_file)
        return;
    // The snapshot is a value copy over implicitly shared containers: cheap here, and the
    // writer never touches m_data. Its posts are the store's list kept for the writer, not
    // m_data.posts: sharing that would make the next keystroke copy every post while the
    // write runs.
    QList<std::pair<qsizetype, Post>> changed;
    QList<Post> posts = postsToWrite(changed);
    KestData snapshot = m_data;
    snapshot.posts = std::move(posts);
    auto job = [file = m_file, snapshot = std::move(snapshot), changed = std::move(changed),
                generation = m_generation, inside = m_insideWrite, this]() mutable {
        // The posts changed while an earlier write read the list: copying it to put them in
        // place is this thread's work.
        for (auto& [i, post] : changed)
            snapshot.posts[i] = std::move(post);
        changed.clear();
        const DataFile::Result r = file->write(snapshot, generation, inside);
        // Let go of the posts before the store hears of the end: its next snapshot then
        // updates the list in place instead of copying it.
        snapshot = KestData();
        // Encoding a large record leaves tens of megabytes of freed pages with the C
        // library; they go back now rather than stay with an idle application. A save that
        // encoded a few changed posts leaves next to nothing, and the trim itself walks the
        // whole heap: it is left for the saves that encoded many.
        if (file->encodedAnew() > 64)
            releaseFreedMemory();
        // The destructor waits for this job, so `this` is alive while the call is queued,
        // and a queued call to a deleted object is dropped.
        QMetaObject::invokeMethod(
            this, [this, generation, r] { writeFinished(generation, int(r)); },
            Qt::QueuedConnection);
    };
    m_writer->start(std::move(job));
}

void KestStore::writeFinished(quint64 generation, int result)
{
    // A write older than one whose result is known says nothing about the disk now.
    if (generation < m_finished)
        return;
    m_finished = generation;
    const auto r = DataFile::Result(result);
    if (r == DataFile::Result::written)
        m_written = std::max(m_written, generation);
    if (r != DataFile::Result::skipped)
        noteResult(r == DataFile::Result::written);
    tellWaiting();
}

void KestStore::saveAtOnce(QObject* context, std::function<void(bool written)> done)
{
    QPointer<QObject> guard(context);
    auto call = [guard, done = std::move(done)](bool written) {
        if (guard && done)
            done(written);
    };
    if (!m_file) {
        QMetaObject::invokeMethod(
            this, [call] { call(true); }, Qt::QueuedConnection);
        return;
    }
    ++m_generation;
    // The write holds every change so far, the ones the debounce waited for included.
    m_debounce.stop();
    m_waiting.push_back({m_generation, std::move(call)});
    writeSnapshot();
}

void KestStore::tellWaiting()
{
    // A write of a later state carries the earlier one too; a failed one fails all before it.
    std::vector<Waiting> due;
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        if (it->generation <= m_finished) {
            due.push_back(std::move(*it));
            it = m_waiting.erase(it);
        } else {
            ++it;
        }
    }
    // Called after the list is settled: a caller may save again from its callback.
    for (Waiting& w : due)
        w.done(m_written >= w.generation);
}

void KestStore::noteResult(bool written)
{
    if (written) {
        const bool was = m_failing;
        m_failing = false;
        m_saveError.clear();
        if (!SettingsFile::failing()) {
            m_retry.stop();
            m_nextRetryMs = m_retryMs;
        }
        if (was)
            qInfo("Kestrin: the data file is written again");
        Q_EMIT saved();
        return;
    }
    m_failing = true;
    m_saveError = m_file ? m_file->lastError() : QString();
    retryLater();
    Q_EMIT saveFailed();
}

// Tried again later, less often the longer it fails: each try encodes the whole record.
void KestStore::retryLater()
{
    if (!m_retry.isActive()) {
        m_retry.start(m_nextRetryMs);
        m_nextRetryMs = std::min(m_nextRetryMs * 2, m_maxRetryMs);
    }
}

void KestStore::noteSettingsSave()
{
    if (SettingsFile::failing())
        retryLater();
    else if (!m_failing)
        m_nextRetryMs = m_retryMs;
    Q_EMIT settingsSaveChanged();
}

bool KestStore::saveFailing() const { return m_failing || SettingsFile::failing(); }

QString KestStore::saveError() const { return m_failing ? m_saveError : SettingsFile::error(); }

QString KestStore::saveFolder() const { return m_failing ? dataDir() : SettingsFile::folder(); }

bool KestStore::saveNow()
{
    m_debounce.stop();
    if (!m_file)
        return false;
    const quint64 generation = ++m_generation;
    // Waits for a write under way; a queued older one is skipped afterwards.
    const DataFile::Result r = m_file->write(m_data, generation);
    m_finished = std::max(m_finished, generation);
    if (r == DataFile::Result::written)
        m_written = std::max(m_written, generation);
    noteResult(r != DataFile::Result::failed);
    tellWaiting();
    return r != DataFile::Result::failed;
}

bool KestStore::saveAndWait()
{
    if (!m_file)
        return false;
    // Every stop path ends here, some one after the other: a state already on disk is not
    // written again (a large file takes seconds).
    if (!m_failing && !m_debounce.isActive() && m_written == m_generation)
        return true;
    m_debounce.stop();
    // Changes made while the first write runs (the windows stay live) are written in a second
    // one; what arrives after that is past the moment of stopping and waits for the next save.
    // Changes that never stop (a stuck auto-repeating key) must not keep the application alive.
    for (int round = 0;; ++round) {
        const quint64 generation = ++m_generation;
        writeSnapshot();
        // The write reports back through a queued call, which also wakes this wait.
        while (m_finished < generation)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (m_failing)
            return false;
        if (m_generation == generation || round == 1)
            return true;
        m_debounce.stop();
    }
}

} // namespace kest
