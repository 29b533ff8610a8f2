// The reward pop-up: what the card says, replacing and closing, the confetti, the chime.
#include "CompanionsFixture.h"

#include "companions/CelebrationWindow.h"
#include "companions/Chime.h"
#include "companions/Confetti.h"
#include "store/KestData.h"
#include "store/Levels.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

using namespace kest;
using namespace kest::test;

using Row = CelebrationWindow::Row;
// Shows rewards on the one shared CelebrationWindow and checks the resulting card, its timer, its
// confetti and the recorded chime. The window outlives each test, so init restores the screens,
// the empty play list and the 7000 ms delay before every test and data row, and cleanup closes
// what was left open. Sound goes to a recording sink and randomness to a seeded generator, both
// installed once in initTestCase. Titles, rows and confetti physics are checked through static
// functions, without opening a window.
Q_DECLARE_METATYPE(Reward)

namespace {

struct RecordingSink : SoundSink {
    // Not owned: the list belongs to the test object and must still exist whenever a sound is
    // played.
    QStringList* played;
    explicit RecordingSink(QStringList* p) : played(p) {}
    void play(const QString& file) override { *played << file; }
};

// With no arguments this gives a published reward that earns no rows. The XP is fixed at 50, which
// the "+50 XP" check relies on.
Reward reward(qint64 streak = 0, std::optional<qint64> level = {}, bool freeze = false,
              Reward::Kind kind = Reward::Kind::published, std::optional<QDateTime> scheduled = {})
{
    Reward r;
    r.kind = kind;
    r.xp = 50;
    r.streak = streak;
    r.newLevel = level;
    r.freezeEarned = freeze;
    r.scheduledFor = scheduled;
    return r;
}

} // namespace

class TestCelebration : public QObject {
    Q_OBJECT
public:
    // QtTest calls this before it creates the application object, so settings are isolated before
    // the shared window is first asked for.
    static void initMain() { isolateSettings(); }

private:
    CelebrationWindow& cw = CelebrationWindow::shared();
    QStringList played;

private Q_SLOTS:
    void initTestCase()
    {
        Fonts::install();
        Chime::setSink(std::make_unique<RecordingSink>(&played));
        // Held by shared_ptr so the generator outlives this function and copies of the lambda
        // advance one sequence. That sequence runs on from test to test and is not reseeded in
        // init.
        auto gen = std::make_shared<QRandomGenerator>(7);
        cw.uniform = [gen](double lo, double hi) { return lo + gen->generateDouble() * (hi - lo); };
    }
    void init()
    {
        useScreens();
        played.clear();
        cw.setAutoCloseMs(7000);
    }
    // QtTest runs this after a failed test too, so a card left open by a failure can't reach the
    // next one.
    void cleanup() { cw.close(); }

    void title_data()
    {
        QTest::addColumn<Reward>("r");
        QTest::addColumn<QString>("title");
        const QDateTime later(QDate(2026, 3, 12), QTime(9, 0));
        QTest::newRow("published") << reward() << QStringLiteral("Shipped! 🚀");
        QTest::newRow("day complete") << reward(1, {}, false, Reward::Kind::dayComplete) << QStringLiteral("Goal done for today!");
        // The kind alone would give "Goal done for today!"; a set scheduledFor takes precedence
        // over it.
        QTest::newRow("scheduled wins over the kind")
            << reward(0, {}, false, Reward::Kind::dayComplete, later) << QStringLiteral("Scheduled! 🗓️");
        QTest::newRow("scheduled publish") << reward(0, {}, false, Reward::Kind::published, later)
                                           << QStringLiteral("Scheduled! 🗓️");
    }
    void title()
    {
        QFETCH(Reward, r);
        QFETCH(QString, title);
        QCOMPARE(CelebrationWindow::title(r), title);
    }

    void rows_data()
    {
        QTest::addColumn<Reward>("r");
        QTest::addColumn<QList<Row>>("rows");
        const Row started{QStringLiteral("flame.fill"), QStringLiteral("Your streak has started!"), Row::Tint::flame};
        const Row seven{QStringLiteral("flame.fill"), QStringLiteral("7-day streak"), Row::Tint::flame};
        const Row freeze{QStringLiteral("snowflake"), QStringLiteral("You earned a streak freeze"), Row::Tint::ice};
        // The symbol is read from Levels, but the name "Glider" is spelled out in the expected
        // text, so renaming that rank breaks these rows.
        const Levels::Rank glider = Levels::rank(3);
        const Row level3{glider.symbol, QStringLiteral("Level 3 · Glider"), Row::Tint::blue};
        QTest::newRow("nothing") << reward() << QList<Row>{};
        QTest::newRow("streak 1") << reward(1) << QList<Row>{started};
        QTest::newRow("streak 7 and a freeze") << reward(7, {}, true) << QList<Row>{seven, freeze};
        // Pins the order streak, level, freeze. A streak of 0 gives no row, 1 gives the "started"
        // text, and 7 gives the day count.
        QTest::newRow("level between streak and freeze") << reward(7, 3, true) << QList<Row>{seven, level3, freeze};
        QTest::newRow("level only") << reward(0, 3) << QList<Row>{level3};
    }
    void rows()
    {
        QFETCH(Reward, r);
        QFETCH(QList<Row>, rows);
        QCOMPARE(CelebrationWindow::rows(r), rows);
    }

