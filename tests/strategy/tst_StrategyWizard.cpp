// The wizard: what it saves on each road (with and without the coach), the mix rule, Stop,
// errors, and a build that outlives the page. The store is on a real temporary folder and the
// coach is the real facade against the loopback provider.
#include "StrategyTestKit.h"
#include "ai/CoachEngine.h"
#include "strategy/StrategyJobs.h"
#include "strategy/StrategyWizard.h"
#include "ui/GrowingTextEdit.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Lets the two types travel in a QVariant, which the columns of a data table need. The macro has
// to stand at global scope with full names, hence its place before the using lines.
Q_DECLARE_METATYPE(kest::test::Reply)
Q_DECLARE_METATYPE(kest::BrandGoal)

using namespace kest;
using namespace kest::test;

// Each test opens a wizard on a fresh store and a fresh coach, gives answers, and then compares
// the stored strategy with the count of finished wizards. A build that ends well and a Cancel both
// count; a stop or an error does not.
class TestStrategyWizard : public QObject {
    Q_OBJECT
    std::unique_ptr<ReadyAI> ai;
    std::unique_ptr<StoreFixture> f;
    int done = 0;

    // No strategy means a first setup, a given one means editing. The wizard works from the
    // strategy passed in, so a test that needs it in the store as well has to save it there
    // itself.
    std::unique_ptr<StrategyWizard> wizard(const std::optional<Strategy>& existing)
    {
        auto w = std::make_unique<StrategyWizard>(f->ctx(), existing, [this] { ++done; });
        w->resize(900, 1400);
        w->show();
        return w;
    }
    // Replaces the whole content of the field at once, so a prefilled answer is gone afterwards.
    static void type(StrategyWizard& w, const char* field, const QString& text)
    {
        w.findChild<GrowingTextEdit*>(QLatin1String(field))->setPlainText(text);
    }
    // Gives null both for a button that does not exist and for one that is hidden, so
    // "!button(...)" reads as "the user cannot press it". A disabled button is still returned.
    static QPushButton* button(StrategyWizard& w, const char* name)
    {
        QPushButton* b = w.findChild<QPushButton*>(QLatin1String(name));
        return b && b->isVisibleTo(&w) ? b : nullptr;
    }

private Q_SLOTS:
    void initTestCase() { isolateSettings(); }
    void init()
    {
        Loc::setLang(Lang::en);
        ai = std::make_unique<ReadyAI>();
        CoachEngine::setShared(&ai->engine);
        f = std::make_unique<StoreFixture>();
        done = 0;
    }
    void cleanup()
    {
        // The store goes before the coach, and the shared pointer is cleared before the engine it
        // points to is destroyed.
        f.reset();
        CoachEngine::setShared(nullptr);
        ai.reset();
    }

    void firstSetupAndEditing()
    {
        auto first = wizard(std::nullopt);
        QVERIFY(first->isGuideOpen());
        QVERIFY(!first->goal());
        QVERIFY(!button(*first, "cancel"));
        // No goal is chosen yet, and without one there is nothing to build from. The editing
        // wizard below starts with a goal, so its button is enabled at once.
        QVERIFY(!button(*first, "buildAI")->isEnabled());

        const Strategy saved = sampleStrategy(f->now);
        auto edit = wizard(saved);
        QVERIFY(!edit->isGuideOpen());
        QCOMPARE(edit->goal(), BrandGoal::clients);
        QCOMPARE(edit->findChild<GrowingTextEdit*>("audience")->toPlainText(), saved.audience);
        QVERIFY(button(*edit, "cancel"));
        QVERIFY(button(*edit, "buildAI")->isEnabled());
        QTest::mouseClick(button(*edit, "cancel"), Qt::LeftButton);
        QCOMPARE(done, 1);
        QVERIFY(!f->store->data().strategy); // Cancel saves nothing
    }

    void oneBuildButtonByReadiness()
    {
        auto w = wizard(std::nullopt);
        QVERIFY(button(*w, "buildAI"));
        QVERIFY(!button(*w, "buildPlain"));
        QVERIFY(!w->findChild<QWidget*>("pitch"));
        ai->setReady(false);
        QTRY_VERIFY(button(*w, "buildPlain"));
        QVERIFY(!button(*w, "buildAI"));
        QVERIFY(w->findChild<QWidget*>("pitch")->isVisibleTo(w.get()));
        QVERIFY(!button(*w, "buildPlain")->isEnabled());
        // A download's progress leaves the pitch (and the card in it) alone.
        QPointer<QWidget> pitch = w->findChild<QWidget*>("pitch");
        QSignalSpy changed(ai->ai.get(), &AI::changed);
        ai->engine.setState(EngineState::downloading(0.4));
        // The wait succeeds only if the signal arrives while the event loop runs, so the wizard
        // has heard of the progress before the pitch is checked.
        QVERIFY(changed.wait());
        // deleteLater() takes effect only when its event is delivered. Delivering those events
        // here makes sure that a pitch marked for deletion is really gone and does not pass the
        // check by accident.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(pitch);
        w->setGoal(BrandGoal::audience);
        QVERIFY(button(*w, "buildPlain")->isEnabled());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(pitch); // choosing a goal does not rebuild it either
    }

