// The tactic deck, its detail, the picker pill and the side panel's tactic tab, offscreen.
#include "StoreFixture.h"

#include "store/Loc.h"
#include "store/Prefs.h"
#include "tactics/TacticDeck.h"
#include "tactics/TacticPicker.h"
#include "tactics/TacticsScreen.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

using namespace kest;
using namespace kest::test;

namespace {

// Keeps the order of the cards passed in, so comparing the result checks the order of the cards as
// well as which ones are there.
QStringList ids(const QList<TacticCardFront*>& cards)
{
    QStringList list;
    for (TacticCardFront* c : cards)
        list << c->tactic().id;
    return list;
}

// Runs a fixed four passes, because handling one event can post another, such as a layout that
// asks for a repaint. The fixed count also means a running animation cannot keep it from
// returning.
void settle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

void save(QWidget* w, const QString& name)
{
    // QVERIFY returns from this helper alone. When the image can't be written the test is marked
    // as failed, but the caller carries on with its next step.
    QVERIFY(w->grab().save(QDir(outputDir()).filePath(name)));
}

// Clicks the middle of a card, as the pointer would.
void clickCard(TacticDeck& deck, const QString& id)
{
    for (TacticCardFront* c : deck.cardWidgets())
        if (c->tactic().id == id) {
            // geometry() is in the coordinates of the card's parent, and the click below is sent
            // to the grid in the grid's own. The point is right as long as the cards are direct
            // children of the grid.
            const QPoint at = c->geometry().center();
            QTest::mouseClick(deck.grid(), Qt::LeftButton, {}, at);
            return;
        }
    // QFAIL leaves this helper, not the test that called it, so callers still have to check that
    // the detail opened before they use it.
    QFAIL(qPrintable(QStringLiteral("no card ") + id));
}

} // namespace

