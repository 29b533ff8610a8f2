// The draft editor offscreen: typing into the store, formatting, the "…" menu, the ready
// toggle, copying, and the publish flow through the share composer and the sheet.
#include "ReadyAI.h"
#include "Shots.h"
#include "StoreFixture.h"

#include "writing/DraftTabs.h"
#include "coach/CoachPanel.h"
#include "coach/PostPreview.h"
#include "writing/SidePanel.h"
#include "writing/TranslateButton.h"
#include "coach/TranslationJobs.h"
#include "ui/SideTab.h"

#include "writing/BottomBar.h"
#include "writing/EditorScreen.h"
#include "writing/ReadyToggle.h"
#include "tactics/SignatureStore.h"
#include "tactics/SignatureViews.h"
#include "tactics/TacticPicker.h"
#include "store/Day.h"
#include "store/UnicodeStyle.h"
#include "ui/Brand.h"
#include "writing/EditorController.h"
#include "ui/FitRow.h"
#include "ui/ElidedLabel.h"
#include "ui/Fonts.h"
#include "ui/OpenLink.h"

#include "FakeOpener.h"
#include "writing/PostEditor.h"
#include "store/Prefs.h"
#include "writing/PublishConfirmSheet.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTextEdit>
#include <QScopeGuard>
#include <QUrlQuery>
#include <QtTest>

using namespace kest;
using namespace kest::test;

namespace {
// Lets posted layout requests and deferred fits run, as the event loop would before painting.
void settle()
{
    // A handler run in one turn can post further events, such as a layout request from a resize or
    // a zero-length timer, so one call could return with work still waiting. Four turns let such
    // follow-ups run before a test measures sizes or counts events.
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// Builds an editor for a stored post, shows it as a top-level window and returns once its first
// layout has run. The caller owns the screen. The tests declare the fixture before the screen, so
// the screen is destroyed first and doesn't outlive the store and navigator it was given; keep
// that order.
std::unique_ptr<EditorScreen> makeEditor(StoreFixture& f, const QUuid& id, QSize size = QSize(1000, 640))
{
    auto screen = std::make_unique<EditorScreen>(f.ctx(), id);
    screen->resize(size);
    screen->show();
    // The answer is kept out of the test's verdict: if the platform doesn't report the window as
    // exposed in time, the test goes on, and the checks that follow decide.
    [[maybe_unused]] bool exposed = QTest::qWaitForWindowExposed(screen.get());
    settle();
    return screen;
}

// Fills the menu anew for the post's present state and then looks the action up by object name.
// Null means the menu doesn't offer it, which several tests check for. Call it again after a
// change of state, rather than keeping an action from before the refill.
QAction* menuAction(EditorScreen& s, const QString& name)
{
    s.populateMenu();
    for (QAction* a : s.moreMenu()->actions())
        if (a->objectName() == name)
            return a;
    return nullptr;
}

// Searches the whole tree below the widget and gives null for a missing name or a wrong type.
// Callers that need one particular bar pass that bar instead of the screen, because the shared
// names would otherwise match in either.
template<typename T>
T* child(QWidget* w, const QString& name)
{
    // The full bar comes first; both bars carry the same names.
    return w->findChild<T*>(name);
}

// The clipboard belongs to the whole process and keeps its text from one test to the next, so a
// test that checks it should use a text of its own; an equal text left behind would hide a copy
// that didn't happen.
QString clipboardText() { return QGuiApplication::clipboard()->text(); }
} // namespace

// Each test builds its own StoreFixture and looks at both ends of an action: the widgets it
// changes, and what reaches the store, the navigator, the clipboard or the list of opened
// addresses. Qt Test runs the slots in the order declared here, and a slot ending in _data
// supplies the rows for its namesake. There is no cleanup slot, so values written to shared
// objects such as Prefs, SignatureStore or the opener's grace time can carry over into later
// tests.
class TestEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void typingGoesToTheStoreAndCountsWords();
    void placeholderByStatus_data();
    void placeholderByStatus();
    void formattingButtons();
    void menuByStatus_data();
    void menuByStatus();
    void copyTextCopiesTheOriginal();
    void deleteBlanksTheScreen();
    void readyToggle();
    void copiedMarkClearsAfterTheFirstCopy();
    void counterColourAndTooltip_data();
    void counterColourAndTooltip();
    void translationMode();
    void signatureFollowsInCounterCopyAndPublish();
    void publishOpensComposerAndSheet();
    void publishWhenNoBrowserOpens();
    void blankDraftCannotPublish();
    void ctrlReturnPublishesFromTheText();
    void sheetPublishesAndRewards();
    void sheetDateStateMachine();
    void sheetEditModeLoads();
    void publishedPostActions();
    void moveBackToDraftsOpensDrafts();
    void turnIdeaIntoDraft();
    void compactBarHasNoWordCount();
    void aKeyLaysOutTheScreenOnlyWhenTheBarsSizeChanges();
    void pillsDropLabelsThenScroll();
    void focusModeButtonAndShortcut();
    void idleScreenDoesNoWork();
    void systemOpenerReportsTheHandler();
    void publishWaitsForTheOpener();
    void renderScreens();
    void pillsByStatus_data();
    void pillsByStatus();
    void panelFollowsTheSwitch();
    void previewFollowsTypingOnceATurn();
    void streamingTranslationIsReadOnly();
    void renderWithPanel();
};

// Runs once, before the first test. Settings are isolated before anything here opens a screen, and
// the fonts are installed before the first widget is made, because the bar and pill tests compare
// widths that come from font metrics.
void TestEditor::initTestCase()
{
    isolateSettings();
    Fonts::install();
}

// Follows typed keys from the text view to the store and back to the bar. The checks follow the
// typing directly, without a turn of the event loop, so the store and both labels must be up to
// date as soon as the last key is handled.
void TestEditor::typingGoesToTheStoreAndCountsWords()
{
    StoreFixture f;
    const Post d = f.draft(QString());
    auto s = makeEditor(f, d.id);
    s->textView()->setFocus();
    QTest::keyClicks(s->textView(), QStringLiteral("hello world again"));
    QCOMPARE(f.store->post(d.id)->text, QStringLiteral("hello world again"));
    QCOMPARE(f.store->words(f.store->today()), 3);
    QCOMPARE(s->bottomBar(false)->wordLabel()->text(), QStringLiteral("3 words"));
    QCOMPARE(s->bottomBar(false)->counterLabel()->text(), QStringLiteral("17 / 3,000"));
    // The caret stays at the end after the store's round trip.
    QCOMPARE(s->textView()->textCursor().position(), 17);
    // Undo must outlive the round trip: QTextEdit::setPlainText clears the undo history, so a view
    // that answered the store's change by setting its whole text again would fail here.
    QVERIFY(s->textView()->document()->isUndoAvailable());
}

// Ideas have a hint of their own, while drafts and published posts share one. The published row
// makes sure that a post emptied after it went out still shows a hint.
void TestEditor::placeholderByStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("placeholder");
    QTest::newRow("idea") << int(PostStatus::idea) << QStringLiteral("Describe the idea…");
    QTest::newRow("draft") << int(PostStatus::draft) << QStringLiteral("Start with a hook. The first line is all most people read.");
    QTest::newRow("published") << int(PostStatus::published) << QStringLiteral("Start with a hook. The first line is all most people read.");
}

void TestEditor::placeholderByStatus()
{
    QFETCH(int, status);
    QFETCH(QString, placeholder);
    StoreFixture f;
    Post p;
    // A placeholder shows only over an empty text. The idea and the published post are therefore
    // created with an "x" and emptied through the store before the editor opens; the draft can
    // start out empty.
    if (PostStatus(status) == PostStatus::idea) {
        p = f.store->addIdea(QStringLiteral("x"));
        f.store->updateText(p.id, QString());
    } else if (PostStatus(status) == PostStatus::draft) {
        p = f.draft(QString());
    } else {
        p = f.published(QStringLiteral("x"), f.now, false);
        f.store->updateText(p.id, QString());
    }
    auto s = makeEditor(f, p.id);
    QCOMPARE(s->textView()->placeholderText(), placeholder);
    // The expected label comes from the same pillFor() table the screen can use, so this checks
    // the choice of status and the capitals, not the wording itself.
    QCOMPARE(s->statusPill()->text(), L(EditorScreen::pillFor(PostStatus(status), false).label).toUpper());
}

