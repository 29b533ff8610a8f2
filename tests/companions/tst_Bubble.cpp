// The floating bubble: when it shows, what it says, its snoozes, its preview and where it goes.
#include "CompanionsFixture.h"

#include "companions/BubbleController.h"
#include "store/Format.h"
#include "store/Loc.h"
#include "ui/Fonts.h"
#include "ui/MascotView.h"

#include <QApplication>
#include <QPainter>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>
#include <limits>
#include <QAbstractButton>

using namespace kest;
using namespace kest::test;

// Checks the floating bubble from its pure rules up to its real window. The static functions get
// table rows: whether to show, what to say, how a saved corner is read. The other tests build a
// BubbleController on a CompanionsFixture, move the fixture's clock by hand and call evaluate(),
// so no test waits for real minutes to pass. The controller, its panel and the preferences are
// then read back. Screens, compositor state, language and preferences are shared by the whole
// process, so they are put back between tests. The two enums are registered here because QTest
// carries table values as QVariants.
Q_DECLARE_METATYPE(GoalMode)
Q_DECLARE_METATYPE(Mascot)

namespace {

// Draws the first message, then the second, ... so a redraw shows as a change of call count.
struct CountingPick {
    // The counter is shared between copies: the controller is given a copy of this functor, and
    // the test still reads the count through its own.
    std::shared_ptr<int> calls = std::make_shared<int>(0);
    // The index is the old count modulo n. With two messages the calls give 0, 1, 0, so the third
    // draw is the first message again.
    int operator()(int n) { return (*calls)++ % n; }
};

} // namespace

// QTest runs each private slot as a test and runs a slot ending in _data first to fill the table
// for the test of the same name. A test with rows runs once per row, with init() and cleanup()
// around each run.
class TestBubble : public QObject {
    Q_OBJECT
public:
    // QTEST_MAIN calls this before it constructs the application object, so the settings are
    // isolated before anything can open them.
    static void initMain() { isolateSettings(); }

private Q_SLOTS:
    void initTestCase()
    {
        // Runs once, ahead of the tests. The expected messages are written in English, so the
        // language is fixed instead of taken from the machine.
        Fonts::install();
        Loc::setLang(Lang::en);
    }
    // The screen and compositor overrides are global and outlive the test that set them. Setting
    // them before each run keeps a row with two screens or a compositor from reaching the next
    // one.
    void init() { useScreens(); }
    // Cleanup also runs after a failed check, which returns from the test early. A failure while
    // the language is German therefore doesn't spoil the English texts of later tests.
    void cleanup() { Loc::setLang(Lang::en); }

