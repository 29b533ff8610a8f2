// The ideas, drafts and published lists: row text, order and stable updates, the current
// post and the remembered selection, quick entry of ideas, deleting and the empty states.
#include "StoreFixture.h"

#include "writing/EditorScreen.h"
#include "writing/EmptyListView.h"
#include "writing/PostListModel.h"
#include "writing/PostsScreen.h"
#include "store/Loc.h"
#include "ui/Fonts.h"

#include "writing/PostEditor.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace kest;
using namespace kest::test;
using S = Navigator::Section;

namespace {
// Runs four rounds because handling one event can post another: a store change may queue a layout,
// which in turn queues a paint. It does not wait for time to pass, so results that come later are
// polled with QTRY_ macros.
void settle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// The tests declare their fixture before the screen this returns, so the screen is destroyed
// first, while the context it was built on still exists. The fixed size keeps row geometry the
// same from test to test.
std::unique_ptr<PostsScreen> makeList(StoreFixture& f, PostStatus status, S route)
{
    auto s = std::make_unique<PostsScreen>(f.ctx(), status, route);
    s->resize(1100, 680);
    s->show();
    // The result is dropped on purpose: a window that is not exposed in time does not fail here
    // but in the checks that follow.
    [[maybe_unused]] bool exposed = QTest::qWaitForWindowExposed(s.get());
    settle();
    return s;
}

// Gives nullopt when the detail pane holds something other than an editor, such as the empty
// state, so a comparison with an id then fails cleanly instead of following a null pointer.
std::optional<QUuid> shownPost(PostsScreen& s)
{
    if (auto* e = qobject_cast<EditorScreen*>(s.detail()))
        return e->postID();
    return std::nullopt;
}

// Asks the view's own selection model, not the navigator, so a test can tell a highlighted row
// from a remembered one. No row or several rows both give nullopt.
std::optional<QUuid> selectedRow(PostsScreen& s)
{
    const auto rows = s.listView()->selectionModel()->selectedRows();
    if (rows.size() != 1)
        return std::nullopt;
    return rows.first().data(PostListModel::IdRole).toUuid();
}

// Splitting by an empty string yields each letter with an empty piece at both ends, so for 3 the
// join gives " w w w " and the trim leaves "w w w", three words.
QString words(int n) { return QString(n, QLatin1Char('w')).split(QString()).join(QLatin1Char(' ')).trimmed(); }

// What the screen holds of `rect` of `w` (the window's backing store) against a fresh drawing.
bool onScreenIsFresh(QWidget* window, QWidget* w, const QRect& rect)
{
    // Both pictures are taken through the top-level window, so the rectangle has to be moved from
    // the widget's coordinates into the window's first.
    const QRect inWindow(w->mapTo(window, rect.topLeft()), rect.size());
    const QImage onScreen
        = window->screen()
              ->grabWindow(window->winId(), inWindow.x(), inWindow.y(), inWindow.width(), inWindow.height())
              .toImage()
              .convertToFormat(QImage::Format_RGB32);
    // This grab makes the widgets paint themselves, and a PaintLog on them records those paint
    // events too. Callers therefore read their log before they call this function, and clear it
    // before the next step.
    const QImage fresh = window->grab(inWindow).toImage().convertToFormat(QImage::Format_RGB32);
    // Two null images compare equal, so a failed screen grab has to be ruled out before the
    // comparison.
    return !onScreen.isNull() && onScreen == fresh;
}

// What a widget painted: the region of each paint event it got.
class PaintLog : public QObject {
public:
    // The watched widget is the parent, so the log cannot outlive it. A test may delete the log
    // sooner: a destroyed filter object is removed from the widget by Qt.
    explicit PaintLog(QWidget* w) : QObject(w) { w->installEventFilter(this); }
    // Grows until a test clears it; regions are in the coordinates of the watched widget, the same
    // ones visualRect() uses when that widget is a list's viewport.
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent*>(e)->region();
        // False passes the event on, so the widget still paints as usual while being watched.
        return false;
    }
};
} // namespace

// Qt Test runs each private slot as a test, with the slot of the same name ending in _data
// supplying its rows. Each test builds its own store and screen; the interface language is shared,
// so a test that changes it has to put it back.
class TestLists : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void subtitle_data();
    void subtitle();
    void subtitleInTheUiLanguage();
    void orderAndFilter();
    void typingUpdatesRowsInPlace();
    void aRowReadsItsPostsTextAgainOnceItChanges();
    void aKeystrokeTouchesOneRow_data();
    void aKeystrokeTouchesOneRow();
    void aRowIsPaintedAgainOnlyWhenItsLookChanges();
    void theClockPaintsOnlyTheDatesThatMoved();
    void rowsFollowTheStore_data();
    void rowsFollowTheStore();
    void firstPostIsCurrentWithoutWritingTheSelection();
    void choosingARowIsRemembered();
    void eachRouteKeepsItsSelection();
    void deletingTheCurrentPost();
    void editorIsRebuiltOnlyWhenTheCurrentPostChanges();
    void quickIdea_data();
    void quickIdea();
    void emptyStates_data();
    void emptyStates();
    void renderLists();
};