// Puts one draft through bold, bullets, arrow and the italic shortcut in turn. Each step works on
// the text the step before left in the store, so their order matters to the expected results.
void TestEditor::formattingButtons()
{
    StoreFixture f;
    const Post d = f.draft(QStringLiteral("Bold move\nsecond line"));
    auto s = makeEditor(f, d.id);
    QTextCursor c = s->textView()->textCursor();
    // The first setPosition() moves anchor and caret to 0, the second moves the caret alone to 4,
    // which selects "Bold". The cursor is a copy, so the selection takes effect only once
    // setTextCursor() hands it back.
    c.setPosition(0);
    c.setPosition(4, QTextCursor::KeepAnchor);
    s->textView()->setTextCursor(c);
    QTest::mouseClick(child<QToolButton>(s.get(), "boldButton"), Qt::LeftButton);
    QString text = f.store->post(d.id)->text;
    // Styled letters lie outside the basic Unicode plane and take two UTF-16 units each, so the
    // four letters no longer fill four positions. The word is therefore cut at the first space
    // instead of by its old length.
    QCOMPARE(text.left(text.indexOf(u' ')), UnicodeStyle::bold(QStringLiteral("Bold")));
    QVERIFY(s->textView()->document()->isUndoAvailable());

    // With both lines selected, the bullet has to be put before each line: at the very start of
    // the text and again right after the line break.
    s->textView()->selectAll();
    QTest::mouseClick(child<QToolButton>(s.get(), "bulletsButton"), Qt::LeftButton);
    text = f.store->post(d.id)->text;
    QVERIFY2(text.startsWith(QStringLiteral("• ")) && text.contains(QStringLiteral("\n• second line")), qPrintable(text));

    // The arrow goes in at the caret, and the selection left from the bullets step would still
    // cover the text. Moving to the end without keeping the anchor drops the selection first.
    QTextCursor end = s->textView()->textCursor();
    end.movePosition(QTextCursor::End);
    s->textView()->setTextCursor(end);
    QTest::mouseClick(child<QToolButton>(s.get(), "arrowButton"), Qt::LeftButton);
    QVERIFY(f.store->post(d.id)->text.endsWith(QStringLiteral("→ ")));

    // Ctrl+I on a selection inside the screen.
    s->activateWindow();
    // A shortcut reaches its screen only while that screen's window is active and the focus lies
    // within it. Without these steps the key could go nowhere, and the check would fail for a
    // reason unrelated to formatting.
    s->textView()->setFocus();
    QTextCursor sel = s->textView()->textCursor();
    sel.movePosition(QTextCursor::End);
    QTest::keyClicks(s->textView(), QStringLiteral("word"));
    // The cursor is fetched again because typing moved the view's own caret. Four steps left with
    // the anchor kept then select "word", the four letters just typed.
    sel = s->textView()->textCursor();
    sel.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 4);
    s->textView()->setTextCursor(sel);
    QTest::keyClick(s->textView(), Qt::Key_I, Qt::ControlModifier);
    QVERIFY(f.store->post(d.id)->text.endsWith(UnicodeStyle::italic(QStringLiteral("word"))));
}

void TestEditor::menuByStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("moveBack");
    QTest::newRow("idea") << int(PostStatus::idea) << false;
    QTest::newRow("draft") << int(PostStatus::draft) << false;
    QTest::newRow("published") << int(PostStatus::published) << true;
}

// Opens the same screen on a post of each status and checks what it offers: moving back to drafts
// belongs to published posts alone, while copying and deleting are there for all three.
void TestEditor::menuByStatus()
{
    QFETCH(int, status);
    QFETCH(bool, moveBack);
    StoreFixture f;
    Post p = PostStatus(status) == PostStatus::idea ? f.store->addIdea(QStringLiteral("an idea"))
        : PostStatus(status) == PostStatus::draft    ? f.draft(QStringLiteral("a draft"))
                                                     : f.published(QStringLiteral("a post"), f.now, false);
    auto s = makeEditor(f, p.id);
    QCOMPARE(menuAction(*s, "moveBackToDrafts") != nullptr, moveBack);
    QVERIFY(menuAction(*s, "copyText"));
    QVERIFY(menuAction(*s, "deletePost"));
    // Signatures are off: never "Copy with signature".
    for (QAction* a : s->moreMenu()->actions())
        QVERIFY(a->text() != L(QStringLiteral("Copy with signature")));
    // The feature pills are not offered on a published post.
    QCOMPARE(s->findChild<QWidget*>("focusModeButton") != nullptr, PostStatus(status) != PostStatus::published);
    QCOMPARE(s->findChild<QWidget*>("tacticsButton") != nullptr, PostStatus(status) != PostStatus::published);
    QWidget* music = s->findChild<QWidget*>("musicButton");
    QCOMPARE(music != nullptr, PostStatus(status) != PostStatus::published);
    // On a published post the pill doesn't exist, as the line above has checked, so there is no
    // position to compare.
    if (music) {
        // The music pill stands between the tactics pill and the focus button.
        QHBoxLayout* row = s->pillsRow()->row();
        // Neighbours in the layout differ by one index, so these two checks together fix the order
        // as tactics, music, focus with nothing in between.
        QCOMPARE(row->indexOf(s->findChild<QWidget*>("tacticsButton")) + 1, row->indexOf(music));
        QCOMPARE(row->indexOf(music) + 1, row->indexOf(s->findChild<QWidget*>("focusModeButton")));
    }
}

// "Copy text" means the original even while the translation is on screen. The test makes the two
// texts different and displays the translation first, so copying the displayed text would be
// noticed.
void TestEditor::copyTextCopiesTheOriginal()
{
    StoreFixture f;
    const Post d = f.draft(QStringLiteral("Original text"));
    f.store->setTranslation(d.id, QStringLiteral("Texto traducido"), QStringLiteral("es"));
    auto s = makeEditor(f, d.id);
    s->setShowTranslation(true);
    // Confirms the starting point: if the original were still on display, the clipboard check
    // below would pass without showing anything.
    QVERIFY(s->isTranslationDisplayed());
    menuAction(*s, "copyText")->trigger();
    QCOMPARE(clipboardText(), QStringLiteral("Original text"));
    QVERIFY(s->isCopied());
    // isVisibleTo() asks whether the mark would show if its bar did. That keeps the answer
    // independent of whether the full or the compact bar is the one on screen.
    QVERIFY(s->bottomBar(false)->copiedMark()->isVisibleTo(s->bottomBar(false)));
}

// Deleting removes the post while its editor is still open. The screen object stays alive, owned
// by the test, and has to cope with a post that is gone by hiding its contents.
void TestEditor::deleteBlanksTheScreen()
{
    StoreFixture f;
    const Post d = f.draft(QStringLiteral("to be deleted"));
    auto s = makeEditor(f, d.id);
    menuAction(*s, "deletePost")->trigger();
    QVERIFY(!f.store->post(d.id));
    // Without a name, findChild() returns the first child widget it meets, whatever its type.
    QVERIFY(!s->findChild<QWidget*>()->isVisible());
    QVERIFY(!s->textView()->isVisible());
    // Runs the deletions queued by deleteLater() now, while screen and store still exist. A plain
    // processEvents() leaves such events alone, so trouble in a child's destruction would
    // otherwise go unseen here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A text made of a space, a line break and a no-break space counts as blank, so the toggle is off
// until the store gets real words. The editor hears of that change through the store, not through
// typing.
void TestEditor::readyToggle()
{
    StoreFixture f;
    const Post d = f.draft(QStringLiteral(" \n\u00a0 "));
    auto s = makeEditor(f, d.id);
    auto* toggle = child<ReadyToggle>(s->bottomBar(false), "readyToggle");
    QVERIFY(toggle);
    QVERIFY(!toggle->isEnabled());

    f.store->updateText(d.id, QStringLiteral("Worth posting"));
    QVERIFY(toggle->isEnabled());
    QVERIFY(!toggle->isReady());
    QTest::mouseClick(toggle, Qt::LeftButton);
    // The mark has two stored forms: true when set, and no value at all when taken back. Comparing
    // whole optionals tells "no value" from a stored false, which a plain truth test would treat
    // alike.
    QCOMPARE(f.store->post(d.id)->ready, std::optional<bool>(true));
    QCOMPARE(s->statusPill()->text(), QStringLiteral("READY"));
    QCOMPARE(toggle->text(), QStringLiteral("Ready to post"));
    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(f.store->post(d.id)->ready, std::optional<bool>()); // absent, not false
    QCOMPARE(s->statusPill()->text(), QStringLiteral("DRAFT"));
}

// The mark's 1.5 seconds run from the first copy. A second copy in that time replaces the
// clipboard text but leaves the running timer as it is.
void TestEditor::copiedMarkClearsAfterTheFirstCopy()
{
    StoreFixture f;
    const Post d = f.draft(QStringLiteral("copy me"));
    auto s = makeEditor(f, d.id);
    s->copy(QStringLiteral("one"));
    QVERIFY(s->isCopied());
    auto* reset = s->findChild<QTimer*>(QStringLiteral("copiedReset"));
    QVERIFY(reset && reset->isActive());
    QCOMPARE(reset->interval(), 1500);
    // Starting a QTimer that is already running stops it and takes a new id. An unchanged id after
    // the second copy therefore shows that the countdown wasn't started over, without measuring
    // time.
    const int firstRun = reset->timerId();
    // A second copy while the mark is still on must not extend it.
    s->copy(QStringLiteral("two"));
    QCOMPARE(reset->timerId(), firstRun);
    QVERIFY(s->isCopied());
    // The mark should go after 1500 ms; the wait allows up to 5000 ms so that a slow machine
    // doesn't fail the test, and ends as soon as the mark is gone.
    QTRY_VERIFY_WITH_TIMEOUT(!s->isCopied(), 5000);
    QCOMPARE(clipboardText(), QStringLiteral("two"));
    QVERIFY(!s->bottomBar(false)->copiedMark()->isVisibleTo(s->bottomBar(false)));
}

// The two rows stand on either side of the limit: 3000 characters are still within it, 3001 are
// the first count over it.
void TestEditor::counterColourAndTooltip_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("over");
    QTest::newRow("3000") << 3000 << false;
    QTest::newRow("3001") << 3001 << true;
}