    void showsTheCardCentredWithTheChime()
    {
        cw.show(reward(7, 3, true));
        QWidget* p = cw.panel();
        QVERIFY(p && p->isVisible());
        QCOMPARE(p->size(), QSize(460, 470));
        // 1440 × 900: centred, 40 above the middle.
        QCOMPARE(p->pos(), QPoint(720 - 230, 450 - 235 - 40));
        // Comparing the whole list also proves that one show plays the chime exactly once.
        QCOMPARE(played, QStringList{Chime::file()});
        QStringList texts;
        for (auto* l : p->findChildren<QLabel*>(QStringLiteral("CelebrationRow")))
            texts << l->text();
        QCOMPARE(texts, (QStringList{QStringLiteral("7-day streak"), QStringLiteral("Level 3 · Glider"),
                                     QStringLiteral("You earned a streak freeze")}));
        QCOMPARE(p->findChild<QLabel*>(QStringLiteral("CelebrationXP"))->text(), QStringLiteral("+50 XP"));
        // The card fits the pop-up with all three rows.
        QWidget* card = p->findChild<QWidget*>(QStringLiteral("CelebrationCard"));
        // geometry() is in the parent's coordinates, so this comparison holds as long as the card
        // sits directly in the panel.
        QVERIFY(QRect(QPoint(0, 0), p->size()).contains(card->geometry()));
    }

    void secondRewardReplacesAndRestartsTheClose()
    {
        cw.show(reward(1));
        // QPointer turns null if the window deletes the old panel, so the check below accepts a
        // panel that was either deleted or just hidden.
        QPointer<QWidget> first = cw.panel();
        QVERIFY(cw.autoClose().isActive());
        cw.show(reward(2));
        QVERIFY(first.isNull() || !first->isVisible());
        QVERIFY(cw.panel() && cw.panel() != first.data());
        QVERIFY(cw.autoClose().isActive());
        // The delay is 7000 ms, which leaves 500 ms of slack for a slow machine.
        QVERIFY(cw.autoClose().remainingTime() > 6500);
        QCOMPARE(played.size(), 2);
        // And it does close by itself.
        cw.setAutoCloseMs(50);
        cw.show(reward(3));
        // Spins the event loop until the 50 ms timer has fired; a plain QVERIFY would never let it
        // run.
        QTRY_VERIFY(!cw.panel());
    }

    void keepGoingClosesAtOnceAndCancelsTheClose()
    {
        cw.show(reward(2));
        QPointer<QWidget> panel = cw.panel();
        auto* keep = panel->findChild<QPushButton*>(QStringLiteral("CelebrationKeepGoing"));
        QCOMPARE(keep->text(), QStringLiteral("Keep going"));
        // The click is delivered before this call returns, so the checks below need no waiting.
        QTest::mouseClick(keep, Qt::LeftButton);
        QVERIFY(!cw.panel());
        QVERIFY(!cw.autoClose().isActive());
        QVERIFY(panel.isNull() || !panel->isVisible());
        cw.close(); // nothing open: nothing happens
    }

    // Clicks on the confetti reach the button under it.
    void clicksPassThroughTheConfetti()
    {
        cw.show(reward());
        QWidget* p = cw.panel();
        auto* confetti = p->findChild<Confetti*>(QStringLiteral("Confetti"));
        QVERIFY(confetti->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(confetti->geometry(), p->rect());
        auto* keep = p->findChild<QPushButton*>(QStringLiteral("CelebrationKeepGoing"));
        // Mapped to panel coordinates because childAt expects them. childAt skips widgets that are
        // transparent for mouse events, so it finds the button although the confetti covers the
        // whole panel.
        const QPoint at = keep->mapTo(p, keep->rect().center());
        QCOMPARE(p->childAt(at), keep);
    }

    void confettiPieceOverTime_data()
    {
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("opacity");
        // Piece: x 0.5, vx 100, vy −400, spin 2, delay 0.1, on a 460 × 470 canvas.
        QTest::newRow("before its delay") << 0.05 << false << 0.0 << 0.0 << 0.0;
        QTest::newRow("at its delay") << 0.1 << false << 0.0 << 0.0 << 0.0;
        // With t = 0.6 − 0.1 = 0.5: x = 0.5 · 460 + 100 · 0.5 = 280, and y = 258.5 − 400 · 0.5 +
        // 450 · 0.5² = 171. Opacity falls linearly to zero over 3.2 s, here 0.84375.
        QTest::newRow("half a second in") << 0.6 << true << 280.0 << 0.55 * 470 - 200 + 112.5 << 1 - 0.5 / 3.2;
        // At t = 1.5 the same formula gives y = 258.5 − 600 + 1012.5 = 671, below the 470 canvas,
        // so there is no state although the opacity is still above zero.
        QTest::newRow("fallen below the canvas") << 1.6 << false << 0.0 << 0.0 << 0.0;
        // At t = 1.25, y is 461.625, still inside the canvas.
        QTest::newRow("just before it falls out") << 1.35 << true << 355.0 << 0.55 * 470 - 500 + 703.125 << 1 - 1.25 / 3.2;
    }
    void confettiPieceOverTime()
    {
        QFETCH(double, elapsed);
        QFETCH(bool, drawn);
        Confetti::Piece piece;
        piece.x = 0.5;
        piece.vx = 100;
        piece.vy = -400;
        piece.spin = 2;
        piece.delay = 0.1;
        const auto s = Confetti::stateAt(piece, elapsed, 460, 470);
        QCOMPARE(s.has_value(), drawn);
        // Undrawn rows carry placeholder zeros, and there is no state to dereference.
        if (!drawn)
            return;
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, opacity);
        // qFuzzyCompare is relative and unsuitable for values near zero; the drawn rows keep every
        // expected value well away from it.
        QVERIFY(qFuzzyCompare(s->x, x));
        QVERIFY(qFuzzyCompare(s->y, y));
        QVERIFY(qFuzzyCompare(s->opacity, opacity));
        QVERIFY(qFuzzyCompare(s->radians, 2 * (elapsed - 0.1)));
    }

