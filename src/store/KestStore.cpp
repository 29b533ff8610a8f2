#include "store/KestStore.h"

#include "store/AppSettings.h"
#include "store/DataFile.h"
#include "store/Day.h"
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
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kest {

namespace {

// XP only grows, but a hand-edited file may already sit near the top of the range.
qint64 plus(qint64 a, qint64 b)
{
    qint64 r;
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return r;
}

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

// A decoded or encoded record is freed at once, but the C library keeps its pages unless
// asked to give them back.
void releaseFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

void KestStore::preload(const QString& dir)
{
    if (dir.isEmpty())
        return;
    // Qt takes the first thread that uses it as the application's main thread. This is called
    // before QApplication exists, and the reader below opens files at once: without this the
    // reader could be first, and the windows' events and timers would then belong to a thread
    // that has ended.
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
        if (SettingsFile::failing() && !SettingsFile::save(m_settings.store()))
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
    connect(&m_settings, &AppSettings::changed, this, &KestStore::changed);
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
    // writer never touches m_data.
    auto job = [file = m_file, snapshot = m_data, generation = m_generation,
                inside = m_insideWrite, this] {
        const DataFile::Result r = file->write(snapshot, generation, inside);
        // Encoding a large record leaves tens of megabytes of freed pages with the C
        // library; they go back now rather than stay with an idle application.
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
    const DataFile::Result r = m_file->writeBytes(encodeData(m_data), generation);
    m_finished = std::max(m_finished, generation);
    if (r == DataFile::Result::written)
        m_written = std::max(m_written, generation);
    noteResult(r != DataFile::Result::failed);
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

// --- Habit rules --------------------------------------------------------------------------

// Which days are done, for the walks over many days: the published days are collected once
// per walk instead of formatting every post's date for every day walked.
class KestStore::DoneDays {
public:
    explicit DoneDays(const KestStore& store)
        : m_store(store)
        , m_byWords(store.m_settings.goalMode() == GoalMode::writeDaily)
        , m_wordGoal(store.m_settings.effectiveWordGoal())
        , m_now(store.now())
        , m_published(store.derived().publishedPerDay)
    {
    }

    bool isDone(const QString& day) const
    {
        return m_published.contains(day) || (m_byWords && m_store.words(day) >= m_wordGoal);
    }

    // Done days back from `from`; a frozen day bridges a gap without counting.
    qint64 streak(const QString& from) const
    {
        qint64 count = 0;
        QString day = from;
        for (int i = 0; i < 3650; ++i) {
            if (isDone(day))
                ++count;
            else if (!m_store.m_data.frozenDays.contains(day))
                break;
            day = Day::add(day, -1, m_now);
        }
        return count;
    }

    QString previous(const QString& day) const { return Day::add(day, -1, m_now); }
    QString next(const QString& day) const { return Day::add(day, 1, m_now); }

private:
    const KestStore& m_store;
    bool m_byWords;
    qint64 m_wordGoal;
    QDateTime m_now;
    QHash<QString, qint64> m_published; // a shared copy: valid while the walk runs
};

Qt::DayOfWeek KestStore::firstDayOfWeek() const { return m_weekStart(); }

QList<Post>& KestStore::mutablePosts()
{
    ++m_revision;
    return m_data.posts;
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
        if (p.status == PostStatus::published && !p.isAiDrafted() && Post::hasWords(p.text, 15))
            ++d.voiceSamples;
        if (p.status == PostStatus::published && p.isScheduledFlag() && p.published)
            d.scheduled.append(i);
    }
    d.publishedPerDay.reserve(byDay.size());
    for (auto it = byDay.cbegin(); it != byDay.cend(); ++it) {
        const QString key = Day::key(QDate::fromJulianDay(it.key()));
        d.publishedPerDay.insert(key, it->first);
        if (!it->second.isEmpty())
            d.publishedOn.insert(key, it->second);
    }
    return d;
}

qint64 KestStore::voiceSampleCount() const { return derived().voiceSamples; }

qint64 KestStore::count(PostStatus status) const { return derived().counts[size_t(status)]; }

bool KestStore::isDone(const QString& day) const
{
    if (publishedCount(day) > 0)
        return true;
    return m_settings.goalMode() == GoalMode::writeDaily
        && words(day) >= m_settings.effectiveWordGoal();
}

qint64 KestStore::streak(const QString& from) const { return DoneDays(*this).streak(from); }

qint64 KestStore::currentStreak() const
{
    const DoneDays done(*this);
    return done.isDone(m_today) ? done.streak(m_today) : done.streak(done.previous(m_today));
}

bool KestStore::tick()
{
    const QString k = Day::key(now());
    if (k == m_today)
        return false;
    m_today = k;
    processRollover();
    Q_EMIT changed();
    return true;
}

void KestStore::processRollover()
{
    const DoneDays done(*this);
    const QString yesterday = done.previous(m_today);
    if (!m_data.lastProcessedDay) {
        m_data.lastProcessedDay = yesterday;
        save();
        return;
    }
    const qint64 freezesBefore = m_data.freezes;
    const std::optional<QString> processedBefore = m_data.lastProcessedDay;
    QString day = done.next(*m_data.lastProcessedDay);
    for (int examined = 0; day <= yesterday && examined < 400; ++examined) {
        // A day already bridged costs nothing more (the key can move back when the zone
        // moves west, and the days after it are then seen again).
        if (!m_data.frozenDays.contains(day) && !done.isDone(day) && m_data.freezes > 0
            && done.streak(done.previous(day)) > 0) {
            --m_data.freezes;
            m_data.frozenDays.insert(day);
        }
        day = done.next(day);
    }
    // Only ever forward, so a move west does not reopen days already dealt with.
    if (yesterday > *m_data.lastProcessedDay || !Day::parse(*m_data.lastProcessedDay).isValid())
        m_data.lastProcessedDay = yesterday;
    // Every start passes here: a large file is not written again when no day moved.
    if (m_data.freezes != freezesBefore || m_data.lastProcessedDay != processedBefore)
        save();
}

std::optional<Reward> KestStore::checkDayComplete(Reward::Kind kind, std::optional<qint64> levelBefore)
{
    if (!isDone(m_today) || m_data.completedDays.contains(m_today))
        return std::nullopt;
    const qint64 before = levelBefore ? *levelBefore : Levels::info(m_data.xp).level;
    m_data.completedDays.insert(m_today);
    m_data.xp = plus(m_data.xp, XP::dayComplete);
    const qint64 s = currentStreak();
    m_data.bestStreak = std::max(m_data.bestStreak, s);
    Reward r;
    r.kind = kind;
    r.xp = XP::dayComplete;
    r.streak = s;
    if (s > 0 && s % 7 == 0 && m_data.freezes <= 1) {
        ++m_data.freezes;
        r.freezeEarned = true;
    }
    const qint64 level = Levels::info(m_data.xp).level;
    if (level > before)
        r.newLevel = level;
    save();
    return r;
}

void KestStore::addWords(qint64 n)
{
    const qint64 before = words(m_today);
    const qint64 total = plus(before, n);
    m_data.dailyWords.insert(m_today, total);
    const qint64 oldXP = std::min<qint64>(before / XP::wordsPerXP, XP::wordsXPPerDay);
    const qint64 newXP = std::min<qint64>(total / XP::wordsPerXP, XP::wordsXPPerDay);
    if (newXP > oldXP)
        m_data.xp = plus(m_data.xp, newXP - oldXP);
}

DateInterval KestStore::weekInterval() const
{
    const QDateTime t = now().toLocalTime();
    const QDate today = t.date();
    const int back = (today.dayOfWeek() - int(firstDayOfWeek()) + 7) % 7;
    const QDate first = today.addDays(-back);
    DateInterval w{first.startOfDay(), first.addDays(7).startOfDay()};
    if (!w.start.isValid() || !w.end.isValid())
        w = {t, t.addSecs(604800)};
    return w;
}

qint64 KestStore::publishesThisWeek() const
{
    const DateInterval w = weekInterval();
    const Derived& d = derived();
    if (d.week && d.week->start == w.start && d.week->end == w.end)
        return d.publishesInWeek;
    qint64 n = 0;
    for (const Post& p : m_data.posts)
        if (p.published && w.contains(*p.published))
            ++n;
    d.week = w;
    d.publishesInWeek = n;
    return n;
}

qint64 KestStore::weekStreak() const
{
    QList<QDateTime> dates;
    for (const Post& p : m_data.posts)
        if (p.published)
            dates.append(*p.published);
    std::sort(dates.begin(), dates.end());
    // Weeks are counted in calendar days, so a week across a daylight-saving change keeps
    // its 167 or 169 hours.
    auto count = [&](const QDate& first) {
        const QDateTime start = first.startOfDay(), end = first.addDays(7).startOfDay();
        return std::lower_bound(dates.begin(), dates.end(), end)
             - std::lower_bound(dates.begin(), dates.end(), start);
    };
    const qint64 goal = m_settings.effectivePublishPerWeek();
    QDate week = weekInterval().start.toLocalTime().date();
    qint64 result = count(week) >= goal ? 1 : 0;
    for (int i = 0; i < 520; ++i) {
        week = week.addDays(-7);
        if (count(week) < goal)
            break;
        ++result;
    }
    return result;
}

TodayStatus KestStore::status() const
{
    TodayStatus s;
    s.goalMode = m_settings.goalMode();
    s.wordsToday = words(m_today);
    s.wordGoal = m_settings.effectiveWordGoal();
    s.publishedToday = publishedCount(m_today) > 0;
    s.publishesThisWeek = publishesThisWeek();
    s.publishPerWeek = m_settings.effectivePublishPerWeek();
    const QDate start = Day::date(m_today, now()).toLocalTime().date();
    const qint64 left = start.daysTo(weekInterval().end.toLocalTime().date());
    s.daysLeftInWeek = left < 1 ? 1 : left;
    const qint64 remaining = s.publishPerWeek - s.publishesThisWeek;
    s.mustPublishToday = s.goalMode == GoalMode::writeDaily && !s.publishedToday && remaining > 0
                      && remaining >= s.daysLeftInWeek;
    return s;
}

void KestStore::emitReward(const Reward& r)
{
    if (onReward)
        onReward(r);
}

// --- Queries ------------------------------------------------------------------------------

QList<Post> KestStore::posts(PostStatus status) const
{
    // Every screen refresh asks for these lists: they are sorted once per change of the posts
    // and handed out as shared copies.
    std::optional<QList<Post>>& cached = derived().lists[size_t(status)];
    if (!cached)
        cached = sortedPosts(status);
    return *cached;
}

// Sorted by pointer and copied once: a post is a large value to move around.
std::vector<const Post*> KestStore::listOrder(PostStatus status) const
{
    std::vector<const Post*> order;
    for (const Post& p : m_data.posts)
        if (p.status == status)
            order.push_back(&p);
    if (status == PostStatus::published) {
        std::stable_sort(order.begin(), order.end(), [](const Post* a, const Post* b) {
            return a->sortDate() > b->sortDate();
        });
    } else {
        auto readyDraft = [](const Post& p) { return p.isReady() && p.status == PostStatus::draft; };
        std::stable_sort(order.begin(), order.end(), [&](const Post* a, const Post* b) {
            const bool ra = readyDraft(*a), rb = readyDraft(*b);
            if (ra != rb)
                return ra;
            return a->updated > b->updated;
        });
    }
    return order;
}

QList<Post> KestStore::sortedPosts(PostStatus status) const
{
    const std::vector<const Post*> order = listOrder(status);
    QList<Post> out;
    out.reserve(qsizetype(order.size()));
    for (const Post* p : order)
        out.append(*p);
    return out;
}

QList<Post> KestStore::firstPosts(PostStatus status, qsizetype n) const
{
    if (const auto& cached = derived().lists[size_t(status)])
        return cached->mid(0, n);
    const std::vector<const Post*> order = listOrder(status);
    QList<Post> out;
    for (size_t i = 0; i < order.size() && out.size() < n; ++i)
        out.append(*order[i]);
    return out;
}

QList<Post> KestStore::readyDrafts() const
{
    std::optional<QList<Post>>& cached = derived().readyDrafts;
    if (!cached) {
        QList<Post> out;
        for (const Post* p : listOrder(PostStatus::draft))
            if (p->isReady())
                out.append(*p);
        cached = std::move(out);
    }
    return *cached;
}

QList<Post> KestStore::scheduledPosts() const
{
    QList<Post> out;
    for (const qsizetype i : derived().scheduled)
        out.append(m_data.posts.at(i));
    return out;
}

QList<Post> KestStore::postsOn(const QString& day) const
{
    // The calendar asks for every day it shows: a lookup, not a walk over every post.
    QList<Post> out;
    for (const qsizetype i : derived().publishedOn.value(day))
        out.append(m_data.posts.at(i));
    std::stable_sort(out.begin(), out.end(),
                     [](const Post& a, const Post& b) { return *a.published < *b.published; });
    return out;
}

qint64 KestStore::publishedCount(const QString& day) const
{
    return derived().publishedPerDay.value(day, 0);
}

qint64 KestStore::words(const QString& day) const { return m_data.dailyWords.value(day, 0); }

std::optional<Post> KestStore::post(const std::optional<QUuid>& id) const
{
    if (!id)
        return std::nullopt;
    if (const auto i = index(*id))
        return m_data.posts.at(*i);
    return std::nullopt;
}

std::optional<qsizetype> KestStore::index(const QUuid& id) const
{
    for (qsizetype i = 0; i < m_data.posts.size(); ++i)
        if (m_data.posts.at(i).id == id)
            return i;
    return std::nullopt;
}

MixActual KestStore::mixActual(qint64 days) const
{
    const QDateTime since = now().addDays(-days);
    MixActual m;
    for (const Post& p : m_data.posts) {
        if (p.status != PostStatus::published)
            continue;
        if (since.isValid() && p.sortDate() < since)
            continue;
        if (p.kind)
            m.counts[*p.kind] += 1;
        else
            ++m.untagged;
    }
    return m;
}

PostKind KestStore::nextKind() const
{
    if (!m_data.strategy)
        return PostKind::value;
    const Strategy& s = *m_data.strategy;
    const MixActual actual = mixActual(30);
    std::optional<PostKind> best;
    qint64 bestScore = 0;
    for (PostKind k : allPostKinds()) {
        const qint64 target = s.target(k);
        if (target <= 0)
            continue;
        const qint64 score = actual.total() == 0 ? target : target - actual.share(k);
        if (!best || score > bestScore) {
            best = k;
            bestScore = score;
        }
    }
    return best.value_or(PostKind::value);
}

QList<Post> KestStore::voiceSamples() const
{
    QList<Post> out;
    for (const Post& p : posts(PostStatus::published))
        if (!p.isAiDrafted() && Post::hasWords(p.text, 15))
            out.append(p);
    std::stable_sort(out.begin(), out.end(),
                     [](const Post& a, const Post& b) { return a.sortDate() > b.sortDate(); });
    return out;
}

// --- Creating posts -----------------------------------------------------------------------

Post KestStore::newDraft(const QString& text, const std::optional<QString>& prompt)
{
    const QDateTime t = now();
    Post p;
    p.id = QUuid::createUuid();
    p.text = text;
    p.status = PostStatus::draft;
    p.created = t;
    p.updated = t;
    p.prompt = prompt;
    mutablePosts().append(p);
    save();
    Q_EMIT changed();
    return p;
}

Post KestStore::newDraft(const StrategyIdea& idea)
{
    const QDateTime t = now();
    Post p;
    p.id = QUuid::createUuid();
    p.status = PostStatus::draft;
    p.prompt = idea.text;
    p.kind = idea.kind;
    p.pillar = idea.pillarID;
    p.created = t;
    p.updated = t;
    mutablePosts().append(p);
    markIdeaUsed(idea.id);
    save();
    Q_EMIT changed();
    return p;
}

Post KestStore::addIdea(const QString& text)
{
    const QDateTime t = now();
    Post p;
    p.id = QUuid::createUuid();
    p.text = text.trimmed();
    p.status = PostStatus::idea;
    p.created = t;
    p.updated = t;
    mutablePosts().append(p);
    const qint64 before = m_data.dailyIdeas.value(m_today, 0);
    if (before < XP::ideasPerDay)
        m_data.xp = plus(m_data.xp, XP::idea);
    m_data.dailyIdeas.insert(m_today, before + 1);
    save();
    Q_EMIT changed();
    return p;
}

Post KestStore::addDraft(const Post& post, const std::optional<QString>& ideaID)
{
    mutablePosts().append(post);
    if (ideaID)
        markIdeaUsed(*ideaID);
    save();
    Q_EMIT changed();
    return post;
}

void KestStore::markIdeaUsed(const QString& ideaID)
{
    if (!m_data.strategy)
        return;
    Strategy s = *m_data.strategy;
    for (StrategyIdea& i : s.ideas) {
        if (i.id == ideaID) {
            i.used = true;
            break;
        }
    }
    s.updated = now();
    m_data.strategy = s;
    StrategyContext::setCurrent(s);
}

// --- Changing one post --------------------------------------------------------------------

template <typename When, typename Change>
void KestStore::modifyIf(const QUuid& id, When&& when, Change&& change)
{
    const auto i = index(id);
    // Checked on the shared list, so a refused change copies nothing.
    if (!i || !when(std::as_const(m_data.posts).at(*i)))
        return;
    change(mutablePosts()[*i]);
    save();
    Q_EMIT changed();
}

template <typename Change>
void KestStore::modify(const QUuid& id, Change&& change)
{
    modifyIf(id, [](const Post&) { return true; }, std::forward<Change>(change));
}

void KestStore::updateText(const QUuid& id, const QString& text)
{
    const auto i = index(id);
    if (!i)
        return;
    Post& p = mutablePosts()[*i];
    if (p.text == text)
        return;
    const qint64 oldWords = Post::words(p.text);
    p.text = text;
    p.updated = now();
    const qint64 newWords = Post::words(text);
    std::optional<Reward> reward;
    if (newWords > oldWords && p.status != PostStatus::published) {
        addWords(newWords - oldWords);
        reward = checkDayComplete(Reward::Kind::dayComplete, std::nullopt);
    }
    save();
    Q_EMIT changed();
    if (reward)
        emitReward(*reward);
}

void KestStore::replaceText(const QUuid& id, const QString& text)
{
    const auto i = index(id);
    if (!i)
        return;
    Post& p = mutablePosts()[*i];
    p.text = text;
    p.updated = now();
    save();
    Q_EMIT changed();
}

void KestStore::insertOutline(const QUuid& id, const QString& outline)
{
    const auto i = index(id);
    if (!i)
        return;
    const QString t = m_data.posts.at(*i).text.trimmed();
    replaceText(id, t.isEmpty() ? outline : t + QStringLiteral("\n\n") + outline);
}

void KestStore::promote(const QUuid& id)
{
    modify(id, [&](Post& p) {
        p.status = PostStatus::draft;
        p.updated = now();
        m_data.xp = plus(m_data.xp, XP::promote);
    });
}

void KestStore::applyPublishDate(Post& p, const QDateTime& date, bool scheduled) const
{
    const QDateTime t = now();
    // A scheduled post never lies in the past, a live one never in the future.
    const QDateTime d = date.isValid() ? date : t;
    p.published = scheduled ? std::max(t, d) : std::min(t, d);
    if (scheduled)
        p.scheduled = true;
    else
        p.scheduled.reset();
}

void KestStore::publish(const QUuid& id, const std::optional<QString>& url, const QDateTime& date,
                        bool scheduled)
{
    const auto i = index(id);
    if (!i)
        return;
    {
        Post& p = mutablePosts()[*i];
        p.status = PostStatus::published;
        applyPublishDate(p, date, scheduled);
        p.updated = now();
        if (url && !url->isEmpty())
            p.url = *url;
    }

    const qint64 levelBefore = Levels::info(m_data.xp).level;
    qint64 s = currentStreak();
    if (!isDone(m_today))
        s += 1;
    const qint64 publishXP = XP::publish + XP::perStreakDay * std::min<qint64>(s, XP::streakDaysCounted);
    m_data.xp = plus(m_data.xp, publishXP);
    Reward reward;
    reward.kind = Reward::Kind::published;
    reward.xp = publishXP;
    if (const auto day = checkDayComplete(Reward::Kind::published, levelBefore)) {
        reward = *day;
        reward.xp += publishXP;
    } else {
        const qint64 level = Levels::info(m_data.xp).level;
        if (level > levelBefore)
            reward.newLevel = level;
    }
    reward.kind = Reward::Kind::published;
    reward.streak = currentStreak();
    const Post& p = m_data.posts.at(*i);
    if (scheduled)
        reward.scheduledFor = p.published;
    save();
    Q_EMIT changed();
    emitReward(reward);
}

void KestStore::updatePublishDetails(const QUuid& id, const QDateTime& date, bool scheduled,
                                     const QString& url)
{
    modifyIf(
        id, [](const Post& p) { return p.status == PostStatus::published; },
        [&](Post& p) {
            applyPublishDate(p, date, scheduled);
            const QString link = trimHorizontal(url);
            if (link.isEmpty())
                p.url.reset();
            else
                p.url = link;
        });
}

void KestStore::moveBackToDraft(const QUuid& id)
{
    modify(id, [](Post& p) {
        p.status = PostStatus::draft;
        p.published.reset();
        p.scheduled.reset();
    });
}

void KestStore::deletePost(const QUuid& id)
{
    mutablePosts().removeIf([&](const Post& p) { return p.id == id; });
    save();
    Q_EMIT changed();
}

void KestStore::setCoach(const QUuid& id, const std::optional<SavedCoach>& coach)
{
    modifyIf(id, [&](const Post& p) { return p.coach != coach; }, [&](Post& p) { p.coach = coach; });
}

void KestStore::suggestKind(const QUuid& id, PostKind kind)
{
    modifyIf(id, [](const Post& p) { return !p.kind; }, [&](Post& p) {
        p.kind = kind;
        p.kindSuggested = true;
    });
}

void KestStore::setKind(const QUuid& id, const std::optional<PostKind>& kind)
{
    modify(id, [&](Post& p) {
        p.kind = kind;
        p.kindSuggested.reset();
    });
}

void KestStore::setPillar(const QUuid& id, const std::optional<QString>& pillar)
{
    modify(id, [&](Post& p) { p.pillar = pillar; });
}

void KestStore::setVoice(const QUuid& id, const std::optional<Voice>& voice)
{
    modify(id, [&](Post& p) { p.voice = voice; });
}

void KestStore::setReady(const QUuid& id, bool ready)
{
    modify(id, [&](Post& p) {
        if (ready)
            p.ready = true;
        else
            p.ready.reset();
    });
}

void KestStore::setTranslation(const QUuid& id, const QString& text, const QString& language)
{
    modify(id, [&](Post& p) {
        p.translation = text;
        p.translationLang = language;
    });
}

void KestStore::clearTranslation(const QUuid& id)
{
    modify(id, [](Post& p) {
        p.translation.reset();
        p.translationLang.reset();
    });
}

void KestStore::setTactic(const QUuid& id, const std::optional<QString>& tactic)
{
    modify(id, [&](Post& p) {
        p.tactic = tactic;
        p.tacticSteps.reset();
    });
}

void KestStore::toggleTacticStep(const QUuid& id, qint64 step)
{
    modify(id, [&](Post& p) {
        QSet<qint64> steps = p.tacticSteps.value_or(QSet<qint64>());
        if (steps.contains(step))
            steps.remove(step);
        else
            steps.insert(step);
        p.tacticSteps = steps;
    });
}

// --- Feature records ----------------------------------------------------------------------

void KestStore::saveStrategy(const Strategy& strategy)
{
    m_data.strategy = strategy;
    StrategyContext::setCurrent(strategy);
    save();
    Q_EMIT changed();
}

void KestStore::saveSecondBrain(const SecondBrain& brain)
{
    m_data.secondBrain = brain;
    SecondBrainContext::setCurrent(brain);
    save();
    Q_EMIT changed();
}

} // namespace kest