void TestEditor::counterColourAndTooltip()
{
    QFETCH(int, length);
    QFETCH(bool, over);
    StoreFixture f;
    const Post d = f.draft(QString(length, QLatin1Char('x')));
    auto s = makeEditor(f, d.id);
    QLabel* counter = s->bottomBar(false)->counterLabel();
    QCOMPARE(counter->text(), QString::number(length) + QStringLiteral(" / 3,000"));
    const QColor ink = counter->palette().color(QPalette::WindowText);
    // Compares two truth values, so it works both ways: the warning colour must appear at 3001 and
    // must be absent at exactly 3000.
    QCOMPARE(ink == Brand::flame(), over);
    QVERIFY(counter->toolTip().isEmpty()); // signatures off: the count is the text's own
    // Over the limit, publishing stays possible.
    QVERIFY(child<QPushButton>(s->bottomBar(false), "publishButton")->isEnabled());
}

// Follows one signature through everything that uses the final text: counter, tooltip, pill, menu,
// clipboard and composer address. The signature is then dropped for this post, chosen again and at
// last switched off for all, and the counter must go back to the text's own length.
void TestEditor::signatureFollowsInCounterCopyAndPublish()
{
    StoreFixture f;
    SignatureStore& sigs = SignatureStore::shared();
    // The signature store is shared by the whole process, and a failed QVERIFY or QCOMPARE returns
    // from the test at once. The guard puts the store back on that way out too, so later tests
    // don't find a signature. The editor is declared after it and is therefore gone by the time it
    // runs.
    const auto restore = qScopeGuard([&] {
        sigs.setItems({});
        sigs.setAddOnPublish(true);
    });
    // 2990 letters and a closing line break make 2991, just under the limit, so that adding the
    // signature is what carries the count over it.
    const QString text = QString(2990, QLatin1Char('x'));
    const Post d = f.draft(text + QStringLiteral("\n"));
    auto s = makeEditor(f, d.id);
    QLabel* counter = s->bottomBar(false)->counterLabel();
    QCOMPARE(counter->text(), QStringLiteral("2991 / 3,000"));
    QVERIFY(!menuAction(*s, "copyWithSignature"));

    // A signature of 28 characters adds 30 with the blank line before it.
    Signature sig = Signature::blank();
    // The blanks and the line break around the words are there to be trimmed: what counts is
    // "Follow me for more each week", 28 characters.
    sig.text = QStringLiteral(" Follow me for more each week \n");
    sigs.setItems({sig});
    // The text's own closing line break is dropped before the blank line is put in, which gives
    // 2990 + 2 + 28 = 3020. Keeping it would have given 3021 and a second empty line.
    const QString final = text + QStringLiteral("\n\nFollow me for more each week");
    QCOMPARE(counter->text(), QStringLiteral("3020 / 3,000"));
    QCOMPARE(counter->palette().color(QPalette::WindowText), Brand::flame());
    QCOMPARE(counter->toolTip(), QStringLiteral("Includes your signature"));
    // The pill sits between "I posted it already" and "Publish on LinkedIn".
    QList<QWidget*> order;
    // The cast gives the three entries of the braced list one common type, which the loop needs to
    // deduce it. The order listed is the one expected from left to right.
    for (QWidget* w : {child<QWidget>(s->bottomBar(false), "postedAlready"),
                       static_cast<QWidget*>(s->bottomBar(false)->signaturePill()),
                       child<QWidget>(s->bottomBar(false), "publishButton")})
        order << w;
    QVERIFY(order[1]);
    // Compares the right edge of one widget with the left edge of the next, so the three must
    // neither overlap nor change places. Geometry is relative to the parent, which makes this
    // valid for widgets that share one.
    QVERIFY(order[0]->geometry().right() < order[1]->geometry().left());
    QVERIFY(order[1]->geometry().right() < order[2]->geometry().left());
    QCOMPARE(s->bottomBar(false)->signaturePill()->label(), QStringLiteral("Signed: Follow me for more each week"));

    QAction* withSignature = menuAction(*s, "copyWithSignature");
    QVERIFY(withSignature);
    withSignature->trigger();
    QCOMPARE(clipboardText(), final);
    // The plain copy still gives the stored text with its closing line break: trimming belongs to
    // the signed form and doesn't touch the post.
    menuAction(*s, "copyText")->trigger();
    QCOMPARE(clipboardText(), text + QStringLiteral("\n"));

    // No signature for this post: counted and offered without it.
    sigs.choose(d.id, std::nullopt);
    QCOMPARE(counter->text(), QStringLiteral("2991 / 3,000"));
    QVERIFY(counter->toolTip().isEmpty());
    QVERIFY(!menuAction(*s, "copyWithSignature"));
    sigs.choose(d.id, sig.id);
    QCOMPARE(counter->text(), QStringLiteral("3020 / 3,000"));

    // Publishing sends the final text to the clipboard and the composer.
    QTest::mouseClick(child<QPushButton>(s->bottomBar(false), "publishButton"), Qt::LeftButton);
    QCOMPARE(clipboardText(), final);
    QCOMPARE(f.opened.size(), 1);
    // Full decoding is asked for because the default form leaves characters such as line breaks
    // percent-encoded, and the address would then not equal the text on the clipboard.
    QCOMPARE(QUrlQuery(f.opened.first()).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), final);
    QTest::keyClick(s->sheet(), Qt::Key_Escape);
    QTRY_VERIFY(!s->sheet());

    // Switched off: the text's own count again.
    sigs.setAddOnPublish(false);
    QCOMPARE(counter->text(), QStringLiteral("2991 / 3,000"));
    QVERIFY(counter->toolTip().isEmpty());
}

// The wish to see the translation and its existence are separate. While there is none, the screen
// falls back to the original; as soon as the store has one, the same wish takes effect without
// another call. From then on typing, counting and publishing work on the translation.
void TestEditor::translationMode()
{
    StoreFixture f;
    const Post d = f.draft(QStringLiteral("Original"));
    auto s = makeEditor(f, d.id);
    // The translation tab with no translation shows and edits the original.
    s->setShowTranslation(true);
    QCOMPARE(s->textView()->objectName(), QStringLiteral("original"));
    QVERIFY(!s->textView()->placeholderText().isEmpty());

    // Arrives while the translation tab is already asked for, so the view has to switch over by
    // itself. Its object name tells which of the two texts it is editing.
    f.store->setTranslation(d.id, QStringLiteral("Traduction"), QStringLiteral("fr"));
    QCOMPARE(s->textView()->objectName(), QStringLiteral("translation"));
    QCOMPARE(s->textView()->text(), QStringLiteral("Traduction"));
    QVERIFY(s->textView()->placeholderText().isEmpty());
    s->textView()->setFocus();
    QTextCursor c = s->textView()->textCursor();
    c.movePosition(QTextCursor::End);
    s->textView()->setTextCursor(c);
    QTest::keyClicks(s->textView(), QStringLiteral(" ici"));
    // The typed " ici" lands in the translation alone, whose language tag stays "fr" while the
    // original is unchanged. "Traduction" has 10 characters and " ici" 4, hence the 14 the counter
    // shows next.
    QCOMPARE(f.store->post(d.id)->translation, std::optional<QString>(QStringLiteral("Traduction ici")));
    QCOMPARE(f.store->post(d.id)->translationLang, std::optional<QString>(QStringLiteral("fr")));
    QCOMPARE(f.store->post(d.id)->text, QStringLiteral("Original"));
    // The counters and Publish work on the translation.
    QCOMPARE(s->bottomBar(false)->counterLabel()->text(), QStringLiteral("14 / 3,000"));
    QTest::mouseClick(child<QPushButton>(s->bottomBar(false), "publishButton"), Qt::LeftButton);
    QCOMPARE(clipboardText(), QStringLiteral("Traduction ici"));
    QCOMPARE(QUrlQuery(f.opened.last()).queryItemValue("text", QUrl::FullyDecoded), QStringLiteral("Traduction ici"));
    s->sheet()->reject();
}

