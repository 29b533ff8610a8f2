// The habit rules: rewards, day completion, word XP, rollover and freezes, weeks.
#include "store/AppSettings.h"
#include "store/Day.h"
#include "store/KestStore.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <ctime>

using namespace kest;

namespace {

// Runs the store over a real data file in a temporary folder, with a clock and week start the
// tests move by hand. A test usually fills a KestData, opens the store on it through Fixture,
// calls the store's methods, and compares its data and the rewards its callback collected. The
// time zone belongs to the whole process, so a test that needs another one sets it before it
// builds the Fixture or any local time. When a test moves the clock or the zone, tick() tells the
// store to look at the day again.
void setZone(const char* tz)
{
    qputenv("TZ", tz);
    // Changing the variable alone is not enough: the C library keeps the zone it last read until
    // it is told to read TZ again.
    tzset();
}

QDateTime at(int y, int m, int d, int h = 12, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min)); // local time of the current TZ
}

QString key(int y, int m, int d) { return Day::key(QDate(y, m, d)); }

// A store over a temporary folder with a clock the test moves.
struct Fixture {
    // The order of the members matters: the ini file lies in the folder, the settings use the ini,
    // and the store uses the settings, so each is built after what it needs and destroyed before
    // it.
    QTemporaryDir dir;
    QSettings ini{dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    AppSettings settings{&ini};
    // Taken in the zone in force when the Fixture is built. It is a Wednesday, with three days of
    // its Monday week counted from today's eve back to Monday being just two: 2 and 3 March.
    QDateTime clock = at(2026, 3, 4, 9);
    Qt::DayOfWeek weekStart = Qt::Monday;
    std::unique_ptr<KestStore> store;
    QList<Reward> rewards;

    QString path() const { return dir.filePath(QStringLiteral("Kestrin/data.json")); }

    // `bytes`: the file as given, by default as the store writes it.
    KestStore& open(const KestData& data = {}, QByteArray bytes = {})
    {
        const QString folder = dir.filePath(QStringLiteral("Kestrin"));
        QDir().mkpath(folder);
        QFile f(path());
        f.open(QIODevice::WriteOnly);
        // Empty bytes mean the default, so a test cannot use this argument to open an empty file.
        f.write(bytes.isEmpty() ? encodeData(data) : bytes);
        f.close();
        KestStore::Options o;
        o.dataDir = folder;
        // The clock and the week start are read through the Fixture at each call, so assigning to
        // its fields reaches the open store without reopening it.
        o.clock = [this] { return clock; };
        o.weekStart = [this] { return weekStart; };
        // A minute is far longer than the QTRY checks wait, so a save that only came with the
        // debounce would make them fail.
        o.debounceMs = 60000;
        store = std::make_unique<KestStore>(settings, o);
        // Set after construction, so the list holds only rewards given once the store is open.
        store->onReward = [this](const Reward& r) { rewards.append(r); };
        return *store;
    }
};

// Days before `today` done by words (write-daily, goal 50), and the rollover already run.
KestData streakOf(int days, const QDate& today)
{
    KestData d;
    for (int i = 1; i <= days; ++i)
        d.dailyWords.insert(Day::key(today.addDays(-i)), 50);
    // With yesterday marked as processed, opening the store finds no missed day and spends no
    // freeze.
    d.lastProcessedDay = Day::key(today.addDays(-1));
    return d;
}

Post publishedAt(const QDateTime& when)
{
    // The id is new at each call, so two posts with the same moment remain distinct records.
    Post p;
    p.id = QUuid::createUuid();
    p.text = QStringLiteral("Live");
    p.status = PostStatus::published;
    p.created = p.updated = when;
    p.published = when;
    return p;
}

} // namespace

class TestRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test and each data row. A failed check leaves its test at once, so
    // resetting the zone here keeps it from leaking into the next one.
    void init() { setZone("UTC"); }
    void cleanupTestCase() { setZone("UTC"); }

    void publishRewards_data()
    {
        QTest::addColumn<int>("streakBefore"); // done days ending yesterday
        QTest::addColumn<qint64>("freezes");
        QTest::addColumn<qint64>("xpBefore");
        QTest::addColumn<qint64>("rewardXP");
        QTest::addColumn<qint64>("streak");
        QTest::addColumn<bool>("freezeEarned");
        QTest::addColumn<qint64>("newLevel"); // 0: none
        QTest::addColumn<qint64>("freezesAfter");
        // The amounts follow 100 for the post, 10 for each streak day up to ten, and 25 for
        // completing the day: 100 + 10 + 25 = 135.
        QTest::newRow("first publish") << 0 << qint64(0) << qint64(0) << qint64(135) << qint64(1) << false << qint64(0) << qint64(0);
        // Eleven days plus today make 12, but only ten count: 100 + 100 + 25 = 225.
        QTest::newRow("streak 12, factor capped") << 11 << qint64(0) << qint64(0) << qint64(225) << qint64(12) << false << qint64(2) << qint64(0);
        // 100 + 70 + 25 = 195. The total of 1195 stays within the level it began in, and the
        // seventh day raises the freezes from 1 to 2.
        QTest::newRow("streak 7 earns a freeze") << 6 << qint64(1) << qint64(1000) << qint64(195) << qint64(7) << true << qint64(0) << qint64(2);
        // The fourteenth day would earn another freeze, but two is the most that can be held. The
        // total of 1225 reaches level 5.
        QTest::newRow("streak 14 with 2 held") << 13 << qint64(2) << qint64(1000) << qint64(225) << qint64(14) << false << qint64(5) << qint64(2);
    }

    void publishRewards()
    {
        QFETCH(int, streakBefore);
        QFETCH(qint64, freezes);
        QFETCH(qint64, xpBefore);
        QFETCH(qint64, rewardXP);
        QFETCH(qint64, streak);
        QFETCH(bool, freezeEarned);
        QFETCH(qint64, newLevel);
        QFETCH(qint64, freezesAfter);
        Fixture f;
        KestData d = streakOf(streakBefore, f.clock.date());
        d.freezes = freezes;
        d.xp = xpBefore;
        KestStore& s = f.open(d);
        const Post p = s.newDraft(QStringLiteral("Draft"));
        s.publish(p.id, std::nullopt, f.clock, false);
        QTRY_COMPARE(f.rewards.size(), 1); // once it is on disk
        const Reward r = f.rewards.first();
        QCOMPARE(r.kind, Reward::Kind::published);
        QCOMPARE(r.xp, rewardXP);
        QCOMPARE(r.streak, streak);
        QCOMPARE(r.freezeEarned, freezeEarned);
        QCOMPARE(r.newLevel.value_or(0), newLevel);
        QVERIFY(!r.scheduledFor);
        // The reward is the whole gain: the draft's own text adds no XP beside it.
        QCOMPARE(s.data().xp, xpBefore + rewardXP);
        QCOMPARE(s.data().freezes, freezesAfter);
        QVERIFY(s.data().completedDays.contains(s.today()));
        QCOMPARE(s.data().bestStreak, streak);
    }

    // "It's live!" and a scheduled post are celebrated once the post is on disk as published,
    // written at once rather than after the debounce (a minute here).
    void publishedIsOnDiskWhenCelebrated_data()
    {
        QTest::addColumn<bool>("scheduled");
        QTest::newRow("live") << false;
        QTest::newRow("scheduled") << true;
    }
    void publishedIsOnDiskWhenCelebrated()
    {
        QFETCH(bool, scheduled);
        Fixture f;
        KestStore& s = f.open();
        const Post p = s.newDraft(QStringLiteral("Out there now"));
        std::optional<Post> onDisk;
        // Replaces the Fixture's callback, so the file is read at the very moment of the
        // celebration. A file that cannot be read or decoded leaves onDisk empty, and the check
        // below fails.
        s.onReward = [&](const Reward&) {
            QFile file(f.path());
            const DecodedData d = decodeData(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
            for (const Post& q : d.data ? d.data->posts : QList<Post>())
                if (q.id == p.id)
                    onDisk = q;
        };
        s.publish(p.id, std::nullopt, scheduled ? at(2026, 3, 5, 9) : f.clock, scheduled);
        QTRY_VERIFY(onDisk);
        // A scheduled post has the published status too; only its flag tells the two apart.
        QCOMPARE(onDisk->status, PostStatus::published);
        QCOMPARE(onDisk->isScheduledFlag(), scheduled);
    }

    void secondPublishSameDay()
    {
        Fixture f;
        KestStore& s = f.open();
        s.publish(s.newDraft(QStringLiteral("a")).id, std::nullopt, f.clock, false);
        s.publish(s.newDraft(QStringLiteral("b")).id, std::nullopt, f.clock, false);
        QTRY_COMPARE(f.rewards.size(), 2);
        const Reward r = f.rewards.at(1);
        // 100 for the post and 10 for a streak of one; the 25 went to the first post, which
        // completed the day.
        QCOMPARE(r.xp, 110); // no second day bonus
        QCOMPARE(r.streak, 1);
        QCOMPARE(r.newLevel, std::optional<qint64>(2)); // 135 -> 245
        QCOMPARE(s.data().xp, 245);
        // Level 2 starts at 150, so 245 is 95 into it, out of the 250 the level takes.
        QCOMPARE(s.levelInfo(), (Levels::Info{2, 95, 250}));
    }

    void scheduledToday()
    {
        Fixture f;
        KestStore& s = f.open();
        const Post p = s.newDraft(QStringLiteral("later"));
        s.publish(p.id, std::nullopt, at(2026, 3, 4, 18), true);
        // The day counts, not the hour: a post planned for 18:00 completes today at 09:00 and
        // earns the same 135 as a live one.
        QVERIFY(s.status().publishedToday);
        QVERIFY(s.isDone(s.today()));
        QTRY_COMPARE(f.rewards.size(), 1);
        QCOMPARE(f.rewards[0].xp, 135);
        QCOMPARE(f.rewards[0].scheduledFor, std::optional<QDateTime>(at(2026, 3, 4, 18)));
        QVERIFY(s.post(p.id)->isScheduled(f.clock));
    }

    void scheduledTomorrow()
    {
        Fixture f;
        KestStore& s = f.open(streakOf(4, f.clock.date()));
        const Post p = s.newDraft(QStringLiteral("tomorrow"));
        const QDateTime planned = at(2026, 3, 5, 9);
        s.publish(p.id, std::nullopt, planned, true);
        QTRY_COMPARE(f.rewards.size(), 1);
        // The bonus counts the day the post will add: 100 + 5 × 10 = 150. Today is not completed
        // by it, so the 25 is left out and the streak shown remains 4.
        QCOMPARE(f.rewards[0].xp, 150); // 4 + 1
        QCOMPARE(f.rewards[0].streak, 4);
        QCOMPARE(f.rewards[0].scheduledFor, std::optional<QDateTime>(planned));
        QVERIFY(!s.data().completedDays.contains(s.today()));
        QVERIFY(s.post(p.id)->isScheduled(f.clock));
        f.clock = at(2026, 3, 5, 10);
        // The clock is now past the planned 09:00 and on a new day. No second publish is needed:
        // the post's own date completes 5 March and ends its scheduled state.
        QVERIFY(s.tick());
        QVERIFY(s.isDone(s.today()));
        QVERIFY(!s.post(p.id)->isScheduled(f.clock));
    }

    void writeDailyCompletesOnce()
    {
        Fixture f;
        KestData d;
        d.dailyWords.insert(key(2026, 3, 4), 49);
        KestStore& s = f.open(d);
        const Post p = s.newDraft();
        QVERIFY(!s.isDone(s.today()));
        s.updateText(p.id, QStringLiteral("one"));
        QCOMPARE(s.words(s.today()), 50);
        // Checked without waiting: unlike a publish reward, the one for a completed day arrives
        // before updateText() returns.
        QCOMPARE(f.rewards.size(), 1);
        QCOMPARE(f.rewards[0].kind, Reward::Kind::dayComplete);
        QCOMPARE(f.rewards[0].xp, 25);
        QCOMPARE(s.data().xp, 1 + 25); // 49 -> 50 words crosses a tenth
        s.updateText(p.id, QStringLiteral("one two"));
        QCOMPARE(f.rewards.size(), 1);
        QCOMPARE(s.currentStreak(), 1);
    }

    void wordXP_data()
    {
        QTest::addColumn<qint64>("before");
        QTest::addColumn<int>("added");
        QTest::addColumn<qint64>("gain");
        // One XP for each full ten words of the day's total, so it is the crossings that count: 9
        // tens before, 10 after.
        QTest::newRow("95 to 105") << qint64(95) << 10 << qint64(1);
        QTest::newRow("0 to 600") << qint64(0) << 600 << qint64(60);
        // Words past 600 earn nothing more, so a day gives at most 60 XP for words.
        QTest::newRow("600 to 1000") << qint64(600) << 400 << qint64(0);
        // Cut at the limit: 59 tens before, 60 after, although 110 words were added.
        QTest::newRow("590 to 700") << qint64(590) << 110 << qint64(1);
    }

    void wordXP()
    {
        QFETCH(qint64, before);
        QFETCH(int, added);
        QFETCH(qint64, gain);
        Fixture f;
        // A goal out of reach keeps the day from being completed, whose 25 XP would hide the gain
        // from words.
        f.settings.setWordGoal(100000);
        KestData d;
        d.dailyWords.insert(key(2026, 3, 4), before);
        KestStore& s = f.open(d);
        const Post p = s.newDraft();
        s.updateText(p.id, QStringLiteral("w ").repeated(added));
        QCOMPARE(s.data().xp, gain);
        QCOMPARE(s.words(s.today()), before + added);
        QVERIFY(f.rewards.isEmpty());
    }

    void wordLevelIsNotAnnounced()
    {
        // 149 XP: the word XP reaches level 2, then the completion; the level before is
        // taken after the word XP, so the reward carries no new level.
        Fixture f;
        f.settings.setWordGoal(10);
        KestData d;
        d.xp = 149;
        KestStore& s = f.open(d);
        s.updateText(s.newDraft().id, QStringLiteral("w ").repeated(10));
        QCOMPARE(f.rewards.size(), 1);
        QCOMPARE(f.rewards[0].xp, 25);
        QVERIFY(!f.rewards[0].newLevel);
        // 149, then 1 for the ten words, which already reaches level 2 at 150, then 25 for the
        // day.
        QCOMPARE(s.data().xp, 175);
    }

    void zeroWordGoalCountsAsOne()
    {
        Fixture f;
        // Written straight to the ini and read by a second settings object, so the zero is taken
        // as stored, without passing through the setter.
        f.ini.setValue(QStringLiteral("wordGoal"), 0);
        AppSettings settings(&f.ini);
        QCOMPARE(settings.wordGoal(), 0);
        QCOMPARE(settings.effectiveWordGoal(), 1);
        f.settings.setWordGoal(0);
        KestStore& s = f.open();
        // Compared with a goal of zero, a day with no words would count as done, and the streak
        // would run back over empty days.
        QVERIFY(!s.isDone(key(2026, 3, 1))); // an empty day is not done
        QCOMPARE(s.currentStreak(), 0);
    }

    void ideasEarnForTheFirstFive()
    {
        Fixture f;
        KestStore& s = f.open();
        for (int i = 0; i < 6; ++i)
            s.addIdea(QStringLiteral("  idea %1\n").arg(i));
        // Five XP for each of the first five ideas. The sixth is still counted in the day's ideas
        // but earns nothing.
        QCOMPARE(s.data().xp, 25);
        QCOMPARE(s.data().dailyIdeas.value(s.today()), 6);
        QCOMPARE(s.data().posts.first().text, QStringLiteral("idea 0"));
        s.promote(s.data().posts.first().id);
        // Promoting an idea to a draft adds 10.
        QCOMPARE(s.data().xp, 35);
        QVERIFY(f.rewards.isEmpty());
    }

    void rollover_data()
    {
        QTest::addColumn<int>("doneDays");    // done days ending `gapStart` - 1
        QTest::addColumn<int>("missed");      // missed days ending yesterday
        QTest::addColumn<qint64>("freezes");
        QTest::addColumn<bool>("firstStart"); // no lastProcessedDay
        QTest::addColumn<QStringList>("frozen");
        QTest::addColumn<qint64>("freezesAfter");
        QTest::addColumn<qint64>("streakAfter");
        // The missed days are 1 to 3 March. Freezes go to the oldest first, so 3 March remains
        // open and the streak is lost, though both freezes are spent.
        QTest::newRow("three missed, two freezes")
            << 5 << 3 << qint64(2) << false << QStringList{key(2026, 3, 1), key(2026, 3, 2)} << qint64(0) << qint64(0);
        // Both gaps are bridged. Frozen days keep the streak alive but do not lengthen it: still
        // 5.
        QTest::newRow("two missed, two freezes")
            << 5 << 2 << qint64(2) << false << QStringList{key(2026, 3, 2), key(2026, 3, 3)} << qint64(0) << qint64(5);
        // With no streak to save, the freezes are kept.
        QTest::newRow("no live streak") << 0 << 3 << qint64(2) << false << QStringList{} << qint64(2) << qint64(0);
        // Without a last processed day, the gap is not charged for; processing simply starts from
        // yesterday.
        QTest::newRow("first start") << 5 << 3 << qint64(2) << true << QStringList{} << qint64(2) << qint64(0);
    }

    void rollover()
    {
        QFETCH(int, doneDays);
        QFETCH(int, missed);
        QFETCH(qint64, freezes);
        QFETCH(bool, firstStart);
        QFETCH(QStringList, frozen);
        QFETCH(qint64, freezesAfter);
        QFETCH(qint64, streakAfter);
        Fixture f; // today is 4 March
        const QDate today = f.clock.date();
        KestData d;
        // With three missed days this is 28 February: four days before 4 March.
        const QDate lastDone = today.addDays(-missed - 1);
        for (int i = 0; i < doneDays; ++i)
            d.dailyWords.insert(Day::key(lastDone.addDays(-i)), 60);
        d.freezes = freezes;
        if (!firstStart)
            d.lastProcessedDay = Day::key(lastDone);
        KestStore& s = f.open(d);
        // The set has no fixed order; sorted as text, the day keys come out in date order.
        QStringList got(s.data().frozenDays.begin(), s.data().frozenDays.end());
        got.sort();
        QCOMPARE(got, frozen);
        QCOMPARE(s.data().freezes, freezesAfter);
        QCOMPARE(s.data().lastProcessedDay, std::optional<QString>(key(2026, 3, 3)));
        QCOMPARE(s.currentStreak(), streakAfter);
    }

    void startWritesOnlyWhatTheRolloverChanged_data()
    {
        QTest::addColumn<int>("processedDaysAgo");
        QTest::addColumn<bool>("written");
        QTest::newRow("yesterday already processed") << 1 << false;
        // A processed day later than yesterday is left as it is. Moving it back would change the
        // file and open the day to a second charge.
        QTest::newRow("today processed, as after a move west") << 0 << false;
        QTest::newRow("two days behind") << 2 << true;
    }
    void startWritesOnlyWhatTheRolloverChanged()
    {
        QFETCH(int, processedDaysAgo);
        QFETCH(bool, written);
        Fixture f;
        KestData d;
        d.lastProcessedDay = Day::key(f.clock.date().addDays(-processedDaysAgo));
        // There is no streak here, so the freezes are not spent and only the processed day can
        // change.
        d.freezes = 2;
        // Laid out unlike the store's own writing, so any write shows.
        const QByteArray original = QJsonDocument(d.toJson()).toJson(QJsonDocument::Indented);
        KestStore& s = f.open(d, original);
        // Completes any pending save now, so an unchanged file means there was nothing to write,
        // not that the debounce was still running.
        QVERIFY(s.saveAndWait());
        QFile file(f.path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll() != original, written);
    }

    void rolloverAcrossAMoveWest()
    {
        // In Tokyo it is already 4 March; the rollover bridges 3 March with a freeze. The
        // computer then moves to Los Angeles, where it is still 3 March, and a day later
        // 3 March is past again: it must not cost a second freeze.
        setZone("Asia/Tokyo");
        Fixture f;
        // Given in UTC so that the moment holds when the zone changes: the same instant is 08:00
        // on 3 March in Los Angeles.
        f.clock = QDateTime(QDate(2026, 3, 3), QTime(16, 0), Qt::UTC); // 01:00 on 4 March in Tokyo
        KestData d;
        for (int i = 0; i < 5; ++i)
            d.dailyWords.insert(Day::key(QDate(2026, 2, 26).addDays(i)), 60); // 26 Feb .. 2 March
        d.lastProcessedDay = key(2026, 3, 2);
        d.freezes = 2;
        KestStore& s = f.open(d);
        QCOMPARE(s.today(), key(2026, 3, 4));
        QCOMPARE(s.data().freezes, 1);
        QVERIFY(s.data().frozenDays.contains(key(2026, 3, 3)));

        setZone("America/Los_Angeles");
        // A day that goes backwards is a change of day too, and is reported as one.
        QVERIFY(s.tick()); // back to 3 March
        QCOMPARE(s.today(), key(2026, 3, 3));
        // Still 3 March, although yesterday is now the 2nd: the mark does not go back, and this is
        // what prevents the second charge.
        QCOMPARE(s.data().lastProcessedDay, std::optional<QString>(key(2026, 3, 3)));
        f.clock = f.clock.addDays(1);
        QVERIFY(s.tick()); // 4 March in Los Angeles
        QCOMPARE(s.data().freezes, 1);
        QCOMPARE(s.data().frozenDays.size(), 1);
        QCOMPARE(s.currentStreak(), 5);
    }

    void typingDoesNotWalkTheStreak_data()
    {
        QTest::addColumn<int>("days"); // done days ending yesterday
        QTest::addColumn<qint64>("before"); // the streak before today is done
        QTest::addColumn<qint64>("after");  // once today is done
        QTest::newRow("a week") << 7 << qint64(7) << qint64(8);
        // Past the longest span a streak is counted over: today takes one of its days.
        QTest::newRow("ten years and more") << 3700 << qint64(3650) << qint64(3650);
    }

    // The sidebar shows the streak after every keystroke: typing walks no days, however long
    // the history, and the streak still follows today's words, the goal and new publish dates.
    void typingDoesNotWalkTheStreak()
    {
        QFETCH(int, days);
        QFETCH(qint64, before);
        QFETCH(qint64, after);
        Fixture f;
        KestData d = streakOf(days, QDate(2026, 3, 4));
        Post draft;
        draft.id = QUuid::createUuid();
        draft.status = PostStatus::draft;
        draft.created = draft.updated = at(2026, 3, 4, 8);
        d.posts.append(draft);
        KestStore& s = f.open(d);
        // This first call does the counting, so the walks noted next already include it.
        QCOMPARE(s.currentStreak(), before);
        const quint64 walks = s.streakWalks();
        QString text;
        for (int i = 1; i <= 60; ++i) {
            text += QStringLiteral("word ");
            s.updateText(draft.id, text);
            // Each round adds one word, so the fiftieth meets the goal and today joins the streak
            // from there on.
            QCOMPARE(s.currentStreak(), i < 50 ? before : after);
        }
        QCOMPARE(s.streakWalks(), walks);

        // A goal the past days miss: counted again.
        f.settings.setWordGoal(100);
        // Today has 60 words and the past days 50 each, all short of 100.
        QCOMPARE(s.currentStreak(), 0);
        f.settings.setWordGoal(50);
        QCOMPARE(s.currentStreak(), after);
        // A post published on a day that had none: counted again, and the same.
        const quint64 beforePublish = s.streakWalks();
        const Post other = s.newDraft(QStringLiteral("other"));
        // 3 March was already done by its words, so the new post leaves the streak alone; only the
        // number of walks shows that it was counted again.
        s.publish(other.id, std::nullopt, at(2026, 3, 3, 10), false);
        QCOMPARE(s.currentStreak(), after);
        QVERIFY(s.streakWalks() > beforePublish);
    }

    // The day answers are kept between calls: they must follow a change of the posts and a
    // change of zone at once, as if computed anew.
    void dayAnswersFollowChangesAndZone()
    {
        Fixture f;
        f.clock = QDateTime(QDate(2026, 3, 4), QTime(23, 30), Qt::UTC);
        KestData d;
        d.posts.append(publishedAt(QDateTime(QDate(2026, 3, 4), QTime(23, 0), Qt::UTC)));
        d.lastProcessedDay = key(2026, 3, 3);
        KestStore& s = f.open(d);
        QCOMPARE(s.publishedCount(QStringLiteral("2026-03-04")), 1);
        QVERIFY(s.status().publishedToday);
        QCOMPARE(s.currentStreak(), 1);
        QCOMPARE(s.posts(PostStatus::published).size(), 1);

        setZone("Asia/Tokyo"); // 08:30 on 5 March there; the post was at 08:00
        // Asked before tick(): the count by day must follow the new zone by itself, not wait for
        // the store to notice the new day.
        QCOMPARE(s.publishedCount(QStringLiteral("2026-03-05")), 1);
        QVERIFY(s.tick());
        QCOMPARE(s.publishedCount(QStringLiteral("2026-03-04")), 0);
        QCOMPARE(s.publishedCount(QStringLiteral("2026-03-05")), 1);
        QVERIFY(s.status().publishedToday);

        const QUuid id = d.posts.first().id;
        // The post was the only thing that made its day done, so the day's count, the week's count
        // and the streak all fall to zero with it.
        s.moveBackToDraft(id);
        QCOMPARE(s.publishedCount(QStringLiteral("2026-03-05")), 0);
        QVERIFY(!s.status().publishedToday);
        QCOMPARE(s.status().publishesThisWeek, 0);
        QCOMPARE(s.currentStreak(), 0);
        QVERIFY(s.posts(PostStatus::published).isEmpty());
        QCOMPARE(s.posts(PostStatus::draft).size(), 1);
        // A limit above the number of drafts returns them all, in the same order.
        QCOMPARE(s.firstPosts(PostStatus::draft, 4), s.posts(PostStatus::draft));
        s.setReady(id, true);
        QCOMPARE(s.readyDrafts().size(), 1);
        s.deletePost(id);
        QVERIFY(s.posts(PostStatus::draft).isEmpty());
        QVERIFY(s.readyDrafts().isEmpty());
    }

    void goalModeSwitchRecounts()
    {
        Fixture f;
        KestStore& s = f.open(streakOf(3, f.clock.date()));
        QCOMPARE(s.currentStreak(), 3);
        f.settings.setGoalMode(GoalMode::publishDaily);
        // The three days were done by words alone, with no post, so none counts in this mode.
        // Switching back restores them, as the words themselves are untouched.
        QCOMPARE(s.currentStreak(), 0);
        f.settings.setGoalMode(GoalMode::writeDaily);
        QCOMPARE(s.currentStreak(), 3);
    }

    void weekStreak()
    {
        Fixture f; // Wednesday 4 March 2026, weeks from Monday
        KestData d;
        d.posts = {publishedAt(at(2026, 3, 2, 10)),                                   // this week: 1
                   publishedAt(at(2026, 2, 23, 0, 0)), publishedAt(at(2026, 2, 25)),  // last week: 3
                   publishedAt(at(2026, 3, 1, 23, 59)),
                   publishedAt(at(2026, 2, 16)), publishedAt(at(2026, 2, 20))};       // before: 2
        KestStore& s = f.open(d);
        QCOMPARE(s.publishesThisWeek(), 1);
        // At the starting goal only last week, with three posts, is enough. This week's single
        // post does not break the streak, since the week is still running.
        QCOMPARE(s.weekStreak(), 1);
        f.settings.setPublishPerWeek(2);
        // Last week and the one before have 3 and 2 posts; this week is still short and is passed
        // over.
        QCOMPARE(s.weekStreak(), 2);
        f.settings.setPublishPerWeek(1);
        // Now this week has reached the goal as well and counts at once.
        QCOMPARE(s.weekStreak(), 3);
        f.weekStart = Qt::Sunday; // 1 March starts the week: 2 posts this week
        // The post of 1 March at 23:59 moves from last week into this one, beside that of 2 March.
        QCOMPARE(s.publishesThisWeek(), 2);
    }

    void daysLeftAndMustPublish_data()
    {
        QTest::addColumn<int>("weekStart");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<qint64>("daysLeft");
        QTest::addColumn<bool>("mustPublish"); // goal 3, one post earlier this week
        QTest::newRow("Monday start, Monday") << int(Qt::Monday) << QDate(2026, 3, 2) << qint64(7) << false;
        // Today is counted among the days left. Two posts are missing and two days remain, so none
        // can be skipped; on Friday, with three days left, one still can.
        QTest::newRow("Monday start, Saturday") << int(Qt::Monday) << QDate(2026, 3, 7) << qint64(2) << true;
        QTest::newRow("Monday start, Friday") << int(Qt::Monday) << QDate(2026, 3, 6) << qint64(3) << false;
        QTest::newRow("Monday start, Sunday") << int(Qt::Monday) << QDate(2026, 3, 8) << qint64(1) << true;
        QTest::newRow("Sunday start, Sunday") << int(Qt::Sunday) << QDate(2026, 3, 8) << qint64(7) << false;
        QTest::newRow("Sunday start, Saturday") << int(Qt::Sunday) << QDate(2026, 3, 14) << qint64(1) << true;
    }

    void daysLeftAndMustPublish()
    {
        QFETCH(int, weekStart);
        QFETCH(QDate, today);
        QFETCH(qint64, daysLeft);
        QFETCH(bool, mustPublish);
        Fixture f;
        f.weekStart = Qt::DayOfWeek(weekStart);
        f.clock = QDateTime(today, QTime(8, 0));
        KestData d;
        // On the first day of a week, yesterday belongs to the week before, so no post is added
        // and all three are missing.
        if (today.dayOfWeek() != weekStart)
            d.posts = {publishedAt(QDateTime(today.addDays(-1), QTime(9, 0)))};
        KestStore& s = f.open(d);
        TodayStatus st = s.status();
        QCOMPARE(st.daysLeftInWeek, daysLeft);
        QCOMPARE(st.mustPublishToday, mustPublish);
        QCOMPARE(st.goalMet(), false);
        if (mustPublish) {
            s.publish(s.newDraft(QStringLiteral("x")).id, std::nullopt, f.clock, false);
            st = s.status();
            // Saturday and both last days now have two posts of three, yet today asks for no more:
            // its part is done, even where the week can no longer reach its goal.
            QVERIFY(!st.mustPublishToday);
            QVERIFY(st.goalMet());
        }
    }

    void weekAcrossDaylightSaving()
    {
        // The week of 23 March 2026 in Berlin has 167 hours; its last minute and the next
        // week's first one land on either side.
        setZone("Europe/Berlin");
        Fixture f;
        f.clock = at(2026, 3, 29, 12);
        KestData d;
        d.posts = {publishedAt(at(2026, 3, 23, 0, 0)), publishedAt(at(2026, 3, 29, 23, 59)),
                   publishedAt(at(2026, 3, 30, 0, 0))};
        KestStore& s = f.open(d);
        const DateInterval w = s.weekInterval();
        QCOMPARE(w.start, at(2026, 3, 23, 0, 0));
        // The end is the next week's first midnight and lies outside the interval. Adding 168
        // hours to the start would give 01:00 on 30 March and take in the third post.
        QCOMPARE(w.end, at(2026, 3, 30, 0, 0));
        QCOMPARE(w.start.secsTo(w.end), 167 * 3600);
        // The post at 23:59 counts although the clock is only at noon: the week is matched by
        // date, not by what has already gone out.
        QCOMPARE(s.publishesThisWeek(), 2); // next week's midnight is not this week
        QCOMPARE(s.status().daysLeftInWeek, 1);
        f.settings.setPublishPerWeek(2);
        QCOMPARE(s.weekStreak(), 1);
        f.clock = at(2026, 3, 30, 12);
        // Follows the clock without a tick(): the midnight post is now the only one in the current
        // week.
        QCOMPARE(s.publishesThisWeek(), 1);
    }
};

// Runs the tests under an application object without a display; its event loop lets the QTRY
// checks receive rewards that come after a save.
QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"
