// The scheduler on an injected clock: on time, once after a suspend within the day, never
// from an earlier day.
#include "platform/NotificationScheduler.h"

#include <QtTest>

using namespace kest;

namespace {

struct Fixture {
    QDateTime now;
    NotificationScheduler s;
    QStringList delivered;
    Fixture(const QDateTime& start) : now(start)
    {
        s.setClock([this] { return now; });
        s.setDeliver([this](const ScheduledNotification& n) { delivered << n.identifier; });
    }
};

QDateTime at(int day, int h, int m, int sec = 0) { return QDateTime(QDate(2026, 3, day), QTime(h, m, sec)); }

ScheduledNotification request(const QString& id, const QDateTime& due)
{
    return {id, due, QStringLiteral("Title ") + id, QStringLiteral("Body ") + id};
}

} // namespace

class TestNotificationScheduler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { qputenv("TZ", "Europe/Berlin"); }

    void firesOnTime()
    {
        Fixture f(at(10, 8, 59, 59));
        f.s.replaceAll({request(QStringLiteral("evening"), at(10, 20, 30)), request(QStringLiteral("morning"), at(10, 9, 0))});
        QCOMPARE(f.s.pending().size(), 2);
        QCOMPARE(f.s.pending().first().identifier, QStringLiteral("morning")); // in order of time
        QCOMPARE(f.s.nextWake(), at(10, 9, 0));
        QVERIFY(f.s.timerActive());
        f.now = at(10, 9, 0);
        // The timer was armed for the second left; it fires by itself.
        QTRY_COMPARE(f.delivered, QStringList{QStringLiteral("morning")});
        QCOMPARE(f.s.nextWake(), at(10, 20, 30));
        f.s.recheck();
        QCOMPARE(f.delivered.size(), 1);
    }

    void suspendWithinTheDayFiresOnce()
    {
        Fixture f(at(10, 8, 0));
        f.s.replaceAll({request(QStringLiteral("morning"), at(10, 9, 0)), request(QStringLiteral("evening"), at(10, 20, 30))});
        // Asleep from 08:00 to 11:00: the timer saw nothing; the tick after waking looks.
        f.now = at(10, 11, 0);
        f.s.recheck();
        QCOMPARE(f.delivered, QStringList{QStringLiteral("morning")});
        f.s.recheck();
        f.s.recheck();
        QCOMPARE(f.delivered.size(), 1);
        QCOMPARE(f.s.pending().size(), 1);
    }

    void earlierDaysAreDropped()
    {
        Fixture f(at(10, 20, 0));
        f.s.replaceAll({request(QStringLiteral("evening-10"), at(10, 20, 30)), request(QStringLiteral("morning-11"), at(11, 9, 0)),
                        request(QStringLiteral("evening-11"), at(11, 20, 30))});
        // Asleep overnight, woken after the next morning's time.
        f.now = at(11, 9, 30);
        f.s.recheck();
        QCOMPARE(f.delivered, QStringList{QStringLiteral("morning-11")});
        QCOMPARE(f.s.pending().size(), 1);
        QCOMPARE(f.s.pending().first().identifier, QStringLiteral("evening-11"));
    }

    void replacingKeepsWhatCameDue()
    {
        // A new schedule arriving just after a request's time delivers it first: it was due
        // before it was withdrawn.
        Fixture f(at(10, 8, 0));
        f.s.replaceAll({request(QStringLiteral("morning"), at(10, 9, 0))});
        f.now = at(10, 9, 0, 1);
        f.s.replaceAll({request(QStringLiteral("evening"), at(10, 20, 30))});
        QCOMPARE(f.delivered, QStringList{QStringLiteral("morning")});
        QCOMPARE(f.s.pending().size(), 1);
        // Same identifiers twice: one request each.
        f.s.replaceAll({request(QStringLiteral("evening"), at(10, 20, 30)), request(QStringLiteral("evening"), at(10, 21, 0))});
        QCOMPARE(f.s.pending().size(), 1);
        QCOMPARE(f.s.pending().first().due, at(10, 21, 0));
        f.s.removeAll();
        QVERIFY(f.s.pending().isEmpty());
        QVERIFY(!f.s.timerActive());
        QVERIFY(!f.s.nextWake().isValid());
    }
};

QTEST_GUILESS_MAIN(TestNotificationScheduler)
#include "tst_NotificationScheduler.moc"