void TestEditor::publishOpensComposerAndSheet()
{
    StoreFixture f;
    // "&" and "#" have a meaning of their own in an address, where they divide parameters and
    // start the fragment. They must reach the clipboard unchanged and leave the address's path as
    // expected.
    const Post d = f.draft(QStringLiteral("Ship it & see #growth"));
    auto s = makeEditor(f, d.id);
    QTest::mouseClick(child<QPushButton>(s->bottomBar(false), "publishButton"), Qt::LeftButton);
    QCOMPARE(clipboardText(), QStringLiteral("Ship it & see #growth"));
    QCOMPARE(f.opened.size(), 1);
    QCOMPARE(f.opened.first().path(), QStringLiteral("/feed/"));
    // No waiting is needed: with the fixture's opener the answer is there at once, so the sheet is
    // up when the click returns. With the system's opener it comes later, as
    // publishWaitsForTheOpener shows.
    QVERIFY(s->sheet());
    QVERIFY(s->sheet()->isVisible());
    QCOMPARE(s->sheet()->windowModality(), Qt::WindowModal);
    QVERIFY(s->sheet()->explanation().contains(QStringLiteral("LinkedIn is opening")));
    // "Not yet" (Esc) leaves a draft and the clipboard as they are.
    QTest::keyClick(s->sheet(), Qt::Key_Escape);
    // Escape closes the sheet, but sheet() becomes null only after a turn or more of the event
    // loop, so this waits instead of checking once.
    QTRY_VERIFY(!s->sheet());
    QCOMPARE(f.store->post(d.id)->status, PostStatus::draft);
    QCOMPARE(clipboardText(), QStringLiteral("Ship it & see #growth"));

    // "I posted it already" asks without claiming anything was opened.
    QTest::mouseClick(child<QPushButton>(s->bottomBar(false), "postedAlready"), Qt::LeftButton);
    QVERIFY(s->sheet());
    QCOMPARE(s->sheet()->explanation(), QStringLiteral("Tell Kestrin when it went live, or when it's scheduled to."));
    QCOMPARE(f.opened.size(), 1);
    s->sheet()->reject();
}

// The fixture's opener now reports failure. The sheet must still come up, because the text is on
// the clipboard and can be pasted by hand, but its wording must say that the browser didn't open.
void TestEditor::publishWhenNoBrowserOpens()
{
    StoreFixture f;
    f.browserOpens = false;
    const Post d = f.draft(QStringLiteral("No browser here"));
    auto s = makeEditor(f, d.id);
    QTest::mouseClick(child<QPushButton>(s->bottomBar(false), "publishButton"), Qt::LeftButton);
    QVERIFY(s->sheet());
    const QString text = s->sheet()->explanation();
    QVERIFY2(!text.contains(QStringLiteral("LinkedIn is opening")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("clipboard")));
    QVERIFY(text.contains(QStringLiteral("browser didn't open")));
    QCOMPARE(clipboardText(), QStringLiteral("No browser here"));
    s->sheet()->reject();
}