    void confettiPiecesStayInTheirRanges()
    {
        QRandomGenerator gen(42);
        const auto pieces = Confetti::makePieces([&](double lo, double hi) { return lo + gen.generateDouble() * (hi - lo); });
        QCOMPARE(pieces.size(), qsizetype(Confetti::kCount));
        for (const auto& p : pieces) {
            QVERIFY(p.x >= 0.3 && p.x <= 0.7);
            // y grows downwards, so a negative vy means each piece starts by flying up.
            QVERIFY(p.vy >= -620 && p.vy <= -300);
            QVERIFY(p.delay >= 0 && p.delay <= 0.25);
            QVERIFY(p.size >= 6 && p.size <= 11);
        }
        // The extremes of the draw still give one of the six colours.
        const auto lowest = Confetti::makePieces([](double lo, double) { return lo; });
        // Returns the upper bound itself, which generateDouble, staying below 1, is not meant to
        // reach. A colour picked by index must not run past the last entry here.
        const auto highest = Confetti::makePieces([](double, double hi) { return hi; });
        QVERIFY(lowest.first().color.isValid() && highest.first().color.isValid());
    }

    // The confetti ticks while on screen and stops once the last piece is gone.
    void confettiStopsWhenDone()
    {
        cw.show(reward());
        auto* confetti = cw.panel()->findChild<Confetti*>(QStringLiteral("Confetti"));
        QVERIFY(confetti->isTicking());
        // Past the end for any piece: the longest delay of 0.25 s plus the 3.2 s fade is 3.45 s.
        confetti->setElapsedOverride(4.0);
        QTRY_VERIFY(!confetti->isTicking());
        cw.close();
        cw.show(reward());
        // Looked up again because the earlier pointer belonged to the panel that was closed.
        confetti = cw.panel()->findChild<Confetti*>(QStringLiteral("Confetti"));
        cw.panel()->hide();
        // Checked without running the event loop, so hiding has to stop the ticking at once.
        QVERIFY(!confetti->isTicking());
    }

    void renders_data()
    {
        QTest::addColumn<bool>("compositing");
        QTest::newRow("translucent") << true;
        QTest::newRow("opaque") << false;
    }
    void renders()
    {
        QFETCH(bool, compositing);
        // Replaces the screens set by init for this row; the next init sets them up again.
        useScreens({QRect(0, 0, 1440, 900)}, compositing);
        cw.show(reward(7, 3, true));
        QWidget* p = cw.panel();
        // Pins the animation at 0.45 s, so the picture doesn't depend on how long the test took to
        // get here.
        p->findChild<Confetti*>(QStringLiteral("Confetti"))->setElapsedOverride(0.45);
        const QRegion mask = p->mask();
        // The mask is taken off so that it doesn't clip the rendering, and put back afterwards.
        p->clearMask();
        QImage img(p->size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(90, 110, 130));
        // DrawChildren alone leaves out the panel's own background, so the fill colour shows
        // through wherever no child paints.
        p->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        if (!compositing) {
            QPainter painter(&img);
            // Without compositing the mask shapes the window, so everything outside it is painted
            // over with the backdrop, as it would look on screen.
            painter.setClipRegion(QRegion(p->rect()) - mask);
            painter.fillRect(p->rect(), QColor(90, 110, 130));
        }
        p->setMask(mask);
        // Saving is the only check; the pixels are meant for viewing. The row name gives
        // reward-translucent.png and reward-opaque.png.
        QVERIFY(img.save(companionsOutput() + QStringLiteral("/reward-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()))));
    }
};

// Creates the QApplication before the test object, whose cw member fetches the shared window on
// construction.
QTEST_MAIN(TestCelebration)
#include "tst_Celebration.moc"
