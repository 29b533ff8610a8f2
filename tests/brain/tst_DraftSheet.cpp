// The guided draft sheet on a real store against the loopback provider: the language it starts
// with, the questions, the phases and their buttons, the check's outcome, the new post, and
// closing while a request runs.
#include "BrainFixture.h"
#include "Shots.h"
#include "brain/DraftController.h"
#include "brain/DraftSheet.h"
#include "store/KestStore.h"
#include "store/Prefs.h"
#include "ui/GrowingTextEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// Lets a Reply be a column of a data-driven test, which stores its cells as QVariant. The macro
// has to stand outside every namespace, so it names the type in full.
Q_DECLARE_METATYPE(kest::test::Reply)

using namespace kest;
using namespace kest::test;
using Phase = DraftController::Phase;

namespace {

// Compares with the translated text, so callers pass the English source and the lookup follows the
// current app language. The first match wins, and null means no button has that text.
QPushButton* button(QWidget* w, const QString& english)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == L(english))
            return b;
    return nullptr;
}

// The body the model would return for the questions request: {"questions":[...]}, with the strings
// in the order given.
QByteArray questionsJson(const QStringList& qs)
{
    QJsonArray a;
    for (const QString& q : qs)
        a << q;
    return QJsonDocument(QJsonObject{{"questions", a}}).toJson(QJsonDocument::Compact);
}

// The body of a check's answer: the corrected post with the list of what was changed. Blank fixes
// are passed on as they are, so that a test can see how the sheet treats them.
QByteArray checkJson(const QString& post, const QStringList& fixes)
{
    QJsonArray a;
    for (const QString& f : fixes)
        a << f;
    return QJsonDocument(QJsonObject{{"fixes", a}, {"post", post}}).toJson(QJsonDocument::Compact);
}

// The text must match in full. isVisible() is also false when a parent is hidden, so a label
// inside a hidden section doesn't count.
bool visibleText(QWidget* root, const QString& text)
{
    for (QLabel* l : root->findChildren<QLabel*>())
        if (l->isVisible() && l->text() == text)
            return true;
    return false;
}

// One sheet with the store and the provider it works on. The order of the members matters: they
// are destroyed from last to first, so host, which owns the sheet as its parent, goes while the
// store and the provider still exist.
struct Sheet {
    StoreFixture f;
    ReadyAI ai;
    QWidget host;
    DraftSheet* sheet = nullptr;
    // Counts the calls of the close callback. The callback captures this, so a Sheet must stay at
    // the address where it was built.
    int closed = 0;

    // The default request is a typed topic: it has no kind, no pillar and no idea id. Pass false
    // for profile to leave the store without one, or to save it after the sheet is built.
    explicit Sheet(const DraftRequest& request = {{}, QStringLiteral("Cutting our cloud bill"), {}, {}, {}},
                   bool profile = true)
    {
        publishSamples(f, 10);
        if (profile)
            f.store->saveSecondBrain(sampleProfile());
        host.resize(900, 700);
        sheet = new DraftSheet(request, f.ctx(), [this] { ++closed; }, &host);
    }
    DraftController* c() const { return sheet->controller(); }
    // The reply is queued before open(), because opening the sheet sends the questions request.
    // Two questions are enough to be accepted; with a single one the controller takes its defaults
    // instead.
    void showAndAnswer(const QStringList& qs = {QStringLiteral("What happened?"), QStringLiteral("Which number?")})
    {
        ai.queueJson(ReadyAI::jsonAnswer(questionsJson(qs)));
        sheet->open();
        QTRY_COMPARE(c()->phase(), Phase::answering);
    }
    // Finds an answer field by its object name, counted from 0: the first question's field is
    // "answer0". Null until the rows have been made.
    GrowingTextEdit* answer(int i) const { return sheet->findChild<GrowingTextEdit*>(QStringLiteral("answer%1").arg(i)); }
};

} // namespace

