// The strategy page and the screen around it: pillars and ideas, the coach's generation and
// "More ideas" applied to the stored strategy when they arrive, the AI card, and the switch
// between wizard and result. Renders the pages to PNG, light and dark.
#include "StrategyTestKit.h"
#include "ai/CoachEngine.h"
#include "coach/CoachActivateCard.h"
#include "store/Loc.h"
#include "store/Prefs.h"
#include "strategy/IdeaRow.h"
#include "strategy/StrategyGuide.h"
#include "strategy/StrategyJobs.h"
#include "strategy/StrategyResult.h"
#include "strategy/StrategyScreen.h"
#include "strategy/StrategyWizard.h"
#include "ui/Fonts.h"
#include "ui/GrowingTextEdit.h"
#include "ui/LongText.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace kest;
using namespace kest::test;

namespace {

// Gives the visible pillar cards in reading order. A card that is hidden inside the page is left
// out; the page itself need not be on screen, because isVisibleTo() asks only about the widgets
// between card and page.
QList<QWidget*> pillarCards(QWidget* page)
{
    QList<QWidget*> out;
    for (QWidget* w : page->findChildren<QWidget*>(QStringLiteral("pillarCard")))
        if (w->isVisibleTo(page))
            out << w;
    // The key puts rows before columns: y counts 10,000 times as much as x. Cards at (20, 300) and
    // (520, 300) get 3,000,020 and 3,000,520, so the left one comes first, and a card at (20, 301)
    // comes after both. This holds while x stays below 10,000.
    std::sort(out.begin(), out.end(), [](QWidget* a, QWidget* b) {
        return a->mapTo(a->window(), QPoint()).y() * 10000 + a->mapTo(a->window(), QPoint()).x()
            < b->mapTo(b->window(), QPoint()).y() * 10000 + b->mapTo(b->window(), QPoint()).x();
    });
    return out;
}

// Finds a card by the dynamic property it carries, not by its text, so a renamed or shortened
// pillar is still found. Null means no visible card has that ID, which is how
// addAndDeletePillars() sees that a card has gone.
QWidget* cardOf(QWidget* page, const QString& pillarID)
{
    for (QWidget* c : pillarCards(page))
        if (c->property("pillarID").toString() == pillarID)
            return c;
    return nullptr;
}

// The order is that of the card's child widgets, as findChildren() walks them, not of their places
// on screen. The tests read it as the order in which the page laid out the ideas.
QStringList ideaTexts(QWidget* card)
{
    QStringList out;
    for (IdeaRow* r : card->findChildren<IdeaRow*>())
        out << r->idea().text;
    return out;
}

// Counts only the buttons a user could see. While a pillar is loading its button is not among
// them, so oneMoreIdeasAtATime() finds one where there were two.
QList<QToolButton*> visibleMore(QWidget* page)
{
    QList<QToolButton*> out;
    for (QToolButton* b : page->findChildren<QToolButton*>(QStringLiteral("moreIdeas")))
        if (b->isVisibleTo(page))
            out << b;
    return out;
}

// setColor() with a role and no group sets the active, inactive and disabled colours alike, so
// disabled text is as bright as enabled text in the dark pictures. Roles not named here keep what
// the default palette gives them.
QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::WindowText, QColor(0xf2, 0xf2, 0xf2));
    p.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    p.setColor(QPalette::AlternateBase, QColor(0x32, 0x32, 0x32));
    p.setColor(QPalette::Text, QColor(0xf2, 0xf2, 0xf2));
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    p.setColor(QPalette::ButtonText, QColor(0xf2, 0xf2, 0xf2));
    p.setColor(QPalette::PlaceholderText, QColor(0x8a, 0x8a, 0x8a));
    return p;
}

} // namespace

// Each test gets its own coach and its own store from init(), fills the store with a strategy,
// opens a page on it and then checks both what the page shows and what is stored. Pages find their
// parts by object name, so renaming a widget in the page breaks the lookups here.
class TestStrategyResult : public QObject {
    Q_OBJECT
    std::unique_ptr<ReadyAI> ai;
    // Pages are built on this fixture's context. Each one is a local of its test, so it is
    // destroyed before cleanup() lets go of the store.
    std::unique_ptr<StoreFixture> f;
    int edits = 0;

