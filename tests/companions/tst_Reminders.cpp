// The reminder schedule from a real store on a temporary folder with a clock the test sets,
// and the scheduler behind it delivering to a recording notifier.
#include "companions/Reminders.h"
#include "store/AppSettings.h"
#include "store/DataCodec.h"
#include "store/Day.h"
#include "store/Format.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "store/Prompts.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>
#include <memory>

using namespace kest;

namespace {

// Checks which reminders are planned, when they fall due and what they say. Fixture::open() writes
// a data file that suits the case and builds a KestStore on it, and Fixture::schedule() then asks
// Reminders for the list. The clock has to be set before open(), which counts its days from it;
// settings and clock can change afterwards, and the next schedule() works with the new values. The
// rescheduling test goes through the shared scheduler instead, with a callback that records what
// is delivered.
void setZone(const char* tz)
{
    qputenv("TZ", tz);
    // Makes the C library take up the new TZ value, so that local times in the tests mean Berlin
    // time whatever the machine's zone is.
    tzset();
}

// A local time in March 2026, the month all these tests play in: at(12, 20, 30) is 12 March,
// 20:30.
QDateTime at(int d, int h, int m = 0) { return QDateTime(QDate(2026, 3, d), QTime(h, m)); }

// The order of the members matters: ini needs the folder, settings needs ini, and the store, which
// uses settings, is declared last and so destroyed first.
struct Fixture {
    QTemporaryDir dir;
    QSettings ini{dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    AppSettings settings{&ini};
    QDateTime clock = at(10, 8); // a Tuesday
    std::unique_ptr<KestStore> store;

    // Words written on the days before today (a streak of `streak` days) and today.
    KestStore& open(int streak = 0, qint64 wordsToday = 0, bool publishedToday = false)
    {
        KestData d;
        const QDate today = clock.date();
        // A streak of 2 on 10 March writes 500 words each for 9 and 8 March; today is left out and
        // gets only wordsToday.
        for (int i = 1; i <= streak; ++i)
            d.dailyWords.insert(Day::key(today.addDays(-i)), 500);
        if (wordsToday > 0)
            d.dailyWords.insert(Day::key(today), wordsToday);
        d.lastProcessedDay = Day::key(today.addDays(-1));
        if (publishedToday) {
            Post p;
            p.id = QUuid::createUuid();
            p.text = QStringLiteral("Live");
            p.status = PostStatus::published;
            // Ten minutes before the clock, so 07:50 for a clock at 08:00. The post counts for
            // today only while the clock is past 00:10.
            p.created = p.updated = clock.addSecs(-600);
            p.published = p.created;
            d.posts.append(p);
        }
        const QString folder = dir.filePath(QStringLiteral("Kestrin"));
        QDir().mkpath(folder);
        QFile f(folder + QStringLiteral("/data.json"));
        f.open(QIODevice::WriteOnly);
        f.write(encodeData(d));
        // Closing flushes the buffered bytes, so the file is complete before the store is built on
        // it.
        f.close();
        KestStore::Options o;
        o.dataDir = folder;
        // Reads the member on each call, so assigning to clock moves the store's time too. The
        // fixture must therefore stay where it is while the store lives.
        o.clock = [this] { return clock; };
        // Fixed so that Sunday 15 March ends the week under any locale; the "must publish" row
        // depends on it.
        o.weekStart = [] { return Qt::Monday; };
        o.debounceMs = 60'000;
        // Calling open() again destroys the previous store, and with it any reference returned
        // earlier.
        store = std::make_unique<KestStore>(settings, o);
        return *store;
    }
    QList<ScheduledNotification> schedule() const { return Reminders::schedule(*store, settings); }
};

QStringList ids(const QList<ScheduledNotification>& list)
{
    QStringList out;
    for (const auto& r : list)
        out << r.identifier;
    return out;
}

// Points into the given list, which must outlive the result, and is null when no identifier
// matches.
const ScheduledNotification* find(const QList<ScheduledNotification>& list, const QString& id)
{
    for (const auto& r : list)
        if (r.identifier == id)
            return &r;
    return nullptr;
}

} // namespace

class TestReminders : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { setZone("Europe/Berlin"); }
    // The language is global, so a test that switches to German would otherwise pass it on to the
    // next one.
    void cleanup() { Loc::setLang(Lang::en); }

