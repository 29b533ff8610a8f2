// The store: loading, where the data lives, the derived data and change announcements.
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

namespace {

struct Preloaded {
    QString dir;
    std::shared_ptr<DataFile> file;
    KestData data;
    bool failed = false;
};

std::mutex preloadMutex;
std::future<Preloaded> preloading; // guarded by preloadMutex

QString fileStamp(const QDateTime& t)
{
    return t.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

} // namespace
void KestStore::preload(const QString& dir)
{
    if (dir.isEmpty())
        return;
    // Qt takes the first thread that asks for its thread data as the main thread; the reader
    // makes Qt objects at once, and QApplication, created later here, would then be on a thread
    // Qt does not count as the main one. The caller's thread asks first.
    QThread::currentThread();
    const std::lock_guard lock(preloadMutex);
    try {
        preloading = std::async(std::launch::async, [dir] {
            Preloaded r;
            r.dir = dir;
            r.file = std::make_shared<DataFile>(dir, fileStamp(systemNow()));
            r.data = r.file->load(&r.failed);
            return r;
        });
    } catch (const std::system_error&) {
        // No thread to spare: the store reads the file itself.
    }
}

bool TodayStatus::goalMet() const
{
    if (goalMode == GoalMode::publishDaily)
        return publishedToday;
    return (wordsToday >= wordGoal || publishedToday) && !mustPublishToday;
}

QString KestStore::defaultDataDir()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return {};
    return base + QStringLiteral("/Kestrin");
}