    // Most rows change one or two things from the first, which shows at 1020 minutes, that is
    // 17:00. A wrong result then points to the rule that broke. The test itself fixes the word
    // goal at 50 and the bubble time at 960, that is 16:00.
    void showOrHide_data()
    {
        QTest::addColumn<GoalMode>("mode");
        QTest::addColumn<int>("words");
        QTest::addColumn<bool>("published");
        QTest::addColumn<bool>("mustPublish");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("snoozed");
        QTest::addColumn<bool>("mainFocused");
        QTest::addColumn<bool>("onboarding");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<bool>("shows");
        const auto w = GoalMode::writeDaily;
        const auto p = GoalMode::publishDaily;
        // mode words pub must minutes enabled snoozed focused onboarding preview -> shows
        QTest::newRow("write, nothing yet") << w << 0 << false << false << 1020 << true << false << false << true << false << true;
        QTest::newRow("write, goal reached") << w << 50 << false << false << 1020 << true << false << false << true << false << false;
        // Compared with the row above, only the weekly need differs: 50 of 50 words are written,
        // but a post is still due today, so the bubble stays.
        QTest::newRow("write, goal reached, week needs a post") << w << 50 << false << true << 1020 << true << false << false << true << false << true;
        QTest::newRow("write, published") << w << 0 << true << false << 1020 << true << false << false << true << false << false;
        // In publish mode words don't count towards the goal: 300 of them still leave the bubble
        // up until something is published.
        QTest::newRow("publish, words but nothing published") << p << 300 << false << false << 1020 << true << false << false << true << false << true;
        QTest::newRow("publish, published") << p << 0 << true << false << 1020 << true << false << false << true << false << false;
        // This row and the next pin the edge: 959 hides and 960 shows, so the bubble time itself
        // is included.
        QTest::newRow("a minute before the bubble time") << w << 0 << false << false << 959 << true << false << false << true << false << false;
        QTest::newRow("at the bubble time") << w << 0 << false << false << 960 << true << false << false << true << false << true;
        QTest::newRow("late at night") << w << 0 << false << false << 1439 << true << false << false << true << false << true;
        QTest::newRow("switched off") << w << 0 << false << false << 1020 << false << false << false << true << false << false;
        QTest::newRow("snoozed") << w << 0 << false << false << 1020 << true << true << false << true << false << false;
        QTest::newRow("main window focused") << w << 0 << false << false << 1020 << true << false << true << true << false << false;
        QTest::newRow("before onboarding") << w << 0 << false << false << 1020 << true << false << false << false << false << false;
        // Holds every reason to hide at once: goal met, published, too early, switched off,
        // snoozed, main window focused and onboarding not done. The preview wins over them
        // together, not just one by one.
        QTest::newRow("preview over everything") << w << 50 << true << false << 600 << false << true << true << false << true << true;
        QTest::newRow("preview, publish mode met") << p << 0 << true << false << 0 << true << false << false << true << true << true;
    }
    // shouldShow() decides from the Situation alone, so a row needs no store, clock or window.
    void showOrHide()
    {
        QFETCH(GoalMode, mode);
        QFETCH(int, words);
        QFETCH(bool, published);
        QFETCH(bool, mustPublish);
        QFETCH(int, minutes);
        QFETCH(bool, enabled);
        QFETCH(bool, snoozed);
        QFETCH(bool, mainFocused);
        QFETCH(bool, onboarding);
        QFETCH(bool, preview);
        QFETCH(bool, shows);
        BubbleController::Situation s;
        s.status.goalMode = mode;
        s.status.wordsToday = words;
        s.status.wordGoal = 50;
        s.status.publishedToday = published;
        s.status.mustPublishToday = mustPublish;
        s.enabled = enabled;
        s.minutes = minutes;
        s.bubbleMinutes = 960;
        s.snoozed = snoozed;
        s.mainFocused = mainFocused;
        s.onboardingDone = onboarding;
        s.previewing = preview;
        QCOMPARE(BubbleController::shouldShow(s), shows);
    }