void TestLists::initTestCase()
{
    isolateSettings();
    Fonts::install();
    // The expected texts below, such as "2 hours ago" and "Untitled draft", are the English ones.
    Loc::setLang(Lang::en);
}

void TestLists::subtitle_data()
{
    QTest::addColumn<int>("kind"); // 0 ready draft, 1 scheduled, 2 idea, 3 ready idea, 4 live post
    // The status of the list the row stands in, passed apart from the post's own status. Both
    // enums travel as int and are cast back in the test.
    QTest::addColumn<int>("listStatus");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("ready");
    QTest::newRow("ready draft") << 0 << int(PostStatus::draft) << "120 words · 2 hours ago" << true;
    QTest::newRow("scheduled") << 1 << int(PostStatus::published)
                               << QString::fromUtf8("\xF0\x9F\x97\x93\xEF\xB8\x8F Scheduled · in 2 days") << false;
    // Ideas show the date alone, without a word count.
    QTest::newRow("idea") << 2 << int(PostStatus::idea) << "2 hours ago" << false;
    // The ready flag is set on this post, yet no ready mark is expected: the flag alone is not
    // enough for an idea.
    QTest::newRow("ready idea") << 3 << int(PostStatus::idea) << "2 hours ago" << false;
    // The post was updated 2 hours ago but published a day ago, so "yesterday" shows that a live
    // post is dated by its publication.
    QTest::newRow("live post") << 4 << int(PostStatus::published) << "3 words · yesterday" << false;
}

void TestLists::subtitle()
{
    QFETCH(int, kind);
    QFETCH(int, listStatus);
    QFETCH(QString, expected);
    QFETCH(bool, ready);
    // A fixed time of day keeps the relative dates independent of when the tests run: two hours
    // before 14:30 is still the same day.
    const QDateTime now(QDate(2026, 3, 10), QTime(14, 30));
    Post p;
    p.id = QUuid::createUuid();
    p.created = now.addDays(-5);
    p.updated = now.addSecs(-2 * 3600);
    switch (kind) {
    case 0:
        p.status = PostStatus::draft;
        p.text = words(120);
        p.ready = true;
        break;
    case 1:
        p.status = PostStatus::published;
        p.text = QStringLiteral("plenty of words here");
        // Two days and one hour ahead still reads "in 2 days"; the spare hour keeps the value off
        // the exact boundary.
        p.published = now.addDays(2).addSecs(3600);
        p.scheduled = true;
        break;
    // Cases 2 and 3 leave the status at the default of Post, so they depend on that default as
    // well as on the list status they pass.
    case 2: p.text = QStringLiteral("an idea"); break;
    case 3:
        p.text = QStringLiteral("an idea");
        p.ready = true;
        break;
    case 4:
        p.status = PostStatus::published;
        p.text = QStringLiteral("one two three");
        p.published = now.addDays(-1);
        break;
    }
    QCOMPARE(PostListModel::subtitle(p, PostStatus(listStatus), now), expected);
    QCOMPARE(PostListModel::showsReady(p), ready);
}

void TestLists::subtitleInTheUiLanguage()
{
    const QDateTime now(QDate(2026, 3, 10), QTime(14, 30));
    Post p;
    p.status = PostStatus::draft;
    p.text = QStringLiteral("eins zwei");
    p.updated = now.addDays(-1);
    Loc::setLang(Lang::de);
    const QString de = PostListModel::subtitle(p, PostStatus::draft, now);
    // English is restored before the checks, since a failing check returns from the function at
    // once and would leave German set for every later test.
    Loc::setLang(Lang::en);
    // Both halves of the row speak the interface language.
    QVERIFY2(de.endsWith(QStringLiteral(" · gestern")), qPrintable(de));
    // The count is 2 for "eins zwei"; the word after it is left open, and the next check only
    // makes sure it is not the English one.
    QVERIFY2(de.startsWith(QStringLiteral("2 ")), qPrintable(de));
    QVERIFY2(!de.contains(QStringLiteral("words")), qPrintable(de));
}

void TestLists::orderAndFilter()
{
    StoreFixture f;
    const Post older = f.draft(QStringLiteral("older draft"));
    f.now = f.now.addSecs(60);
    const Post newer = f.draft(QStringLiteral("newer draft"));
    f.now = f.now.addSecs(60);
    const Post ready = f.draft(QStringLiteral("ready but old"));
    f.store->setReady(ready.id, true);
    f.store->addIdea(QStringLiteral("an idea"));
    f.published(QStringLiteral("a post"), f.now, false);
    // The model asks this function for the time, so moving f.now moves its dates without a real
    // wait. It captures the fixture by reference, so the fixture has to outlive the model.
    PostListModel model(PostStatus::draft, [&] { return f.now; });
    model.read(*f.store);
    // The store holds five posts at this point; the idea and the published post must be left out.
    QCOMPARE(model.rowCount(), 3);
    // The store's display order: ready drafts first, then the newest.
    QCOMPARE(model.index(0).data(PostListModel::IdRole).toUuid(), ready.id);
    QCOMPARE(model.index(0).data(PostListModel::ReadyRole).toBool(), true);
    QCOMPARE(model.rowOf(newer.id), 1);
    QCOMPARE(model.rowOf(older.id), 2);
    QCOMPARE(model.index(1).data().toString(), QStringLiteral("newer draft"));
}