    // Opens the page on whatever the store holds at that moment, so a test saves its strategy and
    // sets the coach's readiness first. The page is really shown because the tests click in it and
    // one needs the keyboard focus. The caller owns it.
    std::unique_ptr<StrategyResult> result()
    {
        auto r = std::make_unique<StrategyResult>(f->ctx(), [this] { ++edits; });
        r->resize(1000, 1100);
        r->show();
        return r;
    }
    // An overload beside the test slot of the same name; taking arguments and standing outside the
    // slots, it is not run as a test. A failed QVERIFY in here marks the test as failed but
    // returns only from this helper, so the caller goes on to its next picture.
    void render(QWidget* w, const QString& name)
    {
        // Lets pending layout and repaint events run first; without it the picture could show the
        // page before its last change.
        QCoreApplication::processEvents();
        const QString path = outputDir() + QStringLiteral("/strategy-") + name + QStringLiteral(".png");
        QVERIFY(w->grab().save(path));
    }

private Q_SLOTS:
    void initTestCase()
    {
        isolateSettings();
        Fonts::install();
    }
    // Runs before each test and each data row. The language is set again here because
    // pitchSaysWhatGetsACoach() switches to German and nearly all other texts are compared in
    // English.
    void init()
    {
        Loc::setLang(Lang::en);
        ai = std::make_unique<ReadyAI>();
        CoachEngine::setShared(&ai->engine);
        f = std::make_unique<StoreFixture>();
        // The preference is shared by the whole process and outlives the fixtures.
        // aiCardHideAndPitch() sets it, and left in place it would keep the AI card away from the
        // tests and pictures after it that need the card.
        Prefs::shared().remove(PrefKeys::strategyAIHintDismissed);
        edits = 0;
    }
    // The order matters: the store goes first, then the shared pointer is cleared, and only then
    // is the object destroyed that owns the engine. The other way round the shared pointer would
    // dangle for a while.
    void cleanup()
    {
        f.reset();
        CoachEngine::setShared(nullptr);
        ai.reset();
    }

    void ideasUnusedFirst()
    {
        f->store->saveStrategy(sampleStrategy(f->now));
        auto r = result();
        // Ideas B and D are still to be written and lead; A and C, already used, follow. The page
        // sorts only what it shows.
        QCOMPARE(ideaTexts(cardOf(r.get(), "P")), (QStringList{"Idea B", "Idea D", "Idea A", "Idea C"}));
        // A pillar without an emoji shows the pin; its name is plain text.
        QWidget* q = cardOf(r.get(), "Q");
        QVERIFY(q);
        bool pin = false;
        for (QLabel* l : q->findChildren<QLabel*>())
            pin = pin || l->text() == QStringLiteral("📌");
        QVERIFY(pin);
        // With automatic detection a name such as "<b>Tips</b>" would be rendered as markup
        // instead of being shown as it was typed.
        QCOMPARE(q->findChild<QLabel*>("pillarName")->textFormat(), Qt::PlainText);
        // Header: positioning and audience only when there are some.
        QVERIFY(r->findChild<QLabel*>("positioning"));
        Strategy s = sampleStrategy(f->now);
        s.positioning.clear();
        s.audience.clear();
        f->store->saveStrategy(s);
        // The page notices the save by itself, perhaps only after the event loop has run, so this
        // waits. Once the positioning label is gone the rebuild has happened, and the audience can
        // be checked without waiting.
        QTRY_VERIFY(!r->findChild<QLabel*>("positioning"));
        QVERIFY(!r->findChild<QWidget*>("audience"));
    }