    // Times are minutes after midnight: 540 is 09:00 and 1230 is 20:30. A full plan covers today
    // and the six days after it with two reminders each, 7 × 2 = 14. Each of today's times that
    // has passed takes one away, and a goal already met takes both.
    void window_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("goalMode");
        QTest::addColumn<qint64>("wordsToday");
        QTest::addColumn<bool>("publishedToday");
        QTest::addColumn<int>("morning");
        QTest::addColumn<int>("evening");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("today"); // today's requests
        const int write = int(GoalMode::writeDaily), publish = int(GoalMode::publishDaily);
        const QStringList both{QStringLiteral("morning-2026-03-10"), QStringLiteral("evening-2026-03-10")};
        QTest::newRow("08:00, goal open") << at(10, 8) << write << qint64(0) << false << 540 << 1230 << 14 << both;
        QTest::newRow("10:00") << at(10, 10) << write << qint64(0) << false << 540 << 1230 << 13
                               << QStringList{QStringLiteral("evening-2026-03-10")};
        QTest::newRow("21:00") << at(10, 21) << write << qint64(0) << false << 540 << 1230 << 12 << QStringList{};
        // A reminder due at this very minute counts as passed, so only 13 are left.
        QTest::newRow("exactly at the morning time") << at(10, 9) << write << qint64(0) << false << 540 << 1230 << 13
                                                     << QStringList{QStringLiteral("evening-2026-03-10")};
        QTest::newRow("words met") << at(10, 8) << write << qint64(60) << false << 540 << 1230 << 12 << QStringList{};
        // A published post meets the day's goal in write mode as well, without a single word.
        QTest::newRow("published, write mode") << at(10, 8) << write << qint64(0) << true << 540 << 1230 << 12 << QStringList{};
        QTest::newRow("published, publish mode") << at(10, 8) << publish << qint64(0) << true << 540 << 1230 << 12 << QStringList{};
        QTest::newRow("words do not count when publishing") << at(10, 8) << publish << qint64(900) << false << 540 << 1230 << 14 << both;
        // Sunday, the last day of the week, with three posts still missing: the words are not enough.
        QTest::newRow("must publish keeps today") << at(15, 8) << write << qint64(60) << false << 540 << 1230 << 14
                                                  << QStringList{QStringLiteral("morning-2026-03-15"), QStringLiteral("evening-2026-03-15")};
        // Minutes run from 0 to 1439. A time outside that range drops its reminder on all seven
        // days, not just today, which leaves the 7 evenings.
        QTest::newRow("morning out of the day") << at(10, 8) << write << qint64(0) << false << 2000 << 1230 << 7
                                                << QStringList{QStringLiteral("evening-2026-03-10")};
        QTest::newRow("evening negative") << at(10, 8) << write << qint64(0) << false << 540 << -5 << 7
                                          << QStringList{QStringLiteral("morning-2026-03-10")};
        QTest::newRow("both out of the day") << at(10, 8) << write << qint64(0) << false << 1440 << 99999 << 0 << QStringList{};
    }
    void window()
    {
        QFETCH(QDateTime, now);
        QFETCH(int, goalMode);
        QFETCH(qint64, wordsToday);
        QFETCH(bool, publishedToday);
        QFETCH(int, morning);
        QFETCH(int, evening);
        QFETCH(int, count);
        QFETCH(QStringList, today);
        Fixture f;
        f.clock = now;
        f.settings.setGoalMode(GoalMode(goalMode));
        f.settings.setMorningMinutes(morning);
        f.settings.setEveningMinutes(evening);
        f.open(0, wordsToday, publishedToday);
        const auto list = f.schedule();
        QCOMPARE(list.size(), count);
        const QString todayKey = Day::key(now);
        QStringList todays;
        // Identifiers end in the day's key, so the suffix picks out today's reminders, and the
        // comparison below also fixes their order, morning first.
        for (const QString& id : ids(list))
            if (id.endsWith(todayKey))
                todays << id;
        QCOMPARE(todays, today);
        // Never past the sixth day after today.
        const QString last = Day::key(now.date().addDays(6));
        // For 10 March this is 17 March; the last planned day is the 16th.
        const QString beyond = Day::key(now.date().addDays(7));
        for (const QString& id : ids(list))
            QVERIFY2(!id.endsWith(beyond), qPrintable(id));
        // Only a full plan is sure to end with an evening; this also shows that the list runs by
        // day.
        if (count == 14)
            QCOMPARE(ids(list).last(), QStringLiteral("evening-") + last);
    }

    void triggersAndTitles()
    {
        Fixture f;
        f.open();
        const auto list = f.schedule();
        const auto* m = find(list, QStringLiteral("morning-2026-03-12"));
        const auto* e = find(list, QStringLiteral("evening-2026-03-12"));
        QVERIFY(m && e);
        // No times are set here, so this also pins the defaults of 09:00 and 20:30.
        QCOMPARE(m->due, at(12, 9, 0));
        QCOMPARE(e->due, at(12, 20, 30));
        QCOMPARE(m->title, QStringLiteral("☀️ Today's post idea"));
        QCOMPARE(m->body, Prompts::forDay(QStringLiteral("2026-03-12")));
        QCOMPARE(e->title, QStringLiteral("✈️ Still time to ship today"));
    }

    void eveningTitles_data()
    {
        QTest::addColumn<int>("streak");
        QTest::addColumn<QString>("title");
        QTest::newRow("none") << 0 << QStringLiteral("✈️ Still time to ship today");
        QTest::newRow("one day") << 1 << QStringLiteral("✈️ Still time to ship today");
        // The streak title starts at two days; a single day still gets the plain one.
        QTest::newRow("two days") << 2 << QStringLiteral("🔥 Your 2-day streak is at risk");
        QTest::newRow("five days") << 5 << QStringLiteral("🔥 Your 5-day streak is at risk");
    }
    void eveningTitles()
    {
        QFETCH(int, streak);
        QFETCH(QString, title);
        Fixture f;
        KestStore& s = f.open(streak);
        // Today has no words yet, and that does not break the streak: the days up to yesterday
        // still count.
        QCOMPARE(s.currentStreak(), qint64(streak));
        const auto list = f.schedule();
        QCOMPARE(find(list, QStringLiteral("evening-2026-03-10"))->title, title);
        // Later evenings cannot know tomorrow's streak.
        for (int d = 11; d <= 16; ++d)
            QCOMPARE(find(list, Day::key(QDate(2026, 3, d)).prepend(QStringLiteral("evening-")))->title,
                     QStringLiteral("✈️ Still time to ship today"));
    }

    void bodiesFollowTheGoalAndLanguage()
    {
        Fixture f;
        f.settings.setGoalMode(GoalMode::publishDaily);
        f.open();
        for (const auto& r : f.schedule())
            if (r.identifier.startsWith(u"evening"))
                QCOMPARE(r.body, QStringLiteral("One post keeps it alive. Even three honest lines count."));
        // The same store is kept; the next schedule() has to pick up the changed goal by itself.
        f.settings.setGoalMode(GoalMode::writeDaily);
        f.settings.setWordGoal(50);
        for (const auto& r : f.schedule())
            if (r.identifier.startsWith(u"evening"))
                QCOMPARE(r.body, QStringLiteral("Write 50 words to keep your streak going."));

        f.settings.setLanguage(Lang::de);
        const auto german = f.schedule();
        const auto* e = find(german, QStringLiteral("evening-2026-03-11"));
        // Looked up with German already active, so the expected text is the translation. If that
        // were missing, both sides could be the same English text, which the next check rules out.
        QCOMPARE(e->body, format(L(QStringLiteral("Write %d words to keep your streak going.")), 50));
        QVERIFY(e->body != QStringLiteral("Write 50 words to keep your streak going."));
        QVERIFY(e->title.startsWith(QStringLiteral("✈️ ")));
        QCOMPARE(find(german, QStringLiteral("morning-2026-03-11"))->body, Prompts::forDay(QStringLiteral("2026-03-11")));
    }

    void sevenDifferentPrompts()
    {
        Fixture f;
        f.open();
        QSet<QString> prompts;
        for (const auto& r : f.schedule())
            if (r.identifier.startsWith(u"morning")) {
                // "morning-" has 8 characters, so mid(8) leaves the day's key.
                QCOMPARE(r.body, Prompts::forDay(r.identifier.mid(8)));
                prompts.insert(r.body);
            }
        // The set drops repeated texts, so seven entries mean that no two days share a prompt.
        QCOMPARE(prompts.size(), 7);
    }

    void daylightSavingGap()
    {
        // 29 March 2026: Berlin's clocks jump from 02:00 to 03:00; 02:30 does not exist that day.
        Fixture f;
        // 150 minutes after midnight is 02:30.
        f.settings.setMorningMinutes(150);
        f.open();
        const auto list = f.schedule();
        QCOMPARE(find(list, QStringLiteral("morning-2026-03-15"))->due, at(15, 2, 30));
        // 23 March plus six days is the 29th, so the day of the jump is the last one planned.
        f.clock = at(23, 8);
        // The clock was moved by hand, so the store is told to look at it again before the next
        // plan.
        f.store->tick();
        const auto later = f.schedule();
        // The reminder moves to the first minute after the gap, 03:00, and not to 03:30.
        QCOMPARE(find(later, QStringLiteral("morning-2026-03-29"))->due, at(29, 3, 0));
    }

    // A reminder that waits for a notification server asks again before each try: once the
    // day's goal is met, that day's reminders no longer apply; other days' still do.
    void stillDueUntilTheGoalIsMet_data()
    {
        QTest::addColumn<qint64>("wordsToday");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<bool>("due");
        QTest::newRow("today, goal open") << qint64(10) << "evening-2026-03-10" << true;
        QTest::newRow("today, goal met") << qint64(80) << "evening-2026-03-10" << false;
        QTest::newRow("today's morning, goal met") << qint64(80) << "morning-2026-03-10" << false;
        QTest::newRow("tomorrow, goal met today") << qint64(80) << "evening-2026-03-11" << true;
    }
    void stillDueUntilTheGoalIsMet()
    {
        QFETCH(qint64, wordsToday);
        QFETCH(QString, identifier);
        QFETCH(bool, due);
        Fixture f;
        // With a goal of 50, the 10 words in the rows fall short and the 80 meet it.
        f.settings.setWordGoal(50);
        KestStore& s = f.open(0, wordsToday);
        // Due time and texts are the same in each row, so the answer can depend only on the
        // identifier and the words written.
        QCOMPARE(Reminders::stillDue(s, {identifier, f.clock, QString(), QString()}), due);
    }

    void rescheduleReplacesTheSet()
    {
        Fixture f;
        KestStore& s = f.open();
        QStringList delivered;
        // Shared by the whole process, so its callback and pending reminders would outlast this
        // test; the last two lines clear both.
        NotificationScheduler& sched = Reminders::scheduler();
        sched.setDeliver([&](const ScheduledNotification& r) { delivered << r.identifier; });
        Reminders::reschedule(s, f.settings);
        const auto first = sched.pending();
        Reminders::reschedule(s, f.settings);
        // Planning twice with nothing changed gives an equal set, with no duplicates.
        QCOMPARE(sched.pending(), first);
        QCOMPARE(first.size(), 14);
        QVERIFY(delivered.isEmpty());

        // The morning time moves behind the clock: today's morning reminder goes.
        f.settings.setMorningMinutes(7 * 60);
        Reminders::reschedule(s, f.settings);
        QCOMPARE(sched.pending().size(), 13);
        QVERIFY(!find(sched.pending(), QStringLiteral("morning-2026-03-10")));

        // The scheduler reads the store's clock: the evening is due once the store says so.
        f.clock = at(10, 20, 30);
        Reminders::recheck();
        QCOMPARE(delivered, QStringList{QStringLiteral("evening-2026-03-10")});
        // The callback refers to the local list, so it must be gone before the function returns.
        sched.setDeliver({});
        sched.removeAll();
    }
};

// Runs on a QCoreApplication, since no test here opens a window.
QTEST_GUILESS_MAIN(TestReminders)
#include "tst_Reminders.moc"