void TestLists::typingUpdatesRowsInPlace()
{
    StoreFixture f;
    const Post a = f.draft(QStringLiteral("first"));
    f.now = f.now.addSecs(60);
    const Post b = f.draft(QStringLiteral("second"));
    PostListModel model(PostStatus::draft, [&] { return f.now; });
    model.read(*f.store);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // A keystroke in the second row's post: its text and date change, the order does not.
    f.store->updateText(a.id, QStringLiteral("first, edited"));
    // Editing a post can also move it up the list. The in-place checks hold only if the order
    // stayed the same; if it did not, the model is not read here, and the single read further down
    // covers both changes. One reset is expected either way.
    if (f.store->listIds(PostStatus::draft) == model.ids()) {
        model.read(*f.store);
        QCOMPARE(resets.size(), 0);
        QCOMPARE(changes.size(), 1);
        const int row = model.rowOf(a.id);
        // The arguments of dataChanged are the first and last changed index. The range may be
        // wider than the edited row but has to include it.
        QVERIFY(changes.first().at(0).toModelIndex().row() <= row);
        QVERIFY(changes.first().at(1).toModelIndex().row() >= row);
        QCOMPARE(model.index(row).data().toString(), QStringLiteral("first, edited"));
    }
    // A new post changes the order: one reset.
    f.store->newDraft(QStringLiteral("third"));
    model.read(*f.store);
    QCOMPARE(resets.size(), 1);
    QCOMPARE(model.rowCount(), 3);
    Q_UNUSED(b);
}

// A row's title and count are kept while its post's text stays the same: each new text, even one
// of the same length, is read again.
void TestLists::aRowReadsItsPostsTextAgainOnceItChanges()
{
    StoreFixture f;
    const Post a = f.draft(QStringLiteral("one two three"));
    PostListModel model(PostStatus::draft, [&] { return f.now; });
    model.read(*f.store);
    // The first step writes the text the post already has. The second has the same 13 characters
    // in length and the same count, so a model that compared only lengths would keep the old
    // title. Blank text falls back to the placeholder title, and the last step takes its title
    // from the first line but counts the words of both.
    const struct {
        QString text, title, words;
    } steps[] = {
        {QStringLiteral("one two three"), QStringLiteral("one two three"), QStringLiteral("3 words")},
        {QStringLiteral("four five six"), QStringLiteral("four five six"), QStringLiteral("3 words")},
        {QStringLiteral("four five"), QStringLiteral("four five"), QStringLiteral("2 words")},
        {QStringLiteral("  \n"), QStringLiteral("Untitled draft"), QStringLiteral("0 words")},
        {QStringLiteral("seven\neight nine"), QStringLiteral("seven"), QStringLiteral("3 words")},
    };
    for (const auto& step : steps) {
        f.store->updateText(a.id, step.text);
        model.read(*f.store);
        const QModelIndex row = model.index(model.rowOf(a.id));
        // The second round asks for the same row again with no change between, so a kept answer
        // has to equal the freshly read one.
        for (int again = 0; again < 2; ++again) {
            QCOMPARE(row.data().toString(), step.title);
            QVERIFY2(row.data(PostListModel::SubtitleRole).toString().startsWith(step.words + QStringLiteral(" · ")),
                qPrintable(row.data(PostListModel::SubtitleRole).toString()));
        }
    }
}

void TestLists::aKeystrokeTouchesOneRow_data()
{
    // With 2000 other posts the expected signals, paintings and gatherings are the same as with 5,
    // so work that grows with the list shows up as a failure.
    QTest::addColumn<int>("others");
    QTest::newRow("a few posts") << 5;
    QTest::newRow("years of posts") << 2000;
}