    // A stored strategy far past any real use (an older version's runaway answer, a
    // hand-edited file): 40,000 ideas and texts of 300,000 characters. The page shows the first
    // ideas of each pillar (those still to write first) and the start of each text; the stored
    // strategy keeps all of it.
    void aHugeStrategyIsShownInPart()
    {
        // "word " has 5 characters, so 60,000 repeats give 300,000.
        const QString huge = QString(QStringLiteral("word ")).repeated(60000);
        Strategy s = sampleStrategy(f->now);
        s.positioning = huge;
        s.audience = huge;
        s.pillars[0].name = huge;
        s.pillars[0].why = huge;
        // Even numbers are marked used and odd ones are not, which leaves 20,000 more unused ideas
        // for P, far more than a card shows. The last one, number 39,999, is odd and carries the
        // huge text.
        for (int i = 0; i < 40000; ++i)
            s.ideas << StrategyIdea{QStringLiteral("X%1").arg(i), QStringLiteral("P"), PostKind::value,
                                    i == 39999 ? huge : QStringLiteral("Idea %1").arg(i), i % 2 == 0};
        f->store->saveStrategy(s);
        auto r = result();
        QCoreApplication::processEvents();
        const QList<IdeaRow*> rows = cardOf(r.get(), "P")->findChildren<IdeaRow*>();
        // The cap counts rows per pillar. As there are more unused ideas than the cap allows, not
        // one used idea may take a row, and Idea B, stored before the added ones, still comes
        // first.
        QCOMPARE(rows.size(), StrategyResult::shownIdeasPerPillar);
        for (IdeaRow* row : rows)
            QVERIFY(!row->idea().used);
        QCOMPARE(rows.first()->idea().text, QStringLiteral("Idea B"));
        // The one character beyond the limit is the ellipsis that marks a shortened text. The
        // check runs over all labels, so a label added to the page without shortening is caught
        // here, and the message names it.
        for (QLabel* l : r->findChildren<QLabel*>())
            QVERIFY2(l->text().size() <= LongText::shownChars + 1, qPrintable(l->objectName()));
        QCOMPARE(r->findChild<QLabel*>("positioning")->text(), huge.left(LongText::shownChars) + QChar(0x2026));
        // 40,005 is the five ideas of the sample plus the 40,000 added. Shortening is a matter of
        // display only and must not reach the store.
        QCOMPARE(f->store->data().strategy->ideas.size(), 40005);
        QCOMPARE(f->store->data().strategy->positioning, huge);
    }

    // The answer is merged into the strategy as it is stored when the answer arrives, not into the
    // one the request started from. Anything saved in between would be lost otherwise.
    void generationMergesIntoTheStoredStrategy()
    {
        Strategy s = sampleStrategy(f->now);
        // An empty positioning is what brings up the AI card with its Generate button; the same
        // card goes away at the end, when there is one.
        s.positioning.clear();
        f->store->saveStrategy(s);
        auto r = result();
        QVERIFY(r->findChild<QWidget*>("aiCard"));
        Reply slow = ReadyAI::jsonAnswer(simpleStrategy(3, QStringLiteral("I help clinics.")));
        // The 150 ms hold the answer back long enough for the checks of the running state and for
        // the save below to come first.
        slow.parts.first().delayMs = 150;
        ai->queueJson(slow);
        QTest::mouseClick(r->findChild<QPushButton*>("generate"), Qt::LeftButton);
        QVERIFY(r->isGenerating());
        QVERIFY(!r->findChild<QPushButton*>("generate")); // cannot be pressed twice
        QVERIFY(r->findChild<QLabel*>("generatingText"));
        // The user keeps working while the coach thinks.
        Strategy meanwhile = *f->store->data().strategy;
        meanwhile.ideas << idea(QStringLiteral("NEW"), QStringLiteral("P"), QStringLiteral("Added meanwhile"));
        meanwhile.mix.insert(QStringLiteral("offer"), 5);
        f->store->saveStrategy(meanwhile);
        QTRY_VERIFY(!r->isGenerating());
        const Strategy out = *f->store->data().strategy;
        QCOMPARE(out.positioning, QStringLiteral("I help clinics."));
        // Three new pillars and the two stored ones make five. The new ones go in front, so P
        // moves from index 0 to 3 and Q from 1 to 4, with their IDs unchanged so that their ideas
        // still belong to them.
        QCOMPARE(out.pillars.size(), 5);
        QCOMPARE(out.pillars[0].name, QStringLiteral("P1"));
        QCOMPARE(out.pillars[3].id, QStringLiteral("P"));
        QCOMPARE(out.pillars[4].id, QStringLiteral("Q"));
        // The answer brings two ideas for each of its three pillars, six in all, placed before the
        // stored ones. From index 6 on the list must equal the stored ideas, including the one
        // added meanwhile, in the same order.
        QCOMPARE(out.ideas.size(), 6 + meanwhile.ideas.size());
        QCOMPARE(out.ideas.mid(6), meanwhile.ideas);
        // The mix and the audience are the user's own answers; a generation fills in the
        // positioning but leaves these two alone.
        QCOMPARE(out.mix, meanwhile.mix);
        QCOMPARE(out.audience, s.audience);
        QCOMPARE(out.updated, f->now);
        QTRY_VERIFY(!r->findChild<QWidget*>("aiCard")); // a positioning now
        QCOMPARE(pillarCards(r.get()).size(), 5);
    }