KestStore::KestStore(AppSettings& settings, Options options, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_clock(options.clock ? options.clock : Clock(systemNow))
    , m_weekStart(options.weekStart ? options.weekStart
                                    : [] { return QLocale::system().firstDayOfWeek(); })
    , m_insideWrite(options.insideBackgroundWrite)
    , m_retryMs(options.retryMs)
    , m_maxRetryMs(std::max(options.retryMs, options.maxRetryMs))
{
    m_debounce.setSingleShot(true);
    m_debounceMs = std::max(0, options.debounceMs);
    m_debounce.setInterval(m_debounceMs);
    connect(&m_debounce, &QTimer::timeout, this, &KestStore::writeSnapshot);
    m_retry.setSingleShot(true);
    m_nextRetryMs = m_retryMs;
    connect(&m_retry, &QTimer::timeout, this, [this] {
        if (SettingsFile::failing() && !m_settings.prefs().save())
            retryLater();
        if (!m_failing)
            return;
        ++m_generation;
        writeSnapshot();
    });
    m_settingsWatch = SettingsFile::watch([this] { noteSettingsSave(); });

    m_writer = std::make_unique<QThreadPool>();
    m_writer->setMaxThreadCount(1);
    m_writer->setThreadPriority(QThread::LowPriority);

    const QDateTime t = now();
    m_today = Day::key(t);

    const QString dir = options.dataDir.isEmpty() ? defaultDataDir() : options.dataDir;
    if (dir.isEmpty()) {
        qWarning("Kestrin: the system gives no data folder; nothing will be saved in this run");
    } else {
        // The read started early in main(), when there is one for this folder.
        std::future<Preloaded> pending;
        {
            const std::lock_guard lock(preloadMutex);
            pending = std::move(preloading);
        }
        std::optional<Preloaded> ready;
        if (pending.valid())
            ready = pending.get();
        if (ready && ready->dir == dir) {
            m_file = std::move(ready->file);
            m_data = std::move(ready->data);
            m_loadFailed = ready->failed;
            ++m_revision;
        } else {
            m_file = std::make_shared<DataFile>(dir, fileStamp(t));
            load();
        }
        ready.reset();
        releaseFreedMemory();
    }
    StrategyContext::setCurrent(m_data.strategy);
    SecondBrainContext::setCurrent(m_data.secondBrain);
    processRollover();
    connect(&m_settings.prefs(), &Prefs::changed, this, [this](const QString& key) {
        if (AppSettings::covers(key))
            announce();
    });
}

KestStore::~KestStore()
{
    SettingsFile::unwatch(m_settingsWatch);
    m_debounce.stop();
    m_writer->waitForDone();
}

void KestStore::load()
{
    bool failed = false;
    m_data = m_file->load(&failed);
    m_loadFailed = failed;
    ++m_revision;
}

QString KestStore::filePath() const { return m_file ? m_file->path() : QString(); }

QString KestStore::setAsideFile() const { return m_file ? m_file->setAsideFile() : QString(); }

QString KestStore::setAsideUnreadableFile()
{
    if (!m_file || !m_loadFailed)
        return {};
    return m_file->setAside();
}

void KestStore::removeStaleCopies(const QString& dir)
{
    if (!dir.isEmpty())
        DataFile::removeStaleCopies(dir);
}

QString KestStore::dataDir() const
{
    return m_file ? QFileInfo(m_file->path()).absolutePath() : QString();
}


Qt::DayOfWeek KestStore::firstDayOfWeek() const { return m_weekStart(); }

QList<Post>& KestStore::mutablePosts()
{
    ++m_revision;
    m_toWriteStale = true;
    return m_data.posts;
}

Post& KestStore::mutablePost(qsizetype i)
{
    ++m_revision;
    m_changedSinceWrite.push_back(i);
    return m_data.posts[i];
}

QList<Post> KestStore::postsToWrite(QList<std::pair<qsizetype, Post>>& changed)
{
    const QList<Post>& posts = m_data.posts;
    if (m_toWriteStale || m_toWrite.size() != posts.size()) {
        // A list of its own, not a share of the live one.
        m_toWrite = QList<Post>(posts.cbegin(), posts.cend());
        m_postsCopied += quint64(posts.size());
        m_toWriteStale = false;
        m_changedSinceWrite.clear();
        return m_toWrite;
    }
    std::sort(m_changedSinceWrite.begin(), m_changedSinceWrite.end());
    m_changedSinceWrite.erase(std::unique(m_changedSinceWrite.begin(), m_changedSinceWrite.end()),
                              m_changedSinceWrite.end());
    m_postsCopied += quint64(m_changedSinceWrite.size());
    if (m_toWrite.isDetached()) {
        for (const qsizetype i : m_changedSinceWrite)
            m_toWrite[i] = posts.at(i);
        m_changedSinceWrite.clear();
    } else {
        // An earlier write still reads the list: the changes go along with it, and stay noted
        // until the list is free to take them.
        changed.reserve(qsizetype(m_changedSinceWrite.size()));
        for (const qsizetype i : m_changedSinceWrite)
            changed.append({i, posts.at(i)});
    }
    return m_toWrite;
}

// Day keys follow the system zone at the moment of the call, so the cached keys are only
// reused while the posts, today and the zone (its current offset and TZ) are unchanged.
const KestStore::Derived& KestStore::derived() const
{
    const int offset = now().toLocalTime().offsetFromUtc();
    const QByteArray tz = qgetenv("TZ");
    Derived& d = m_derived;
    if (d.valid && d.revision == m_revision && d.today == m_today && d.offset == offset
        && d.tz == tz)
        return d;
    d = Derived{};
    ++m_gatherings;
    d.valid = true;
    d.revision = m_revision;
    d.today = m_today;
    d.offset = offset;
    d.tz = tz;
    // Gathered by day number and named once per day: years of posts fall on far fewer days.
    Day::Keys keys;
    QHash<qint64, std::pair<qint64, QList<qsizetype>>> byDay;
    for (qsizetype i = 0; i < m_data.posts.size(); ++i) {
        const Post& p = m_data.posts.at(i);
        ++d.counts[size_t(p.status)];
        if (p.published) {
            auto& [count, published] = byDay[keys.date(*p.published).toJulianDay()];
            ++count;
            if (p.status == PostStatus::published)
                published.append(i);
        }
        if (isVoiceSample(p))
            ++d.voiceSamples;
        if (p.status == PostStatus::published && p.isScheduledFlag() && p.published)
            d.scheduled.append(i);
    }
    // Backwards, so a hand-edited file with one id twice finds the first post, as a walk would.
    d.indexOf.reserve(m_data.posts.size());
    for (qsizetype i = m_data.posts.size() - 1; i >= 0; --i)
        d.indexOf.insert(m_data.posts.at(i).id, i);
    d.publishedPerDay.reserve(byDay.size());
    for (auto it = byDay.cbegin(); it != byDay.cend(); ++it) {
        const QString key = Day::key(QDate::fromJulianDay(it.key()));
        d.publishedPerDay.insert(key, it->first);
        if (!it->second.isEmpty())
            d.publishedOn.insert(key, it->second);
    }
    return d;
}

const KestStore::Derived& KestStore::derivedPosts() const
{
    if (m_derived.valid && m_derived.revision == m_revision)
        return m_derived;
    return derived();
}

qint64 KestStore::voiceSampleCount() const { return derivedPosts().voiceSamples; }

qsizetype KestStore::count(PostStatus status) const { return derivedPosts().counts[size_t(status)]; }

void KestStore::emitTextEdit(const QUuid& id)
{
    const std::optional<QUuid> outer = std::exchange(m_textEdit, id);
    Q_EMIT changed();
    m_textEdit = outer;
}

// Every other change: a listener's own change made while a text edit is announced is not one.
void KestStore::announce()
{
    const std::optional<QUuid> outer = std::exchange(m_textEdit, std::nullopt);
    Q_EMIT changed();
    m_textEdit = outer;
}


// --- Feature records ----------------------------------------------------------------------

void KestStore::saveStrategy(const Strategy& strategy)
{
    m_data.strategy = strategy;
    StrategyContext::setCurrent(strategy);
    save();
    announce();
}

void KestStore::saveSecondBrain(const SecondBrain& brain)
{
    m_data.secondBrain = brain;
    SecondBrainContext::setCurrent(brain);
    save();
    announce();
}

} // namespace kest