// Drives the widgets with simulated clicks and keys, then checks both what they show and what
// reached the store and the preferences. Each test builds its own widgets and store, but the
// language and Prefs::shared() are common to the whole process, so cleanup() has to undo changes
// to them. State that changes at once is checked with QCOMPARE or QVERIFY, and what needs the
// event loop, such as a dialog closing, with QTRY_VERIFY.
class TestTacticViews : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { isolateSettings(); }
    // Runs after each test and each data row, also when a check failed and returned early, so a
    // German test can't leave its language to the next one.
    void cleanup()
    {
        Loc::setLang(Lang::en);
        // Removed rather than set, so that the next test starts from the default: the picker test
        // expects "preview" here without having stored it.
        Prefs::shared().remove(PrefKeys::sideTab);
        Prefs::shared().remove(PrefKeys::showPreview);
    }

    void filterShowsOneCategoryInOrder()
    {
        TacticDeck deck(std::nullopt, false, {});
        deck.resize(1000, 800);
        // The deck is not shown in this test, so the card list has to follow the filter straight
        // after a click, without a pass of the event loop.
        QCOMPARE(deck.cardWidgets().size(), 18);
        QVERIFY(deck.chip(std::nullopt)->isChecked());
        QTest::mouseClick(deck.chip(TacticCategory::persuasion), Qt::LeftButton);
        QCOMPARE(ids(deck.cardWidgets()), (QStringList{"show-dont-tell", "objection-flip"}));
        // The chips exclude one another. The one for no filter is keyed by nullopt, is not part of
        // TacticCategories::all(), and so is checked separately below.
        for (TacticCategory c : TacticCategories::all())
            QCOMPARE(deck.chip(c)->isChecked(), c == TacticCategory::persuasion);
        QVERIFY(!deck.chip(std::nullopt)->isChecked());
        // Clicking the selected chip again changes nothing.
        QTest::mouseClick(deck.chip(TacticCategory::persuasion), Qt::LeftButton);
        // A plain checkable button would switch off on the second click and leave the deck with no
        // chip selected.
        QVERIFY(deck.chip(TacticCategory::persuasion)->isChecked());
        QCOMPARE(deck.cardWidgets().size(), 2);
        QTest::mouseClick(deck.chip(std::nullopt), Qt::LeftButton);
        QCOMPARE(deck.cardWidgets().size(), 18);
    }

    void shuffleStaysInsideTheFilter()
    {
        TacticDeck deck(std::nullopt, false, {});
        // The fixed seed gives the same draws on each run, so the count of distinct ids at the end
        // can't fail by chance.
        QRandomGenerator random(7);
        deck.setRandomGenerator(&random);
        deck.setCategory(TacticCategory::endings);
        QSet<QString> seen;
        for (int i = 0; i < 30; ++i) {
            QTest::mouseClick(deck.shuffleButton(), Qt::LeftButton);
            QVERIFY(deck.detail());
            QCOMPARE(deck.openedTactic()->category, TacticCategory::endings);
            seen.insert(deck.openedTactic()->id);
            // Closes the detail before the next round, so that each shuffle starts from the bare
            // deck.
            deck.detail()->reject();
        }
        // Three distinct ids in 30 draws show that shuffle moves around within the category
        // instead of staying on one card.
        QCOMPARE(seen.size(), 3);
        QCOMPARE(deck.category(), TacticCategory::endings);
    }

    void columns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        // The width of a card is what the gaps leave, shared by the columns: at 404 with two
        // columns, (404 - 14) / 2 = 195.
        QTest::addColumn<int>("cell");
        QTest::newRow("190") << 190 << 1 << 190;
        QTest::newRow("404") << 404 << 2 << 195;
        // Five columns would need 5 * 190 + 4 * 14 = 1006, so four fit. Each gets (1000 - 42) / 4
        // = 239.5, which is why the test allows a difference of one pixel.
        QTest::newRow("1000") << 1000 << 4 << 240;
    }
    void columns()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QFETCH(int, cell);
        TacticDeck deck(std::nullopt, false, {});
        deck.resize(width, 3000);
        deck.show();
        // The geometry read below comes from the layout, so the window has to be up before
        // anything is measured.
        QVERIFY(QTest::qWaitForWindowExposed(&deck));
        QCOMPARE(deck.grid()->width(), width); // the chips scroll rather than widen the deck
        QCOMPARE(deck.grid()->columnCount(), columns);
        const QList<TacticCardFront*> cards = deck.cardWidgets();
        QVERIFY(qAbs(cards[0]->cardRect().width() - cell) <= 1);
        QVERIFY(cards[0]->cardRect().width() >= 190 && cards[0]->cardRect().width() <= 240);
        // A row holds `columns` cards, 14 apart, and the grid is centred.
        const QRect first = cards[0]->cardRect().translated(cards[0]->pos());
        const QRect last = cards[columns - 1]->cardRect().translated(cards[columns - 1]->pos());
        QCOMPARE(first.top(), last.top());
        // QRect::right() is the last pixel inside the rectangle, hence the extra 1 for the space
        // on the right. At 404 the second card ends at pixel 403, so both margins are 0.
        QVERIFY(qAbs(first.left() - (width - last.right() - 1)) <= 1);
        // Keeps cards[columns] inside the list of 18 when a row would hold them all.
        if (columns < 18) {
            const QRect next = cards[columns]->cardRect().translated(cards[columns]->pos());
            QCOMPARE(next.top(), first.top() + 230 + 14);
        }
        // The division rounds the number of rows up, and the last row has no gap below it. With
        // four columns, (18 + 3) / 4 = 5 rows, so the height is 26 + 5 * 244 - 14 = 1232.
        QCOMPARE(deck.grid()->heightForWidth(width), 4 + 22 + ((18 + columns - 1) / columns) * 244 - 14);
    }

    void cardClickOpensTheDetailAndFlipsEachTime()
    {
        TacticsScreen screen(AppContext{});
        screen.resize(1000, 700);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        TacticDeck& deck = *screen.deck();
        // The second round shows that closing the detail resets it, so that the same card opens
        // and flips again.
        for (int round = 0; round < 2; ++round) {
            clickCard(deck, QStringLiteral("aida"));
            QVERIFY(deck.detail());
            QCOMPARE(deck.detail()->tactic().id, QStringLiteral("aida"));
            QTRY_VERIFY(deck.detail()->isVisible());
            // Has to be read as soon as the detail is visible, while the opening flip is still
            // running.
            QVERIFY(deck.detail()->isFlipping());
            // The library only teaches: Close and no pick.
            QVERIFY(deck.detail()->closeButton());
            QVERIFY(!deck.detail()->pickButton());
            QTRY_VERIFY(!deck.detail()->isFlipping());
            QTest::keyClick(deck.detail(), Qt::Key_Escape);
            // The detail goes away through the event loop, so its absence is waited for;
            // openedTactic() must be empty by then too.
            QTRY_VERIFY(!deck.detail());
            QVERIFY(!deck.openedTactic());
        }
    }

    void pickerReturnPicksEscapeChangesNothing()
    {
        StoreFixture f;
        const Post p = f.draft(QStringLiteral("Hello"));
        bool panel = false;
        // The two lambdas read and write the local flag by reference, so it is declared before the
        // pill and outlives it.
        TacticsButton pill(*f.store, p.id, PanelFlag{[&] { return panel; }, [&](bool v) { panel = v; }});
        pill.show();
        QTest::mouseClick(&pill, Qt::LeftButton);
        QVERIFY(pill.picker());
        QTRY_VERIFY(pill.picker()->isVisible());
        // This reference is good only while the first picker is open. The second half of the test
        // fetches the deck again from the new picker.
        TacticDeck& deck = *pill.picker()->deck();
        // Escape on the detail, then Done, leave the post as it was.
        deck.openTactic(*Tactic::find(QStringLiteral("pas")));
        QVERIFY(deck.detail()->pickButton());
        // Escape closes the detail and leaves the picker open, since Done is still clicked on it
        // afterwards.
        QTest::keyClick(deck.detail(), Qt::Key_Escape);
        QTRY_VERIFY(!deck.detail());
        QTest::mouseClick(pill.picker()->doneButton(), Qt::LeftButton);
        QTRY_VERIFY(!pill.picker());
        QCOMPARE(f.store->post(p.id)->tactic, std::nullopt);
        QCOMPARE(Prefs::shared().get(PrefKeys::sideTab), QStringLiteral("preview"));
        QVERIFY(!panel);

        // Return on the detail writes with the tactic: stored, tactic tab, panel shown, closed.
        QTest::mouseClick(&pill, Qt::LeftButton);
        // A QPointer turns null when the picker is deleted, so the last check can see it go
        // without touching a dangling pointer.
        QPointer<TacticPicker> picker = pill.picker();
        picker->deck()->openTactic(*Tactic::find(QStringLiteral("pas")));
        QTest::keyClick(picker->deck()->detail(), Qt::Key_Return);
        // The tactic, the tab and the panel flag are in place as soon as the key press returns;
        // only the closing of the picker is waited for.
        QCOMPARE(f.store->post(p.id)->tactic, QStringLiteral("pas"));
        QCOMPARE(Prefs::shared().get(PrefKeys::sideTab), QStringLiteral("tactic"));
        QVERIFY(panel);
        QTRY_VERIFY(!picker);
    }

    void compactPillKeepsItsTooltip()
    {
        StoreFixture f;
        const Post p = f.draft(QStringLiteral("x"));
        TacticsButton pill(*f.store, p.id, {});
        const int full = pill.sizeHint().width();
        pill.setCompact(true);
        // Asks for more than 20 pixels less, so a trivial change in width doesn't pass as compact.
        QVERIFY(pill.sizeHint().width() < full - 20);
        QCOMPARE(pill.toolTip(), QStringLiteral("Copywriting tactics: pick a framework to write this post"));
    }

    void panelTicksSteps()
    {
        StoreFixture f;
        const Post p = f.draft(QStringLiteral("Hello"));
        f.store->setTactic(p.id, QStringLiteral("aida"));
        TacticPanel panel(*f.store, p.id);
        QCOMPARE(panel.stepRows().size(), 4);
        QTest::mouseClick(panel.stepRows()[0], Qt::LeftButton);
        // Rows 0 and 2 leave a gap, which shows that the store keeps the zero-based index of each
        // ticked row and not a count. stepRows() is read again for each click, so the test doesn't
        // rely on the row widgets surviving a change.
        QTest::mouseClick(panel.stepRows()[2], Qt::LeftButton);
        QCOMPARE(f.store->post(p.id)->tacticSteps, (QSet<qint64>{0, 2}));
        QVERIFY(panel.stepRows()[0]->findChild<QLabel*>("stepTitle")->font().strikeOut());
        QVERIFY(!panel.stepRows()[1]->findChild<QLabel*>("stepTitle")->font().strikeOut());
        QTest::mouseClick(panel.stepRows()[0], Qt::LeftButton);
        QTest::mouseClick(panel.stepRows()[2], Qt::LeftButton);
        QCOMPARE(f.store->post(p.id)->tacticSteps, QSet<qint64>()); // empty, not none
        for (QAbstractButton* row : panel.stepRows())
            QVERIFY(!row->findChild<QLabel*>("stepTitle")->font().strikeOut());

        // Picking again, also the same tactic, clears the ticks.
        QTest::mouseClick(panel.stepRows()[1], Qt::LeftButton);
        f.store->setTactic(p.id, QStringLiteral("aida"));
        // Unticking the last step leaves an empty set, while setting a tactic resets the steps to
        // nullopt. Code that reads the steps has to accept both.
        QCOMPARE(f.store->post(p.id)->tacticSteps, std::nullopt);
        QVERIFY(!panel.stepRows()[1]->findChild<QLabel*>("stepTitle")->font().strikeOut());

        // The cross removes the tactic.
        auto* remove = panel.findChild<QAbstractButton*>("removeTactic");
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(f.store->post(p.id)->tactic, std::nullopt);
        QVERIFY(!panel.showsTactic());
        QTRY_VERIFY(panel.findChild<QAbstractButton*>("browseTactics"));
    }

    void insertOutline_data()
    {
        QTest::addColumn<QString>("draft");
        QTest::addColumn<QString>("prefix");
        // A draft of nothing but white space is replaced by the outline, so no stray blank lines
        // stay in front of it.
        QTest::newRow("blank draft") << QStringLiteral("  \n \n") << QString();
        // The draft already ends in one line feed, so one more is added and a single blank line
        // separates the two.
        QTest::newRow("Hello and a line feed") << QStringLiteral("Hello\n") << QStringLiteral("Hello\n\n");
    }
    void insertOutline()
    {
        QFETCH(QString, draft);
        QFETCH(QString, prefix);
        StoreFixture f;
        const Post p = f.draft(draft);
        f.store->setTactic(p.id, QStringLiteral("takeaway-close"));
        TacticPanel panel(*f.store, p.id);
        const QString outline = Tactic::find(QStringLiteral("takeaway-close"))->outline();
        auto* insert = panel.findChild<QAbstractButton*>("insertOutline");
        QTest::mouseClick(insert, Qt::LeftButton);
        QCOMPARE(f.store->post(p.id)->text, prefix + outline);
        // A second click adds another copy after a blank line instead of replacing the first. The
        // same button pointer is used, so the button has to survive the change of the text.
        QTest::mouseClick(insert, Qt::LeftButton);
        QCOMPARE(f.store->post(p.id)->text, prefix + outline + QStringLiteral("\n\n") + outline);
    }

    void staleIdShowsTheEmptyStateAndAPickFromThePanelLeavesTabAndPanel()
    {
        StoreFixture f;
        const Post p = f.draft(QStringLiteral("x"));
        // The store holds an id that the panel can't show as a tactic, so it has to fall back to
        // its empty state instead of failing.
        f.store->setTactic(p.id, QStringLiteral("retired-tactic"));
        // A pick made through the pill would store the tab "tactic" and show the panel. Starting
        // from "coach" and a hidden preview makes such a write visible when the pick comes from
        // the panel.
        Prefs::shared().set(PrefKeys::sideTab, QStringLiteral("coach"));
        Prefs::shared().set(PrefKeys::showPreview, false);
        TacticPanel panel(*f.store, p.id);
        QVERIFY(!panel.showsTactic());
        auto* browse = panel.findChild<QAbstractButton*>("browseTactics");
        QVERIFY(browse);
        QTest::mouseClick(browse, Qt::LeftButton);
        QPointer<TacticPicker> picker = panel.picker();
        QVERIFY(picker);
        QVERIFY(!picker->findChild<QLabel*>("pickerHint"));
        picker->deck()->openTactic(*Tactic::find(QStringLiteral("bab")));
        QTest::mouseClick(picker->deck()->detail()->pickButton(), Qt::LeftButton);
        QCOMPARE(f.store->post(p.id)->tactic, QStringLiteral("bab"));
        QCOMPARE(Prefs::shared().get(PrefKeys::sideTab), QStringLiteral("coach"));
        QCOMPARE(Prefs::shared().get(PrefKeys::showPreview), false);
        QTRY_VERIFY(!picker);
        QVERIFY(panel.showsTactic());
        QCOMPARE(panel.stepRows().size(), 3);
    }

    void cardTextsFollowTheLanguage()
    {
        // Set before the widgets are built, so this covers the texts a new widget takes, not a
        // switch while it is open.
        Loc::setLang(Lang::de);
        TacticDeck deck(std::nullopt, false, {});
        QCOMPARE(deck.chip(TacticCategory::hooks)->text(),
                 TacticCategories::emoji(TacticCategory::hooks) + u' ' + L(QStringLiteral("Hooks")));
        QCOMPARE(ids(deck.cardWidgets()).first(), QStringLiteral("bold-claim"));
        TacticDetail detail(*Tactic::find(QStringLiteral("aida")), std::nullopt, {});
        QCOMPARE(detail.closeButton()->text(), L(QStringLiteral("Close")));
        // The comparison above would also hold if L() handed its key back, so this makes sure that
        // a German text was really found.
        QVERIFY(detail.closeButton()->text() != QStringLiteral("Close"));
    }

    // Writes images to look at. Nothing is compared with a reference, so the test fails only when
    // a widget doesn't appear, a flip doesn't end or a file can't be saved.
    void renders()
    {
        for (Lang lang : {Lang::en, Lang::de}) {
            Loc::setLang(lang);
            TacticsScreen screen(AppContext{});
            screen.resize(1100, 900);
            // Hovered before it shows: the card is drawn lifted at once, without the spring.
            screen.deck()->grid()->cards()[1]->setHover(true);
            screen.show();
            QVERIFY(QTest::qWaitForWindowExposed(&screen));
            settle();
            save(&screen, QStringLiteral("tactics-deck-%1.png").arg(rawValue(lang)));
        }
        Loc::setLang(Lang::en);
        StoreFixture f;
        const Post p = f.draft(QStringLiteral("x"));
        TacticDetail detail(*Tactic::find(QStringLiteral("mini-journey")), p.id, [](const Tactic&) {});
        detail.show();
        QVERIFY(QTest::qWaitForWindowExposed(&detail));
        // Grabbing before the opening flip ends would catch the card partly turned.
        QTRY_VERIFY(!detail.isFlipping());
        save(&detail, QStringLiteral("tactics-detail-rest.png"));
        // Puts the flip at a set point, so the image doesn't depend on how fast the machine runs.
        detail.showFlipAt(0.45);
        save(&detail, QStringLiteral("tactics-detail-midflip.png"));

        f.store->setTactic(p.id, QStringLiteral("aida"));
        // Ticked through the store before the panel exists, so the image shows a panel that loads
        // its ticks rather than one that was clicked.
        f.store->toggleTacticStep(p.id, 0);
        f.store->toggleTacticStep(p.id, 2);
        TacticPanel panel(*f.store, p.id);
        panel.resize(400, 640);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        settle();
        save(&panel, QStringLiteral("tactics-panel-ticks.png"));

        TacticsButton pill(*f.store, p.id, {});
        // The pill is grabbed without being shown, so no layout has given it a size; without this
        // the image would not have the pill's natural size.
        pill.resize(pill.sizeHint());
        save(&pill, QStringLiteral("tactics-pill.png"));

        TacticPicker picker(p.id, true, [](const Tactic&) {});
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        settle();
        save(&picker, QStringLiteral("tactics-picker.png"));
    }
};

// Creates the QApplication that widgets need. The moc include after it is required because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestTacticViews)
#include "tst_TacticViews.moc"