void TestEditor::blankDraftCannotPublish()
{
    StoreFixture f;
    const Post d = f.draft(QStringLiteral("  \n\t "));
    auto s = makeEditor(f, d.id);
    QVERIFY(!child<QPushButton>(s->bottomBar(false), "publishButton")->isEnabled());
    QVERIFY(child<QPushButton>(s->bottomBar(false), "postedAlready")->isEnabled());
    s->activateWindow();
    s->textView()->setFocus();
    // The steps are those of ctrlReturnPublishesFromTheText, where the same key does bring up the
    // sheet. What stops it here is the blank text, so the shortcut has to obey the same rule as
    // the button.
    QTest::keyClick(s->textView(), Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(!s->sheet());
    QVERIFY(f.opened.isEmpty());
}

void TestEditor::ctrlReturnPublishesFromTheText()
{
    StoreFixture f;
    const Post d = f.draft(QStringLiteral("Ready to go"));
    auto s = makeEditor(f, d.id);
    s->activateWindow();
    s->textView()->setFocus();
    QTest::keyClick(s->textView(), Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(s->sheet());
    QCOMPARE(f.opened.size(), 1);
    // The text view did not take the key for a line break.
    QCOMPARE(f.store->post(d.id)->text, QStringLiteral("Ready to go"));
    s->sheet()->reject();
}

// Carries a save from the sheet through to the store, the reward and the navigator. The post is
// changed by the time the key returns; the reward, the move to the Published list and the sheet's
// deletion may come in later turns, so those are waited for.
void TestEditor::sheetPublishesAndRewards()
{
    StoreFixture f;
    const Post d = f.draft(QStringLiteral("A post worth shipping today"));
    auto s = makeEditor(f, d.id);
    QTest::mouseClick(child<QPushButton>(s->bottomBar(false), "postedAlready"), Qt::LeftButton);
    // A QPointer turns null when the sheet is destroyed, which lets the last line check that
    // saving really removed it. A plain pointer would be left dangling.
    QPointer<PublishConfirmSheet> sheet = s->sheet();
    QVERIFY(sheet);
    sheet->setUrl(QStringLiteral("  https://www.linkedin.com/posts/abc  "));
    // Moves the fixture's clock on by 90 seconds, so the moment of opening and the moment of
    // saving differ. For "now" the stored date must be the later one.
    f.now = f.now.addSecs(90); // saving later than the sheet opened
    QTest::keyClick(sheet->findChild<QLineEdit*>("linkField"), Qt::Key_Return);
    const auto post = f.store->post(d.id);
    QCOMPARE(post->status, PostStatus::published);
    QCOMPARE(post->published, std::optional<QDateTime>(f.now));
    QCOMPARE(post->url, std::optional<QString>(QStringLiteral("https://www.linkedin.com/posts/abc")));
    QTRY_COMPARE(f.rewards.size(), 1);
    QCOMPARE(f.rewards.first().kind, Reward::Kind::published);
    // A lower bound, so that a bonus on top of the basic reward doesn't fail the test.
    QVERIFY(f.rewards.first().xp >= 100);
    // The user lands on the Published list with the post selected.
    QTRY_COMPARE(f.nav.section(), Navigator::Section::published);
    QCOMPARE(f.nav.selected(Navigator::Section::published), std::optional<QUuid>(d.id));
    QTRY_VERIFY(!sheet);
}

// Switches the sheet between its three choices: when_0 is now, when_1 earlier and when_2
// scheduled. Each choice sets its own date and limits the picker to the matching side of the
// present, so a date from one can't linger in another where it would make no sense.
void TestEditor::sheetDateStateMachine()
{
    StoreFixture f;
    const Post d = f.draft(QStringLiteral("Later"));
    auto s = makeEditor(f, d.id);
    QTest::mouseClick(child<QPushButton>(s->bottomBar(false), "postedAlready"), Qt::LeftButton);
    PublishConfirmSheet* sheet = s->sheet();
    const QDateTime opened = f.now;
    f.now = f.now.addSecs(30);
    QTest::mouseClick(sheet->findChild<QToolButton*>("when_2"), Qt::LeftButton);
    QCOMPARE(sheet->when(), PublishConfirmSheet::When::scheduled);
    QCOMPARE(sheet->date(), QDateTime(QDate(2026, 3, 11), QTime(9, 0)));
    // A scheduled post has no address yet, so the link field gives way to a note. It comes back
    // for "earlier".
    QVERIFY(!sheet->findChild<QWidget*>("linkField")->isVisibleTo(sheet));
    QVERIFY(sheet->findChild<QWidget*>("scheduledNote")->isVisibleTo(sheet));
    auto* picker = sheet->findChild<QDateTimeEdit*>("datePicker");
    QCOMPARE(picker->dateTime(), sheet->date());
    // The clock moved 30 seconds after the sheet opened, and the limit is the new time: the range
    // is taken when the choice is made, not when the sheet was built.
    QCOMPARE(picker->minimumDateTime(), f.now);
    QTest::mouseClick(sheet->findChild<QToolButton*>("when_1"), Qt::LeftButton);
    // "Earlier" starts one hour back, 3600 seconds before the present, and the picker may not go
    // past the present.
    QCOMPARE(sheet->date(), f.now.addSecs(-3600));
    QCOMPARE(picker->maximumDateTime(), f.now);
    QVERIFY(sheet->findChild<QWidget*>("linkField")->isVisibleTo(sheet));
    QTest::mouseClick(sheet->findChild<QToolButton*>("when_0"), Qt::LeftButton);
    QCOMPARE(sheet->date(), f.now);
    QVERIFY(!picker->isVisibleTo(sheet));
    Q_UNUSED(opened);

    // Scheduled and saved: the store gets the future date, without the typed link.
    QTest::mouseClick(sheet->findChild<QToolButton*>("when_2"), Qt::LeftButton);
    // Set while the link field is hidden, as if it had been typed before the choice was changed. A
    // first save as scheduled drops it, which the missing url below confirms; in edit mode the
    // link is kept instead.
    sheet->setUrl(QStringLiteral("https://x.test/p"));
    QCOMPARE(sheet->findChild<QPushButton*>("saveButton")->text(), QStringLiteral("It's scheduled!"));
    QTest::mouseClick(sheet->findChild<QPushButton*>("saveButton"), Qt::LeftButton);
    const auto post = f.store->post(d.id);
    QCOMPARE(post->published, std::optional<QDateTime>(QDateTime(QDate(2026, 3, 11), QTime(9, 0))));
    QVERIFY(post->isScheduled(f.now));
    QVERIFY(!post->url);
}

// Opens the same sheet on posts that already have a date. It has to load what is stored, choosing
// "scheduled" for a date in the future and "earlier" for one in the past, instead of suggesting
// dates of its own.
void TestEditor::sheetEditModeLoads()
{
    StoreFixture f;
    const QDateTime future(QDate(2026, 3, 14), QTime(10, 15));
    const Post planned = f.published(QStringLiteral("Planned"), future, true);
    {
        auto s = makeEditor(f, planned.id);
        auto* details = child<QPushButton>(s->bottomBar(false), "detailsButton");
        QCOMPARE(details->text(), QStringLiteral("Change date"));
        QVERIFY(child<ElidedLabel>(s->bottomBar(false), "shippedLabel")->text().startsWith(QStringLiteral("Scheduled for ")));
        QTest::mouseClick(details, Qt::LeftButton);
        PublishConfirmSheet* sheet = s->sheet();
        QVERIFY(sheet && sheet->isEditing());
        QCOMPARE(sheet->when(), PublishConfirmSheet::When::scheduled);
        // 10:15 differs from the 9:00 that a fresh choice of "scheduled" suggests, so a sheet that
        // ran its defaults over the loaded date would be caught. The 8:05 of the past post serves
        // the same end.
        QCOMPARE(sheet->date(), future);
        QVERIFY(!sheet->findChild<QWidget*>("linkField")->isVisibleTo(sheet));
        QCOMPARE(sheet->findChild<QPushButton*>("saveButton")->text(), QStringLiteral("Save"));
        sheet->reject();
    }
    const QDateTime past(QDate(2026, 3, 9), QTime(8, 5));
    const Post live = f.published(QStringLiteral("Live"), past, false, QStringLiteral("https://x.test/live"));
    auto s = makeEditor(f, live.id);
    auto* details = child<QPushButton>(s->bottomBar(false), "detailsButton");
    QCOMPARE(details->text(), QStringLiteral("Edit details"));
    QTest::mouseClick(details, Qt::LeftButton);
    PublishConfirmSheet* sheet = s->sheet();
    QCOMPARE(sheet->when(), PublishConfirmSheet::When::earlier);
    QCOMPARE(sheet->date(), past);
    QCOMPARE(sheet->url(), QStringLiteral("https://x.test/live"));
    // Edit mode with "Scheduled" keeps the link.
    QTest::mouseClick(sheet->findChild<QToolButton*>("when_2"), Qt::LeftButton);
    QTest::mouseClick(sheet->findChild<QPushButton*>("saveButton"), Qt::LeftButton);
    QCOMPARE(f.store->post(live.id)->url, std::optional<QString>(QStringLiteral("https://x.test/live")));
    QVERIFY(f.store->post(live.id)->isScheduled(f.now));
    QCOMPARE(f.nav.section(), Navigator::Section::today); // edit mode stays where it is
}

// Three published posts differ in their link alone: a web address gets a button that opens it, a
// file address is merely shown as text, and a post without a link is offered the chance to add
// one.
void TestEditor::publishedPostActions()
{
    StoreFixture f;
    const Post safe = f.published(QStringLiteral("Safe link"), f.now.addDays(-1), false, QStringLiteral("https://x.test/p"));
    const Post odd = f.published(QStringLiteral("Odd link"), f.now.addDays(-1), false, QStringLiteral("file:///etc/passwd"));
    const Post none = f.published(QStringLiteral("No link"), f.now.addDays(-1), false);
    {
        auto s = makeEditor(f, safe.id);
        auto* open = child<QPushButton>(s->bottomBar(false), "openPost");
        QVERIFY(open->isVisibleTo(s.get()));
        QTest::mouseClick(open, Qt::LeftButton);
        QCOMPARE(f.opened.last(), QUrl(QStringLiteral("https://x.test/p")));
        QVERIFY(child<ElidedLabel>(s->bottomBar(false), "shippedLabel")->text().startsWith(QStringLiteral("Shipped ")));
        // After a successful opening there is no failure dialog; the check also makes sure that
        // the one found below comes from the second click.
        QVERIFY(!OpenLinkFailedDialog::shownFor(s.get()));
        // No browser: the user is told, with the address to copy.
        f.browserOpens = false;
        QTest::mouseClick(open, Qt::LeftButton);
        OpenLinkFailedDialog* failed = OpenLinkFailedDialog::shownFor(s.get());
        QVERIFY(failed);
        QCOMPARE(failed->address(), QStringLiteral("https://x.test/p"));
        failed->close();
        // The fixture is shared with the blocks that follow, so the browser is put back in working
        // order.
        f.browserOpens = true;
    }
    {
        auto s = makeEditor(f, odd.id);
        QVERIFY(!child<QPushButton>(s->bottomBar(false), "openPost")->isVisibleTo(s.get()));
        auto* shown = child<QLabel>(s->bottomBar(false), "linkText");
        QVERIFY(shown->isVisibleTo(s.get()));
        QCOMPARE(shown->toolTip(), QStringLiteral("file:///etc/passwd"));
        QCOMPARE(f.opened.size(), 2); // only the two tries at the safe link
    }
    auto s = makeEditor(f, none.id);
    QCOMPARE(child<QPushButton>(s->bottomBar(false), "detailsButton")->text(), QStringLiteral("Add link or date"));
    QVERIFY(!child<QPushButton>(s->bottomBar(false), "openPost")->isVisibleTo(s.get()));
}

// The store changes at once, while the move to the drafts list is waited for. The same post must
// be selected there, so the user doesn't lose sight of it.
void TestEditor::moveBackToDraftsOpensDrafts()
{
    StoreFixture f;
    const Post p = f.published(QStringLiteral("Oops, not yet"), f.now.addSecs(-60), false);
    auto s = makeEditor(f, p.id);
    menuAction(*s, "moveBackToDrafts")->trigger();
    QCOMPARE(f.store->post(p.id)->status, PostStatus::draft);
    QTRY_COMPARE(f.nav.section(), Navigator::Section::drafts);
    QCOMPARE(f.nav.selected(Navigator::Section::drafts), std::optional<QUuid>(p.id));
}

void TestEditor::turnIdeaIntoDraft()
{
    StoreFixture f;
    const Post idea = f.store->addIdea(QStringLiteral("An idea to grow"));
    // Read after the idea was added, so whatever adding it gave is already included and the
    // difference of 10 belongs to the step into a draft alone.
    const qint64 xp = f.store->data().xp;
    auto s = makeEditor(f, idea.id);
    QTest::mouseClick(child<QPushButton>(s->bottomBar(false), "turnIntoDraft"), Qt::LeftButton);
    // The post keeps its id through the change: the same one is looked up here and must be the one
    // selected in the drafts list.
    QCOMPARE(f.store->post(idea.id)->status, PostStatus::draft);
    QCOMPARE(f.store->data().xp, xp + 10);
    QTRY_COMPARE(f.nav.section(), Navigator::Section::drafts);
    QCOMPARE(f.nav.selected(Navigator::Section::drafts), std::optional<QUuid>(idea.id));
}

// The screen holds two bars and shows the one that fits its width. The test goes from wide to
// narrow, then to the default pane width and last to the exact width the full bar asks for,
// waiting after each resize because the choice follows the layout.
void TestEditor::compactBarHasNoWordCount()
{
    StoreFixture f;
    const Post d = f.draft(QStringLiteral("A draft with a few words"));
    auto s = makeEditor(f, d.id, QSize(1100, 600));
    QTRY_COMPARE(s->visibleBottomBar(), static_cast<QWidget*>(s->bottomBar(false)));
    s->resize(480, 600);
    QTRY_COMPARE(s->visibleBottomBar(), static_cast<QWidget*>(s->bottomBar(true)));
    BottomBar* compact = s->bottomBar(true);
    // The compact bar has no such label at all, rather than a hidden one, so code that handles
    // both bars must allow for null here.
    QVERIFY(!compact->wordLabel());
    QVERIFY(compact->counterLabel()->isVisibleTo(compact));
    auto* toggle = compact->findChild<ReadyToggle*>("readyToggle");
    QVERIFY(toggle && toggle->isCompact());
    // The publish button keeps its symbol, its title goes to the tooltip.
    auto* publish = compact->findChild<QPushButton*>("publishButton");
    QVERIFY(publish && publish->text().isEmpty());
    QCOMPARE(publish->toolTip(), QStringLiteral("Publish on LinkedIn"));
    QVERIFY(compact->findChild<QPushButton*>("postedAlready"));
    QCOMPARE(s->bottomBar(false)->findChild<QPushButton*>("publishButton")->text(), QStringLiteral("Publish on LinkedIn"));

    // At the window's default size the editor pane is 626 wide (1120 less the sidebar, the
    // list and their dividers). A ready draft's full bar, with its signature pill, asks for
    // more: there the compact bar shows, with every control; a pane as wide as the full bar
    // asks for shows the full one.
    f.store->setReady(d.id, true);
    s->resize(626, 600);
    QTRY_COMPARE(s->visibleBottomBar(), static_cast<QWidget*>(compact));
    QVERIFY(compact->sizeHint().width() <= 626);
    QVERIFY(compact->signaturePill() && compact->signaturePill()->isCompact());
    // A hidden widget still reports its preferred width, so the full bar can be measured while the
    // compact one is showing. Using that very width tests the edge: exactly enough room must bring
    // the full bar back.
    const int full = s->bottomBar(false)->sizeHint().width();
    s->resize(full, 600);
    QTRY_COMPARE(s->visibleBottomBar(), static_cast<QWidget*>(s->bottomBar(false)));

    // The divider sets the preview switch apart.
    QVERIFY(s->findChild<QWidget*>("previewDivider")->isVisibleTo(s.get()));
    QVERIFY(s->findChild<QWidget*>("previewToggle")->isVisibleTo(s.get()));
}

// The counter changes at every key, and with it the bar's layout; the screen around the bar is
// laid out again only when the bar's preferred or least size changed with it.
void TestEditor::aKeyLaysOutTheScreenOnlyWhenTheBarsSizeChanges()
{
    StoreFixture f;
    const Post d = f.draft(QStringLiteral("Pills"));
    auto s = makeEditor(f, d.id);
    // Counts the layout requests that reach the screen itself and lets them through: returning
    // false hands the event on, so the layout under observation works as usual.
    struct LayoutRequests : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            count += e->type() == QEvent::LayoutRequest;
            return false;
        }
    } requests;
    // Installed after makeEditor() has let the first layouts run, and on the screen alone, so
    // neither those nor requests to the bar itself are counted.
    s->installEventFilter(&requests);
    BottomBar* bar = s->bottomBar(false);
    QCOMPARE(s->visibleBottomBar(), static_cast<QWidget*>(bar));
    s->textView()->setFocus();
    s->textView()->moveCursor(QTextCursor::End);
    int same = 0, changed = 0;
    // Twenty letters, one at a time, take the counter from 5 to 25. At "e" it passes from 9 to 10
    // and gains a digit, a point where the bar is likely to ask for more room; between such points
    // its size can stay the same.
    for (const QChar key : QStringLiteral("abcdefghijklmnopqrst")) {
        const QSize before = bar->sizeHint();
        const QString counter = bar->counterLabel()->text();
        requests.count = 0;
        QTest::keyClicks(s->textView(), QString(key));
        // Layout requests are posted, not sent, so they have to be delivered before the count is
        // read. Otherwise a request from this key would be charged to the next one or missed.
        settle();
        QVERIFY(bar->counterLabel()->text() != counter);
        if (bar->sizeHint() == before) {
            ++same;
            QCOMPARE(requests.count, 0);
        } else {
            ++changed;
            QVERIFY(requests.count > 0);
        }
    }
    // Both cases must have come up. If the size had changed at each key, or at none, one of the
    // two rules above would have gone unchecked.
    QVERIFY(same > 0 && changed > 0);
    QCOMPARE(f.store->post(d.id)->text, QStringLiteral("Pillsabcdefghijklmnopqrst"));
}