    // Two ways to fail: an answer that is valid JSON but holds no strategy, and a refusal by the
    // provider. The first gets a fixed sentence, the second passes on the provider's own words.
    void generationErrors_data()
    {
        QTest::addColumn<bool>("decode");
        QTest::newRow("undecodable") << true;
        QTest::newRow("provider") << false;
    }
    void generationErrors()
    {
        QFETCH(bool, decode);
        Strategy s = sampleStrategy(f->now);
        s.positioning.clear();
        f->store->saveStrategy(s);
        auto r = result();
        ai->queueJson(decode ? ReadyAI::jsonAnswer("{}") : ReadyAI::errorAnswer(400, QStringLiteral("Quota exceeded")));
        r->generate();
        QTRY_VERIFY(!r->isGenerating());
        QVERIFY2(r->error().contains(decode ? QStringLiteral("The coach couldn't build a strategy. Try again.")
                                            : QStringLiteral("Quota exceeded")),
                 qPrintable(r->error()));
        QVERIFY(r->findChild<QPushButton*>("generate")); // offered again
        // Comparing the whole strategy also covers its time of change: a failed generation writes
        // nothing at all, not even a new date.
        QCOMPARE(*f->store->data().strategy, s);
    }

    void oneMoreIdeasAtATime()
    {
        f->store->saveStrategy(sampleStrategy(f->now));
        auto r = result();
        // One button for each of the two pillars, P and Q.
        QCOMPARE(visibleMore(r.get()).size(), 2);
        Reply never;
        // A provider that stays silent keeps the request running for the rest of the test, so the
        // loading state can be checked without a race against the answer.
        never.failure = Reply::Failure::neverAnswer;
        ai->queueJson(never);
        QTest::mouseClick(cardOf(r.get(), "P")->findChild<QToolButton*>("moreIdeas"), Qt::LeftButton);
        QCOMPARE(r->loadingPillar(), QStringLiteral("P"));
        QVERIFY(cardOf(r.get(), "P")->findChild<QWidget*>("moreSpinner"));
        QVERIFY(!cardOf(r.get(), "Q")->findChild<QWidget*>("moreSpinner"));
        const QList<QToolButton*> more = visibleMore(r.get());
        // P's button has given way to the spinner. Q's stays in view but is disabled, because one
        // request for ideas at a time is the rule for the whole page.
        QCOMPARE(more.size(), 1);
        QVERIFY(!more[0]->isEnabled());
        // Calls the method directly, past the disabled button, to show that the rule is kept in
        // more() as well. If this call got through, the running count below would be 2.
        r->more(f->store->data().strategy->pillars[1]); // refused while one runs
        QVERIFY(ai->server.waitForRequests(1));
        QCOMPARE(StrategyJobs::shared().runningCount(), 1);
        // The running request belongs to the shared StrategyJobs, not to the page, so destroying
        // the page leaves the count at 1.
        r.reset(); // the page goes; the request goes on
        QCOMPARE(StrategyJobs::shared().runningCount(), 1);
    }

