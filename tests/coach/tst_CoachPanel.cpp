// The coach panel against the loopback provider: what it shows through a review's life, a
// restored review, the changed-draft warning, errors, replies and the introduction.
#include "CoachFixture.h"
#include "Shots.h"
#include "StoreFixture.h"
#include "coach/CoachActivateCard.h"
#include "coach/CoachPanel.h"
#include "coach/ScoreCard.h"
#include "ui/FlowChips.h"
#include "ui/Fonts.h"
#include "ui/GrowingTextEdit.h"
#include "ui/MarkdownBlock.h"
#include "ui/PillButton.h"
#include "ui/SymbolLabel.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>

using namespace kest;
using namespace kest::test;

namespace {

// Puts a panel in a scroll area of a fixed size and looks widgets up by object name. The panel
// holds plain pointers to the fixture's store, settings and coach, so the fixture has to be
// declared before the host and outlive it.
struct PanelHost {
    QScrollArea scroll;
    CoachPanel* panel;
    PanelHost(CoachFixture& f, const QUuid& id, const QPalette* palette = nullptr)
    {
        // The palette goes on the scroll area before the panel exists, so the panel is built with
        // the dark colours already in place.
        if (palette)
            scroll.setPalette(*palette);
        scroll.setWidgetResizable(true);
        panel = new CoachPanel(AppContext{f.store.get(), f.settings.get(), nullptr, nullptr}, id, &scroll, nullptr,
                               f.coach.get());
        // The scroll area takes ownership of the panel here, so the host needs no delete.
        scroll.setWidget(panel);
        scroll.resize(380, 760);
        scroll.show();
    }
    // Returns null when no child has that name and type, so callers that use the result directly
    // rely on the widget being there.
    template <typename T>
    T* w(const char* name) const { return panel->findChild<T*>(QLatin1String(name)); }
    // Asks whether the widget would be seen if the panel were, which doesn't depend on the window
    // being on screen. An absent widget counts as not shown, so a negated check also passes for a
    // name that doesn't exist.
    bool shows(const char* name) const
    {
        QWidget* x = panel->findChild<QWidget*>(QLatin1String(name));
        return x && x->isVisibleTo(panel);
    }
    QPushButton* review() const { return w<QPushButton>("reviewButton"); }
    QStringList visibleTexts() const
    {
        QStringList out;
        for (QLabel* l : panel->findChildren<QLabel*>())
            if (l->isVisibleTo(panel) && !l->text().isEmpty())
                out << l->text();
        return out;
    }
    // Gives the Markdown source of the visible answers, not the rendered text, so marks such as
    // "###" can be compared.
    QStringList answers() const
    {
        QStringList out;
        for (MarkdownBlock* m : panel->findChildren<MarkdownBlock*>())
            if (m->isVisibleTo(panel))
                out << m->markdown();
        return out;
    }
    // A card that exists but is hidden counts as none.
    ScoreCard* card() const
    {
        ScoreCard* c = panel->findChild<ScoreCard*>();
        return c && c->isVisibleTo(panel) ? c : nullptr;
    }
};

// Exactly twenty characters, the shortest draft that may be reviewed; left(19) gives the longest
// that may not.
const QString twenty = QStringLiteral("12345678901234567890");

} // namespace