// The row gives way in two steps: it first drops the labels, and only when even the short pills
// don't fit does it scroll. Widths are set on the row itself, so the window's size and the bar
// below play no part.
void TestEditor::pillsDropLabelsThenScroll()
{
    StoreFixture f;
    const Post d = f.draft(QStringLiteral("Pills"));
    auto s = makeEditor(f, d.id, QSize(1000, 600));
    FitRow* pills = s->pillsRow();
    // Both widths are measured from the contents, so the test needs no fixed pixel values. With
    // 600 and 300, say, the row would be set to 450, too narrow for labels but enough without
    // them, and then to 150, too narrow for either.
    const int full = pills->contentWidth(false);
    const int compact = pills->contentWidth(true);
    QVERIFY(compact < full);
    QTRY_VERIFY(!pills->isCompact());
    // Narrower than the full row: compact pills.
    pills->setFixedWidth((full + compact) / 2);
    QTRY_VERIFY(pills->isCompact());
    // Narrower than even the compact row: it scrolls sideways, without scroll bars.
    pills->setFixedWidth(compact / 2);
    // A scroll range above zero means that the contents are wider than the row, which is how one
    // can tell that it scrolls when no bar is shown.
    QTRY_VERIFY(pills->horizontalScrollBar()->maximum() > 0);
    QVERIFY(pills->isCompact());
    QCOMPARE(pills->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// The button and the shortcut must both hand this post's id to the navigator. Focus mode is left
// in between, since a value still there from the button would make the shortcut's check pass by
// itself.
void TestEditor::focusModeButtonAndShortcut()
{
    StoreFixture f;
    const Post d = f.draft(QStringLiteral("Deep work"));
    auto s = makeEditor(f, d.id);
    auto* button = s->findChild<QAbstractButton*>("focusModeButton");
    QVERIFY(button);
    QCOMPARE(button->toolTip(), QStringLiteral("Focus mode (Ctrl+Shift+F)"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(f.nav.focusPost(), std::optional<QUuid>(d.id));
    f.nav.exitFocus();
    QVERIFY(!f.nav.focusPost());
    s->activateWindow();
    s->textView()->setFocus();
    QTest::keyClick(s->textView(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.nav.focusPost(), std::optional<QUuid>(d.id));
    f.nav.exitFocus();
    // The shortcut's letter must not end up in the text as a typed "F".
    QCOMPARE(f.store->post(d.id)->text, QStringLiteral("Deep work"));

    // A published post has no focus mode.
    const Post p = f.published(QStringLiteral("Out"), f.now, false);
    // The draft's editor is still open behind this one, so the published screen is activated and
    // focused first. The empty focus post shows that neither screen took the key.
    auto pub = makeEditor(f, p.id);
    pub->activateWindow();
    pub->textView()->setFocus();
    QTest::keyClick(pub->textView(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!f.nav.focusPost());
}

void TestEditor::idleScreenDoesNoWork()
{
    // A shown editor with nothing happening must not keep re-laying itself out.
    StoreFixture f;
    const Post d = f.draft(QStringLiteral("Quiet"));
    auto s = makeEditor(f, d.id);
    settle();
    // Counts layout requests for the whole application, because a loop could run between any of
    // the widgets and not just at the screen.
    struct Count : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::LayoutRequest)
                ++n;
            return false;
        }
    } count;
    qApp->installEventFilter(&count);
    // Each turn gives a layout loop the chance to go round once more. A widget that asked for a
    // new layout whenever it got one would come to around 200, while a few late requests stay
    // below the limit of 10.
    for (int i = 0; i < 200; ++i)
        QCoreApplication::processEvents();
    qApp->removeEventFilter(&count);
    QVERIFY2(count.n < 10, qPrintable(QString::number(count.n)));
}

void TestEditor::systemOpenerReportsTheHandler()
{
    // The real road through the desktop's opener, with a script standing in for it.
    LinkedIn::setUrlOpener({});
    // A full minute, far longer than the script needs, so the answers below come from how the
    // opener ended and not from the grace time running out.
    setOpenerGrace(60 * 1000);
    // Stands for the receiver of the answers. It lives through both blocks, so it is still there
    // when each answer arrives.
    QObject context;
    {
        test::FakeOpener opener(test::FakeOpener::Ends::success);
        // An empty optional means that no answer has come yet, which a plain bool could not tell
        // from an answer of false.
        std::optional<bool> opened;
        LinkedIn::openComposer(QStringLiteral("Hello & welcome"), &context, [&](bool ok) { opened = ok; });
        QTRY_VERIFY(opened.has_value());
        QVERIFY(*opened);
        // The whole address must arrive as one argument. A space or "&" from the text that got
        // through unencoded could split it or cut it short.
        QCOMPARE(opener.arguments().size(), 1);
        QCOMPARE(QUrlQuery(QUrl(opener.arguments().first())).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded),
                 QStringLiteral("Hello & welcome"));
    }
    {
        test::FakeOpener opener(test::FakeOpener::Ends::status, 3);
        std::optional<bool> opened;
        LinkedIn::openPostLink(QStringLiteral("https://x.test/p"), &context, [&](bool ok) { opened = ok; });
        QTRY_VERIFY(opened.has_value());
        QVERIFY(!*opened); // no browser: not opened, whatever started
        QCOMPARE(opener.arguments(), QStringList{QStringLiteral("https://x.test/p")});
        // Emptied before the next call, since the false from the failed opening would otherwise
        // satisfy the check that follows it.
        opened.reset();
        LinkedIn::openPostLink(QStringLiteral("smb://server/share"), &context, [&](bool ok) { opened = ok; });
        QCOMPARE(opened, std::optional<bool>(false)); // refused at once, nothing started
    }
}

void TestEditor::publishWaitsForTheOpener()
{
    // The sheet tells whether LinkedIn opened only once the opener has ended (or is still
    // running after a short while); a screen closed meanwhile is simply not told.
    StoreFixture f;
    LinkedIn::setUrlOpener({});
    const Post d = f.draft(QStringLiteral("Worth sharing"));
    {
        test::FakeOpener opener(test::FakeOpener::Ends::status, 3);
        // With this much time the failed sheet can only come from the script's exit status of 3;
        // the grace time would count an opener still running as a success.
        setOpenerGrace(60 * 1000);
        auto s = makeEditor(f, d.id);
        QTest::mouseClick(child<QPushButton>(s->bottomBar(false), "publishButton"), Qt::LeftButton);
        QCOMPARE(clipboardText(), QStringLiteral("Worth sharing"));
        // The text is copied straight away, but the sheet holds back until it can say truthfully
        // whether the composer opened.
        QVERIFY(!s->sheet());
        QTRY_VERIFY(s->sheet());
        QCOMPARE(s->sheet()->intro(), PublishConfirmSheet::Intro::composerFailed);
        QVERIFY(!s->sheet()->explanation().contains(QStringLiteral("LinkedIn is opening")));
        s->sheet()->reject();
        QTRY_VERIFY(!s->sheet());
    }
    {
        test::FakeOpener opener(test::FakeOpener::Ends::keepsRunning);
        // The opener in this block doesn't end by itself, so the answer has to come from the grace
        // time. 50 ms keeps the test quick and makes "still running" count as opened.
        setOpenerGrace(50);
        auto s = makeEditor(f, d.id);
        QTest::mouseClick(child<QPushButton>(s->bottomBar(false), "publishButton"), Qt::LeftButton);
        // A second press while the first is under way starts nothing more.
        QTest::mouseClick(child<QPushButton>(s->bottomBar(false), "publishButton"), Qt::LeftButton);
        QTRY_VERIFY(s->sheet());
        QCOMPARE(s->sheet()->intro(), PublishConfirmSheet::Intro::composerOpened);
        // Counts the sheets below the screen and not just the one it reports, so a second sheet
        // from the second press would be seen.
        QCOMPARE(s->findChildren<PublishConfirmSheet*>().size(), 1);
        s->sheet()->reject();
        QTRY_VERIFY(!s->sheet());

        // Closed while the opener runs: the answer finds no one, and nothing breaks.
        QTest::mouseClick(child<QPushButton>(s->bottomBar(false), "publishButton"), Qt::LeftButton);
        s.reset();
        // The probe asks the same question after the screen did and with the same grace time, so
        // its answer is due later. Waiting for it gives the screen's answer time to arrive with no
        // screen left, without a fixed pause.
        QObject probe;
        std::optional<bool> later;
        openExternally(QUrl(QStringLiteral("https://x.test/after")), &probe, [&](bool ok) { later = ok; });
        QTRY_VERIFY(later.has_value()); // the screen's answer, due first, has come and gone
    }
    // The grace time is a process-wide setting, so the short value is replaced before later tests
    // run.
    setOpenerGrace(60 * 1000);
}

// Saves pictures of the editor and its sheet for people to look at. The test itself checks that
// the files could be written and the right bar showed, not what the pictures contain.
void TestEditor::renderScreens()
{
    StoreFixture f;
    const Post d = f.draft(QStringLiteral("𝗛𝗼𝗼𝗸 𝗳𝗶𝗿𝘀𝘁. Then the story.\n\n→ one point\n→ another point\n\nWhat do you think? 👇"));
    f.store->setReady(d.id, true);
    auto s = makeEditor(f, d.id, QSize(1000, 640));
    QVERIFY(s->grab().save(outputDir() + QStringLiteral("/editor-draft.png")));
    s->resize(560, 640);
    QTRY_COMPARE(s->visibleBottomBar(), static_cast<QWidget*>(s->bottomBar(true)));
    // The bar has been swapped, but layout work may still be waiting; a picture taken now could
    // show a state in between.
    settle();
    QVERIFY(s->grab().save(outputDir() + QStringLiteral("/editor-draft-narrow.png")));
    s->resize(1000, 640);
    QTest::mouseClick(child<QPushButton>(s->bottomBar(false), "publishButton"), Qt::LeftButton);
    QVERIFY(s->sheet());
    // "Earlier" is chosen because it brings in a date and keeps the link field, so the picture
    // shows more of the sheet than "now" would.
    QTest::mouseClick(s->sheet()->findChild<QToolButton*>("when_1"), Qt::LeftButton);
    settle();
    QVERIFY(s->sheet()->grab().save(outputDir() + QStringLiteral("/publish-sheet.png")));
    s->sheet()->reject();

    const Post p = f.published(QStringLiteral("Shipped post"), f.now.addDays(-2), false, QStringLiteral("https://x.test/p"));
    auto pub = makeEditor(f, p.id, QSize(1000, 640));
    QVERIFY(pub->grab().save(outputDir() + QStringLiteral("/editor-published.png")));
    QTest::mouseClick(child<QPushButton>(pub->bottomBar(false), "detailsButton"), Qt::LeftButton);
    settle();
    QVERIFY(pub->sheet()->grab().save(outputDir() + QStringLiteral("/details-sheet.png")));
    pub->sheet()->reject();
    const Post idea = f.store->addIdea(QStringLiteral("Idea: why habits beat motivation"));
    auto ideaScreen = makeEditor(f, idea.id, QSize(1000, 640));
    QVERIFY(ideaScreen->grab().save(outputDir() + QStringLiteral("/editor-idea.png")));
}

void TestEditor::pillsByStatus_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("pills");
    // Names in the order the row should show them, since the test compares whole lists: a pill in
    // the wrong place fails just as a missing one does. Published posts keep the first two alone.
    const QStringList all{"statusPill", "postKindMenu", "tacticsButton", "musicButton", "focusModeButton", "coachButton", "translateButton"};
    QTest::newRow("idea") << "idea" << all;
    QTest::newRow("draft") << "draft" << all;
    QTest::newRow("published") << "published" << QStringList{"statusPill", "postKindMenu"};
}

void TestEditor::pillsByStatus()
{
    QFETCH(QString, status);
    QFETCH(QStringList, pills);
    StoreFixture f;
    const Post p = status == QLatin1String("idea") ? f.store->addIdea(QStringLiteral("An idea"))
        : status == QLatin1String("draft")         ? f.draft(QStringLiteral("A draft"))
                                                   : f.published(QStringLiteral("Out"), f.now, false);
    auto s = makeEditor(f, p.id);
    QStringList shown;
    // Direct children only, so that labels or icons inside a pill aren't taken for pills. Widgets
    // without a name are passed over, as are pills that are hidden.
    for (QWidget* w : s->pillsRow()->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->objectName().isEmpty() && w->isVisibleTo(s.get()))
            shown << w->objectName();
    QCOMPARE(shown, pills);
    // The post-type pill follows the stored post without a rebuild of the row.
    auto* kind = s->findChild<QAbstractButton*>("postKindMenu");
    f.store->setKind(p.id, PostKind::value);
    QCOMPARE(kind->text(), QStringLiteral("🧠 Value"));
    // The same pointer as before means the pill was updated in place. A rebuilt row would have
    // replaced it, and with it an open menu or the keyboard focus.
    QCOMPARE(s->findChild<QAbstractButton*>("postKindMenu"), kind);
}

// The panel's visibility, the switch and the stored preference have to stay in step, whichever of
// them starts the change. The second half checks that the preview follows the draft tabs.
void TestEditor::panelFollowsTheSwitch()
{
    StoreFixture f;
    // Written before the editor is made, so the screen has to open with the panel already showing;
    // the values a previous test left behind play no part either.
    Prefs::shared().set(PrefKeys::showPreview, true);
    Prefs::shared().set(PrefKeys::sideTab, QStringLiteral("preview"));
    const Post d = f.draft(QStringLiteral("Panel text"));
    auto s = makeEditor(f, d.id, QSize(1100, 640));
    auto* toggle = s->findChild<QToolButton*>("previewToggle");
    QVERIFY(toggle->isVisible());
    QVERIFY(toggle->isChecked());
    QVERIFY(s->sidePanel() && s->sidePanel()->isVisible());
    QVERIFY(s->sidePanel()->width() >= 280 && s->sidePanel()->width() <= 540);
    QCOMPARE(s->sidePanel()->preview()->shownText(), QStringLiteral("Panel text"));
    QTest::mouseClick(toggle, Qt::LeftButton);
    // Turning the switch off is stored as well as shown, so the next editor would open without the
    // panel.
    QVERIFY(!Prefs::shared().get(PrefKeys::showPreview));
    QVERIFY(!s->sidePanel()->isVisible());
    // The coach pill opens it again, on the coach tab.
    QTest::mouseClick(s->findChild<QAbstractButton*>("coachButton"), Qt::LeftButton);
    QVERIFY(s->sidePanel()->isVisible());
    QVERIFY(toggle->isChecked());
    QCOMPARE(s->sidePanel()->tab(), SideTab::coach);

    // The panel shows what the editor shows: the translation while it is displayed.
    SideTabs::write(SideTab::preview);
    f.store->setTranslation(d.id, QStringLiteral("Texto del panel"), QStringLiteral("es"));
    // The tabs show once there is a translation to switch to.
    QVERIFY(s->draftTabs()->isVisible());
    QTest::mouseClick(s->draftTabs()->translationTab(), Qt::LeftButton);
    QVERIFY(s->isTranslationDisplayed());
    QCOMPARE(s->sidePanel()->preview()->shownText(), QStringLiteral("Texto del panel"));
    QTest::mouseClick(s->draftTabs()->originalTab(), Qt::LeftButton);
    QCOMPARE(s->sidePanel()->preview()->shownText(), QStringLiteral("Panel text"));
}

// The preview follows the text, laid out once for the changes of one turn of the event loop
// (keys faster than frames, a paste, pieces of a translation), and not at all for another post.
void TestEditor::previewFollowsTypingOnceATurn()
{
    StoreFixture f;
    Prefs::shared().set(PrefKeys::showPreview, true);
    Prefs::shared().set(PrefKeys::sideTab, QStringLiteral("preview"));
    const Post other = f.draft(QStringLiteral("Other"));
    const Post d = f.draft(QStringLiteral("Hello"));
    auto s = makeEditor(f, d.id, QSize(1100, 640));
    PostPreview* preview = s->sidePanel()->preview();
    QVERIFY(preview);
    QCOMPARE(preview->shownText(), QStringLiteral("Hello"));
    // Watches the preview's own document, not the editor's. Each time the preview sets a new text
    // the document reports a change, so the number of signals stands for the number of updates.
    QSignalSpy layouts(preview->textView()->document(), &QTextDocument::contentsChange);

    s->textView()->setFocus();
    s->textView()->moveCursor(QTextCursor::End);
    QTest::keyClicks(s->textView(), QStringLiteral(" you"));
    QTRY_COMPARE(preview->shownText(), QStringLiteral("Hello you"));
    // The tips under the preview must belong to the same text as the preview. "Hello you" has 9
    // characters, which is the count the first tip opens with.
    QCOMPARE(preview->meter()->currentTips(), HookMeter::tips(QStringLiteral("Hello you"), std::nullopt));
    QVERIFY(preview->meter()->currentTips().first().text.startsWith(QStringLiteral("9 / ")));

    // Three changes follow without a turn of the event loop between them: two to the shown post
    // and one to another. They must end in a single update with the last text, skipping "Hello you
    // all" altogether.
    layouts.clear();
    f.store->updateText(d.id, QStringLiteral("Hello you all"));
    f.store->updateText(d.id, QStringLiteral("Hello you all!"));
    f.store->updateText(other.id, QStringLiteral("Other text"));
    QCOMPARE(preview->shownText(), QStringLiteral("Hello you")); // not yet: once, later
    QTRY_COMPARE(preview->shownText(), QStringLiteral("Hello you all!"));
    // One more turn, so that a second update still in the queue would be counted by the next line.
    QCoreApplication::processEvents();
    QCOMPARE(layouts.size(), 1);

    layouts.clear();
    f.store->updateText(other.id, QStringLiteral("Other text, again"));
    // An update for the wrong post would come late, like the right ones, so the queue gets two
    // turns before the count of zero means something.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(layouts.size(), 0);
}

// While a translation is coming in, the view shows it but takes no typing, since new pieces and
// the user's edits would get in each other's way. Stopping the job keeps the text received so far
// and opens it for editing.
void TestEditor::streamingTranslationIsReadOnly()
{
    StoreFixture f;
    ReadyAI ai;
    const Post d = f.draft(QStringLiteral("Translate me"));
    auto s = makeEditor(f, d.id);
    // Queued before the language is chosen, because choosing starts the job and the job needs an
    // answer to read.
    ai.queueStream(ReadyAI::streamAnswer({"Tradúceme"}, true));
    auto* translate = s->findChild<QAbstractButton*>("translateButton");
    QVERIFY(translate->isEnabled());
    // Calls the choice directly instead of going through the button's menu. The cast is needed
    // because the lookup by name asked for a plain button.
    static_cast<TranslateButton*>(translate)->choose(QStringLiteral("es"));
    QVERIFY(s->isTranslationDisplayed());
    // Already locked before the first piece has arrived; the text itself is waited for on the next
    // line.
    QVERIFY(s->textView()->isReadOnly());
    QTRY_COMPARE(s->textView()->text(), QStringLiteral("Tradúceme"));
    TranslationJobs::shared().stop();
    QVERIFY(!s->textView()->isReadOnly());
    QTest::keyClicks(s->textView(), QStringLiteral("!"));
    // Looks for the mark anywhere in the translation, as the caret's place after streaming isn't
    // part of what is tested.
    QVERIFY(f.store->post(d.id)->translation->contains(u'!'));
}

// Takes a picture of the editor with its side panel for three tabs in light and dark, six in all.
// Name, headline, translation and suggested kind are filled in so that the panel and the tabs have
// something to show.
void TestEditor::renderWithPanel()
{
    StoreFixture f;
    Prefs::shared().set(PrefKeys::showPreview, true);
    f.settings->setName(QStringLiteral("Ada Lovelace"));
    f.settings->setHeadline(QStringLiteral("Founder at Analytical Engines"));
    const Post d = f.draft(QStringLiteral("I almost quit my first job in week two.\n\nHere is what changed my mind.\n"
                                          "It starts with one question.\nAnd a long pause."));
    f.store->setTranslation(d.id, QStringLiteral("Casi dejo mi primer trabajo en la segunda semana."), QStringLiteral("es"));
    f.store->suggestKind(d.id, PostKind::personal);
    for (bool dark : {false, true}) {
        for (SideTab t : {SideTab::preview, SideTab::coach, SideTab::tactic}) {
            // The tab is written before the screen is made, so each new editor has to read it back
            // and open on it.
            SideTabs::write(t);
            auto s = makeEditor(f, d.id, QSize(1200, 720));
            // The dark palette is set after the screen has been shown, so widgets that took their
            // colours when they were built have to follow the change; settle() then gives them
            // time to.
            if (dark)
                s->setPalette(darkPalette());
            settle();
            // The panel shows the remembered tab, with that tab's page built and on screen.
            SidePanel* side = s->sidePanel();
            QVERIFY(side && side->isVisible());
            QCOMPARE(side->tab(), t);
            // Picks the page that belongs to the tab. The casts bring three different panel types
            // to one, which the conditional expression needs.
            QWidget* page = t == SideTab::preview ? static_cast<QWidget*>(side->preview())
                : t == SideTab::coach             ? static_cast<QWidget*>(side->coachPanel())
                                                  : static_cast<QWidget*>(side->tacticPanel());
            QVERIFY(page && page->isVisible());
            shoot(s.get(), QStringLiteral("editor-panel-%1-%2").arg(rawValue(t), dark ? "dark" : "light"));
        }
    }
}

// Supplies main() with an application object and runs the slots. The generated moc source is
// included below it because a class with Q_OBJECT that is declared in a .cpp file has no header
// from which it could be compiled separately.
QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