    // Minutes count from midnight and E is the evening start: 1230 is 20:30, and 1320 is 22:00,
    // where the late messages begin. The rows sit on both sides of these edges. The count column
    // catches a message added to or lost from a row, which the first text alone wouldn't show.
    void content_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("evening");
        QTest::addColumn<qint64>("streak");
        QTest::addColumn<GoalMode>("mode");
        QTest::addColumn<int>("words");
        QTest::addColumn<bool>("mustPublish");
        QTest::addColumn<bool>("readyDraft");
        QTest::addColumn<Mascot>("mood");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("count");
        const auto w = GoalMode::writeDaily;
        const auto p = GoalMode::publishDaily;
        QTest::newRow("21:59, evening, streak 0") << 1319 << 1230 << qint64(0) << w << 0 << false << false << Mascot::worried
                                                  << QStringLiteral("Still time to ship today!") << 2;
        QTest::newRow("22:00, streak 1") << 1320 << 1230 << qint64(1) << w << 0 << false << false << Mascot::sad
                                         << QStringLiteral("Last call for today ✈️") << 2;
        // The same minute as the row above with a longer streak: at 5 days a streak message comes
        // first and the list has three entries, while at 1 day there are two and none of this kind
        // leads.
        QTest::newRow("22:00, streak 5") << 1320 << 1230 << qint64(5) << w << 0 << false << false << Mascot::sad
                                         << QStringLiteral("Don't let 5 days fall… 🥺") << 3;
        QTest::newRow("E-1: day row") << 1229 << 1230 << qint64(3) << w << 0 << false << false << Mascot::nudge
                                      << QStringLiteral("Just 50 words today. Easy!") << 3;
        QTest::newRow("E, streak 3") << 1230 << 1230 << qint64(3) << w << 0 << false << false << Mascot::worried
                                     << QStringLiteral("Your 3-day streak is at risk!") << 3;
        // With E at 22:00 there is no evening stretch: 1319 still gives the day message and 1320
        // in the next row already the late one. Late wins where the two meet.
        QTest::newRow("E = 1320: day rows until 22:00") << 1319 << 1320 << qint64(3) << w << 0 << false << false
                                                        << Mascot::nudge << QStringLiteral("Just 50 words today. Easy!") << 3;
        QTest::newRow("E = 1320 at 22:00: late") << 1320 << 1320 << qint64(0) << w << 0 << false << false << Mascot::sad
                                                 << QStringLiteral("Last call for today ✈️") << 2;
        // At 1350 the evening start of 1400 hasn't come, yet the late mood applies: 22:00 is a
        // fixed edge that doesn't move with E.
        QTest::newRow("E after 22:00: never evening") << 1350 << 1400 << qint64(0) << w << 0 << false << false
                                                      << Mascot::sad << QStringLiteral("Last call for today ✈️") << 2;
        // A post is due this week and a draft is ready. The ready draft takes precedence over the
        // weekly reminder, which the next row gets with the same values but no ready draft.
        QTest::newRow("ready draft") << 1000 << 1230 << qint64(0) << w << 0 << true << true << Mascot::celebrate
                                     << QStringLiteral("Your post is ready. Just hit publish! 🚀") << 2;
        QTest::newRow("week needs a post") << 1000 << 1230 << qint64(0) << w << 0 << true << false << Mascot::nudge
                                           << QStringLiteral("Publish today to hit 3 this week!") << 2;
        QTest::newRow("publish mode") << 1000 << 1230 << qint64(0) << p << 0 << false << false << Mascot::nudge
                                      << QStringLiteral("Ready to ship today's post?") << 3;
        // A ready draft alone changes nothing here: in write mode with no post due, the words
        // lead, and 50 - 20 gives the 30 in the text.
        QTest::newRow("20 of 50 words") << 1000 << 1230 << qint64(0) << w << 20 << false << true << Mascot::writing
                                        << QStringLiteral("30 more words. You've got this!") << 2;
        // With the words done there is no remainder to name, so the text turns to publishing. At 0
        // words the same weekly need gives the nudge mood instead.
        QTest::newRow("goal reached, week needs a post") << 1000 << 1230 << qint64(0) << w << 50 << true << false
                                                         << Mascot::writing << QStringLiteral("So close. Hit publish!") << 2;
    }
    // The fixed goal of 50 words and 3 posts a week supplies the numbers in the expected texts,
    // such as "hit 3 this week".
    void content()
    {
        QFETCH(int, minutes);
        QFETCH(int, evening);
        QFETCH(qint64, streak);
        QFETCH(GoalMode, mode);
        QFETCH(int, words);
        QFETCH(bool, mustPublish);
        QFETCH(bool, readyDraft);
        QFETCH(Mascot, mood);
        QFETCH(QString, first);
        QFETCH(int, count);
        TodayStatus s;
        s.goalMode = mode;
        s.wordsToday = words;
        s.wordGoal = 50;
        s.publishPerWeek = 3;
        s.mustPublishToday = mustPublish;
        const auto c = BubbleController::contentFor(s, minutes, evening, streak, readyDraft);
        QCOMPARE(c.mood, mood);
        QCOMPARE(c.texts.value(0), first);
        QCOMPARE(c.texts.size(), count);
    }

    // Evaluations with nothing new keep the message; a new number or a new language draws again.
    void messageKeptUntilItsKeyChanges()
    {
        CompanionsFixture f;
        BubbleController b(*f.store, *f.settings);
        // The counting pick has to be in place before the first evaluation, since that is when the
        // first message is drawn.
        CountingPick pick;
        b.pick = pick;
        const Post d = f.store->newDraft();
        f.store->updateText(d.id, QStringLiteral("one two three four five six seven eight nine ten eleven twelve "
                                                 "thirteen fourteen fifteen sixteen seventeen eighteen nineteen twenty"));
        QCOMPARE(f.store->status().wordsToday, qint64(20));
        b.evaluate();
        QVERIFY(b.isShowing());
        QCOMPARE(b.mood(), Mascot::writing);
        QCOMPARE(*pick.calls, 1);
        const QString first = b.message();
        QCOMPARE(first, QStringLiteral("30 more words. You've got this!"));
        for (int i = 0; i < 3; ++i)
            b.evaluate();
        // Three more evaluations with the same numbers draw nothing. Without this the text would
        // change under the reader at each tick.
        QCOMPARE(*pick.calls, 1);
        QCOMPARE(b.message(), first);

        // Five more words make 25 of 50. The mood stays the same, but the number in the text
        // changes, and that is enough for a new draw.
        f.store->updateText(d.id, f.store->post(d.id)->text + QStringLiteral(" a b c d e"));
        b.evaluate();
        QCOMPARE(*pick.calls, 2);
        QCOMPARE(b.message(), QStringLiteral("Draft's warm. Let's finish it!")); // the second of the new row

        // The spy is attached only now, so it counts the language change alone and not the two
        // draws before it.
        QSignalSpy changed(&b, &BubbleController::contentChanged);
        Loc::setLang(Lang::de);
        b.evaluate();
        QCOMPARE(changed.count(), 1);
        // The third draw has index 2 % 2 = 0, the first message of the row, now in German and with
        // 50 - 25 = 25 words to go.
        QCOMPARE(*pick.calls, 3);
        QCOMPARE(b.message(), QStringLiteral("Noch 25 Wörter. Du schaffst das!"));
        QVERIFY(!b.message().startsWith(QStringLiteral("25 more words")));
    }

    void snoozesCountPerDayAcrossRestarts()
    {
        CompanionsFixture f;
        {
            // The inner block destroys the first controller before the second is built, as a
            // restart would. The clock stands still meanwhile, so a snooze that had been carried
            // over would still hide the second bubble.
            BubbleController b(*f.store, *f.settings);
            b.evaluate();
            QVERIFY(b.isShowing());
            QCOMPARE(b.snoozesLeft(), 2);
            QSignalSpy left(&b, &BubbleController::snoozesLeftChanged);
            b.snooze();
            QCOMPARE(b.snoozesLeft(), 1);
            QCOMPARE(left.count(), 1);
            QVERIFY(!b.isShowing());
            // The count is stored together with its day. That is how a later day can tell that the
            // used snoozes are not its own.
            QCOMPARE(Prefs::shared().get(PrefKeys::snoozeDay), f.store->today());
            QCOMPARE(Prefs::shared().get(PrefKeys::snoozesUsed), 1);
        }
        // A restart keeps the day's count, not the running snooze.
        BubbleController b(*f.store, *f.settings);
        b.evaluate();
        QCOMPARE(b.snoozesLeft(), 1);
        QVERIFY(b.isShowing());
        b.snooze();
        QCOMPARE(b.snoozesLeft(), 0);
        QVERIFY(!b.isShowing());
        // With 0 left the call must not raise the stored count past 2.
        b.snooze(); // none left: nothing happens
        QCOMPARE(Prefs::shared().get(PrefKeys::snoozesUsed), 2);

        // Exactly 30 minutes.
        f.now = f.now.addSecs(30 * 60 - 1);
        // The snooze was taken at 17:00, so this is 17:29:59 and the bubble is still hidden. One
        // second later, at 17:30:00, it is back: the end time itself no longer counts as snoozed.
        b.evaluate();
        QVERIFY(!b.isShowing());
        f.now = f.now.addSecs(1);
        b.evaluate();
        QVERIFY(b.isShowing());

        // A new day gives two again.
        f.now = QDateTime(f.now.date().addDays(1), QTime(17, 0));
        // The clock has moved to 17:00 the next day. The stored count is still 2 but belongs to
        // yesterday, so it no longer counts.
        f.store->tick();
        b.evaluate();
        QCOMPARE(b.snoozesLeft(), 2);
    }

    // A hand-edited count is held to what a day can have.
    void garbledSnoozeCountReadsAsNone_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("left");
        QTest::newRow("not a number") << QStringLiteral("lots") << 2;
        // Without a lower bound, -5 used would leave 7 snoozes.
        QTest::newRow("below zero") << QStringLiteral("-5") << 2;
        // The extremes catch a subtraction done before the bounds are applied: 2 minus the
        // smallest int overflows.
        QTest::newRow("smallest integer") << QString::number(std::numeric_limits<int>::min()) << 2;
        QTest::newRow("largest integer") << QString::number(std::numeric_limits<int>::max()) << 0;
    }
    void garbledSnoozeCountReadsAsNone()
    {
        QFETCH(QString, stored);
        QFETCH(int, left);
        CompanionsFixture f;
        // The day has to be today, or the stored count would be passed over as an old one and the
        // row would test nothing.
        Prefs::shared().set(PrefKeys::snoozeDay, f.store->today());
        // Written through the raw settings because the typed setter takes a number and could not
        // store text like this.
        Prefs::shared().settings().setValue(PrefKeys::snoozesUsed.key(), stored);
        BubbleController b(*f.store, *f.settings);
        b.evaluate();
        QCOMPARE(b.snoozesLeft(), left);
    }

    // A preview lasts 60 seconds by the fixture's clock: shown at 59, gone at 60. The bubble is
    // switched off and the main window focused throughout, so nothing but the preview can be what
    // shows it.
    void previewOverridesAndEnds()
    {
        CompanionsFixture f;
        f.settings->setBubbleEnabled(false);
        BubbleController b(*f.store, *f.settings);
        bool focused = true;
        b.isMainFocused = [&] { return focused; };
        b.evaluate();
        QVERIFY(!b.isShowing());
        b.preview();
        QVERIFY(b.isShowing());
        f.now = f.now.addSecs(59);
        b.evaluate();
        QVERIFY(b.isShowing());
        f.now = f.now.addSecs(1);
        b.evaluate();
        QVERIFY(!b.isShowing());
    }

    // The snooze would run until 17:30, but the check after the preview is at 17:01:01. A bubble
    // showing then proves that the preview ended the snooze. The used snooze isn't given back: 1
    // is left.
    void previewEndsASnooze()
    {
        CompanionsFixture f;
        BubbleController b(*f.store, *f.settings);
        b.evaluate();
        b.snooze();
        QVERIFY(!b.isShowing());
        b.preview();
        QVERIFY(b.isShowing());
        // After the preview the ordinary rules hold, and the snooze is gone.
        f.now = f.now.addSecs(61);
        b.evaluate();
        QVERIFY(b.isShowing());
        QCOMPARE(b.snoozesLeft(), 1);
    }

    // The bubble is switched off, so only the preview keeps it up. It has to disappear on open()
    // itself, with no clock change and no further evaluation.
    void clickOpensAndEndsThePreview()
    {
        CompanionsFixture f;
        f.settings->setBubbleEnabled(false);
        BubbleController b(*f.store, *f.settings);
        int opened = 0;
        b.onOpen = [&] { ++opened; };
        b.preview();
        QVERIFY(b.isShowing());
        b.open();
        QCOMPARE(opened, 1);
        QVERIFY(!b.isShowing());
    }

    // Each coordinate is read on its own: it is rounded to the nearest whole number, and one that
    // can't be read or doesn't fit an int becomes 0 while the other is kept. So 12.6 gives 13, and
    // 1e300 gives 0 beside a good 7.
    void parseOrigin_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("point");
        QTest::newRow("ours") << QStringLiteral("{12, 34}") << QPoint(12, 34);
        QTest::newRow("fractions, negative") << QStringLiteral("{12.6,-3}") << QPoint(13, -3);
        QTest::newRow("garbage") << QStringLiteral("garbage") << QPoint(0, 0);
        QTest::newRow("empty") << QString() << QPoint(0, 0);
        QTest::newRow("half readable") << QStringLiteral("{a, 5}") << QPoint(0, 5);
        QTest::newRow("huge") << QStringLiteral("{1e300, 7}") << QPoint(0, 7);
    }
    void parseOrigin()
    {
        QFETCH(QString, text);
        QFETCH(QPoint, point);
        QCOMPARE(BubbleController::parseOrigin(text), point);
        // The round trip is left out for (0, 0), because unreadable text gives that point too and
        // the comparison would prove nothing.
        if (point != QPoint(0, 0))
            QCOMPARE(BubbleController::parseOrigin(BubbleController::originText(point)), point);
    }

    // The default corner lies 282 left of and 232 above the screen's bottom right: 1440 - 282 =
    // 1158 and 900 - 232 = 668. A saved corner is used only if it falls on a present screen.
    void placement_data()
    {
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QString>("saved"); // empty: none saved
        QTest::addColumn<QPoint>("placed");
        const QList<QRect> one{QRect(0, 0, 1440, 900)};
        QTest::newRow("nothing saved: bottom right") << one << QString() << QPoint(1158, 668);
        QTest::newRow("saved on screen") << one << QStringLiteral("{100, 200}") << QPoint(100, 200);
        QTest::newRow("saved off every screen") << one << QStringLiteral("{3000, 200}") << QPoint(1158, 668);
        // The corner itself is on the screen, as 740 is less than 900, yet it is refused. The
        // point being tested lies at least 160 pixels further down, so a bubble mostly below the
        // edge isn't restored.
        QTest::newRow("anchor just off the bottom") << one << QStringLiteral("{100, 740}") << QPoint(1158, 668);
        // Unreadable text becomes (0, 0), which is a valid place on this screen and is used. In
        // the next row no screen covers the origin, so the same kind of text leads to the default
        // corner.
        QTest::newRow("garbage is the origin") << one << QStringLiteral("{x}") << QPoint(0, 0);
        QTest::newRow("garbage, no screen at the origin")
            << QList<QRect>{QRect(1440, 0, 1920, 1080)} << QStringLiteral("nonsense") << QPoint(1440 + 1920 - 282, 1080 - 232);
        QTest::newRow("second screen") << QList<QRect>{QRect(0, 0, 1440, 900), QRect(1440, 0, 1920, 1080)}
                                       << QStringLiteral("{2000, 500}") << QPoint(2000, 500);
    }
    void placement()
    {
        QFETCH(QList<QRect>, screens);
        QFETCH(QString, saved);
        QFETCH(QPoint, placed);
        // Replaces the single screen that init() has set, and does so before the controller places
        // its panel.
        useScreens(screens);
        CompanionsFixture f;
        if (!saved.isEmpty())
            Prefs::shared().set(PrefKeys::bubbleOrigin, saved);
        BubbleController b(*f.store, *f.settings);
        b.evaluate();
        QVERIFY(b.isShowing());
        QCOMPARE(b.panel()->pos(), placed);
        // A saved corner that was not used stays saved.
        if (!saved.isEmpty())
            QCOMPARE(Prefs::shared().get(PrefKeys::bubbleOrigin), saved);
    }

    void dragSavesAndResetForgets()
    {
        CompanionsFixture f;
        BubbleController b(*f.store, *f.settings);
        b.evaluate();
        QWidget* panel = b.panel();
        QCOMPARE(panel->pos(), QPoint(1158, 668));
        // The first move only marks where the pointer took hold. The panel then follows the whole
        // distance from there: (1200 - 1300, 600 - 800) is (-100, -200), which takes (1158, 668)
        // to (1058, 468). Steps in between must not add up on top of that.
        b.dragMoved(QPoint(1300, 800));
        b.dragMoved(QPoint(1250, 700));
        b.dragMoved(QPoint(1200, 600));
        QCOMPARE(panel->pos(), QPoint(1058, 468));
        b.dragEnded();
        QCOMPARE(Prefs::shared().get(PrefKeys::bubbleOrigin), QStringLiteral("{1058, 468}"));
        // Hidden and shown again, it comes back where it was left.
        b.snooze();
        // preview() ends the snooze just taken and so brings the panel back without moving the
        // clock.
        b.preview();
        QCOMPARE(panel->pos(), QPoint(1058, 468));
        // Resetting removes the key instead of saving the default corner, so the default is worked
        // out afresh from the screen. The shown panel moves at once.
        b.resetPosition();
        QVERIFY(!Prefs::shared().contains(PrefKeys::bubbleOrigin));
        QCOMPARE(panel->pos(), QPoint(1158, 668));
    }

    // Shown, the mascot bobs; hidden, nothing ticks.
    void hiddenBubbleCostsNothing()
    {
        CompanionsFixture f;
        BubbleController b(*f.store, *f.settings);
        b.evaluate();
        auto* mascot = b.panel()->findChild<MascotView*>(QStringLiteral("BubbleMascot"));
        QVERIFY(mascot);
        // The window system exposes a new window some time after show(), so this waits in the
        // event loop. The checks after the snooze don't wait: the bobbing must have stopped by the
        // time the call returns.
        QTRY_VERIFY(mascot->isBobbing()); // once its window is exposed
        b.snooze();
        QVERIFY(!b.panel()->isVisible());
        QVERIFY(!mascot->isBobbing());
    }

    // Without a compositor the mascot keeps what lies behind it to draw its frames on. The
    // snooze pill over its corner is not part of that: once the pointer has gone, so is the pill.
    void noGhostOfThePill()
    {
        CompanionsFixture f;
        BubbleController b(*f.store, *f.settings);
        b.evaluate();
        QWidget* panel = b.panel();
        auto* mascot = panel->findChild<MascotView*>(QStringLiteral("BubbleMascot"));
        auto* pill = panel->findChild<QAbstractButton*>(QStringLiteral("BubbleSnoozePill"));
        QTRY_VERIFY(mascot->isBobbing());
        QTRY_VERIFY(mascot->framesRendered() > 0);
        // The enter event is made by hand so the test doesn't depend on the real pointer. The
        // positions are local, in the window and on the screen: (1158 + 200, 668 + 200) is (1358,
        // 868).
        QEnterEvent enter(QPointF(200, 200), QPointF(200, 200), QPointF(1358, 868));
        QApplication::sendEvent(panel, &enter);
        QVERIFY(pill->isVisible());
        // Dragged by the mascot, the pointer on it and so the pill out.
        const int rendered = mascot->framesRendered();
        b.dragMoved(QPoint(1300, 800));
        b.dragMoved(QPoint(1200, 700));
        b.dragEnded();
        // Waits for a frame drawn after the drag while the pill is still out. That is the moment
        // when the pill could get into the kept background.
        QTRY_VERIFY(mascot->framesRendered() > rendered);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(panel, &leave);
        QVERIFY(!pill->isVisible());
        const int after = mascot->framesRendered();
        // At least two new frames after the pill has gone, so the picture examined below isn't a
        // leftover from before.
        QTRY_VERIFY(mascot->framesRendered() > after + 1);
        // Where the pill was over the mascot: no pixel of the pill's dark capsule is left.
        const QRect overlap = pill->geometry().intersected(mascot->geometry());
        // Guards the test itself: if the pill and the mascot no longer overlapped, there would be
        // no pixels to find and the check below would pass for nothing.
        QVERIFY(overlap.height() > 8);
        const QImage shot = panel->grab(overlap).toImage();
        const QColor window = panel->palette().color(QPalette::Window);
        // Black at 70 % leaves 30 % of the colour, about 77 of 255. A window value of 240 becomes
        // 72, and a pixel counts as ghost if all three channels are within 13 of their value.
        const auto dark = [](int c) { return c * 77 / 255; }; // black at 70 % over the window colour
        int ghost = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (std::abs(c.red() - dark(window.red())) < 14 && std::abs(c.green() - dark(window.green())) < 14
                    && std::abs(c.blue() - dark(window.blue())) < 14)
                    ++ghost;
            }
        // Fewer than 5 % of the pixels may match, which leaves room for a few that happen to have
        // this shade.
        QVERIFY2(ghost < shot.width() * shot.height() / 20, qPrintable(QString::number(ghost)));
    }

    // A compositor that starts while the bubble shows (one started at login after the
    // application): at the next evaluation the bubble turns see-through, the mascot's frames
    // with it; and back when it stops.
    void compositorStartingWhileShown()
    {
        CompanionsFixture f;
        BubbleController b(*f.store, *f.settings);
        b.evaluate();
        QWidget* panel = b.panel();
        auto* mascot = panel->findChild<MascotView*>(QStringLiteral("BubbleMascot"));
        QVERIFY(!panel->testAttribute(Qt::WA_TranslucentBackground));
        QTRY_VERIFY(mascot->isBobbing());
        QTRY_VERIFY(mascot->framesRendered() > 0);
        // The mascot's top left corner, above its head: the panel's colour on its tile.
        const auto corner = [mascot] {
            // Empty render flags leave out the window background and the children, so the alpha
            // read here comes from the mascot's own painting: 255 where it paints its tile, 0
            // where it leaves it clear.
            QImage img(mascot->size(), QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            mascot->render(&img, QPoint(), QRegion(), {});
            return img.pixelColor(1, 1);
        };
        QTRY_COMPARE(corner().alpha(), 255);
        // Only the answer of the check changes here. The panel takes it up at the evaluation that
        // follows.
        useScreens({QRect(0, 0, 1440, 900)}, true);
        b.evaluate(); // the shell's tick
        QVERIFY(panel->isVisible());
        QVERIFY(panel->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(panel->windowOpacity(), 1.0);
        // The change of window kind must not leave the mascot standing still, and its frames have
        // to be redrawn without the tile, which can take a few turns of the event loop.
        QTRY_VERIFY(mascot->isBobbing());
        QTRY_COMPARE(corner().alpha(), 0);
        useScreens({QRect(0, 0, 1440, 900)}, false);
        b.evaluate();
        QVERIFY(panel->isVisible());
        QVERIFY(!panel->testAttribute(Qt::WA_TranslucentBackground));
        // Without a compositor the mask is what gives the window its shape, so it must be there
        // again after the way back.
        QVERIFY(!panel->mask().isEmpty());
    }

    void hoverPillSnoozes()
    {
        CompanionsFixture f;
        BubbleController b(*f.store, *f.settings);
        b.evaluate();
        auto* pill = b.panel()->findChild<QAbstractButton*>(QStringLiteral("BubbleSnoozePill"));
        QVERIFY(pill);
        QVERIFY(!pill->isVisible());
        QEnterEvent enter(QPointF(200, 200), QPointF(200, 200), QPointF(1358, 868));
        QApplication::sendEvent(b.panel(), &enter);
        QVERIFY(pill->isVisible());
        // The pill (but for its round ends) is inside the shape, also over the mascot.s tile.
        QVERIFY((QRegion(pill->geometry().adjusted(10, 0, -10, 0)) - b.panel()->mask()).isEmpty());
        // The label shows the snoozes left before the click. It also has to follow the count while
        // the bubble is hidden, as the checks after the click show.
        QCOMPARE(pill->text(), QStringLiteral("30 min (2 left)"));
        QTest::mouseClick(pill, Qt::LeftButton);
        QVERIFY(!b.isShowing());
        QCOMPARE(b.snoozesLeft(), 1);
        QCOMPARE(pill->text(), QStringLiteral("30 min (1 left)"));
        // The bubble is already hidden by the first snooze. The call still uses up the second one,
        // after which the pill is disabled.
        b.snooze();
        QCOMPARE(pill->text(), QStringLiteral("No snoozes left"));
        QVERIFY(!pill->isEnabled());
    }

    void clickOnTheMascotOpensAndADragMoves()
    {
        CompanionsFixture f;
        BubbleController b(*f.store, *f.settings);
        int opened = 0;
        b.onOpen = [&] { ++opened; };
        b.evaluate();
        auto* mascot = b.panel()->findChild<MascotView*>(QStringLiteral("BubbleMascot"));
        // Press and release arrive at the same point with no move between them, so the mascot must
        // take this as a click and call onOpen exactly once.
        QTest::mouseClick(mascot, Qt::LeftButton, {}, QPoint(60, 60));
        QCOMPARE(opened, 1);
    }

    // The row names become part of the file names, so they must stay distinct and fit for a path.
    // The last two rows differ only in the compositor and give the same bubble see-through and cut
    // to its mask.
    void renders_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("words");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<bool>("compositing");
        QTest::newRow("nudge") << 17 << 0 << false << true;
        QTest::newRow("celebrate") << 17 << 0 << true << true;
        QTest::newRow("writing") << 17 << 12 << false << true;
        QTest::newRow("worried") << 21 << 0 << false << true;
        QTest::newRow("sad") << 23 << 0 << false << true;
        QTest::newRow("sad-opaque") << 23 << 0 << false << false;
    }
    void renders()
    {
        QFETCH(int, hour);
        QFETCH(int, words);
        QFETCH(bool, ready);
        QFETCH(bool, compositing);
        // Set before the controller exists, so the panel is built for the right kind of screen
        // from the start.
        useScreens({QRect(0, 0, 1440, 900)}, compositing);
        CompanionsFixture f;
        f.at(hour);
        if (words || ready) {
            const Post d = f.store->newDraft();
            if (words)
                f.store->updateText(d.id, QStringLiteral("word ").repeated(words).trimmed());
            if (ready)
                f.store->setReady(d.id, true);
        }
        BubbleController b(*f.store, *f.settings);
        // A fixed first message keeps the pictures the same from run to run.
        b.pick = [](int) { return 0; };
        b.evaluate();
        QVERIFY(b.isShowing());
        QEnterEvent enter(QPointF(200, 200), QPointF(200, 200), QPointF(1358, 868));
        QApplication::sendEvent(b.panel(), &enter);
        auto* pill = b.panel()->findChild<QAbstractButton*>(QStringLiteral("BubbleSnoozePill"));
        QVERIFY(pill->isVisible());
        // The fade-in runs as a graphics effect that is removed at its end. Waiting for that keeps
        // a half-transparent pill out of the picture.
        QTRY_VERIFY(!pill->graphicsEffect()); // faded in
        // What the user sees: the panel over a desktop, cut to its mask.
        QWidget* panel = b.panel();
        const QRegion mask = panel->mask();
        // The mask is kept aside and cleared so that the panel is drawn whole. The cut is made by
        // hand below and the mask is put back afterwards.
        panel->clearMask();
        QImage img(panel->size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(90, 110, 130));
        // Only the children are drawn, without the window background, so the desktop colour filled
        // in before shows through wherever they leave it clear.
        panel->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        if (!compositing) {
            QPainter p(&img);
            // Clips to what lies outside the mask and paints it in the desktop colour, as if the
            // window ended there. With a compositor this step is skipped and the transparency
            // shapes the bubble.
            p.setClipRegion(QRegion(panel->rect()) - mask);
            p.fillRect(panel->rect(), QColor(90, 110, 130));
        }
        panel->setMask(mask);
        QVERIFY(img.save(companionsOutput() + QStringLiteral("/bubble-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()))));
    }
};

// Creates the application and runs the slots. The moc output is included below because a class
// with Q_OBJECT defined in a .cpp file has no header for its meta-object code to go with.
QTEST_MAIN(TestBubble)
#include "tst_Bubble.moc"