// Typing in the editor beside the list updates the edited row and nothing else, however many
// posts there are: no reset of the list, no gathering of every post, one row changed a key.
void TestLists::aKeystrokeTouchesOneRow()
{
    QFETCH(int, others);
    StoreFixture f;
    // These are all made before the clock moves, so they rank below the two named drafts: "Mine"
    // is row 0, "Older" is row 1 and the others start at row 2.
    for (int i = 0; i < others; ++i)
        f.store->newDraft(QStringLiteral("other %1").arg(i));
    f.later();
    const Post older = f.draft(QStringLiteral("Older"));
    f.later();
    const Post mine = f.draft(QStringLiteral("Mine"));
    auto s = makeList(f, PostStatus::draft, S::drafts);
    auto* editor = qobject_cast<EditorScreen*>(s->detail());
    QVERIFY(editor);
    QCOMPARE(editor->postID(), mine.id);
    PostListModel* model = s->model();
    QCOMPARE(model->rowOf(mine.id), 0);
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(model, &QAbstractItemModel::dataChanged);
    // Read after the screen has opened, so the store work needed to fill the list is not counted
    // against the typing.
    const quint64 gathered = f.store->gatherings();
    QListView* view = s->listView();
    const QRect mineRow = view->visualRect(model->index(0));
    // Rows that are scrolled out of view get no paint events, so the check that no other row is
    // painted means something only while others are visible.
    QVERIFY(view->viewport()->rect().contains(view->visualRect(model->index(2)))); // rows below it shown
    auto* painted = new PaintLog(view->viewport());

    f.later();
    editor->textView()->setFocus();
    editor->textView()->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor->textView(), QStringLiteral(" and more"));
    settle();
    QCOMPARE(resets.size(), 0);
    // " and more" is nine keystrokes, the leading space included, and each one reports its change
    // separately.
    QCOMPARE(changes.size(), 9);
    for (const QList<QVariant>& c : std::as_const(changes))
        QCOMPARE(c.at(0).toModelIndex().row(), 0);
    // The list paints the edited row again, and no other.
    QTRY_VERIFY(!painted->regions.isEmpty());
    // A repaint of the whole viewport, or of a neighbour together with the edited row, has a
    // bounding box that reaches outside this row and fails here.
    for (const QRegion& r : std::as_const(painted->regions))
        QVERIFY2(mineRow.contains(r.boundingRect()),
                 qPrintable(QStringLiteral("painted %1 px high, the row is %2").arg(r.boundingRect().height()).arg(mineRow.height())));
    // The log ends here because the second half moves rows, which rightly paints more than one of
    // them.
    delete painted;
    // Compared before the posts() call at the end of the test, which asks the store for the whole
    // list itself.
    QCOMPARE(f.store->gatherings(), gathered);
    QCOMPARE(model->rowCount(), others + 2);
    // The row shows the text as typed, with its new count.
    QCOMPARE(model->index(0).data().toString(), QStringLiteral("Mine and more"));
    QVERIFY(model->index(0).data(PostListModel::SubtitleRole).toString().startsWith(QStringLiteral("3 words")));
    QCOMPARE(selectedRow(*s), std::optional<QUuid>(mine.id));
    QCOMPARE(s->detail(), editor);

    // The first keystroke in an older draft moves it to the top: the list is read again once,
    // the row stays chosen and the editor stays.
    f.nav.setSelected(S::drafts, older.id);
    settle();
    // The pointer is fetched again because another post is now current, and the earlier editor may
    // be gone.
    editor = qobject_cast<EditorScreen*>(s->detail());
    QVERIFY(editor && editor->postID() == older.id);
    resets.clear();
    f.later();
    editor->textView()->setFocus();
    editor->textView()->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor->textView(), QStringLiteral("!"));
    settle();
    QCOMPARE(model->rowOf(older.id), 0);
    QCOMPARE(model->rowOf(mine.id), 1);
    QCOMPARE(model->index(0).data().toString(), QStringLiteral("Older!"));
    QCOMPARE(selectedRow(*s), std::optional<QUuid>(older.id));
    QCOMPARE(s->detail(), editor);
    // The expected order is taken from the store itself, so all the rows are checked after the
    // move and not just the top two.
    QList<QUuid> listed;
    for (const Post& p : f.store->posts(PostStatus::draft))
        listed.append(p.id);
    QCOMPARE(model->ids(), listed);
}

// A keystroke that leaves what the edited row shows as it is does not paint the row; one that
// changes it does, and the row on screen is always what the list draws afresh.
void TestLists::aRowIsPaintedAgainOnlyWhenItsLookChanges()
{
    StoreFixture f;
    f.draft(QStringLiteral("An older draft"));
    f.later();
    // A first line far longer than the row's two lines hold, then a paragraph of four words.
    const QString title
        = QStringLiteral("Why I stopped chasing viral posts and started writing for the ten people who read "
                         "every word I write, and what it did to my week");
    // The title has 26 words and the paragraph 4, so the row starts at 30 words.
    const Post mine = f.draft(title + QStringLiteral("\n\nThen the second paragraph"));
    auto s = makeList(f, PostStatus::draft, S::drafts);
    auto* editor = qobject_cast<EditorScreen*>(s->detail());
    QVERIFY(editor && editor->postID() == mine.id);
    QListView* view = s->listView();
    const QRect row = view->visualRect(s->model()->index(0));
    PostEditor* text = editor->textView();
    text->setFocus();
    auto* painted = new PaintLog(view->viewport());
    // Any overlap with the row counts as a painting, however small; painting elsewhere in the
    // viewport is ignored.
    auto rowPainted = [&] {
        return std::any_of(
            painted->regions.cbegin(), painted->regions.cend(), [&](const QRegion& r) { return r.intersects(row); });
    };
    auto rowOnScreenIsFresh = [&] { return onScreenIsFresh(s.get(), view->viewport(), row); };
    // The log is cleared after the cursor move, so only what the keys cause is recorded. The clock
    // moves before the keys, so a newer edit time alone must not paint the row while its text
    // reads the same.
    auto type = [&](QTextCursor::MoveOperation where, const QString& keys) {
        text->moveCursor(where);
        painted->regions.clear();
        f.later();
        QTest::keyClicks(text, keys);
        settle();
    };
    // Makes sure screen and drawing agree before the first key, so a later mismatch comes from a
    // step and not from the start.
    QVERIFY(rowOnScreenIsFresh());

    struct Step {
        const char* what;
        QTextCursor::MoveOperation where;
        QString keys;
        bool paints;
    };
    // The steps build on each other. The count goes from 30 to 31 with " here", stays at 31 when
    // "x" lengthens a word, and reaches 32 with "So ".
    const Step steps[] = {
        {"a word continued: the count stays", QTextCursor::End, QStringLiteral("s"), false},
        {"a new word: the count changes", QTextCursor::End, QStringLiteral(" here"), true},
        {"the title past its two lines", QTextCursor::Start, {}, false},
        {"the title's first words", QTextCursor::Start, QStringLiteral("So "), true},
    };
    for (const Step& step : steps) {
        // Empty keys mark the one step that needs two cursor moves, to the start and then to the
        // end of the first line, which type() cannot do.
        if (step.keys.isEmpty()) {
            // The end of the first line: move there, then type into the unseen end of the title.
            text->moveCursor(QTextCursor::Start);
            text->moveCursor(QTextCursor::EndOfBlock);
            painted->regions.clear();
            f.later();
            // The "x" joins the last word of the title: the stored text changes, but neither the
            // count nor the visible part of the title does.
            QTest::keyClicks(text, QStringLiteral("x"));
            settle();
        } else {
            type(step.where, step.keys);
        }
        // This has to come before the freshness check, whose own drawing would be logged as a
        // painting of the row.
        QVERIFY2(rowPainted() == step.paints, step.what);
        QVERIFY2(rowOnScreenIsFresh(), step.what);
    }
    const Post now = *f.store->post(mine.id);
    QVERIFY(now.text.startsWith(QStringLiteral("So Why I stopped")));
    QVERIFY(now.text.endsWith(QStringLiteral("paragraphs here")));
    // 26 words of title, 4 of paragraph, then "here" and "So": 32. The "s" and the "x" only
    // lengthened existing words.
    QVERIFY(s->model()->index(0).data(PostListModel::SubtitleRole).toString().startsWith(QStringLiteral("32 words")));
    delete painted;
}