    void moreIdeasApplied()
    {
        f->store->saveStrategy(sampleStrategy(f->now));
        auto r = result();
        // Someone typing an idea for P goes on typing when Q's answer rebuilds the cards.
        r->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(r.get()));
        QTest::mouseClick(cardOf(r.get(), "P")->findChild<QToolButton*>("addIdea"), Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Half"));
        ai->queueJson(ReadyAI::jsonAnswer(genIdeas({QStringLiteral("Fresh one"), QStringLiteral("Fresh two")})));
        r->more(f->store->data().strategy->pillars[1]);
        QTRY_VERIFY(r->loadingPillar().isEmpty());
        // Looked up again after the answer, since the rebuild may have put a new field in place of
        // the one typed into. What counts is that the text, the visibility and the focus carry
        // over.
        auto* typing = cardOf(r.get(), "P")->findChild<QLineEdit*>("addIdeaField");
        QVERIFY(typing->isVisibleTo(r.get()));
        QCOMPARE(typing->text(), QStringLiteral("Half"));
        QTRY_VERIFY(typing->hasFocus());
        const Strategy s = *f->store->data().strategy;
        // Five ideas in the sample and two from the answer. New ideas are appended, here with Q's
        // ID, so Q's card lists its old Idea X before them.
        QCOMPARE(s.ideas.size(), 7);
        QCOMPARE(s.ideas.last().text, QStringLiteral("Fresh two"));
        QCOMPARE(s.ideas.last().pillarID, QStringLiteral("Q"));
        QTRY_COMPARE(ideaTexts(cardOf(r.get(), "Q")), (QStringList{"Idea X", "Fresh one", "Fresh two"}));

        // Failures show the description only.
        ai->queueJson(ReadyAI::jsonAnswer("[]"));
        r->more(s.pillars[0]);
        QTRY_VERIFY(r->loadingPillar().isEmpty());
        // An exact comparison, unlike the one for generation: nothing may stand before or after
        // the sentence. The empty list counts as an answer that cannot be read, not as a success
        // without ideas.
        QCOMPARE(r->error(), QStringLiteral("The coach's answer couldn't be read. Try again."));
    }

    void moreIdeasForADeletedPillarAreDropped()
    {
        f->store->saveStrategy(sampleStrategy(f->now));
        auto r = result();
        Reply slow = ReadyAI::jsonAnswer(genIdeas({QStringLiteral("Orphan")}));
        // The delay makes sure the pillar is deleted while its ideas are still on their way.
        slow.parts.first().delayMs = 150;
        ai->queueJson(slow);
        r->more(f->store->data().strategy->pillars[0]);
        StrategyResult::deletePillar(*f->store, QStringLiteral("P"));
        QTRY_VERIFY(r->loadingPillar().isEmpty());
        const Strategy s = *f->store->data().strategy;
        QCOMPARE(s.pillars.size(), 1);
        // Of the five sample ideas the four of P went with their pillar. The arriving idea finds
        // no pillar P in the store and is dropped; kept, it would belong to a pillar that no
        // longer exists.
        QCOMPARE(s.ideas.size(), 1); // Q's idea, no orphans
        QCOMPARE(s.ideas[0].id, QStringLiteral("X"));
    }

    void addAndDeletePillars()
    {
        f->store->saveStrategy(sampleStrategy(f->now));
        auto r = result();
        QLineEdit* name = r->newPillarField();
        QPushButton* add = r->findChild<QPushButton*>("addPillar");
        QVERIFY(!add->isEnabled());
        name->setText(QStringLiteral("  \t"));
        // A name of nothing but white space counts as empty. The Return key goes round the button,
        // so it is tried separately and must be refused by the same rule.
        QVERIFY(!add->isEnabled());
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(name->text(), QStringLiteral("  \t")); // nothing happens, the spaces stay
        QCOMPARE(f->store->data().strategy->pillars.size(), 2);
        name->setText(QStringLiteral("  Lessons from my clients "));
        QVERIFY(add->isEnabled());
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(name->text(), QString());
        const Pillar added = f->store->data().strategy->pillars.last();
        // The name is stored without the spaces around it. The new pillar is appended with a pin
        // as its emoji and no reason, and the field is emptied for the next one.
        QCOMPARE(added.name, QStringLiteral("Lessons from my clients"));
        QCOMPARE(added.emoji, QStringLiteral("📌"));
        QCOMPARE(added.why, QString());
        QTRY_COMPARE(pillarCards(r.get()).size(), 3);
        QCOMPARE(pillarCards(r.get()).last()->property("pillarID").toString(), added.id);

        // Delete pillar, from its menu, takes its ideas along without asking.
        QMenu* menu = cardOf(r.get(), "P")->findChild<QToolButton*>("pillarMenu")->menu();
        // Triggers the first entry of the menu without opening it, so the test needs no popup.
        // Moving another action to the top would make this run the wrong one.
        menu->actions().first()->trigger();
        QTRY_COMPARE(f->store->data().strategy->pillars.size(), 2);
        for (const StrategyIdea& i : f->store->data().strategy->ideas)
            QVERIFY(i.pillarID != QStringLiteral("P"));
        QTRY_VERIFY(!cardOf(r.get(), "P"));
    }

