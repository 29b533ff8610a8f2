// The spring the envelope's hover grows with: starts at 0, overshoots a little, settles at 1.
#include "ui/SpringEasing.h"

#include <QTest>

using namespace kest;

class TestSpringEasing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shape()
    {
        const SpringEasing s(0.3, 0.825);
        QCOMPARE(s.valueAt(-1), 0.0);
        QCOMPARE(s.valueAt(0), 0.0);
        double peak = 0;
        double prev = 0;
        bool rising = true;
        for (int ms = 1; ms <= 1000; ++ms) {
            const double v = s.valueAt(ms / 1000.0);
            peak = std::max(peak, v);
            if (ms < 100 && v < prev)
                rising = false;
            prev = v;
        }
        QVERIFY(rising);
        // A damping of 0.825 overshoots by about 1 %, never by much.
        QVERIFY(peak > 1.0 && peak < 1.03);
        QVERIFY(s.settleSeconds() > 0.2 && s.settleSeconds() < 1.0);
        QCOMPARE(s.valueAt(s.settleSeconds()), 1.0);
        QVERIFY(std::abs(s.valueAt(0.3) - 1.0) < 0.05); // mostly there after one response
    }

    void criticallyDampedNeverOvershoots()
    {
        const SpringEasing s(0.3, 1.0);
        for (int ms = 1; ms <= 1000; ++ms)
            QVERIFY(s.valueAt(ms / 1000.0) <= 1.0);
    }
};

QTEST_MAIN(TestSpringEasing)
#include "tst_SpringEasing.moc"