// Every minute the dates are written again; only a row whose date now reads otherwise is
// painted, and what the screen holds stays what the list draws afresh.
void TestLists::theClockPaintsOnlyTheDatesThatMoved()
{
    StoreFixture f;
    f.draft(QStringLiteral("Last week's draft"));
    // Five days between the drafts: one more minute changes the wording of the recent date but not
    // of the older one.
    f.later(5 * 24 * 3600);
    const Post recent = f.draft(QStringLiteral("Started a minute ago"));
    f.later(60);
    auto s = makeList(f, PostStatus::draft, S::drafts);
    QListView* view = s->listView();
    PostListModel* model = s->model();
    QCOMPARE(model->rowOf(recent.id), 0);
    const QRect recentRow = view->visualRect(model->index(0));
    const QRect olderRow = view->visualRect(model->index(1));
    QVERIFY(view->viewport()->rect().contains(olderRow));
    // Kept from before the steps, so the older row is compared with its first wording and not with
    // that of the previous step.
    const QString olderDate = model->index(1).data(PostListModel::SubtitleRole).toString();
    auto* painted = new PaintLog(view->viewport());
    auto paintedRow = [&](const QRect& row) {
        return std::any_of(
            painted->regions.cbegin(), painted->regions.cend(), [&](const QRegion& r) { return r.intersects(row); });
    };

    struct Step {
        const char* what;
        int seconds;
        bool recentPainted;
    };
    // The second step refreshes without moving the clock, so a refresh that paints rows regardless
    // of their wording fails there.
    const Step steps[] = {
        {"a minute on: the recent date moves", 60, true},
        {"the same minute: nothing moves", 0, false},
    };
    for (const Step& step : steps) {
        const QString before = model->index(0).data(PostListModel::SubtitleRole).toString();
        painted->regions.clear();
        f.later(step.seconds);
        // Called directly, so the test need not wait for a real minute to pass.
        model->refreshDates();
        settle();
        // Ties the painting to the wording: the text has to change in exactly the step where a
        // painting is expected.
        QVERIFY2(
            (model->index(0).data(PostListModel::SubtitleRole).toString() != before) == step.recentPainted, step.what);
        QVERIFY2(paintedRow(recentRow) == step.recentPainted, step.what);
        QVERIFY2(!paintedRow(olderRow), step.what);
        QCOMPARE(model->index(1).data(PostListModel::SubtitleRole).toString(), olderDate);
        // Last in the step, because its drawing reaches the log; the next step clears the log
        // before it acts.
        QVERIFY2(onScreenIsFresh(s.get(), view->viewport(), recentRow), step.what);
    }
    delete painted;
}

void TestLists::rowsFollowTheStore_data()
{
    // Each value names a branch in the test below, and the comparison is by exact text: a value
    // without a branch would run the test with no change made.
    QTest::addColumn<QString>("change");
    QTest::newRow("scrolled to the end") << QStringLiteral("scroll");
    QTest::newRow("a new draft") << QStringLiteral("add");
    QTest::newRow("a draft deleted") << QStringLiteral("delete");
    QTest::newRow("a draft published") << QStringLiteral("publish");
    QTest::newRow("a keystroke moves the oldest draft up") << QStringLiteral("type oldest");
    QTest::newRow("a keystroke in the newest draft") << QStringLiteral("type newest");
    QTest::newRow("a draft marked ready") << QStringLiteral("ready");
}

