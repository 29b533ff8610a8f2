// Day keys across zones and calendar edges, and the level arithmetic.
#include "store/Day.h"
#include "store/Levels.h"

#include <QTest>
#include <QTimeZone>
#include <ctime>

using namespace kest;

namespace {
// qputenv changes the environment of the whole process, and tzset makes the C library read it
// again; without it, a zone looked up earlier could stay in force.
void setZone(const char* tz)
{
    qputenv("TZ", tz);
    tzset();
}
} // namespace

class TestDayLevels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this after each test function and each data row, so a zone set in one case
    // cannot leak into the next.
    void cleanup() { setZone("UTC"); }

    void keyFollowsTheZoneAtEachCall()
    {
        // 23:30 on 4 March in Los Angeles is already 5 March in Shanghai.
        const QDateTime moment(QDate(2026, 3, 5), QTime(7, 30), Qt::UTC);
        setZone("America/Los_Angeles");
        QCOMPARE(Day::key(moment), QStringLiteral("2026-03-04"));
        QCOMPARE(Day::minutesNow(moment), 23 * 60 + 30);
        setZone("Asia/Shanghai");
        QCOMPARE(Day::key(moment), QStringLiteral("2026-03-05"));
        // Going from key back to date gives local midnight, so the zone set above decides which
        // instant comes out.
        QCOMPARE(Day::date(QStringLiteral("2026-03-05")),
                 QDateTime(QDate(2026, 3, 5), QTime(0, 0), QTimeZone("Asia/Shanghai")));
    }

    void keysOfManyMomentsMatchOneByOne_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("Lisbon") << QByteArray("Europe/Lisbon");
        QTest::newRow("Lord Howe, half-hour shifts") << QByteArray("Australia/Lord_Howe");
        QTest::newRow("Casablanca, two changes a month") << QByteArray("Africa/Casablanca");
        QTest::newRow("Kathmandu") << QByteArray("Asia/Kathmandu");
        // Samoa had no 30 December 2011, so within this walk the key must jump from 2011-12-29 to
        // 2011-12-31.
        QTest::newRow("Samoa, a skipped day") << QByteArray("Pacific/Apia");
    }

    void keysOfManyMomentsMatchOneByOne()
    {
        // The batch asks the zone once a week; every moment must still get its own day.
        QFETCH(QByteArray, zone);
        setZone(zone.constData());
        // One Keys object serves the whole walk, so anything it remembers from earlier moments
        // must still hold after each zone change on the way.
        Day::Keys keys;
        QDateTime t(QDate(2010, 1, 1), QTime(0, 7), Qt::UTC);
        const QDateTime end(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC);
        while (t < end) {
            QCOMPARE(keys.key(t), Day::key(t));
            // The step is 197 minutes, which shares no factor with the 1440 of a day, so 1440
            // steps (197 days) touch each minute of the day once.
            t = t.addSecs(3 * 3600 + 17 * 60); // every time of day, drifting
        }
    }

    void add_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        QTest::newRow("month end") << "2026-02-28" << 1 << "2026-03-01";
        QTest::newRow("back over month end") << "2026-03-01" << -1 << "2026-02-28";
        QTest::newRow("year end") << "2026-12-31" << 1 << "2027-01-01";
        QTest::newRow("leap day") << "2028-02-28" << 1 << "2028-02-29";
        // In New York 8 March 2026 lasts 23 hours and 1 November 25, so n has to count calendar
        // days, not blocks of 24 hours.
        QTest::newRow("across spring DST") << "2026-03-07" << 2 << "2026-03-09";
        QTest::newRow("across autumn DST") << "2026-11-01" << -1 << "2026-10-31";
        QTest::newRow("a year back") << "2026-03-05" << -365 << "2025-03-05";
        // Text that is no key stands for the day of now, and n still counts from there: the
        // unpadded key in the next row gives 2026-03-06.
        QTest::newRow("not a key") << "yesterday" << 0 << "2026-03-05";
        QTest::newRow("not a key, plus one") << "2026-3-5" << 1 << "2026-03-06";
        // Here the key is valid but the sum would need a five-digit year. The result is the day of
        // now itself, with n not added.
        QTest::newRow("beyond year 9999") << "9999-12-31" << 1 << "2026-03-05";
    }

    void add()
    {
        QFETCH(QString, key);
        QFETCH(int, n);
        QFETCH(QString, expected);
        setZone("America/New_York");
        const QDateTime now(QDate(2026, 3, 5), QTime(12, 0), QTimeZone("America/New_York"));
        QCOMPARE(Day::add(key, n, now), expected);
    }

    void dateOfABadKeyIsNow()
    {
        const QDateTime now(QDate(2026, 3, 5), QTime(12, 0), Qt::UTC);
        // The text has the right shape but names no real day. The fallback is now unchanged, noon
        // included, not the midnight that a good key gives.
        QCOMPARE(Day::date(QStringLiteral("2026-02-30"), now), now);
    }

    void levels_data()
    {
        QTest::addColumn<qint64>("xp");
        QTest::addColumn<qint64>("level");
        QTest::addColumn<qint64>("into");
        QTest::addColumn<qint64>("needed");
        // Level L begins at 50 * (L * L - 1) xp, the sum of all earlier costs. For 7149, level 11
        // begins at 6000, which leaves 1149 of the 1150 needed; one more xp would reach level 12.
        QTest::newRow("0") << qint64(0) << qint64(1) << qint64(0) << qint64(150);
        QTest::newRow("149") << qint64(149) << qint64(1) << qint64(149) << qint64(150);
        QTest::newRow("150") << qint64(150) << qint64(2) << qint64(0) << qint64(250);
        QTest::newRow("399") << qint64(399) << qint64(2) << qint64(249) << qint64(250);
        QTest::newRow("400") << qint64(400) << qint64(3) << qint64(0) << qint64(350);
        QTest::newRow("7149") << qint64(7149) << qint64(11) << qint64(1149) << qint64(1150);
        QTest::newRow("14400") << qint64(14400) << qint64(17) << qint64(0) << qint64(1750);
        // Negative xp stays in level 1 and is not clamped: into keeps the -40.
        QTest::newRow("negative") << qint64(-40) << qint64(1) << qint64(-40) << qint64(150);
    }

    void levels()
    {
        QFETCH(qint64, xp);
        QFETCH(qint64, level);
        QFETCH(qint64, into);
        QFETCH(qint64, needed);
        // The outer parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        QCOMPARE(Levels::info(xp), (Levels::Info{level, into, needed}));
    }

    void levelsMatchTheStepwiseRule()
    {
        // The stepwise definition: leave level L by paying 100L + 50.
        qint64 level = 1, remainder = 0, cost = 150;
        for (qint64 xp = 0; xp < 60000; ++xp, ++remainder) {
            // A single if is enough because xp grows by one: at 150 the remainder equals the cost,
            // drops to 0, and the cost becomes 250.
            if (remainder >= cost) {
                remainder -= cost;
                ++level;
                cost += 100;
            }
            QCOMPARE(Levels::info(xp), (Levels::Info{level, remainder, cost}));
        }
    }

    void hugeXpReturnsAtOnce()
    {
        const qint64 xp = std::numeric_limits<qint64>::max();
        const Levels::Info i = Levels::info(xp);
        QVERIFY(i.level > 400000000);
        // A level one too high would make into negative, and one too low would leave into at or
        // above needed, so this pins the level exactly.
        QVERIFY(i.into >= 0 && i.into < i.needed);
        QCOMPARE(i.needed, 100 * i.level + 50);
    }

    void ranks_data()
    {
        QTest::addColumn<qint64>("level");
        QTest::addColumn<QString>("name");
        // Level 0 lies below the lowest level info gives in these tests, yet it still gets the
        // first rank. The other rows sit mostly on the edges where a rank begins or ends.
        QTest::newRow("0") << qint64(0) << "Paper Plane";
        QTest::newRow("2") << qint64(2) << "Paper Plane";
        QTest::newRow("3") << qint64(3) << "Glider";
        QTest::newRow("5") << qint64(5) << "Propeller";
        QTest::newRow("8") << qint64(8) << "Jet";
        QTest::newRow("11") << qint64(11) << "Jet";
        QTest::newRow("12") << qint64(12) << "Supersonic";
        QTest::newRow("17") << qint64(17) << "In Orbit";
        QTest::newRow("99") << qint64(99) << "In Orbit";
    }

    void ranks()
    {
        QFETCH(qint64, level);
        QFETCH(QString, name);
        QCOMPARE(Levels::rank(level).name, name);
    }
};

QTEST_GUILESS_MAIN(TestDayLevels)
#include "tst_daylevels.moc"