    // While no coach is ready the card holds the pitch in place of the Generate button, and no
    // pillar offers "More ideas".
    void aiCardHideAndPitch()
    {
        Strategy s = sampleStrategy(f->now);
        s.positioning.clear();
        f->store->saveStrategy(s);
        ai->setReady(false);
        auto r = result();
        QVERIFY(r->findChild<QWidget*>("aiCard")->findChild<QWidget*>("pitch"));
        QVERIFY(!r->findChild<QPushButton*>("generate"));
        QVERIFY(visibleMore(r.get()).isEmpty());
        QTest::mouseClick(r->findChild<QToolButton*>("hideAICard"), Qt::LeftButton);
        QTRY_VERIFY(!r->findChild<QWidget*>("aiCard"));
        // Hiding is remembered in the preferences, not in the page or the strategy, so a second
        // page on the same store starts without the card.
        QVERIFY(Prefs::shared().get(PrefKeys::strategyAIHintDismissed));
        auto again = result(); // also for a strategy built later
        QVERIFY(!again->findChild<QWidget*>("aiCard"));
    }

    // With no strategy stored the screen opens on the wizard, which has no Cancel because there is
    // no result to go back to.
    void screenSwitchesBetweenWizardAndResult()
    {
        StrategyScreen screen(f->ctx());
        screen.resize(1000, 1400);
        screen.show();
        auto* wizard = qobject_cast<StrategyWizard*>(screen.page());
        QVERIFY(wizard);
        QVERIFY(!wizard->findChild<QPushButton*>("cancel"));
        wizard->setGoal(BrandGoal::audience);
        wizard->findChild<GrowingTextEdit*>("audience")->setPlainText(QStringLiteral("Writers"));
        // Without a coach the wizard offers the plain build, which needs no answer from a provider
        // and leads straight to the result.
        ai->setReady(false);
        QTRY_VERIFY(wizard->findChild<QPushButton*>("buildPlain"));
        QTest::mouseClick(wizard->findChild<QPushButton*>("buildPlain"), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<StrategyResult*>(screen.page()));
        auto* result = screen.page();

        QTest::mouseClick(result->findChild<QPushButton*>("editAnswers"), Qt::LeftButton);
        // The page is asked for again after each switch; a pointer to the earlier wizard must not
        // be used once the screen has replaced it.
        wizard = qobject_cast<StrategyWizard*>(screen.page());
        QVERIFY(wizard);
        QCOMPARE(wizard->goal(), BrandGoal::audience);
        QCOMPARE(wizard->findChild<GrowingTextEdit*>("audience")->toPlainText(), QStringLiteral("Writers"));
        const Strategy before = *f->store->data().strategy;
        QTest::mouseClick(wizard->findChild<QPushButton*>("cancel"), Qt::LeftButton);
        QVERIFY(qobject_cast<StrategyResult*>(screen.page()));
        QCOMPARE(*f->store->data().strategy, before);
    }