// The list reads a row's post from the store only when the row is shown: after each change,
// every row and the rows on screen are the store's list, in its order, with its text.
void TestLists::rowsFollowTheStore()
{
    QFETCH(QString, change);
    StoreFixture f;
    // The clock moves before each draft, so the order is strictly newest first: "post 119" is row
    // 0 and "post 0" is row 119.
    for (int i = 0; i < 120; ++i) {
        f.later();
        f.draft(QStringLiteral("post %1").arg(i));
    }
    auto s = makeList(f, PostStatus::draft, S::drafts);
    QListView* view = s->listView();
    PostListModel* model = s->model();
    // Deep in the list, so the rows on screen are not the first ones.
    view->scrollTo(model->index(60), QAbstractItemView::PositionAtTop);
    settle();
    // Taken before the change, to pick posts by their row. Rows 61 to 63 lie just below the top of
    // the scrolled view, so deleting, publishing or marking them ready disturbs rows that are on
    // screen.
    const QList<Post> before = f.store->posts(PostStatus::draft);
    f.later();
    if (change == QLatin1String("scroll")) {
        view->scrollToBottom();
    } else if (change == QLatin1String("add")) {
        f.store->newDraft(QStringLiteral("brand new"));
    } else if (change == QLatin1String("delete")) {
        // The changes go straight to the store and not through the screen, so the list has to
        // learn of them from the store.
        f.store->deletePost(before.at(61).id);
    } else if (change == QLatin1String("publish")) {
        f.store->publish(before.at(62).id, std::nullopt, f.now, false);
    } else if (change == QLatin1String("type oldest")) {
        // The edit gives the last row the newest date, so it travels from below the visible part
        // to the top and shifts the rows in between.
        f.store->updateText(before.last().id, QStringLiteral("post 0, again"));
    } else if (change == QLatin1String("type newest")) {
        f.store->updateText(before.first().id, QStringLiteral("post 119, again"));
    } else if (change == QLatin1String("ready")) {
        // Ready drafts sort first, so this one leaves the middle of the list for the top without
        // any change to its text.
        f.store->setReady(before.at(63).id, true);
    }
    settle();

    const QList<Post> want = f.store->posts(PostStatus::draft);
    QCOMPARE(model->rowCount(), int(want.size()));
    // Asks for every row, including those not shown since the change, so a row still tied to its
    // old post is found.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex at = model->index(row);
        QCOMPARE(at.data(PostListModel::IdRole).toUuid(), want.at(row).id);
        QCOMPARE(at.data().toString(), want.at(row).title());
        QCOMPARE(at.data(PostListModel::ReadyRole).toBool(), want.at(row).isReady());
    }
    // Probes near the top, the middle and near the bottom of the viewport. The row under each
    // point is looked up in the store's list, so the test need not know how far the view scrolled.
    for (const int y : {4, view->viewport()->height() / 2, view->viewport()->height() - 4}) {
        const QModelIndex shown = view->indexAt(QPoint(8, y));
        QVERIFY(shown.isValid());
        QCOMPARE(shown.data().toString(), want.at(shown.row()).title());
    }
    // The bottom point has to hit one of the last two rows, 118 or 119 of the 120.
    if (change == QLatin1String("scroll"))
        QVERIFY(view->indexAt(QPoint(8, view->viewport()->height() - 4)).row() >= model->rowCount() - 2);
}

void TestLists::firstPostIsCurrentWithoutWritingTheSelection()
{
    StoreFixture f;
    f.draft(QStringLiteral("older"));
    f.now = f.now.addSecs(60);
    const Post newest = f.draft(QStringLiteral("newest"));
    auto s = makeList(f, PostStatus::draft, S::drafts);
    const Post first = f.store->posts(PostStatus::draft).first();
    QCOMPARE(first.id, newest.id);
    QCOMPARE(shownPost(*s), std::optional<QUuid>(first.id));
    QCOMPARE(selectedRow(*s), std::optional<QUuid>(first.id));
    // The first post is shown and highlighted as a default, but the navigator still has no
    // selection: opening a list must not count as a choice.
    QVERIFY(!f.nav.selected(S::drafts));
}

void TestLists::choosingARowIsRemembered()
{
    StoreFixture f;
    const Post older = f.draft(QStringLiteral("older"));
    f.now = f.now.addSecs(60);
    f.draft(QStringLiteral("newest"));
    auto s = makeList(f, PostStatus::draft, S::drafts);
    const QModelIndex row = s->model()->index(s->model()->rowOf(older.id));
    // visualRect() is in viewport coordinates, so the click has to go to the viewport and not to
    // the list view around it.
    QTest::mouseClick(s->listView()->viewport(), Qt::LeftButton, {}, s->listView()->visualRect(row).center());
    QCOMPARE(f.nav.selected(S::drafts), std::optional<QUuid>(older.id));
    // The navigator has to know the choice as soon as the click returns, while the editor may
    // follow through the event loop and is polled.
    QTRY_COMPARE(shownPost(*s), std::optional<QUuid>(older.id));
    QCOMPARE(f.nav.section(), S::today); // choosing a row does not change the route
}

