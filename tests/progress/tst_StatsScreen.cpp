// The progress screen over a real data file: the heatmap's rules, its grid of weeks, the
// tiles per goal mode, the level card's ladder, and renders to look at.
#include "IsolatedSettings.h"
#include "ProgressFixture.h"
#include "progress/Heatmap.h"
#include "progress/StatsScreen.h"
#include "store/AppSettings.h"
#include "store/Day.h"
#include "store/KestData.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "ui/Fonts.h"
#include "ui/Navigator.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

using namespace kest;

namespace {

using namespace kest::test;

// Counts backwards: key(1) is yesterday, and a negative number would be a day ahead.
QString key(int daysBack) { return Day::key(kNow.date().addDays(-daysBack)); }

QString outputDir()
{
    QString d = qEnvironmentVariable("KESTRIN_TEST_OUTPUT");
    if (d.isEmpty())
        d = QDir::temp().filePath(QStringLiteral("kestrin-test-output"));
    // Needed before any render is saved, since saving does not create the folder.
    QDir().mkpath(d);
    return d;
}

// Each tile names its number label "value", so the label is searched for inside the tile and not
// on the whole screen. "(none)" keeps a missing tile apart from one that shows 0 and makes a
// failed comparison readable.
QString tileValue(QWidget* screen, const char* tile)
{
    QWidget* t = screen->findChild<QWidget*>(QLatin1String(tile));
    if (!t)
        return QStringLiteral("(none)");
    return t->findChild<QLabel*>(QStringLiteral("value"))->text();
}

} // namespace