    void guide()
    {
        StrategyGuide g;
        const QList<QWidget*> steps = g.findChildren<QWidget*>("guideStep");
        QCOMPARE(steps.size(), 4);
        QStringList kinds;
        // Label names are put together from "kind_" and the raw value of each kind, so a kind
        // without a label would fail here. The order of allPostKinds() is also the order expected
        // below.
        for (PostKind k : allPostKinds())
            kinds << g.findChild<QLabel*>(QStringLiteral("kind_") + rawValue(k))->text();
        QCOMPARE(kinds, (QStringList{"Personal", "Value", "Proof", "Opinion", "Offer"}));
        // "Private on your computer" only while the local coach does the work.
        QCOMPARE(g.privacyText(), QStringLiteral("Your goal changed? Edit your answers anytime and build a new plan."));
        // The guide stays the same object across the change of provider, so the privacy text has
        // to be worked out when asked for and not once in the constructor.
        ai->ai->setProvider(AIProvider::local);
        QCOMPARE(g.privacyText(), QStringLiteral("Your goal changed? Edit your answers anytime and build a new plan. "
                                                 "Everything stays private on your computer."));
        // The pitch without a headline has no card around it.
        CoachStrategyPitch bare(false);
        QVERIFY(!bare.findChild<QWidget*>("pitchCard"));
        QVERIFY(bare.findChild<QLabel*>("pitchText"));
        QVERIFY(bare.findChild<CoachActivateCard*>()->isCompact());
        CoachStrategyPitch boxed(true);
        QVERIFY(boxed.findChild<QWidget*>("pitchCard"));
    }