void TestLists::eachRouteKeepsItsSelection()
{
    StoreFixture f;
    const Post older = f.draft(QStringLiteral("older draft"));
    f.now = f.now.addSecs(60);
    f.draft(QStringLiteral("newer draft"));
    const Post idea = f.store->addIdea(QStringLiteral("idea one"));
    f.store->addIdea(QStringLiteral("idea two"));
    // Not the newest draft, so a screen that ignored the remembered selection would show the other
    // one and fail.
    f.nav.setSelected(S::drafts, older.id);
    f.nav.setSelected(S::ideas, idea.id);
    {
        // The inner scopes destroy each screen before the next is made. The selection has to
        // survive in the navigator, and the ideas screen must not disturb the one for drafts.
        auto drafts = makeList(f, PostStatus::draft, S::drafts);
        QCOMPARE(shownPost(*drafts), std::optional<QUuid>(older.id));
    }
    {
        auto ideas = makeList(f, PostStatus::idea, S::ideas);
        QCOMPARE(shownPost(*ideas), std::optional<QUuid>(idea.id));
    }
    auto drafts = makeList(f, PostStatus::draft, S::drafts);
    QCOMPARE(shownPost(*drafts), std::optional<QUuid>(older.id));
    QCOMPARE(selectedRow(*drafts), std::optional<QUuid>(older.id));
}

void TestLists::deletingTheCurrentPost()
{
    StoreFixture f;
    const Post a = f.draft(QStringLiteral("a"));
    f.now = f.now.addSecs(60);
    const Post b = f.draft(QStringLiteral("b"));
    auto s = makeList(f, PostStatus::draft, S::drafts);
    QCOMPARE(shownPost(*s), std::optional<QUuid>(b.id));
    // Delete from the editor's own menu: the editor goes away after its slot.
    auto* editor = qobject_cast<EditorScreen*>(s->detail());
    // Fills the menu without opening it, so its actions exist when the loop below looks for them.
    editor->populateMenu();
    // Turns null when the editor is destroyed, which makes the deletion visible without touching
    // the dead object.
    QPointer<EditorScreen> gone(editor);
    // The action is found by object name, so the label's language does not matter. The loop goes
    // on after the trigger, so the editor and its menu have to stay alive until control is back in
    // the event loop.
    for (QAction* act : editor->moreMenu()->actions())
        if (act->objectName() == QLatin1String("deletePost"))
            act->trigger();
    // The switch to the remaining post is expected at once; only the destruction of the old
    // editor, checked next, may take longer.
    QCOMPARE(shownPost(*s), std::optional<QUuid>(a.id));
    QTRY_VERIFY(!gone);
    // Deleting the last post shows the empty state.
    s->deletePost(a.id);
    QVERIFY(qobject_cast<EmptyListView*>(s->detail()));
    QCOMPARE(s->model()->rowCount(), 0);
    settle();
}

void TestLists::editorIsRebuiltOnlyWhenTheCurrentPostChanges()
{
    StoreFixture f;
    const Post a = f.draft(QStringLiteral("a"));
    auto s = makeList(f, PostStatus::draft, S::drafts);
    // A guarded pointer rather than a plain one: if the editor were destroyed it would turn null,
    // and the comparison below would fail even if a new editor got the same address.
    QPointer<QWidget> editor = s->detail();
    auto* screen = qobject_cast<EditorScreen*>(editor.data());
    screen->textView()->setFocus();
    screen->textView()->moveCursor(QTextCursor::End);
    QTest::keyClicks(screen->textView(), QStringLiteral(" and more"));
    settle();
    QCOMPARE(s->detail(), editor.data());
    // Typed text has to reach the store and the row while the editor that produced it stays in
    // place.
    QCOMPARE(f.store->post(a.id)->text, QStringLiteral("a and more"));
    QCOMPARE(s->model()->index(0).data().toString(), QStringLiteral("a and more"));
    QCOMPARE(selectedRow(*s), std::optional<QUuid>(a.id));
}

void TestLists::quickIdea_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // empty: nothing added
    QTest::newRow("spaces") << "     " << "";
    QTest::newRow("tabs") << "\t \t" << "";
    // No-break spaces count as blank too, so trimming must not be limited to ordinary spaces and
    // tabs.
    QTest::newRow("no-break spaces") << QString::fromUtf8("\u00a0 \u00a0") << "";
    QTest::newRow("trimmed") << " x " << "x";
    QTest::newRow("text") << "Habits beat motivation" << "Habits beat motivation";
}

