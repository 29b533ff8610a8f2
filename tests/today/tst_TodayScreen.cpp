// The Today screen as the user meets it, offscreen: the card's buttons, the idea inbox, the
// strategy hint, the texts following the store, and renders of a few days to look at.
#include "StoreFixture.h"

#include "store/Prefs.h"
#include "writing/BottomBar.h"
#include "writing/EditorScreen.h"
#include "writing/PostsScreen.h"
#include "today/TodayPostCard.h"
#include "today/TodayScreen.h"
#include "store/Day.h"
#include "store/Loc.h"
#include "store/Prompts.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/MascotView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTimer>
#include <QTextLayout>
#include <QToolButton>
#include <QtTest>

using namespace kest;
using namespace kest::test;
using S = Navigator::Section;
using K = TodayCardChoice::Kind;

namespace {

// The search goes through all descendants by object name, and a null parent counts as a miss. On a
// miss it prints the name and returns null. Most callers dereference the result at once, so that
// warning is what identifies the missing widget when a test then crashes.
template<typename W>
W* child(QWidget* parent, const char* name)
{
    W* w = parent ? parent->findChild<W*>(QString::fromLatin1(name)) : nullptr;
    if (!w)
        qWarning("no child named %s", name);
    return w;
}

// Tests call this again after an action instead of keeping the pointer, because a click can change
// which state the card shows.
QWidget* cardState(TodayScreen& s) { return s.postCard()->stateWidget(); }

QString cardHeading(TodayScreen& s)
{
    auto* l = child<QLabel>(cardState(s), "cardHeadingText");
    return l ? l->text() : QString();
}

// A screen at the size of the main window's detail pane.
std::unique_ptr<TodayScreen> makeScreen(StoreFixture& f, int width = 900, int height = 760)
{
    // The screen works on the context of `f`, so the fixture has to outlive it. Each test declares
    // the fixture first, and locals are destroyed in reverse order.
    auto s = std::make_unique<TodayScreen>(f.ctx());
    s->resize(width, height);
    s->show();
    return s;
}

// A null receiver means every object. Widgets handed to deleteLater() are destroyed here, without
// waiting for an event loop to come round to them.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Gives n words joined by single spaces, so the word count is exactly n and the length is 5n - 1:
// words(60) is 299 characters. Zero gives an empty string.
QString words(int n)
{
    QStringList w;
    for (int i = 0; i < n; ++i)
        w << QStringLiteral("word");
    return w.join(u' ');
}

} // namespace