// Drives the panel from outside, by clicks, keys and store changes, and reads back what is
// visible. Answers arrive through the event loop, so they are queued before the action that asks
// for them, and what depends on them is awaited with the QTRY macros. Plain checks right after a
// click prove that the panel changed within the click itself.
class TestCoachPanel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        isolateSettings();
        Fonts::install();
    }

    void notReadyShowsOnlyTheCard()
    {
        CoachFixture f;
        f.ai.setReady(false);
        const Post p = f.draft();
        // A review is already saved, so the test shows that even a stored answer stays hidden
        // behind the card while the AI isn't ready.
        SavedCoach saved;
        saved.messages << SavedCoach::Message{"assistant", "Stored answer", std::nullopt};
        f.store->setCoach(p.id, saved);
        PanelHost h(f, p.id);
        QVERIFY(h.shows("coachActivateCard"));
        QVERIFY(!h.shows("reviewButton"));
        QVERIFY(h.answers().isEmpty());
        QVERIFY(!h.shows("replyArea"));
    }

    void twentyCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        // The blanks around the text don't count towards the twenty.
        QTest::newRow("19") << "  \n" + twenty.left(19) + "\n " << false;
        QTest::newRow("20") << "  \n" + twenty + "\n " << true;
        // Each flag is two code points but one character, so 19 of them and the letter make 20.
        QTest::newRow("19 flags and a letter") << QStringLiteral("🇩🇪").repeated(19) + u'a' << true;
    }
    void twentyCharacters()
    {
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        CoachFixture f;
        const Post p = f.draft(text);
        PanelHost h(f, p.id);
        QCOMPARE(h.review()->isEnabled(), enabled);
        // The change goes through the store, so the button has to follow the store to be right. In
        // the row of 19 the trailing line break and space now stand inside the text: 19 + 2 + 1 =
        // 22 characters.
        f.store->updateText(p.id, text + u'x');
        QVERIFY(h.review()->isEnabled());
    }

    // A first review, step by step as the store runs it.
    void lifecycle()
    {
        CoachFixture f;
        const Post p = f.draft();
        PanelHost h(f, p.id);
        QCOMPARE(h.review()->text(), "Review my draft");
        QVERIFY(h.review()->isEnabled());
        QVERIFY(h.shows("intro"));
        QVERIFY(!h.shows("replyArea"));
        QVERIFY(!h.shows("stopButton"));

        Reply scores = ReadyAI::jsonAnswer(scoresJson(8, 7, 9, 6, 5, "value"));
        // The delay keeps the scoring stage on screen long enough to be checked before the scores
        // arrive.
        scores.parts.first().delayMs = 300;
        f.ai.queueJson(scores);
        Reply stream = ReadyAI::streamAnswer({"### What works\n", "- A clear hook"}, false, 300);
        f.ai.queueStream(stream);
        QTest::mouseClick(h.review(), Qt::LeftButton);

        // Scoring.
        QCOMPARE(h.review()->text(), "Review my draft");
        QVERIFY(!h.review()->isEnabled());
        QVERIFY(h.shows("stopButton"));
        QVERIFY(!h.shows("intro"));
        QVERIFY(h.shows("scoringRow"));
        QVERIFY(h.visibleTexts().contains("Scoring your draft…"));

        // Scores in, the answer not yet: the card and the waiting row.
        QTRY_VERIFY(h.card());
        QVERIFY(!h.shows("scoringRow"));
        QTRY_VERIFY(h.visibleTexts().contains("Reading your draft…"));
        QCOMPARE(h.review()->text(), "New review");
        QVERIFY(!h.review()->isEnabled());

        // The first text.
        QTRY_VERIFY(!h.answers().isEmpty());
        // The reply area opens with the first text, before the answer is complete, but sending
        // stays off.
        QVERIFY(h.shows("replyArea"));
        QVERIFY(!h.w<QToolButton>("sendButton")->isEnabled());
        QVERIFY(!h.visibleTexts().contains("Reading your draft…"));

        // Done.
        QTRY_VERIFY(!h.shows("stopButton"));
        QCOMPARE(h.answers(), QStringList{"### What works\n- A clear hook"});
        QVERIFY(h.review()->isEnabled());
        QVERIFY(h.shows("replyArea"));
        QVERIFY(h.panel->findChild<FlowChips*>()->isVisibleTo(h.panel));
        QVERIFY(h.shows("savedLine"));
        QVERIFY(!h.shows("draftChanged"));
        // The fixture's clock stands still unless a test moves it, so no time has passed since the
        // review was saved.
        QCOMPARE(h.w<QLabel>("savedText")->text(), QStringLiteral("Saved review · now"));
        shoot(&h.scroll, "coach-panel-answer-light");

        // A chip sends its text; the reply's waiting row reads "Thinking…" and the chips hide.
        f.ai.queueStream(ReadyAI::streamAnswer({"Because"}, true));
        h.panel->findChild<FlowChips*>()->chips().first()->click();
        QTRY_VERIFY(h.visibleTexts().contains("Why do you say that?"));
        QVERIFY(h.visibleTexts().contains("Thinking…"));
        QVERIFY(!h.panel->findChild<FlowChips*>()->isVisibleTo(h.panel));
        // The reply is still under way; it is ended here before the fixture is taken down.
        f.coach->stop();
    }

    void restoredAndChangedDraft()
    {
        CoachFixture f;
        Post p = f.draft("The draft as the coach saw it, long enough.");
        SavedCoach saved;
        saved.messages << SavedCoach::Message{"assistant", "Stored **answer**", std::nullopt}
                       << SavedCoach::Message{"user", "Why?", QStringLiteral("Why?")};
        saved.scores = CoachScores{5, 5, 5, 5, 4, std::nullopt};
        saved.system = "s";
        saved.firstUser = "u";
        // The text the coach saw equals the current draft, so no warning is due at first.
        saved.draftSent = p.text;
        // One day before the fixture's clock, 9 March against 10 March, which reads as
        // "yesterday".
        saved.date = f.now.addDays(-1);
        f.store->setCoach(p.id, saved);
        PanelHost h(f, p.id);
        QCOMPARE(h.answers(), QStringList{"Stored **answer**"});
        QVERIFY(h.visibleTexts().contains("Why?"));
        QVERIFY(h.card());
        QVERIFY(h.shows("savedLine"));
        QCOMPARE(h.w<QLabel>("savedText")->text(), QStringLiteral("Saved review · yesterday"));
        QVERIFY(h.shows("replyArea"));
        QVERIFY(!h.shows("draftChanged"));
        QVERIFY(!h.panel->findChild<FlowChips*>()->isVisibleTo(h.panel)); // two messages

        // The warning compares the draft with the text that was sent and does not remember that
        // there was an edit. Putting the old text back clears it.
        f.store->updateText(p.id, p.text + " More.");
        QVERIFY(h.shows("draftChanged"));
        f.store->updateText(p.id, p.text);
        QVERIFY(!h.shows("draftChanged"));
    }

    void errorHidesIntro()
    {
        CoachFixture f;
        const Post p = f.draft();
        PanelHost h(f, p.id);
        // Both requests fail. The failed scoring doesn't stop the review, and the message on
        // screen is the one from the answer's request.
        f.ai.queueJson(ReadyAI::errorAnswer(500, "no"));
        f.ai.queueStream(ReadyAI::errorAnswer(500, "The model is overloaded."));
        h.review()->click();
        QTRY_VERIFY(h.shows("errorRow"));
        QVERIFY(h.w<SymbolLabel>("errorRow")->text().contains("The model is overloaded."));
        QVERIFY(!h.shows("intro"));
        QVERIFY(h.answers().isEmpty());
        // No answer came, so the button still offers a first review.
        QCOMPARE(h.review()->text(), "Review my draft");
        shoot(&h.scroll, "coach-panel-error-light");
    }

    void send()
    {
        CoachFixture f;
        const Post p = f.draft();
        // A failed scoring is enough for tests about the conversation: the review goes on without
        // a card, and the thread starts with the answer alone.
        f.ai.queueJson(ReadyAI::errorAnswer(500, "no"));
        f.ai.queueStream(ReadyAI::streamAnswer({"Review"}));
        f.coach->review(p, *f.settings);
        QTRY_VERIFY(f.idle());
        PanelHost h(f, p.id);
        auto* field = h.w<GrowingTextEdit>("replyField");
        auto* send = h.w<QToolButton>("sendButton");

        // Spaces alone leave the button off. Return still empties the field, but nothing joins the
        // thread.
        field->setPlainText("   ");
        QVERIFY(!send->isEnabled());
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(field->toPlainText(), QString());
        QCOMPARE(f.coach->thread(p.id).size(), 1);

        // Line breaks alone do turn the button on, unlike spaces. The click then clears the field
        // and sends nothing, so the thread keeps its single message.
        field->setPlainText("\n\n");
        QVERIFY(send->isEnabled());
        send->click();
        QCOMPARE(field->toPlainText(), QString());
        QCOMPARE(f.coach->thread(p.id).size(), 1);

        // Shift+Return breaks the line; Return sends.
        QTest::keyClicks(field, "Why");
        QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(field, "so?");
        QCOMPARE(field->toPlainText(), "Why\nso?");
        f.ai.queueStream(ReadyAI::streamAnswer({"Because."}));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(field->toPlainText(), QString());
        QTRY_VERIFY(f.idle());
        QCOMPARE(f.threadText(p.id), "A:Review|U:Why\nso?|A:Because.");

        // Another post's review runs: the reply is refused and stays in the field.
        const Post other = f.draft("Another draft that is long enough.");
        f.ai.queueJson(ReadyAI::errorAnswer(500, "no"));
        // This answer brings no text and keeps the other post's review running until stop() below.
        f.ai.queueStream(ReadyAI::streamAnswer({}, true));
        f.coach->review(other, *f.settings);
        field->setPlainText("Keep me");
        QVERIFY(send->isEnabled()); // this post is not running
        send->click();
        QCOMPARE(field->toPlainText(), "Keep me");
        // Three messages as before: the refused reply left no trace in this post's thread.
        QCOMPARE(f.coach->thread(p.id).size(), 3);
        f.coach->stop();
    }

    // The panel follows the conversation down, but not when it first comes on screen.
    void scrollsAlong()
    {
        CoachFixture f;
        const Post p = f.draft();
        f.ai.queueJson(ReadyAI::errorAnswer(500, "no"));
        f.ai.queueStream(ReadyAI::streamAnswer({QStringLiteral("A long answer.\n").repeated(40)}));
        f.coach->review(p, *f.settings);
        QTRY_VERIFY(f.idle());
        PanelHost h(f, p.id);
        // A low window and forty lines make the content taller than the view; without a scroll
        // range the test would prove nothing.
        h.scroll.resize(380, 400);
        QScrollBar* bar = h.scroll.verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        // Opening a saved conversation leaves the view at the top, where the review begins.
        QCOMPARE(bar->value(), 0);
        f.ai.queueStream(ReadyAI::streamAnswer({"Sure, ", "here is ", "more."}, false, 50));
        QVERIFY(f.coach->send("Tell me more", f.post(p.id)));
        QTRY_VERIFY(bar->value() > 0);
        QTRY_VERIFY(f.idle());
        // Once the rows have their final heights, the end of the conversation is in view: the
        // answer and the line under it, whole.
        QWidget* viewport = h.scroll.viewport();
        // True only if the whole widget lies within the viewport, measured in the viewport's own
        // coordinates; a widget cut off at an edge fails.
        auto inView = [viewport](const QWidget* w) {
            return viewport->rect().contains(QRect(w->mapTo(viewport, QPoint(0, 0)), w->size()));
        };
        // The rows reach their final heights some time after the coach is idle, hence a wait of
        // its own with a longer limit.
        QTRY_VERIFY_WITH_TIMEOUT(inView(h.w<QLabel>("coachBottom")), 15000);
        QVERIFY(bar->value() > 0);
        const QList<MarkdownBlock*> blocks = h.panel->findChildren<MarkdownBlock*>();
        // The searched words span the last two pieces of the stream, so only the finished answer
        // matches, not an early part of it.
        QVERIFY(std::any_of(blocks.cbegin(), blocks.cend(), [&](const MarkdownBlock* m) {
            return m->isVisible() && m->markdown().contains(QLatin1String("here is more.")) && inView(m);
        }));
    }

    // An answer streamed in many small pieces ends as the same document the saved review shows
    // on the next visit, where it renders at once.
    void streamedAsVisited()
    {
        CoachFixture f;
        const Post p = f.draft();
        QString answer;
        // Forty lines with a heading at every eighth, which gives 5 headings and 35 bullet points
        // with mixed inline marks.
        for (int i = 0; i < 40; ++i)
            answer += (i % 8 == 0 ? QStringLiteral("### Part %1\n").arg(i / 8)
                                  : QStringLiteral("- A **bold** point, *in short*, with `code` and a [link](https://e.example/%1)\n").arg(i));
        // The closing run of bold words makes one long block. The trim removes the last space, so
        // the text ends on a mark.
        answer += QStringLiteral("**word** ").repeated(300).trimmed();
        QStringList pieces;
        // Pieces of 23 characters cut through words, marks and links at changing places, so the
        // panel has to render text whose marks are not closed yet. The last piece may be shorter.
        for (qsizetype at = 0; at < answer.size(); at += 23)
            pieces << answer.mid(at, 23);
        PanelHost h(f, p.id);
        f.ai.queueJson(ReadyAI::errorAnswer(500, "no"));
        f.ai.queueStream(ReadyAI::streamAnswer(pieces, false, 2));
        h.review()->click();
        QTRY_VERIFY_WITH_TIMEOUT(f.idle(), 30000);
        // The coach can be idle before the panel has shown the last piece, so the text is awaited
        // before the document is read.
        QTRY_COMPARE(h.answers(), QStringList{answer});
        const QString streamed = h.panel->findChild<MarkdownBlock*>()->document()->toHtml();

        // A second panel on the same post finds the finished answer and renders it in one go.
        // Comparing the HTML covers formats as well as words.
        PanelHost visit(f, p.id);
        QCOMPARE(visit.answers(), QStringList{answer});
        QCOMPARE(visit.panel->findChild<MarkdownBlock*>()->document()->toHtml(), streamed);
    }

    void introByProvider()
    {
        CoachFixture f;
        const Post p = f.draft();
        PanelHost h(f, p.id);
        const QString cloud = h.w<QLabel>("intro")->text();
        QVERIFY(!cloud.contains("computer"));
        QVERIFY(cloud.endsWith("Then reply to talk it through."));
        // The engine gets its model and its ready state before the provider switches to it, so the
        // local provider is ready from the moment it is chosen.
        f.ai.engine.setModel("qwen3.5:4b-q4_K_M");
        f.ai.engine.setState(EngineState::ready());
        f.ai.ai->setProvider(AIProvider::local);
        // The panel was built with the cloud text, so this proves that the introduction follows a
        // change of provider while it is open.
        QTRY_VERIFY(h.w<QLabel>("intro")->text().endsWith("Your draft never leaves this computer."));
        QVERIFY(h.w<QLabel>("coachBottom")->text().startsWith("Coach: "));
    }

    void render()
    {
        for (bool dark : {false, true}) {
            const QPalette pal = darkPalette();
            CoachFixture f;
            const Post p = f.draft();
            {
                // The inner block ends this host before the same post is reviewed again; the
                // thread is shown in a new panel.
                PanelHost h(f, p.id, dark ? &pal : nullptr);
                shoot(&h.scroll, dark ? "coach-panel-empty-dark" : "coach-panel-empty-light");
                Reply hang = ReadyAI::jsonAnswer("{}");
                hang.failure = Reply::Failure::neverAnswer;
                f.ai.queueJson(hang);
                h.review()->click();
                // Stopping sooner could leave the hanging answer first in the queue, where the
                // next review would take it and never finish.
                QTRY_COMPARE(f.ai.jsonRequests().size(), 1); // the hanging answer is taken
                shoot(&h.scroll, dark ? "coach-panel-scoring-dark" : "coach-panel-scoring-light");
                f.coach->stop();
            }
            f.ai.queueJson(ReadyAI::jsonAnswer(scoresJson(8, 5, 9, 4, 7)));
            f.ai.queueStream(ReadyAI::streamAnswer(
                {"### What works\n- Your **first line** is specific.\n\n### Hook\n- `I hired 40 engineers` lands.\n",
                 "### Top 3 fixes\n1. Move the number up.\n2. Cut *synergy*.\n3. Ask a question."}));
            f.coach->review(f.post(p.id), *f.settings);
            // If the wait fails, the thread and the coach's error are printed, since the state
            // alone wouldn't say why.
            QTRY_VERIFY2(f.idle(), qPrintable(f.threadText(p.id) + f.coach->error(p.id).value_or("")));
            f.ai.queueStream(ReadyAI::streamAnswer({"Because the number is the news."}));
            f.coach->send("Why move the number?", f.post(p.id));
            QTRY_VERIFY(f.idle());
            PanelHost h(f, p.id, dark ? &pal : nullptr);
            // The card grows into view, so the picture waits until it has reached its full size;
            // otherwise it could differ from run to run.
            QTRY_COMPARE(h.card()->growth(), 1.0);
            // Taller than the usual 760, to give the card, the review and the reply more room in
            // one picture.
            h.scroll.resize(380, 1200);
            shoot(&h.scroll, dark ? "coach-panel-thread-dark" : "coach-panel-thread-light");
        }
    }
};

QTEST_MAIN(TestCoachPanel)
#include "tst_CoachPanel.moc"