void TestLists::quickIdea()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    StoreFixture f;
    // The points before the entry; the test checks only whether they grow, not by how much.
    const qint64 xp = f.store->data().xp;
    auto s = makeList(f, PostStatus::idea, S::ideas);
    QLineEdit* field = s->ideaField();
    QVERIFY(field);
    QCOMPARE(field->placeholderText(), QStringLiteral("New idea…"));
    field->setText(typed);
    // Setting the text alone submits nothing; the Return key does.
    QTest::keyClick(field, Qt::Key_Return);
    const QList<Post> ideas = f.store->posts(PostStatus::idea);
    if (stored.isEmpty()) {
        QVERIFY(ideas.isEmpty());
        QCOMPARE(f.store->data().xp, xp); // nothing earned
        // A refused entry stays in the field as typed, while an accepted one clears it.
        QCOMPARE(field->text(), typed);
        QVERIFY(qobject_cast<EmptyListView*>(s->detail()));
        return;
    }
    QCOMPARE(ideas.size(), 1);
    QCOMPARE(ideas.first().text, stored);
    QVERIFY(f.store->data().xp > xp);
    QVERIFY(field->text().isEmpty());
    // The new idea becomes the remembered selection, unlike the first post a list shows by
    // default, and its editor opens in place of the empty state.
    QCOMPARE(f.nav.selected(S::ideas), std::optional<QUuid>(ideas.first().id));
    QCOMPARE(shownPost(*s), std::optional<QUuid>(ideas.first().id));
}

void TestLists::emptyStates_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("route");
    QTest::addColumn<QString>("title");
    // Whether the empty state offers a button that starts a draft; among these rows only the ideas
    // list has none.
    QTest::addColumn<bool>("button");
    QTest::newRow("ideas") << int(PostStatus::idea) << int(S::ideas) << "Your idea inbox is empty" << false;
    QTest::newRow("drafts") << int(PostStatus::draft) << int(S::drafts) << "No drafts yet" << true;
    QTest::newRow("published") << int(PostStatus::published) << int(S::published) << "Nothing shipped yet" << true;
}

void TestLists::emptyStates()
{
    QFETCH(int, status);
    QFETCH(int, route);
    QFETCH(QString, title);
    QFETCH(bool, button);
    StoreFixture f;
    auto s = makeList(f, PostStatus(status), S(route));
    auto* empty = qobject_cast<EmptyListView*>(s->detail());
    QVERIFY(empty);
    QCOMPARE(empty->findChild<QLabel*>("emptyTitle")->text(), title);
    // findChild() gives null when there is no such button, which is the expected result for ideas;
    // the test then ends, as there is nothing to click.
    auto* start = empty->findChild<QPushButton*>("startDraft");
    QCOMPARE(start != nullptr, button);
    if (!start)
        return;
    QTest::mouseClick(start, Qt::LeftButton);
    const QList<Post> drafts = f.store->posts(PostStatus::draft);
    QCOMPARE(drafts.size(), 1);
    QVERIFY(drafts.first().text.isEmpty());
    // The button leads to the drafts from the published list as well, so the route is polled until
    // it changes. The new draft, still without text, has to be selected there.
    QTRY_COMPARE(f.nav.section(), S::drafts);
    QCOMPARE(f.nav.selected(S::drafts), std::optional<QUuid>(drafts.first().id));
}

// Writes pictures of the lists for a person to look at. The checks cover only that each file could
// be saved, not what the picture shows.
void TestLists::renderLists()
{
    StoreFixture f;
    // A fixed start keeps the dates that depend on this clock the same in each run's pictures.
    f.now = QDateTime(QDate(2026, 3, 10), QTime(14, 30));
    const Post d1 = f.draft(QStringLiteral("Why I stopped chasing viral posts and started writing for ten people"));
    f.store->setReady(d1.id, true);
    f.now = f.now.addSecs(3600);
    // The styled letters lie outside the basic Unicode plane and take two UTF-16 units each, so
    // the picture shows how a row title copes with them and with a text of several lines.
    f.draft(QString::fromUtf8("𝗧𝗵𝗿𝗲𝗲 𝗹𝗲𝘀𝘀𝗼𝗻𝘀 from shipping a product in 30 days\n\n1. Cut scope\n2. Ship daily"));
    f.now = f.now.addSecs(7200);
    // An empty draft, so the picture includes a row with the placeholder title.
    f.draft(QString());
    auto drafts = makeList(f, PostStatus::draft, S::drafts);
    QVERIFY(drafts->grab().save(outputDir() + QStringLiteral("/list-drafts.png")));

    f.store->addIdea(QStringLiteral("A post about the habit loop"));
    auto ideas = makeList(f, PostStatus::idea, S::ideas);
    QVERIFY(ideas->grab().save(outputDir() + QStringLiteral("/list-ideas.png")));

    StoreFixture g;
    auto emptyPublished = makeList(g, PostStatus::published, S::published);
    QVERIFY(emptyPublished->grab().save(outputDir() + QStringLiteral("/list-published-empty.png")));
    // Added while the screen is open, so the same window goes from the empty state to a filled
    // list, with one post scheduled three days ahead and one published eight days ago.
    g.published(QStringLiteral("Scheduled for Friday"), g.now.addDays(3), true);
    g.published(QStringLiteral("Shipped last week"), g.now.addDays(-8), false, QStringLiteral("https://x.test/p"));
    settle();
    QVERIFY(emptyPublished->grab().save(outputDir() + QStringLiteral("/list-published.png")));
}

// Supplies main() with an application object and runs the slots. The moc include after it is
// needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestLists)
#include "tst_lists.moc"