// The heatmap's rules are tested directly on a store, its grid through a Heatmap without a screen,
// and the tiles and the level card through a full StatsScreen. Widgets are found by object name,
// so renaming one in the screen breaks these tests.
class TestStatsScreen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::isolateSettings();
        qputenv("TZ", "Europe/Berlin");
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        Fonts::install();
    }
    // fillAndLabel() leaves the process in German, and its next data row expects English labels
    // again.
    void cleanup() { Loc::setLang(Lang::en); }

    // Each day of the fixture against the first rule that holds.
    void fillAndLabel_data()
    {
        QTest::addColumn<int>("daysBack");
        QTest::addColumn<int>("fill");
        QTest::addColumn<QString>("label");
        using F = HeatmapRules::Fill;
        // This day also has 500 words, but posts come first: the label gives the number of posts
        // and not the words.
        QTest::newRow("published and words") << 1 << int(F::published) << "published 2";
        // 140 words are above the fixture's goal of 100.
        QTest::newRow("goal met by words") << 2 << int(F::wroteGoal) << "140 words";
        // 30 words miss the goal, yet they win over the freeze of the same day. The calendar card
        // decides this case the other way and shows the freeze.
        QTest::newRow("a few words on a freeze day") << 3 << int(F::wroteSome) << "30 words";
        QTest::newRow("freeze only") << 4 << int(F::freeze) << "freeze used";
        QTest::newRow("nothing") << 5 << int(F::nothing) << "nothing";
    }
    void fillAndLabel()
    {
        QFETCH(int, daysBack);
        QFETCH(int, fill);
        QFETCH(QString, label);
        KestData d;
        // Two posts on the same day, so that the label has something to count.
        d.posts = {published(kNow.date().addDays(-1), 1), published(kNow.date().addDays(-1), 2)};
        d.dailyWords = {{key(1), 500}, {key(2), 140}, {key(3), 30}};
        // Day 3 has words as well and day 4 has nothing else, which separates "words before
        // freeze" from the freeze alone.
        d.frozenDays = {key(3), key(4)};
        Fixture f(d);
        QCOMPARE(int(HeatmapRules::fill(*f.store, key(daysBack))), fill);
        QCOMPARE(HeatmapRules::label(*f.store, key(daysBack)), label);
        // The labels of a freeze and of an empty day stay English in every language.
        Loc::setLang(Lang::de);
        if (fill == int(HeatmapRules::Fill::freeze) || fill == int(HeatmapRules::Fill::nothing))
            QCOMPARE(HeatmapRules::label(*f.store, key(daysBack)), label);
    }

    // The leftmost column starts 105 days before the first day of the current week.
    void gridStartsFifteenWeeksBeforeThisWeek_data()
    {
        QTest::addColumn<int>("weekStart");
        QTest::addColumn<QDate>("first");
        // 105 days are 15 weeks, so the first column begins on 24 November 2025, a Monday like 9
        // March.
        QTest::newRow("Monday first") << int(Qt::Monday) << QDate(2026, 3, 9).addDays(-105);
        // The current week now begins a day earlier, and the whole grid moves with it to 23
        // November 2025.
        QTest::newRow("Sunday first") << int(Qt::Sunday) << QDate(2026, 3, 8).addDays(-105);
    }
    void gridStartsFifteenWeeksBeforeThisWeek()
    {
        QFETCH(int, weekStart);
        QFETCH(QDate, first);
        Fixture f({}, Qt::DayOfWeek(weekStart));
        Heatmap map(*f.store);
        // dateAt() takes the column first and then the row: columns are weeks, rows are days of
        // the week.
        QCOMPARE(map.dateAt(0, 0), first);
        QCOMPARE(map.dateAt(15, 0).dayOfWeek(), weekStart);
        // The last cell lies 7 * 15 + 6 = 111 days after the first. With Monday first that is 15
        // March 2026.
        QCOMPARE(map.dateAt(15, 6), first.addDays(7 * 15 + 6));
        QVERIFY(map.dateAt(15, 6) > kNow.date()); // the rest of this week lies ahead
        // The fixture has no data, so the hover text must end with the label of an empty day.
        QVERIFY(map.toolTipAt(15, 0).endsWith(QStringLiteral(": nothing")));
    }

    // The hover text's date: the month's short name, no weekday, the locale's order.
    void abbreviatedDates_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en_US") << "en_US" << "Mar 10, 2026";
        // The short German name of this month is the full word, so nothing is cut here.
        QTest::newRow("de_DE") << "de_DE" << "10. März 2026";
        QTest::newRow("fr_FR") << "fr_FR" << "10 mars 2026";
    }
    void abbreviatedDates()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        QCOMPARE(HeatmapRules::abbreviatedDate(QDate(2026, 3, 10), QLocale(locale)), expected);
        Fixture f;
        Heatmap map(*f.store);
        // The heatmap uses the system's locale, which differs between machines, so the expected
        // text is built with the same locale instead of being written out.
        QCOMPARE(map.toolTipAt(15, 1),
                 HeatmapRules::abbreviatedDate(map.dateAt(15, 1), QLocale::system()) + QStringLiteral(": nothing"));
    }

    void newUser()
    {
        Fixture f;
        StatsScreen s(f.ctx());
        for (const char* tile : {"tileStreak", "tileBest", "tilePublished", "tileWeekly", "tileFreezes"})
            QCOMPARE(tileValue(&s, tile), QStringLiteral("0"));
        // With no posts there is nothing to show a mix of, and the card is left out.
        QVERIFY(!s.findChild<QWidget*>(QStringLiteral("mixCard")));
        QCOMPARE(s.findChild<QLabel*>(QStringLiteral("levelTitle"))->text(), QStringLiteral("Level 1 · Paper Plane"));
        // One rung reached and five locked make a ladder of six.
        QCOMPARE(s.findChildren<QWidget*>(QStringLiteral("reached")).size(), 1);
        QCOMPARE(s.findChildren<QWidget*>(QStringLiteral("locked")).size(), 5);
    }

    void activeUser()
    {
        KestData d;
        d.xp = 800; // level 4: 750 reached, 1200 for level 5
        d.bestStreak = 1; // below the current streak: the tile shows the current one
        d.freezes = 2;
        // Three days in a row up to today, each with a post and with more than 100 words, so the
        // streak is 3 under either goal mode.
        d.posts = {published(kNow.date().addDays(-1)), published(kNow.date().addDays(-2)),
                   published(kNow.date())};
        d.dailyWords = {{key(0), 120}, {key(1), 200}, {key(2), 150}};
        Fixture f(d);
        StatsScreen s(f.ctx());
        QCOMPARE(tileValue(&s, "tileStreak"), QStringLiteral("3"));
        QCOMPARE(tileValue(&s, "tileBest"), QStringLiteral("3"));
        QCOMPARE(tileValue(&s, "tilePublished"), QStringLiteral("3"));
        QCOMPARE(tileValue(&s, "tileFreezes"), QStringLiteral("2"));
        QCOMPARE(s.findChild<QLabel*>(QStringLiteral("levelTitle"))->text(), QStringLiteral("Level 4 · Glider"));
        QCOMPARE(s.findChild<QLabel*>(QStringLiteral("levelXP"))->text(),
                 QStringLiteral("800 XP total · 400 XP to level 5"));
        // Level 4 has reached two of the six rungs, so a rung does not stand for a single level.
        QCOMPARE(s.findChildren<QWidget*>(QStringLiteral("reached")).size(), 2);
        QCOMPARE(s.findChildren<QWidget*>(QStringLiteral("locked")).size(), 4);

        // Publishing daily: no weekly tile, and the streak counts days publishing.
        QVERIFY(s.findChild<QWidget*>(QStringLiteral("tileWeekly")));
        f.settings.setGoalMode(GoalMode::publishDaily);
        // Waits for the screen to follow the setting. The streak tile is then looked up again,
        // because the old one may have been replaced.
        QTRY_VERIFY(!s.findChild<QWidget*>(QStringLiteral("tileWeekly")));
        QCOMPARE(s.findChild<QWidget*>(QStringLiteral("tileStreak"))->findChild<QLabel*>(QStringLiteral("caption"))->text(),
                 QStringLiteral("days publishing"));
    }

    void renders()
    {
        KestData d;
        d.xp = 2600;
        d.freezes = 1;
        Strategy st;
        d.strategy = st;
        // Different steps for posts, words and freezes make the days overlap in many ways, and 100
        // days fill most of the grid.
        for (int i = 0; i < 100; ++i) {
            if (i % 3 == 0)
                d.posts.append(published(kNow.date().addDays(-i), i % 50));
            // Gives counts on both sides of the goal: day 2 gets 74 and day 4 gets 148.
            if (i % 2 == 0)
                d.dailyWords.insert(key(i), (i * 37) % 180);
            // Hits days 5, 22, 39, 56, 73 and 90. Day 5 has only the freeze, day 22 also has 94
            // words, and day 39 also has a post.
            if (i % 17 == 5)
                d.frozenDays.insert(key(i));
        }
        Fixture active(d);
        Fixture fresh;
        // The same screen and size for an empty and a filled store, so that the two pictures can
        // be compared side by side.
        for (auto* f : {&fresh, &active}) {
            StatsScreen s(f->ctx());
            s.resize(1000, 1100);
            s.show();
            QVERIFY(QTest::qWaitForWindowExposed(&s));
            // The fixture's address tells which of the two is being drawn.
            const QString name = f == &fresh ? QStringLiteral("progress-new.png") : QStringLiteral("progress-active.png");
            QVERIFY(s.grab().save(outputDir() + u'/' + name));
        }
    }
};

QTEST_MAIN(TestStatsScreen)
#include "tst_StatsScreen.moc"
