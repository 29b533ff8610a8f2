// Frames kept in a real X server, played onto a window by the player's thread while the test
// handles no event: they reach the screen on their own, keep coming when the wall clock is set
// back or on, and stop when the loop does.
#include "platform/BlitPlayer.h"
#include "platform/WindowBlit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include <functional>

using namespace kest;

namespace {

QImage solid(QColor c)
{
    QImage i(40, 40, QImage::Format_RGB32);
    i.fill(c);
    return i;
}

// The colour the server shows at the window's top left corner.
QColor shown(QWidget& w)
{
    const QPoint at = w.mapToGlobal(QPoint(5, 5));
    return w.screen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
}

// Waits, without handling any event, until `done` holds or 3 s have passed.
bool within(const std::function<bool()>& done)
{
    QElapsedTimer t;
    t.start();
    while (!done())
        if (t.elapsed() > 3000)
            return false;
    return true;
}

} // namespace

class TestBlitPlayer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void playsOnItsOwnAndStops()
    {
        QWidget w;
        w.setGeometry(50, 50, 40, 40);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        WindowBlit blit(w.windowHandle());
        QVERIFY(blit.isValid());
        const int red = blit.add(solid(Qt::red), Qt::black);
        const int blue = blit.add(solid(Qt::blue), Qt::black);
        // Red for the first 100 ms of each 200 ms, blue for the rest.
        QVERIFY(blit.play({{0, red}, {100, blue}}, 0, 200, QPoint(0, 0), QRegion(0, 0, 40, 40)));
        QVERIFY(within([&] { return shown(w) == QColor(Qt::red); }));
        QVERIFY(within([&] { return shown(w) == QColor(Qt::blue); }));

        for (const qint64 shift : {-3600 * 1000LL, 3600 * 1000LL}) {
            BlitPlayer::shiftClock(shift);
            const int before = blit.played();
            QVERIFY2(within([&] { return blit.played() >= before + 4; }), qPrintable(QString::number(shift)));
        }
        BlitPlayer::shiftClock(0);

        blit.stop();
        QVERIFY(!blit.isPlaying());
        QCOMPARE(BlitPlayer::shared()->loops(), 0);
        const int played = blit.played();
        QVERIFY(played > 0);
        QCOMPARE(blit.played(), played);
    }
};

QTEST_MAIN(TestBlitPlayer)
#include "x11_BlitPlayer.moc"