    // The saved mix survives only when the goal stays the same, with or without the coach. The
    // sample's goal is clients; choosing career brings that goal's default mix, and so does a
    // first setup, where no mix was saved.
    void mixRule_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<BrandGoal>("chosen");
        QTest::addColumn<bool>("withAI");
        QTest::addColumn<bool>("keepsSavedMix");
        QTest::newRow("same goal, no AI") << true << BrandGoal::clients << false << true;
        QTest::newRow("same goal, AI") << true << BrandGoal::clients << true << true;
        QTest::newRow("other goal, no AI") << true << BrandGoal::career << false << false;
        QTest::newRow("other goal, AI") << true << BrandGoal::career << true << false;
        QTest::newRow("first setup") << false << BrandGoal::clients << false << false;
    }
    void mixRule()
    {
        QFETCH(bool, editing);
        QFETCH(BrandGoal, chosen);
        QFETCH(bool, withAI);
        QFETCH(bool, keepsSavedMix);
        Strategy saved = sampleStrategy(f->now);
        // A share changed by hand marks the saved mix as the user's own.
        saved.mix.insert(QStringLiteral("offer"), 35);
        if (editing)
            f->store->saveStrategy(saved);
        auto w = wizard(editing ? std::optional<Strategy>(saved) : std::nullopt);
        w->setGoal(chosen);
        if (withAI)
            ai->queueJson(ReadyAI::jsonAnswer(simpleStrategy(3)));
        w->build(withAI);
        // The plain build is finished when build() returns, the one with the coach only when the
        // answer has come; waiting covers both.
        QTRY_COMPARE(done, 1);
        const Strategy stored = *f->store->data().strategy;
        QCOMPARE(stored.goal, chosen);
        if (keepsSavedMix) {
            QCOMPARE(stored.mix, saved.mix);
        } else {
            // defaultMix() is keyed by kind while the stored mix is keyed by the kind's raw name,
            // so the defaults are converted before the two can be compared.
            QMap<QString, qint64> def;
            const auto m = defaultMix(chosen);
            for (auto it = m.begin(); it != m.end(); ++it)
                def.insert(rawValue(it.key()), it.value());
            QCOMPARE(stored.mix, def);
        }
    }

    void withoutAI()
    {
        // Editing keeps what the coach or the user made; the answers are new and trimmed.
        const Strategy saved = sampleStrategy(f->now);
        f->store->saveStrategy(saved);
        // Moves the fixture's clock on, so that the saved strategy's old date cannot pass for the
        // new one checked below.
        f->later();
        auto edit = wizard(saved);
        type(*edit, "audience", QStringLiteral("  \n "));
        type(*edit, "offer", QStringLiteral("\n Coaching  "));
        edit->build(false);
        // Checked without waiting: a build without the coach saves and reports before it returns.
        QCOMPARE(done, 1);
        Strategy s = *f->store->data().strategy;
        QCOMPARE(s.positioning, saved.positioning);
        QCOMPARE(s.pillars, saved.pillars);
        QCOMPARE(s.ideas, saved.ideas);
        QCOMPARE(s.audience, QString());
        QCOMPARE(s.offer, QStringLiteral("Coaching"));
        QCOMPARE(s.updated, f->now);

        // A first setup saves the goal's mix and nothing else.
        f = std::make_unique<StoreFixture>();
        auto first = wizard(std::nullopt);
        first->setGoal(BrandGoal::authority);
        first->build(false);
        s = *f->store->data().strategy;
        QVERIFY(s.pillars.isEmpty() && s.ideas.isEmpty() && s.positioning.isEmpty());
        // The shares of the default mix are percentages and have to add up to 100.
        QCOMPARE(s.mixTotal(), 100);
        QCOMPARE(StrategyContext::current(), f->store->data().strategy);
    }

    // Unlike a generation on the result page, which merges, a rebuild from the wizard takes the
    // place of what was there: P is gone, and the six ideas are two for each new pillar, with none
    // of the sample's five among them.
    void aiBuildReplacesPillarsAndIdeas()
    {
        const Strategy saved = sampleStrategy(f->now);
        f->store->saveStrategy(saved);
        auto w = wizard(saved);
        type(*w, "audience", QStringLiteral("   "));
        ai->queueJson(ReadyAI::jsonAnswer(simpleStrategy(3)));
        QTest::mouseClick(button(*w, "buildAI"), Qt::LeftButton);
        QVERIFY(w->isBuilding());
        QVERIFY(button(*w, "stop"));
        QTRY_COMPARE(done, 1);
        QVERIFY(!w->isBuilding());
        const Strategy s = *f->store->data().strategy;
        QCOMPARE(s.pillars.size(), 3);
        QVERIFY(!s.pillar(QStringLiteral("P")));
        QCOMPARE(s.ideas.size(), 6);
        QCOMPARE(s.audience, QString());
        // An answer of blanks is trimmed to nothing, and the prompt then says so in words instead
        // of leaving the line open.
        QVERIFY(messageOf(ai->jsonRequests().last(), "user").contains("Who they want to reach: (not given)\n"));
    }

    void stopKeepsTheFormAndSavesNothing()
    {
        Reply never;
        never.failure = Reply::Failure::neverAnswer;
        ai->queueJson(never);
        auto w = wizard(std::nullopt);
        w->setGoal(BrandGoal::product);
        type(*w, "topics", QStringLiteral("Clinics"));
        w->build(true);
        // Waits until the request has reached the provider, so that Stop has a running request to
        // end and not one that was never sent.
        QVERIFY(ai->server.waitForRequests(1));
        QCOMPARE(StrategyJobs::shared().runningCount(), 1);
        QTest::mouseClick(button(*w, "stop"), Qt::LeftButton);
        QVERIFY(!w->isBuilding());
        // The job is gone as soon as the click is handled, in contrast to a wizard that is
        // destroyed, whose job goes on.
        QCOMPARE(StrategyJobs::shared().runningCount(), 0);
        QVERIFY(ai->server.waitForDisconnects(1)); // nothing can come back any more
        QCoreApplication::processEvents();
        QVERIFY(!f->store->data().strategy);
        QCOMPARE(done, 0);
        QCOMPARE(w->goal(), BrandGoal::product);
        QCOMPARE(w->findChild<GrowingTextEdit*>("topics")->toPlainText(), QStringLiteral("Clinics"));
        QCOMPARE(w->error(), QString()); // a stop is no error
        QVERIFY(button(*w, "buildAI")->isEnabled());
    }

    // The job itself saves the strategy; the wizard is needed only to report the end. With the
    // wizard gone the four pillars are still stored, but its callback is not called.
    void buildOutlivesTheWizard()
    {
        Reply slow = ReadyAI::jsonAnswer(simpleStrategy(4));
        slow.parts.first().delayMs = 150;
        ai->queueJson(slow);
        auto w = wizard(std::nullopt);
        w->setGoal(BrandGoal::clients);
        w->build(true);
        QVERIFY(ai->server.waitForRequests(1));
        // Comes before the answer, which is held back for 150 ms after the request was received.
        w.reset(); // the user left the route
        QTRY_VERIFY(f->store->data().strategy.has_value());
        QCOMPARE(f->store->data().strategy->pillars.size(), 4);
        QCOMPARE(done, 0); // nobody to tell
        QCOMPARE(StrategyJobs::shared().runningCount(), 0);
    }

    // The first three answers fail at different depths: one lacks parts of the strategy, one is
    // complete but has no pillars, and one has a single pillar whose name is a blank and so counts
    // as nothing. All of them end in the same sentence.
    void errors_data()
    {
        QTest::addColumn<Reply>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("undecodable") << ReadyAI::jsonAnswer(R"({"positioning":"x"})")
                                     << QStringLiteral("The coach couldn't build a strategy. Try again.");
        QTest::newRow("no pillars") << ReadyAI::jsonAnswer(genStrategy("x", {}))
                                    << QStringLiteral("The coach couldn't build a strategy. Try again.");
        QTest::newRow("only blanks") << ReadyAI::jsonAnswer(
            genStrategy(QString(), QJsonArray{genPillar(" ", {}, "", "")}))
                                     << QStringLiteral("The coach couldn't build a strategy. Try again.");
        QTest::newRow("provider") << ReadyAI::errorAnswer(400, QStringLiteral("Model overloaded"))
                                  << QStringLiteral("Model overloaded");
    }
    // A failed first build stores nothing; a failed rebuild leaves the strategy there was.
    void errors()
    {
        QFETCH(Reply, answer);
        QFETCH(QString, shown);
        // The first build has to come first: it expects an empty store, and the second round saves
        // the sample strategy there. Each round queues its own answer, as a queued answer serves
        // one request.
        for (const bool rebuild : {false, true}) {
            const std::optional<Strategy> before
                = rebuild ? std::optional<Strategy>(sampleStrategy(f->now)) : std::nullopt;
            if (before)
                f->store->saveStrategy(*before);
            ai->queueJson(answer);
            auto w = wizard(before);
            w->setGoal(BrandGoal::career);
            w->build(true);
            QTRY_VERIFY(!w->isBuilding());
            QVERIFY2(w->error().contains(shown), qPrintable(w->error()));
            QVERIFY(w->findChild<QWidget*>("errorLine")->isVisibleTo(w.get()));
            // Compares two optionals, so in the first round it means that nothing is stored and in
            // the second that the sample is unchanged.
            QCOMPARE(f->store->data().strategy, before);
            QCOMPARE(done, 0);
            QCOMPARE(w->goal(), BrandGoal::career); // try again as it is
            QVERIFY(button(*w, "buildAI")->isEnabled());
        }
    }
};

QTEST_MAIN(TestStrategyWizard)
#include "tst_StrategyWizard.moc"
