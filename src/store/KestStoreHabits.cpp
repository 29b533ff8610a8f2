// The store: the habit rules (done days, streaks, XP, rollover, the week goal, rewards).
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

    // Done days back from `from`, over at most `days` days; a frozen day bridges a gap without
    // counting. `withinOneDayLess`, when given, receives the count over one day fewer.
    qint64 streak(const QString& from, int days = maxStreakDays, qint64* withinOneDayLess = nullptr) const
    {
        qint64 count = 0;
        QString day = from;
        int i = 0;
        for (; i < days; ++i) {
            if (i == days - 1 && withinOneDayLess)
                *withinOneDayLess = count;
            if (isDone(day))
                ++count;
            else if (!m_store.m_data.frozenDays.contains(day))
                break;
            day = Day::add(day, -1, m_now);
        }
        if (i < days - 1 && withinOneDayLess)
            *withinOneDayLess = count;
        return count;
    }

    static constexpr int maxStreakDays = 3650;

    QString previous(const QString& day) const { return Day::add(day, -1, m_now); }
    QString next(const QString& day) const { return Day::add(day, 1, m_now); }

private:
    const KestStore& m_store;
    bool m_byWords;
    qint64 m_wordGoal;
    QDateTime m_now;
    QHash<QString, qint64> m_published; // a shared copy: valid while the walk runs
};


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
    // The days before today change with the posts' publish dates, the goal, the frozen days and
    // the day itself, not with typing: their streak is counted once and kept, so a keystroke
    // (the sidebar shows the streak) does not walk years of days.
    const PastStreak::Key key{m_gatherings, m_today, m_settings.goalMode() == GoalMode::writeDaily,
                              m_settings.effectiveWordGoal(), m_data.frozenDays.size()};
    if (!m_pastStreak || m_pastStreak->key != key) {
        ++m_streakWalks;
        PastStreak past{key};
        past.days = done.streak(done.previous(m_today), DoneDays::maxStreakDays, &past.daysButOne);
        m_pastStreak = past;
    }
    // Today done: today and the days before it, over the same span of days as ever.
    return done.isDone(m_today) ? 1 + m_pastStreak->daysButOne : m_pastStreak->days;
}

bool KestStore::tick()
{
    const QString k = Day::key(now());
    if (k == m_today)
        return false;
    m_today = k;
    processRollover();
    announce();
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
    // Compared as instants, the week's bounds made into them once: comparing a local time with
    // a post's UTC time asks the system's zone rules (and reads the zone file) every time.
    const qint64 from = w.start.toMSecsSinceEpoch(), to = w.end.toMSecsSinceEpoch();
    qint64 n = 0;
    for (const Post& p : m_data.posts) {
        if (!p.published)
            continue;
        const qint64 at = p.published->toMSecsSinceEpoch();
        n += at >= from && at < to;
    }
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

} // namespace kest