// Tests build their own StoreFixture, so posts, settings, clock and navigation start fresh each
// time. What they share is process-wide: Prefs and the language, which init() and cleanup() put
// back. A slot ending in _data supplies the rows for the slot of the same name without the suffix.
class TestTodayScreen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        isolateSettings();
        // Fusion looks the same on every desktop, so sizes and renders do not follow the style of
        // the machine. Style and fonts are set before a test creates its first widget, since text
        // measurements depend on them.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        Fonts::install();
    }
    // The flag lives in Prefs and not in the fixture. Without this, the hideHint click in
    // strategyHintHidesForGood() would take the hint away from tests that run later.
    void init() { Prefs::shared().remove(PrefKeys::strategyCardDismissed); }
    void cleanup()
    {
        // The expected strings are in English, so a language left set by one test would fail the
        // next.
        Loc::setLang(Lang::en);
        // Runs once the test's own locals are gone, so deletions they queued do not spill into the
        // following test.
        flushDeletes();
    }

    void writeAboutThisCreatesDraftFromPromptAndOpensIt()
    {
        StoreFixture f;
        auto s = makeScreen(f);
        QCOMPARE(int(s->postCard()->choice().kind), int(K::prompt));
        // Read before the click, as the text the card should show at offset 0 and the one the new
        // draft should carry.
        const QString prompt = Prompts::forDay(f.store->today());
        QCOMPARE(child<QLabel>(cardState(*s), "promptText")->text(), prompt);
        QCOMPARE(cardHeading(*s), QStringLiteral("Today's post"));

        QTest::mouseClick(child<QPushButton>(cardState(*s), "writeAboutThis"), Qt::LeftButton);
        const QList<Post> drafts = f.store->posts(PostStatus::draft);
        QCOMPARE(drafts.size(), 1);
        // The suggestion goes into the draft's separate prompt field. The text stays empty, so the
        // writer starts with no words that are not their own.
        QCOMPARE(drafts.first().text, QString());
        QCOMPARE(drafts.first().prompt, std::optional<QString>(prompt));
        QCOMPARE(f.nav.section(), S::drafts);
        QCOMPARE(f.nav.selected(S::drafts), std::optional<QUuid>(drafts.first().id));
        // A blank draft is not "in progress": the card still suggests, and each press makes a new one.
        QCOMPARE(int(s->postCard()->choice().kind), int(K::prompt));
        QTest::mouseClick(child<QPushButton>(cardState(*s), "writeAboutThis"), Qt::LeftButton);
        QCOMPARE(f.store->posts(PostStatus::draft).size(), 2);
    }

    void saveAsIdeaAndShuffleMoveToTheNextPrompt()
    {
        StoreFixture f;
        auto s = makeScreen(f);
        const QString today = f.store->today();
        const QString first = Prompts::forDay(today);
        QTest::mouseClick(child<QPushButton>(cardState(*s), "saveAsIdea"), Qt::LeftButton);
        const QList<Post> ideas = f.store->posts(PostStatus::idea);
        QCOMPARE(ideas.size(), 1);
        QCOMPARE(ideas.first().text, first);
        QCOMPARE(s->promptOffset(), 1);
        // The offset counts days: the card at offset n shows the prompt that belongs to today + n.
        // Saving moved it from 0 to 1, so tomorrow's prompt is up, and the shuffle below makes it
        // 2.
        QCOMPARE(child<QLabel>(cardState(*s), "promptText")->text(), Prompts::forDay(Day::add(today, 1, f.now)));
        QCOMPARE(f.nav.section(), S::today); // saving stays on Today

        QTest::mouseClick(child<QToolButton>(cardState(*s), "shuffle"), Qt::LeftButton);
        QCOMPARE(s->promptOffset(), 2);
        QCOMPARE(child<QLabel>(cardState(*s), "promptText")->text(), Prompts::forDay(Day::add(today, 2, f.now)));
        QCOMPARE(child<QToolButton>(cardState(*s), "shuffle")->toolTip(), QStringLiteral("Another prompt"));
    }

    void readyDraftPublishReachesThePublishFlow()
    {
        StoreFixture f;
        const Post ready = f.draft(QStringLiteral("Ship it today\n\nThree things I learned."), true);
        f.store->setKind(ready.id, PostKind::proof);
        // Moves the clock on so that the second draft really is the newer one. The card must still
        // pick the older draft, because being ready outranks being recent.
        f.later();
        f.draft(QStringLiteral("A newer draft in progress"));
        auto s = makeScreen(f);
        QCOMPARE(int(s->postCard()->choice().kind), int(K::readyDraft));
        QCOMPARE(cardHeading(*s), QStringLiteral("Ready to publish"));
        QCOMPARE(child<ClampedLabel>(cardState(*s), "cardTitle")->text(), QStringLiteral("Ship it today"));
        // The title is the first line alone. The snippet runs through the whole text, title
        // included, with the blank line between paragraphs folded into one space. The count below
        // covers both parts: 3 words + 4 words = 7.
        QCOMPARE(child<ClampedLabel>(cardState(*s), "cardSnippet")->text(),
                 QStringLiteral("Ship it today Three things I learned."));
        QCOMPARE(child<QLabel>(cardState(*s), "wordCount")->text(), QStringLiteral("7 words"));
        QCOMPARE(child<QLabel>(cardState(*s), "kindPill")->text(), emoji(PostKind::proof) + u' ' + title(PostKind::proof));
        // One button only: no "Continue writing", no focus mode.
        QCOMPARE(cardState(*s)->findChildren<QPushButton*>().size(), 1);

        QTest::mouseClick(child<QPushButton>(cardState(*s), "publishReady"), Qt::LeftButton);
        QCOMPARE(f.nav.section(), S::drafts);
        QCOMPARE(f.nav.selected(S::drafts), std::optional<QUuid>(ready.id));

        // The drafts route the main window now shows opens the editor on that post, whose
        // publish button sends the text to LinkedIn and asks for the confirmation.
        PostsScreen drafts(f.ctx(), PostStatus::draft, S::drafts);
        drafts.resize(1300, 700);
        drafts.show();
        // Visibility and the choice of bottom bar depend on a window that is really up and laid
        // out, so the test waits for exposure and then handles the pending events before it looks
        // for the publish button.
        QVERIFY(QTest::qWaitForWindowExposed(&drafts));
        QApplication::processEvents();
        // The detail pane is a general widget. The cast gives null when it holds something other
        // than an editor, and the check below then ends the test before the pointer is used.
        auto* editor = qobject_cast<EditorScreen*>(drafts.detail());
        QVERIFY(editor);
        QCOMPARE(editor->postID(), ready.id);
        auto* publish = child<QPushButton>(editor->visibleBottomBar(), "publishButton");
        QVERIFY(publish && publish->isVisible() && publish->isEnabled());
        QTest::mouseClick(publish, Qt::LeftButton);
        // The fixture records the URLs that were opened, so the click can be checked by its
        // result. The path is compared and the rest of the URL is left open.
        QCOMPARE(f.opened.size(), 1);
        QCOMPARE(f.opened.first().path(), QStringLiteral("/feed/"));
        QVERIFY(editor->sheet());
        QVERIFY(editor->sheet()->isVisible());
        // Closes the confirmation while `drafts` and the editor still exist; both go at the end of
        // this scope.
        editor->sheet()->reject();
    }

    void draftInProgressHeadingAndWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("goalMet");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("count");
        // The two rows lie on either side of the 50-word goal: 1 word leaves it unmet, 60 words
        // meet it. The first also checks the singular, "1 word".
        QTest::newRow("one word, before the goal") << QStringLiteral("Hello") << false << "Keep going" << "1 word";
        QTest::newRow("goal met") << words(60) << true << "Get a head start on tomorrow" << "60 words";
    }
    void draftInProgressHeadingAndWords()
    {
        QFETCH(QString, text);
        QFETCH(bool, goalMet);
        QFETCH(QString, heading);
        QFETCH(QString, count);
        StoreFixture f;
        const Post d = f.store->newDraft();
        f.store->updateText(d.id, text); // counts the words for today
        auto s = makeScreen(f);
        QCOMPARE(f.store->status().goalMet(), goalMet);
        QCOMPARE(int(s->postCard()->choice().kind), int(K::inProgress));
        QCOMPARE(cardHeading(*s), heading);
        QCOMPARE(child<QLabel>(cardState(*s), "wordCount")->text(), count);
        QTest::mouseClick(child<QPushButton>(cardState(*s), "continueWriting"), Qt::LeftButton);
        QCOMPARE(f.nav.selected(S::drafts), std::optional<QUuid>(d.id));
        QCOMPARE(f.nav.section(), S::drafts);
    }

    void focusButtonOpensThenEntersFocus()
    {
        StoreFixture f;
        const Post d = f.draft(QStringLiteral("Something to finish"));
        auto s = makeScreen(f);
        QStringList trace;
        // Both signals write to one list, so the test sees their order as well as their arrival.
        // The draft has to be opened before focus starts, and the comparison with exactly two
        // entries also fails if either signal fires twice.
        connect(&f.nav, &Navigator::sectionChanged, s.get(), [&](S section) {
            trace << QStringLiteral("open ") + QString::number(int(section));
        });
        connect(&f.nav, &Navigator::focusPostChanged, s.get(), [&] { trace << QStringLiteral("focus"); });
        auto* focus = child<QPushButton>(cardState(*s), "focusMode");
        QCOMPARE(focus->toolTip(), QStringLiteral("Full screen, no distractions, with calm music"));
        QTest::mouseClick(focus, Qt::LeftButton);
        QCOMPARE(trace, QStringList({QStringLiteral("open ") + QString::number(int(S::drafts)), QStringLiteral("focus")}));
        QCOMPARE(f.nav.focusPost(), std::optional<QUuid>(d.id));
        QCOMPARE(f.store->posts(PostStatus::draft).size(), 1); // continuing creates nothing

        // From a suggestion, focus mode starts a new draft from the prompt.
        StoreFixture g;
        auto t = makeScreen(g);
        QTest::mouseClick(child<QPushButton>(cardState(*t), "focusMode"), Qt::LeftButton);
        const QList<Post> made = g.store->posts(PostStatus::draft);
        QCOMPARE(made.size(), 1);
        QCOMPARE(made.first().prompt, std::optional<QString>(Prompts::forDay(g.store->today())));
        QCOMPARE(g.nav.focusPost(), std::optional<QUuid>(made.first().id));
        // Both navigators leave focus mode while their screens and stores are still alive.
        g.nav.exitFocus();
        f.nav.exitFocus();
    }

    void strategyIdeaState()
    {
        StoreFixture f;
        Strategy s(BrandGoal::clients, QStringLiteral("founders"), QString(), QString(), f.now);
        s.pillars = {Pillar{QStringLiteral("p1"), QStringLiteral("Hiring"), QString(), QStringLiteral("🧲")}};
        auto idea = [](const QString& id, PostKind k, const QString& pillar) {
            StrategyIdea i;
            i.id = id;
            i.kind = k;
            i.text = QStringLiteral("Idea ") + id;
            i.pillarID = pillar;
            return i;
        };
        // Which kind comes next is asked of the store after the strategy is saved, still without
        // ideas. The ideas can then be built around the answer, and the test does not depend on
        // how the store chooses.
        const PostKind next = [&] {
            f.store->saveStrategy(s);
            return f.store->nextKind();
        }();
        // Any kind different from `next` will do: opinion, unless that is the next one itself, in
        // which case personal.
        const PostKind other = next == PostKind::opinion ? PostKind::personal : PostKind::opinion;
        // X comes first in the list but has the wrong kind, so seeing Y first proves that the kind
        // counts for more than the position. X also names a pillar that is not among the
        // strategy's pillars, for the check after the shuffle.
        s.ideas = {idea("X", other, QStringLiteral("deleted pillar")), idea("Y", next, QStringLiteral("p1"))};
        f.store->saveStrategy(s);
        auto screen = makeScreen(f);
        QWidget* st = cardState(*screen);
        QCOMPARE(st->objectName(), QStringLiteral("strategyIdeaState"));
        QCOMPARE(child<QLabel>(st, "ideaText")->text(), QStringLiteral("Idea Y"));
        QCOMPARE(child<QLabel>(st, "nextUp")->text(), QStringLiteral("Next up: a %1 post.").arg(title(next)));
        QCOMPARE(child<QLabel>(st, "mixLine")->text(), subtitle(next)); // nothing published yet
        QCOMPARE(child<QLabel>(st, "pillarLine")->text(), QStringLiteral("🧲 Hiring"));
        QVERIFY(!st->findChild<QWidget*>("strategyHint"));

        QTest::mouseClick(child<QToolButton>(st, "shuffle"), Qt::LeftButton);
        // Shuffling changes the state, so the widget is fetched again before its labels are read.
        st = cardState(*screen);
        QCOMPARE(child<QLabel>(st, "ideaText")->text(), QStringLiteral("Idea X"));
        QVERIFY(!st->findChild<QLabel*>("pillarLine")); // its pillar is gone

        QTest::mouseClick(child<QPushButton>(st, "writeAboutThis"), Qt::LeftButton);
        const QList<Post> drafts = f.store->posts(PostStatus::draft);
        QCOMPARE(drafts.size(), 1);
        QCOMPARE(f.nav.selected(S::drafts), std::optional<QUuid>(drafts.first().id));
        // Index 0 is X, the idea on the card when the button was pressed. Writing about an idea
        // marks it used in the saved strategy, while Y is still free.
        QVERIFY(f.store->data().strategy->ideas.at(0).used);

        QTest::mouseClick(child<QToolButton>(cardState(*screen), "seeStrategy"), Qt::LeftButton);
        QCOMPARE(f.nav.section(), S::strategy);
    }

    void strategyHintHidesForGood()
    {
        {
            // The inner scope destroys this screen and its store before the next pair is built.
            // What the second screen remembers can then come from Prefs alone.
            StoreFixture f;
            auto s = makeScreen(f);
            QVERIFY(cardState(*s)->findChild<QWidget*>("strategyHint"));
            // Going to the strategy does not dismiss the hint: its hide button is still there to
            // be pressed two lines further down.
            QTest::mouseClick(child<QPushButton>(cardState(*s), "buildStrategy"), Qt::LeftButton);
            QCOMPARE(f.nav.section(), S::strategy);
            QTest::mouseClick(child<QToolButton>(cardState(*s), "hideHint"), Qt::LeftButton);
            QVERIFY(!cardState(*s)->findChild<QWidget*>("strategyHint"));
            QCOMPARE(Prefs::shared().get(PrefKeys::strategyCardDismissed), true);
        }
        {
            StoreFixture f; // a new screen remembers
            auto s = makeScreen(f);
            QVERIFY(!cardState(*s)->findChild<QWidget*>("strategyHint"));
        }
        // The flag is cleared so that the hint shows again. When it disappears below, the saved
        // strategy must be the reason and not the earlier dismissal.
        Prefs::shared().remove(PrefKeys::strategyCardDismissed);
        StoreFixture f;
        auto s = makeScreen(f);
        QVERIFY(cardState(*s)->findChild<QWidget*>("strategyHint"));
        // A strategy without ideas has nothing to suggest, so the card falls back to the daily
        // prompt. The hint stays away even so, because a strategy now exists.
        f.store->saveStrategy(Strategy(BrandGoal::career, QStringLiteral("x"), QString(), QString(), f.now));
        QCOMPARE(cardState(*s)->objectName(), QStringLiteral("promptState")); // no idea left
        QVERIFY(!cardState(*s)->findChild<QWidget*>("strategyHint"));
    }

    void ideaInbox()
    {
        StoreFixture f;
        auto s = makeScreen(f);
        // isVisibleTo() asks whether the label would show with the screen, so the answer does not
        // depend on the state of the window itself.
        QVERIFY(s->emptyInboxLabel()->isVisibleTo(s.get()));
        QVERIFY(s->inboxIdeas().isEmpty());

        // Blank texts, no-break spaces included, add nothing, earn nothing and stay in the field.
        for (const QString& blank : {QStringLiteral("   "), QStringLiteral("\u00A0\u00A0 ")}) {
            QTest::keyClicks(s->ideaField(), blank);
            QTest::keyClick(s->ideaField(), Qt::Key_Return);
            QCOMPARE(f.store->posts(PostStatus::idea).size(), 0);
            QCOMPARE(f.store->data().xp, 0);
            QCOMPARE(s->ideaField()->text(), blank);
            // A rejected text stays in the field, so it has to be removed by hand or the next
            // round would type after it.
            s->ideaField()->clear();
        }

        QList<QUuid> ids;
        for (int i = 1; i <= 7; ++i) {
            // Each idea gets its own moment. "Newest first" would have no clear meaning for ideas
            // added at the same time.
            f.later();
            QTest::keyClicks(s->ideaField(), QStringLiteral("  Idea %1 ").arg(i));
            QTest::keyClick(s->ideaField(), Qt::Key_Return);
            QCOMPARE(s->ideaField()->text(), QString());
            // The store lists the newest idea first, so first() is the one just typed. Prepending
            // keeps `ids` in the same order: after seven rounds ids.at(0) is Idea 7 and ids.at(6)
            // is Idea 1.
            ids.prepend(f.store->posts(PostStatus::idea).first().id);
        }
        // The spaces typed around the text are trimmed: "  Idea 7 " is stored as "Idea 7".
        QCOMPARE(f.store->posts(PostStatus::idea).first().text, QStringLiteral("Idea 7"));
        QVERIFY(!s->emptyInboxLabel()->isVisibleTo(s.get()));
        QCOMPARE(s->inboxIdeas(), ids.mid(0, 4)); // the four newest, newest first

        // Rows count from 0, so row 1 is Idea 6. It becomes a draft under the same id, with no
        // copy made, and leaves the inbox. The rows then hold Ideas 7, 5, 4 and 3, the last moving
        // up into the free place.
        QTest::mouseClick(s->inboxWriteButton(1), Qt::LeftButton);
        const auto promoted = f.store->post(ids.at(1));
        QCOMPARE(promoted->status, PostStatus::draft);
        QCOMPARE(f.nav.section(), S::drafts);
        QCOMPARE(f.nav.selected(S::drafts), std::optional<QUuid>(ids.at(1)));
        QCOMPARE(s->inboxIdeas(), (QList<QUuid>{ids.at(0), ids.at(2), ids.at(3), ids.at(4)}));
    }

    void heroFollowsTheStoreAndTheClock()
    {
        StoreFixture f;
        // The greeting takes the first word of the name, whatever the spaces around it: this one
        // gives "Ana".
        f.settings->setName(QStringLiteral("  Ana   Maria"));
        // 11:59 is the last minute of the morning, and 12:00 further down is the first of the
        // afternoon.
        f.now = QDateTime(QDate(2026, 3, 10), QTime(11, 59));
        auto s = makeScreen(f);
        QCOMPARE(s->greetingLabel()->text(), QStringLiteral("Good morning, Ana"));
        QCOMPARE(s->mascot()->mood(), Mascot::nudge);
        QCOMPARE(s->headlineLabel()->text(), QStringLiteral("Write 50 more words to keep your streak."));
        QCOMPARE(s->chipRow()->chips().size(), 3);

        // Setting the clock does not refresh the screen by itself. The new draft and its text do,
        // and the greeting is brought up to date along with the word count: 20 of 50 written
        // leaves 30.
        f.now = QDateTime(QDate(2026, 3, 10), QTime(12, 0));
        const Post d = f.store->newDraft();
        f.store->updateText(d.id, words(20));
        QCOMPARE(s->greetingLabel()->text(), QStringLiteral("Good afternoon, Ana"));
        QCOMPARE(s->mascot()->mood(), Mascot::writing);
        QCOMPARE(s->headlineLabel()->text(), QStringLiteral("Write 30 more words to keep your streak."));
        QCOMPARE(s->chipRow()->chips().at(1).text, QStringLiteral("20 / 50 words"));

        // A scheduled post adds the gold chip; publish-daily mode swaps the words and week chips.
        const Post later = f.store->newDraft(QStringLiteral("For tomorrow"));
        f.store->publish(later.id, std::nullopt, f.now.addDays(1), true);
        QCOMPARE(s->chipRow()->chips().last().text, QStringLiteral("1 scheduled"));
        f.settings->setGoalMode(GoalMode::publishDaily);
        QCOMPARE(s->chipRow()->chips().size(), 3);
        QCOMPARE(s->chipRow()->chips().at(1).text, QStringLiteral("Post today"));

        f.settings->setName(QStringLiteral("   "));
        // A name of spaces counts as no name, and the comma goes with it.
        QCOMPARE(s->greetingLabel()->text(), QStringLiteral("Good afternoon"));
        // With nothing else changing, the clock's own tick moves the greeting and the mood on.
        StoreFixture g;
        g.now = QDateTime(QDate(2026, 3, 10), QTime(20, 29));
        auto t = makeScreen(g);
        QCOMPARE(t->mascot()->mood(), Mascot::nudge);
        QCOMPARE(t->clockTick()->interval(), 30 * 1000);
        QTRY_VERIFY(t->clockTick()->isActive());
        // One minute on from 20:29, still with nothing written, the mood turns from nudge to
        // worried.
        g.now = QDateTime(QDate(2026, 3, 10), QTime(20, 30));
        // Fires the timer by hand instead of waiting 30 seconds. QTimer::timeout is a private
        // signal that outside code cannot emit, so the call goes through the meta-object.
        QVERIFY(QMetaObject::invokeMethod(t->clockTick(), "timeout"));
        QCOMPARE(t->greetingLabel()->text(), QStringLiteral("Good evening"));
        QCOMPARE(t->mascot()->mood(), Mascot::worried);
        // Off screen the clock stops; seen again, the greeting catches up at once.
        t->hide();
        QVERIFY(!t->clockTick()->isActive());
        // The clock moves to the next morning while the screen is hidden. Showing it must refresh
        // the greeting then and there, since the next tick is up to 30 seconds away.
        g.now = QDateTime(QDate(2026, 3, 11), QTime(8, 0));
        t->show();
        QTRY_VERIFY(t->clockTick()->isActive());
        QCOMPARE(t->greetingLabel()->text(), QStringLiteral("Good morning"));
    }

    // A chip is never cut: too narrow for all of them, the row goes on below, chips whole.
    void chipRowWrapsWholeChips()
    {
        TodayChipRow row;
        TodayStatus st;
        st.mustPublishToday = true;
        row.setChips(TodayLogic::chips(st, 0, 3));
        // A condition for the rest of the test: the chips need more than 300 pixels on one line,
        // so a width of 300 really does force a wrap.
        QVERIFY(row.sizeHint().width() > 300);
        const int oneLine = row.heightForWidth(row.sizeHint().width());
        QCOMPARE(oneLine, row.sizeHint().height());
        const int narrow = row.minimumSizeHint().width();
        QVERIFY(narrow > 0 && narrow < row.sizeHint().width());
        for (int width : {narrow, 300, row.sizeHint().width()}) {
            const QList<QRectF> caps = row.capsules(width);
            QCOMPARE(caps.size(), row.chips().size());
            for (const QRectF& c : caps)
                QVERIFY2(c.right() <= width, qPrintable(QStringLiteral("a chip runs past %1").arg(width)));
        }
        QVERIFY(row.heightForWidth(300) > oneLine);
        // At its narrowest, one chip per line.
        QSet<qreal> tops;
        for (const QRectF& c : row.capsules(narrow))
            tops.insert(c.top());
        QCOMPARE(tops.size(), row.chips().size());
        QCOMPARE(row.iconColor(row.chips().at(0)), Colors::secondary(&row));
        QCOMPARE(row.iconColor(row.chips().at(2)), Brand::flame());
        // The last field marks the chip as done. That overrides both its own icon and its blue
        // tint with a check mark in mint.
        TodayChip done{QStringLiteral("pencil.line"), QStringLiteral("x"), TodayChip::Tint::blue, true};
        QCOMPARE(TodayChipRow::iconName(done), QStringLiteral("checkmark.circle.fill"));
        QCOMPARE(row.iconColor(done), Brand::mint());
    }

    void clampedLabelKeepsItsLines()
    {
        ClampedLabel l(2);
        l.setFont(Fonts::ui(14));
        l.setText(words(80));
        const QStringList lines = l.linesAt(200);
        QCOMPARE(lines.size(), 2);
        // The cut is marked by the single ellipsis character, not by three dots.
        QVERIFY(lines.last().endsWith(QChar(0x2026)));
        // Line spacing can be fractional, so it is multiplied first and rounded up once: two lines
        // of 16.6 need 34 pixels, not 2 × 17.
        QCOMPARE(l.heightForWidth(200), qCeil(2 * QFontMetricsF(l.font()).lineSpacing()));
        l.setText(QStringLiteral("Short"));
        QCOMPARE(l.linesAt(200), QStringList{QStringLiteral("Short")});
    }

    // Only a stretch of a long text is laid out; what shows is what laying out all of it shows.
    void clampedLabelShowsWhatTheWholeTextGives_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::newRow("words") << words(200) << 300;
        // These rows strain any guess at how much text fills three lines: thin letters fit many to
        // a line, an unbroken run of W has no space to wrap at, and leading spaces take up
        // characters without showing. The last row is short enough to need no cut.
        QTest::newRow("narrow letters") << QString(600, u'i') + u' ' + words(50) << 320;
        QTest::newRow("wide letters") << QString(400, u'W') << 250;
        QTest::newRow("lines and emoji") << QStringLiteral("One 📈 line\n\nTwo\n") + words(60) << 280;
        QTest::newRow("spaces then words") << QString(300, u' ') + words(40) << 260;
        QTest::newRow("just fits") << words(6) << 400;
    }
    void clampedLabelShowsWhatTheWholeTextGives()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        ClampedLabel l(3);
        l.setFont(Fonts::ui(17));
        l.setText(text);
        // The whole text laid out, its fourth line on cut to fit.
        const QFontMetricsF fm(l.font());
        QString all = text;
        // QTextLayout does not break a line at '\n' but does at the line separator. One character
        // replaces one, so positions in `all` still match those in `text`.
        all.replace(u'\n', QChar::LineSeparator);
        QTextLayout layout(all, l.font());
        QTextOption option;
        // Breaks at words where it can and inside a word where it must; without that the 400 W's
        // would stay on one endless line.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        QStringList expected;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // With two lines taken, the third gets everything that is left, not just its own
            // share, so that elidedText() can decide where to cut. Separators become spaces first
            // because the result has to be a single line.
            if (expected.size() == 2) {
                QString rest = all.mid(line.textStart());
                rest.replace(QChar::LineSeparator, u' ');
                expected << fm.elidedText(rest.trimmed(), Qt::ElideRight, width);
                break;
            }
            QString piece = all.mid(line.textStart(), line.textLength());
            // The spaces at which a line wraps belong to that line's range, so they are dropped
            // before comparing.
            while (!piece.isEmpty() && piece.back().isSpace())
                piece.chop(1);
            expected << piece;
        }
        layout.endLayout();
        QCOMPARE(l.linesAt(width), expected);
        if (expected.size() == 3) // every line taken, so at any narrower width too
            QCOMPARE(l.heightForWidth(width - 40), qCeil(3 * fm.lineSpacing()));
    }

    void renders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::newRow("empty") << "today-empty" << 900;
        QTest::newRow("in progress") << "today-in-progress" << 900;
        QTest::newRow("ready and scheduled") << "today-ready" << 900;
        QTest::newRow("strategy idea") << "today-strategy" << 1200;
        // This row uses the same content as the ready one, at a width where the long idea title
        // has to be shortened.
        QTest::newRow("narrow") << "today-narrow" << 640;
    }
    void renders()
    {
        QFETCH(QString, name);
        QFETCH(int, width);
        StoreFixture f;
        f.settings->setName(QStringLiteral("Ana Maria"));
        if (name == QLatin1String("today-in-progress")) {
            const Post d = f.store->newDraft();
            f.store->updateText(d.id, QStringLiteral("The hiring mistake that cost us six months\n\nWe hired for speed. "
                                                     "It took half a year to undo.\nHere is what we changed.\n"
                                                     "And what we would do again."));
            f.store->setKind(d.id, PostKind::personal);
            // Seven ideas are more than the four rows of the inbox, so the picture shows it full.
            for (int i = 0; i < 7; ++i) {
                f.later();
                f.store->addIdea(QStringLiteral("Idea number %1 about something worth a post").arg(i + 1));
            }
        } else if (name == QLatin1String("today-ready") || name == QLatin1String("today-narrow")) {
            f.store->setKind(f.draft(words(30), true).id, PostKind::value);
            const Post p = f.store->newDraft(words(60));
            f.store->publish(p.id, std::nullopt, f.now.addDays(2), true);
            f.store->addIdea(QStringLiteral("A very long idea title that will not fit in the narrow inbox column"));
        } else if (name == QLatin1String("today-strategy")) {
            Strategy s(BrandGoal::clients, QStringLiteral("founders"), QString(), QString(), f.now);
            s.pillars = {Pillar{QStringLiteral("p1"), QStringLiteral("Hiring well"), QString(), QStringLiteral("🧲")}};
            StrategyIdea i;
            i.id = QStringLiteral("i1");
            i.pillarID = QStringLiteral("p1");
            i.kind = PostKind::value;
            i.text = QStringLiteral("Three questions that tell you a candidate will grow with the company");
            s.ideas = {i};
            f.store->saveStrategy(s);
        }
        auto s = makeScreen(f, width, 820);
        // Lets pending layout work finish, so that the picture and the geometry checks below see
        // the final positions.
        QApplication::processEvents();
        const QImage img = s->grab().toImage();
        QVERIFY(!img.isNull());
        const QString path = outputDir() + u'/' + name + QStringLiteral(".png");
        QVERIFY(img.save(path));
        // Nothing sticks out sideways: the column fits the screen and no horizontal bar shows.
        QVERIFY(!s->scrollArea()->horizontalScrollBar()->isVisible());
        // QRect::right() is left + width - 1, so a card that fills 640 pixels from 0 ends at 639
        // and still passes.
        QVERIFY(s->postCard()->geometry().right() < width);
    }
};

// Supplies main() with a QApplication, which widgets need, and runs the slots. The class is
// declared in a .cpp file, so the generated meta-object code has to be included after it.
QTEST_MAIN(TestTodayScreen)
#include "tst_TodayScreen.moc"