// Each test queues its replies before the action that asks for them. The questions and the check
// are JSON requests and the draft is a streamed one, so a full run uses two JSON replies and one
// stream, and the request counts show which steps ran.
class TestDraftSheet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { isolateSettings(); }
    // Runs before every test and every data row, so a language stored by one of them can't decide
    // the starting language of the next.
    void init() { Prefs::shared().remove(PrefKeys::secondBrainLanguage); }

    // The rows go down the order of choice: a stored language, then the one the profile learned,
    // then the app's. "xx" names no language, so that row falls through to the app's "pt", which
    // also replaces the bad value in the settings.
    void languageAtShow_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("profile"); // a profile that learned Spanish
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("storedAfter");
        QTest::newRow("stored over profile") << "de" << true << "fr" << "de" << "de";
        QTest::newRow("profile over app, and stored") << "" << true << "fr" << "es" << "es";
        QTest::newRow("an invalid value ignored") << "xx" << false << "pt" << "pt" << "pt";
        QTest::newRow("en is not stored") << "" << false << "en" << "en" << "";
    }
    void languageAtShow()
    {
        QFETCH(QString, stored);
        QFETCH(bool, profile);
        QFETCH(QString, app);
        QFETCH(QString, expected);
        QFETCH(QString, storedAfter);
        if (!stored.isEmpty())
            Prefs::shared().set(PrefKeys::secondBrainLanguage, stored);
        // Built without a profile. The profile and the app language are set only after this, so
        // the test passes only if the sheet reads them when it is shown, not in its constructor.
        Sheet s({{}, QStringLiteral("Topic"), {}, {}, {}}, false);
        if (profile)
            s.f.store->saveSecondBrain(sampleProfile());
        s.f.settings->setLanguage(*langFromRaw(app));
        s.showAndAnswer();
        // English comes back before the first check, because a failing QCOMPARE returns at once
        // and would leave the row's language on for the tests that follow.
        Loc::setLang(Lang::en);
        QCOMPARE(rawValue(s.c()->language()), expected);
        QCOMPARE(Prefs::shared().get(PrefKeys::secondBrainLanguage), storedAfter);
        QCOMPARE(s.sheet->findChild<QComboBox*>(QStringLiteral("languagePicker"))->currentData().toString(), expected);
        // The questions are asked in the language chosen.
        QVERIFY(s.ai.jsonRequests().value(0).json().value("messages").toArray().at(0).toObject().value("content")
                    .toString()
                    .contains(QStringLiteral("- Write the questions in ") + englishName(*langFromRaw(expected))));
    }

    void pickerStoresItsChoice()
    {
        Sheet s;
        s.showAndAnswer();
        auto* picker = s.sheet->findChild<QComboBox*>(QStringLiteral("languagePicker"));
        QVERIFY(picker->isEnabled());
        const int fr = picker->findData(QStringLiteral("fr"));
        // setCurrentIndex() alone doesn't emit activated(), which Qt keeps for a choice made by
        // the user, so the signal is emitted by hand. The sheet starts in Spanish from the sample
        // profile, so "fr" is a real change.
        picker->setCurrentIndex(fr);
        Q_EMIT picker->activated(fr);
        QCOMPARE(s.c()->language(), Lang::fr);
        QCOMPARE(Prefs::shared().get(PrefKeys::secondBrainLanguage), QStringLiteral("fr"));
    }

    // Two ways to get no usable list: JSON that is well formed but holds only one question, and
    // text that isn't JSON at all.
    void defaultQuestions_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("one question") << questionsJson({QStringLiteral("Only one?")});
        QTest::newRow("unreadable") << QByteArray("nope");
    }
    void defaultQuestions()
    {
        QFETCH(QByteArray, answer);
        Sheet s;
        s.ai.queueJson(ReadyAI::jsonAnswer(answer));
        s.sheet->open();
        QTRY_COMPARE(s.c()->phase(), Phase::answering);
        QCOMPARE(s.c()->questions(), DraftController::defaultQuestions());
        // New rows in a shown sheet appear on the next turn of the event loop.
        QTRY_VERIFY(visibleText(s.sheet, L("What actually happened? Tell it in a few lines.")));
        // Falling back to the default questions is silent: the author can go on, so no error is
        // shown.
        QVERIFY(!s.sheet->findChild<QWidget*>(QStringLiteral("sheetError"))->isVisible());
    }

    // A failed request ends like an unusable answer: the phase moves on to answering with the
    // three default questions, and the provider's message is dropped.
    void failedQuestionsUseTheDefaults()
    {
        Sheet s;
        s.ai.queueJson(ReadyAI::errorAnswer(500, QStringLiteral("down")));
        s.sheet->open();
        QTRY_COMPARE(s.c()->phase(), Phase::answering);
        QCOMPARE(s.c()->questions().size(), 3);
        QVERIFY(s.c()->error().isEmpty());
    }

    // The whole road: asking, answering, a streamed draft, the check, then the post in the store.
    void draftToCompose()
    {
        StrategyIdea idea;
        Strategy strategy = sampleStrategy(2);
        // The request carries a kind, a pillar and the idea id i1. The end of the test looks for
        // the first two on the new post and for the third as a used mark in the strategy.
        Sheet s({{}, QStringLiteral("Idea number 1"), PostKind::value, strategy.pillars[0], QStringLiteral("i1")});
        s.f.store->saveStrategy(strategy);
        s.ai.queueJson(ReadyAI::jsonAnswer(questionsJson({"What happened?", "Which number?"})));
        // The reply can't arrive until the event loop runs, so the asking phase can be checked
        // right after this call without a race.
        s.sheet->open();
        // Asking: both footer buttons and the picker wait.
        QCOMPARE(s.c()->phase(), Phase::asking);
        QVERIFY(!button(s.sheet, "Write the draft")->isEnabled());
        QVERIFY(!button(s.sheet, "No story, write an opinion post")->isEnabled());
        QVERIFY(!s.sheet->findChild<QComboBox*>()->isEnabled());
        QVERIFY(visibleText(s.sheet, L("First, your real material")));
        shoot(s.sheet, QStringLiteral("brain-sheet-asking"));
        QTRY_COMPARE(s.c()->phase(), Phase::answering);
        QVERIFY(button(s.sheet, "No story, write an opinion post")->isEnabled());
        QVERIFY(!button(s.sheet, "Write the draft")->isEnabled());
        // White space is no answer, so the button stays off. One real answer is enough to turn it
        // on, even with the other question left blank.
        s.answer(1)->setPlainText(QStringLiteral("   \n "));
        QVERIFY(!button(s.sheet, "Write the draft")->isEnabled());
        s.answer(0)->setPlainText(QStringLiteral("We cut the bill by 40%"));
        QVERIFY(button(s.sheet, "Write the draft")->isEnabled());
        shoot(s.sheet, QStringLiteral("brain-sheet-answering"));

        s.ai.queueStream(ReadyAI::streamAnswer({QStringLiteral("We cut our bill "), QStringLiteral("by [percent].")},
                                               false, 20));
        // The corrected post adds the word "cloud", which tells it apart from the streamed text.
        // The fixes hold a blank entry and five real ones, to try both the filter and the limit on
        // the list.
        s.ai.queueJson(ReadyAI::jsonAnswer(checkJson(QStringLiteral("We cut our cloud bill by [percent]."),
                                                     {"One", "", "Two", "Three", "Four", "Five"})));
        // Return in an answer is the default button.
        s.answer(0)->setFocus();
        QTest::keyClick(s.answer(0), Qt::Key_Return);
        QCOMPARE(s.c()->phase(), Phase::writing);
        for (const char* t : {"Edit answers", "Try again", "Open in Compose"})
            QVERIFY2(!button(s.sheet, t)->isEnabled(), t);
        QVERIFY(button(s.sheet, "Cancel")->isEnabled());
        QVERIFY(!s.sheet->findChild<QComboBox*>()->isEnabled());
        QTRY_COMPARE(s.c()->phase(), Phase::done);
        // Gathers the contents of the messages sent for the draft. value() gives an empty string
        // for a missing message, so a wrong request fails the checks below instead of crashing.
        const QStringList sent = [&] {
            QStringList out;
            for (const QJsonValue& m : s.ai.streamRequests().value(0).json().value("messages").toArray())
                out << m.toObject().value("content").toString();
            return out;
        }();
        // "Real posts" follows straight after the first answer, which shows that the question
        // answered with white space was left out of the prompt.
        QVERIFY(sent.value(1).contains(QStringLiteral("Q: What happened?\nA: We cut the bill by 40%\n\nReal posts")));
        QVERIFY(sent.value(0).contains(QStringLiteral("content pillar \"Cloud bills\"")));

        QCOMPARE(s.sheet->findChild<QPlainTextEdit*>(QStringLiteral("draftText"))->toPlainText(),
                 QStringLiteral("We cut our cloud bill by [percent]."));
        // The blank fix is dropped before the list is cut to four, so it takes no place: One, Two,
        // Three and Four remain and Five is left out.
        QCOMPARE(s.sheet->findChild<QLabel*>(QStringLiteral("fixesList"))->text(),
                 QStringLiteral("• One\n• Two\n• Three\n• Four"));
        // This hint depends on the text: the checked draft still holds "[percent]".
        QVERIFY(visibleText(s.sheet, L("Fill in the [brackets] with your real details before you publish.")));
        QVERIFY(!visibleText(s.sheet, L("Drafts from the free coach can be rough. Claude or ChatGPT write much closer "
                                        "to your voice.")));
        QVERIFY(visibleText(s.sheet, L("Drafting in your voice")));
        shoot(s.sheet, QStringLiteral("brain-sheet-done"));
        s.sheet->setPalette(darkPalette());
        shoot(s.sheet, QStringLiteral("brain-sheet-done-dark"));
        s.sheet->setPalette(QPalette());

        // Edit answers keeps the answers and forgets the draft.
        button(s.sheet, "Edit answers")->click();
        QCOMPARE(s.c()->phase(), Phase::answering);
        QCOMPARE(s.answer(0)->toPlainText(), QStringLiteral("We cut the bill by 40%"));
        QVERIFY(s.c()->text().isEmpty());

        s.ai.queueStream(ReadyAI::streamAnswer({QStringLiteral("Our bill fell by 40%. Here is how.")}));
        // The check returns the same text and no fixes, so the sheet shows the "Checked" line in
        // place of a list.
        s.ai.queueJson(ReadyAI::jsonAnswer(checkJson(QStringLiteral("Our bill fell by 40%. Here is how."), {})));
        button(s.sheet, "Write the draft")->click();
        QTRY_COMPARE(s.c()->phase(), Phase::done);
        QVERIFY(visibleText(s.sheet, L("Checked: one language, only your facts, no contradictions.")));

        // Taken just before the click, so the count shows that opening adds exactly one post and
        // that the drafts made earlier in the test weren't stored.
        const qsizetype before = s.f.store->data().posts.size();
        button(s.sheet, "Open in Compose")->click();
        QCOMPARE(s.closed, 1);
        QVERIFY(!s.sheet->isVisible());
        QCOMPARE(s.f.store->data().posts.size(), before + 1);
        const Post p = s.f.store->data().posts.last();
        QCOMPARE(p.text, QStringLiteral("Our bill fell by 40%. Here is how."));
        QCOMPARE(p.status, PostStatus::draft);
        QCOMPARE(p.prompt, std::optional<QString>(QStringLiteral("Idea number 1")));
        QCOMPARE(p.kind, std::optional<PostKind>(PostKind::value));
        QCOMPARE(p.pillar, std::optional<QString>(QStringLiteral("p1")));
        QCOMPARE(p.aiDrafted, std::optional<bool>(true));
        // Only the idea named in the request is marked as used; its neighbour in the same pillar
        // stays free.
        QVERIFY(s.f.store->data().strategy->ideas[0].used);
        QVERIFY(!s.f.store->data().strategy->ideas[1].used);
        QCOMPARE(s.f.nav.section(), Navigator::Section::drafts);
        QCOMPARE(s.f.nav.selected(Navigator::Section::drafts), std::optional<QUuid>(p.id));
    }

    void typedTopicMarksNothing()
    {
        Sheet s;
        // The strategy is there so that its ideas could be marked; the request has no idea id, so
        // none of them may be.
        s.f.store->saveStrategy(sampleStrategy(2));
        s.showAndAnswer();
        s.ai.queueStream(ReadyAI::streamAnswer({QStringLiteral("An opinion post.")}));
        s.ai.queueJson(ReadyAI::errorAnswer(500, QStringLiteral("busy")));
        button(s.sheet, "No story, write an opinion post")->click();
        QTRY_COMPARE(s.c()->phase(), Phase::done);
        // A failed check keeps the streamed draft and says it is checked, without an error.
        QCOMPARE(s.c()->text(), QStringLiteral("An opinion post."));
        QVERIFY(s.c()->error().isEmpty());
        QVERIFY(visibleText(s.sheet, L("Checked: one language, only your facts, no contradictions.")));
        // The opinion button goes on without answers, and the prompt says so in words instead of
        // leaving the material out.
        QVERIFY(s.ai.streamRequests().value(0).body.contains("The author's material: none."));
        button(s.sheet, "Open in Compose")->click();
        const Post p = s.f.store->data().posts.last();
        QVERIFY(!p.kind && !p.pillar);
        for (const StrategyIdea& i : s.f.store->data().strategy->ideas)
            QVERIFY(!i.used);
    }

    // A correction that shrinks the post too much is refused: here 50 characters come back for a
    // draft of 100. Its fixes are refused with it, so the sheet shows the "Checked" line and not
    // "Shortened it".
    void rejectedCorrectionKeepsTheDraft()
    {
        Sheet s;
        s.showAndAnswer();
        const QString draft = QString(100, QLatin1Char('x'));
        s.ai.queueStream(ReadyAI::streamAnswer({draft}));
        s.ai.queueJson(ReadyAI::jsonAnswer(checkJson(QString(50, QLatin1Char('y')), {"Shortened it"})));
        button(s.sheet, "No story, write an opinion post")->click();
        QTRY_COMPARE(s.c()->phase(), Phase::done);
        QCOMPARE(s.c()->text(), draft);
        QVERIFY(visibleText(s.sheet, L("Checked: one language, only your facts, no contradictions.")));
    }

    // A failed stream also ends in the done phase, not in one of its own; the error text and the
    // buttons tell it apart from a finished draft. Unlike a failed check, it is reported to the
    // author.
    void streamFailureShowsItsMessage()
    {
        Sheet s;
        s.showAndAnswer();
        s.ai.queueStream(ReadyAI::errorAnswer(400, QStringLiteral("Your credit is used up")));
        button(s.sheet, "No story, write an opinion post")->click();
        QTRY_COMPARE(s.c()->phase(), Phase::done);
        QCOMPARE(s.ai.jsonRequests().size(), 1); // no check after a failure
        auto* err = s.sheet->findChild<QWidget*>(QStringLiteral("sheetError"));
        QVERIFY(err->isVisible());
        QVERIFY(s.c()->error().contains(QStringLiteral("Your credit is used up")));
        QVERIFY(button(s.sheet, "Try again")->isEnabled());
        QVERIFY(!button(s.sheet, "Open in Compose")->isEnabled()); // nothing streamed
        // The free coach's hint shows in the draft phases.
        s.ai.ai->setProvider(AIProvider::local);
        // No event loop runs between the change of provider and this check, so the sheet has to
        // update the hint at once, while it is open.
        QVERIFY(visibleText(s.sheet, L("Drafts from the free coach can be rough. Claude or ChatGPT write much closer "
                                       "to your voice.")));
        shoot(s.sheet, QStringLiteral("brain-sheet-failed"));
    }

    // Try again over a checked draft: an answer that is not a whole draft (empty, a provider
    // error, cut midway) puts the draft there was back, its fixes too, and says what happened;
    // it can still be opened. A whole one replaces it.
    void tryAgainKeepsTheDraftUntilANewOneIsWhole_data()
    {
        QTest::addColumn<Reply>("answer");
        QTest::addColumn<QString>("error"); // "*": the transport's own words
        // The server fails after the first piece (a connection cut between chunks can read as a
        // normal end in the HTTP layer, so the failure comes as the provider's error event).
        Reply gone = ReadyAI::streamAnswer({QStringLiteral("Half a new ")}, true);
        // Adds a raw server-sent event after the first piece. The blank line that ends the event
        // is a literal of its own, because a raw string would keep \n as two characters.
        gone.part(R"(data: {"error":{"message":"The server went away"}})" "\n\n");
        QTest::newRow("empty") << ReadyAI::streamAnswer({}) << QStringLiteral("The coach didn't answer. Try again.");
        QTest::newRow("only white space")
            << ReadyAI::streamAnswer({QStringLiteral(" \n ")}) << QStringLiteral("The coach didn't answer. Try again.");
        QTest::newRow("provider error") << ReadyAI::errorAnswer(500, QStringLiteral("Model overloaded"))
                                        << QStringLiteral("Model overloaded");
        QTest::newRow("server fails midway") << gone << QStringLiteral("The server went away");
        // An empty error marks the row that succeeds; the test body branches on it.
        QTest::newRow("whole") << ReadyAI::streamAnswer({QStringLiteral("A second draft.")}) << QString();
    }
    void tryAgainKeepsTheDraftUntilANewOneIsWhole()
    {
        QFETCH(Reply, answer);
        QFETCH(QString, error);
        Sheet s;
        s.showAndAnswer();
        const QString first = QStringLiteral("The first draft, checked.");
        s.ai.queueStream(ReadyAI::streamAnswer({first}));
        s.ai.queueJson(ReadyAI::jsonAnswer(checkJson(first, {"One fix"})));
        button(s.sheet, "No story, write an opinion post")->click();
        QTRY_COMPARE(s.c()->phase(), Phase::done);
        QCOMPARE(s.c()->fixes(), QStringList{QStringLiteral("One fix")});

        s.ai.queueStream(answer);
        // Only a whole draft goes on to the check, so a reply for it is queued in that row alone.
        // The other rows must end without a third JSON request.
        if (error.isEmpty())
            s.ai.queueJson(ReadyAI::jsonAnswer(checkJson(QStringLiteral("A second draft."), {})));
        button(s.sheet, "Try again")->click();
        // The phase was done before the click as well. This wait means something only because the
        // click moves the phase to writing at once, before control returns to the test.
        QTRY_COMPARE(s.c()->phase(), Phase::done);
        auto* text = s.sheet->findChild<QPlainTextEdit*>(QStringLiteral("draftText"));
        if (error.isEmpty()) {
            QCOMPARE(s.c()->text(), QStringLiteral("A second draft."));
            QVERIFY(s.c()->fixes().isEmpty());
            QVERIFY(s.c()->error().isEmpty());
            return;
        }
        // The controller and the text field are checked apart: the field has shown the new
        // attempt's pieces, such as "Half a new ", and must go back to the first draft too.
        QCOMPARE(s.c()->text(), first);
        QCOMPARE(text->toPlainText(), first);
        QCOMPARE(s.c()->fixes(), QStringList{QStringLiteral("One fix")});
        if (error == QLatin1String("*"))
            QVERIFY(!s.c()->error().isEmpty());
        else
            QVERIFY2(s.c()->error().contains(error), qPrintable(s.c()->error()));
        QVERIFY(s.sheet->findChild<QWidget*>(QStringLiteral("sheetError"))->isVisible());
        QCOMPARE(s.ai.jsonRequests().size(), 2); // the questions and the first check only
        QVERIFY(button(s.sheet, "Open in Compose")->isEnabled());
        button(s.sheet, "Open in Compose")->click();
        QCOMPARE(s.f.store->data().posts.last().text, first);
    }

    // Closing while the draft streams stops it: no late chunk, no check, no crash.
    void closingDuringTheStream()
    {
        // Held by pointer so that the test can destroy the whole set-up itself, at the end, with
        // the request's reply never finished.
        auto s = std::make_unique<Sheet>();
        s->showAndAnswer();
        // The second argument leaves the stream open after its first piece, so the sheet is sure
        // to be closed in the middle of the request.
        s->ai.queueStream(ReadyAI::streamAnswer({QStringLiteral("First words ")}, true));
        button(s->sheet, "No story, write an opinion post")->click();
        QTRY_COMPARE(s->c()->text(), QStringLiteral("First words "));
        shoot(s->sheet, QStringLiteral("brain-sheet-writing"));
        // A QPointer turns null when its object is destroyed, which shows below that the
        // controller goes with the sheet.
        QPointer<DraftController> controller = s->c();
        QTest::keyClick(s->sheet, Qt::Key_Escape);
        QCOMPARE(s->closed, 1);
        QCOMPARE(controller->phase(), Phase::writing); // a cancel is not a failure
        QVERIFY(controller->error().isEmpty());
        // Deleting the sheet takes it off host's list of children, so host won't delete it a
        // second time.
        delete s->sheet;
        QVERIFY(!controller);
        // Runs whatever was still queued for the sheet or its controller. A late chunk that
        // reached either of them would show up here, after both are gone.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(s->ai.jsonRequests().size(), 1); // the questions only
        const qsizetype posts = s->f.store->data().posts.size();
        s.reset();
        Q_UNUSED(posts);
    }

    void cancelDuringTheQuestions()
    {
        Sheet s;
        s.ai.queueJson(ReadyAI::streamAnswer({}, true)); // a provider that never answers
        s.sheet->open();
        QCOMPARE(s.c()->phase(), Phase::asking);
        button(s.sheet, "Cancel")->click();
        QCOMPARE(s.closed, 1);
        QCoreApplication::processEvents();
        // A cancel is not a failure: a failed request would have moved on to answering with the
        // default questions, while here the phase stays as it was and the list stays empty.
        QCOMPARE(s.c()->phase(), Phase::asking);
        QVERIFY(s.c()->questions().isEmpty());
    }
};

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestDraftSheet)
#include "tst_DraftSheet.moc"
