// The bobbing mascot on a real X server: once the toolkit has painted it, its frames are
// copied onto the window by the server, and what is on screen is always what the view would
// paint: after an expose, and where another widget lies over it. With kept frames turned off
// the toolkit paints every step, ticked by the timeline.
//
// A playing loop changes the screen at any moment: the screen is compared with the view's
// paint only once the loop has stopped and the bob is held on a test's clock.
#include "platform/BlitPlayer.h"
#include "ui/AnimationTimeline.h"
#include "ui/MascotView.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

using namespace kest;

namespace {

// What the X server shows of a widget: read back from its window, not from the toolkit's buffer.
QImage onScreen(QWidget* w, QRect area = {})
{
    if (area.isNull())
        area = w->rect();
    const QPoint at = w->mapToGlobal(area.topLeft());
    return w->screen()
        ->grabWindow(0, at.x(), at.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage painted(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Holds back a widget's paint events, as when the toolkit's repaint comes after the next tick.
class PaintHold : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::Paint; }
};

// Holds the bob on the moment `ms` of a test's clock: a tick stops a playing loop (with a round
// trip, so none of its copies comes after) and draws the step of that moment, and no loop plays
// on a test's clock. From here only the test moves the screen.
qint64 heldAt = 0;
void holdAt(MascotView* m, qint64 ms)
{
    heldAt = ms;
    AnimationTimeline::shared().setClock([] { return heldAt; });
    AnimationTimeline::shared().wake(m);
    AnimationTimeline::shared().tickNow();
}
qint64 wallNow() { return QDateTime::currentMSecsSinceEpoch(); }

struct Scene {
    QWidget window;
    MascotView* mascot;
    explicit Scene()
    {
        window.setAutoFillBackground(true);
        QPalette p = window.palette();
        p.setColor(QPalette::Window, QColor(0x33, 0x66, 0x99));
        window.setPalette(p);
        auto* layout = new QVBoxLayout(&window);
        mascot = new MascotView(Mascot::happy, 130, true);
        layout->addWidget(mascot);
        window.move(40, 40);
        window.show();
    }
};

} // namespace

class TestMascotCopy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        AnimationTimeline::shared().setClock({});
        qunsetenv("KESTRIN_FRAME_PLAYER");
    }

    void framesAreCopiedAndAnExposeShowsTheLatest()
    {
        Scene s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QTRY_VERIFY(s.mascot->isBobbing());
        QCoreApplication::sendPostedEvents(); // the repaint asked for on showing
        const QImage first = onScreen(s.mascot);
        // The bob moves on by itself; each new position reaches the screen without a repaint.
        QTRY_VERIFY_WITH_TIMEOUT(s.mascot->framesCopied() > 0 && onScreen(s.mascot) != first, 10000);
        holdAt(s.mascot, wallNow());
        QVERIFY(!s.mascot->isPlaying());
        QTRY_COMPARE_WITH_TIMEOUT(onScreen(s.mascot), painted(s.mascot), 10000);

        // Uncover the window: the server asks for the uncovered part again and the toolkit
        // answers from its buffer, which had only the first frame.
        AnimationTimeline::shared().remove(s.mascot);
        QWidget cover(nullptr, Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
        cover.setGeometry(QRect(s.mascot->mapToGlobal(QPoint(0, 0)), s.mascot->size()));
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        cover.hide();
        QTRY_COMPARE_WITH_TIMEOUT(onScreen(s.mascot), painted(s.mascot), 10000);
        QTest::qWait(100); // a late stale flush would show here
        QCOMPARE(onScreen(s.mascot), painted(s.mascot));
    }

    void anotherMoodIsNotTheOldFrames()
    {
        Scene s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        // A whole cycle, so every position has been copied and kept once.
        QTRY_VERIFY_WITH_TIMEOUT(s.mascot->framesCopied() >= 2 * MascotView::positionsFor(130, 130, 1), 10000);
        const QImage before = painted(s.mascot);
        s.mascot->setMood(Mascot::worried); // the old frames stop playing here
        const int copied = s.mascot->framesCopied();
        QTRY_VERIFY_WITH_TIMEOUT(s.mascot->framesCopied() > copied, 10000);
        holdAt(s.mascot, wallNow());
        const QImage after = painted(s.mascot);
        QVERIFY(after != before);
        QTRY_COMPARE_WITH_TIMEOUT(onScreen(s.mascot), after, 10000);
    }

    // Once a step is on screen, the steps to come play by themselves: nothing in the
    // application wakes for them, and the screen moves on while its event loop does nothing.
    // A repaint anywhere in the window stops them before the toolkit draws; they play again.
    void stepsPlayWithoutWakingTheApplication()
    {
        Scene s;
        auto* label = new QLabel("one", &s.window);
        s.window.layout()->addWidget(label);
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QTRY_VERIFY_WITH_TIMEOUT(s.mascot->isPlaying(), 10000);
        QVERIFY(!AnimationTimeline::shared().isRunning());
        const int rendered = s.mascot->framesRendered();
        QVERIFY(rendered >= MascotView::positionsFor(130, 130, 1)); // every position kept before playing

        // No event is handled from here on: only the player can change what is on screen.
        const QImage first = onScreen(s.mascot);
        QElapsedTimer waited;
        waited.start();
        bool moved = false;
        while (!moved && waited.elapsed() < 5000)
            moved = onScreen(s.mascot) != first;
        QVERIFY(moved);
        QVERIFY(s.mascot->framesCopied() > 1);

        label->setText("two");
        QCoreApplication::sendPostedEvents(); // the window's repaint
        QVERIFY(!s.mascot->isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(s.mascot->isPlaying(), 10000);
        QCOMPARE(s.mascot->framesRendered(), rendered);
        holdAt(s.mascot, wallNow());
        QTRY_COMPARE_WITH_TIMEOUT(onScreen(s.mascot), painted(s.mascot), 10000);
        QCOMPARE(s.mascot->framesRendered(), rendered);

        AnimationTimeline::shared().setClock({});
        AnimationTimeline::shared().wake(s.mascot);
        QTRY_VERIFY_WITH_TIMEOUT(s.mascot->isPlaying(), 10000);
        s.window.hide();
        QVERIFY(!s.mascot->isPlaying());
        QCOMPARE(BlitPlayer::shared()->loops(), 0);
    }

    // Another mood, and the bob moves on before the toolkit has painted it: the copy itself
    // renders the new image, which forgets every frame kept so far (the server's copies with
    // them), and the frame still reaches the screen.
    void framesForgottenWhileACopyIsUnderWay()
    {
        Scene s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QTRY_VERIFY_WITH_TIMEOUT(s.mascot->framesCopied() > 0, 10000);
        PaintHold hold;
        s.mascot->installEventFilter(&hold);
        const int rendered = s.mascot->framesRendered();
        s.mascot->setMood(Mascot::worried); // the old frames stop playing here
        const int copied = s.mascot->framesCopied();
        QTRY_VERIFY_WITH_TIMEOUT(s.mascot->framesCopied() > copied, 10000);
        QVERIFY(s.mascot->framesRendered() > rendered);
        s.mascot->removeEventFilter(&hold);
        holdAt(s.mascot, wallNow());
        QTRY_COMPARE_WITH_TIMEOUT(onScreen(s.mascot), painted(s.mascot), 10000);
    }

    void aWidgetAboveIsNeverDrawnOver()
    {
        Scene s;
        auto* badge = new QWidget(&s.window);
        badge->setAutoFillBackground(true);
        QPalette p = badge->palette();
        p.setColor(QPalette::Window, Qt::red);
        badge->setPalette(p);
        badge->setGeometry(QRect(s.mascot->geometry().center(), QSize(30, 30)));
        badge->show();
        badge->raise();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QTRY_VERIFY(s.mascot->isBobbing());
        const QImage first = onScreen(s.mascot);
        QTRY_VERIFY_WITH_TIMEOUT(onScreen(s.mascot) != first, 10000); // repainted by the toolkit
        QCOMPARE(s.mascot->framesCopied(), 0);
        const QImage red = onScreen(badge);
        QCOMPARE(red.pixelColor(15, 15), QColor(Qt::red));
        QCOMPARE(red.pixelColor(0, 0), QColor(Qt::red));
        // Once it goes, the frames are copied again.
        delete badge;
        QTRY_VERIFY_WITH_TIMEOUT(s.mascot->framesCopied() > 0, 10000);
        holdAt(s.mascot, wallNow());
        QTRY_COMPARE_WITH_TIMEOUT(onScreen(s.mascot), painted(s.mascot), 10000);
    }

    // Kept frames turned off: nothing is copied and no loop plays; the bob still moves,
    // painted by the toolkit on the timeline's ticks.
    void withKeptFramesOffTheTimelineTicksTheBob()
    {
        qputenv("KESTRIN_FRAME_PLAYER", "off");
        Scene s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QTRY_VERIFY(s.mascot->isBobbing());
        const QImage first = onScreen(s.mascot);
        const int rendered = s.mascot->framesRendered();
        QTRY_VERIFY_WITH_TIMEOUT(onScreen(s.mascot) != first && s.mascot->framesRendered() > rendered, 10000);
        QVERIFY(AnimationTimeline::shared().isRunning());
        QVERIFY(!s.mascot->isPlaying());
        QCOMPARE(s.mascot->framesCopied(), 0);
        holdAt(s.mascot, wallNow() + 1600);
        QCOMPARE(s.mascot->framesCopied(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(onScreen(s.mascot), painted(s.mascot), 10000);
    }
};

QTEST_MAIN(TestMascotCopy)
#include "x11_MascotCopy.moc"