    // The pitch promises a download only where one is offered: without the server program,
    // or on a processor that cannot run it, it says what gets a coach here instead, and it
    // follows the engine's state as the card below it does.
    void pitchSaysWhatGetsACoach_data()
    {
        QTest::addColumn<bool>("processor");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("ending");
        QTest::newRow("no server program") << false << QStringLiteral("Set up an AI coach to get your own strategy")
                                           << QStringLiteral("For the free coach, install the local model server named "
                                                             "below; or use ChatGPT or Claude with your own API key.");
        QTest::newRow("processor") << true << QStringLiteral("Set up an AI coach to get your own strategy")
                                   << QStringLiteral("On this computer, use ChatGPT or Claude with your own API key.");
    }
    // One pitch is taken through a change of state in English, then a second one is built in
    // German and taken the other way.
    void pitchSaysWhatGetsACoach()
    {
        QFETCH(bool, processor);
        QFETCH(QString, headline);
        QFETCH(QString, ending);
        QTemporaryDir dir;
        EngineConfig c = ReadyAI::engineConfig(dir.path());
        // The row decides the reason only through this flag: on an unsupported processor
        // installing something would not help, so the text names only the services that work with
        // a key.
        c.archSupported = !processor;
        ReadyAI local(false, c);
        local.engine.setState(EngineState::notInstalled());
        CoachStrategyPitch pitch(true);
        // Both labels are held across the change of state below, so the pitch has to update them
        // in place; replaced labels would leave these pointers dangling.
        auto* title = pitch.findChild<QLabel*>("pitchHeadline");
        auto* text = pitch.findChild<QLabel*>("pitchText");
        QCOMPARE(title->text(), QStringLiteral("Download the free AI coach to get your own strategy"));
        QVERIFY(text->text().contains(QStringLiteral("one-time download")));
        local.engine.setState(EngineState::unsupported());
        QCOMPARE(title->text(), headline);
        QVERIFY2(text->text().endsWith(ending), qPrintable(text->text()));
        QVERIFY(!text->text().contains(QStringLiteral("download")));
        const QString shot = QStringLiteral("pitch-") + (processor ? QStringLiteral("processor") : QStringLiteral("noprogram"));
        // heightForWidth() gives -1 for a widget whose height does not depend on its width; 420 is
        // used then.
        pitch.resize(600, pitch.heightForWidth(600) > 0 ? pitch.heightForWidth(600) : 420);
        pitch.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pitch));
        render(&pitch, shot + QStringLiteral("-en"));
        // In another language too: no promise of a download.
        Loc::setLang(Lang::de);
        // A failed check returns from the test at once, and the guard sets the language back on
        // that way out too.
        const auto english = qScopeGuard([] { Loc::setLang(Lang::en); });
        CoachStrategyPitch german(true);
        QCOMPARE(german.findChild<QLabel*>("pitchHeadline")->text(),
            QStringLiteral("Richte einen KI-Coach ein, um deine eigene Strategie zu bekommen"));
        QVERIFY(!german.findChild<QLabel*>("pitchText")->text().contains(QStringLiteral("Download")));
        german.resize(600, german.heightForWidth(600) > 0 ? german.heightForWidth(600) : 420);
        german.show();
        QVERIFY(QTest::qWaitForWindowExposed(&german));
        render(&german, shot + QStringLiteral("-de"));
        local.engine.setState(EngineState::notInstalled());
        // With a download on offer again the word comes back. This shows that its absence above
        // was due to the state, not to a German text that never has the word.
        QVERIFY(german.findChild<QLabel*>("pitchText")->text().contains(QStringLiteral("Download")));
    }

    void render_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void render()
    {
        QFETCH(bool, dark);
        // The palette belongs to the whole application, so the dark row changes it for all widgets
        // and the old one is put back at the end.
        const QPalette old = QApplication::palette();
        if (dark)
            QApplication::setPalette(darkPalette());
        const QString suffix = dark ? QStringLiteral("-dark") : QStringLiteral("-light");
        {
            StrategyWizard first(f->ctx(), std::nullopt, {});
            first.resize(1000, 1400);
            first.show();
            render(&first, QStringLiteral("wizard-first") + suffix);
        }
        {
            Reply never;
            // With no answer coming the wizard stays in its building state for as long as the
            // picture takes.
            never.failure = Reply::Failure::neverAnswer;
            ai->queueJson(never);
            StrategyWizard building(f->ctx(), sampleStrategy(f->now), {});
            building.resize(1000, 1900);
            building.show();
            building.build(true);
            render(&building, QStringLiteral("wizard-building") + suffix);
            // A build goes on without its wizard, so it is stopped here; otherwise the request
            // would still be running while the following pages are drawn.
            building.stop();
        }
        ai->setReady(false);
        {
            StrategyWizard pitch(f->ctx(), std::nullopt, {});
            pitch.resize(1000, 2100);
            pitch.show();
            pitch.setGoal(BrandGoal::clients);
            QTRY_VERIFY(pitch.findChild<QWidget*>("pitch"));
            render(&pitch, QStringLiteral("wizard-pitch") + suffix);
        }
        ai->setReady(true);
        Strategy s = sampleStrategy(f->now);
        f->store->saveStrategy(s);
        // One of the two posts published yesterday gets a kind and the other stays without, so the
        // result page is drawn with both sorts.
        f->store->setKind(f->published("Post", f->now.addDays(-1), false).id, PostKind::value);
        f->published("Post 2", f->now.addDays(-1), false);
        {
            auto r = result();
            render(r.get(), QStringLiteral("result") + suffix);
            r->setAdjusting(true);
            render(r.get(), QStringLiteral("result-adjusting") + suffix);
            r->showGuide();
            // showGuide() returns while the dialog is open, which lets the test wait for it, draw
            // it and close it before the page is destroyed.
            QTRY_VERIFY(r->guideDialog()->isVisible());
            render(r->guideDialog(), QStringLiteral("guide") + suffix);
            r->guideDialog()->accept();
        }
        s.positioning.clear();
        f->store->saveStrategy(s);
        {
            // The coach is ready but there is no positioning, so this picture has the AI card with
            // its Generate button; the next one has the pitch in its place.
            auto r = result();
            render(r.get(), QStringLiteral("result-no-positioning") + suffix);
        }
        ai->setReady(false);
        {
            auto r = result();
            QTRY_VERIFY(r->findChild<QWidget*>("pitch"));
            render(r.get(), QStringLiteral("result-pitch") + suffix);
        }
        ai->setReady(true);
        QApplication::setPalette(old);
    }
};

// Makes a QApplication, which widgets and palettes need, and runs the slots. The moc include below
// is required because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestStrategyResult)
#include "tst_StrategyResult.moc"
