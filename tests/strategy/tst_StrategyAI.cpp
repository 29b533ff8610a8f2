// The strategy's two AI requests end to end: the real facade against the loopback provider,
// the prompts as sent, and the answer's cleaning.
#include "StrategyTestKit.h"
#include "store/Graphemes.h"
#include "strategy/StrategyAI.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace kest;
using namespace kest::test;

namespace {

// One slot for each signal a reply can send. The first one filled ends the wait, and an outcome
// with none filled means the time ran out.
struct Outcome {
    std::optional<Strategy> built;
    std::optional<QList<StrategyIdea>> ideas;
    std::optional<StrategyError> error;
    bool done() const { return built || ideas || error; }
};

// Takes ownership of the reply and deletes it once the wait ends. The lambdas write into the local
// outcome by reference, so the reply must be gone before the function returns. The connections are
// made after the request was started, so an immediate failure has to be signalled later, from the
// event loop, to be heard here.
Outcome run(StrategyReply* r)
{
    Outcome o;
    QObject::connect(r, &StrategyReply::built, [&](const Strategy& s) { o.built = s; });
    QObject::connect(r, &StrategyReply::ideasReady, [&](const QList<StrategyIdea>& i) { o.ideas = i; });
    QObject::connect(r, &StrategyReply::failed, [&](const StrategyError& e) { o.error = e; });
    // qWaitFor keeps processing events while it polls, which lets the answer arrive. After five
    // seconds it only warns; the test then fails on its own check for the slot it expected.
    if (!QTest::qWaitFor([&] { return o.done(); }, 5000))
        qWarning("no answer in time");
    delete r;
    return o;
}

// Carries an old positioning, pillar and idea on purpose, so that anything build() wrongly copies
// from them shows up in the result. The mix entry of 55 gives the test a value that must be
// carried over.
Strategy input()
{
    Strategy s(BrandGoal::product, QStringLiteral("Founders"), QStringLiteral("A booking app"), QStringLiteral("Health"));
    s.mix.insert(QStringLiteral("value"), 55);
    s.positioning = QStringLiteral("old");
    s.pillars = {Pillar{QStringLiteral("OLD"), QStringLiteral("Old"), {}, {}}};
    s.ideas = {StrategyIdea{QStringLiteral("OI"), QStringLiteral("OLD"), PostKind::value, QStringLiteral("old idea"), false}};
    return s;
}

// Anchored at both ends and upper case only, so QUuid's default text, which is lower case and in
// braces, would not match.
const QRegularExpression upperUuid(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));

} // namespace

class TestStrategyAI : public QObject {
    Q_OBJECT
    std::unique_ptr<ReadyAI> ai;

private Q_SLOTS:
    void initTestCase() { isolateSettings(); }
    // Runs before each test and each data row. The language is set because error texts are
    // compared in English, and a new ReadyAI means no queued answer or recorded request is left
    // over from the row before.
    void init()
    {
        Loc::setLang(Lang::en);
        ai = std::make_unique<ReadyAI>();
    }
    void cleanup() { ai.reset(); }

    void buildTakesTheFirstFourPillarsAndKeepsTheInput()
    {
        // Six pillars are offered to exceed the limit of four, and the positioning is wrapped in
        // spaces and line breaks that must come off.
        ai->queueJson(ReadyAI::jsonAnswer(simpleStrategy(6, QStringLiteral("  \n I help clinics grow. \n"))));
        const Strategy in = input();
        const Outcome o = run(StrategyAI::build(in, Lang::en));
        QVERIFY(o.built);
        const Strategy& s = *o.built;
        QCOMPARE(s.positioning, QStringLiteral("I help clinics grow."));
        QCOMPARE(s.pillars.size(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(s.pillars[i].name, QStringLiteral("P%1").arg(i + 1));
        // Two ideas for each of the four pillars kept; those of P5 and P6 go with their pillars.
        QCOMPARE(s.ideas.size(), 8);
        // Goal, answers and mix are the input's; nothing of its pillars or ideas survives.
        QCOMPARE(s.goal, in.goal);
        QCOMPARE(s.mix, in.mix);
        QCOMPARE(s.audience, in.audience);
        QVERIFY(!s.pillar(QStringLiteral("OLD")));
        QSet<QString> ids;
        for (const Pillar& p : s.pillars) {
            QVERIFY(upperUuid.match(p.id).hasMatch());
            ids << p.id;
            // Finding two ideas through ideasFor() shows that they were tied to the pillar's newly
            // made id.
            const QList<StrategyIdea> mine = s.ideasFor(p);
            QCOMPARE(mine.size(), 2);
            QCOMPARE(mine[0].text, p.name + QStringLiteral(" idea a"));
            QCOMPARE(mine[1].kind, PostKind::proof);
        }
        for (const StrategyIdea& i : s.ideas) {
            QVERIFY(upperUuid.match(i.id).hasMatch());
            QVERIFY(!i.used);
            ids << i.id;
        }
        // 4 pillar ids and 8 idea ids make 12; a repeated id would shrink the set.
        QCOMPARE(ids.size(), 12); // unique across pillars and ideas
    }

    void buildCleansPillarsAndIdeas()
    {
        // Seven ideas go in. The blank one and the one made of nothing but quotes are dropped,
        // which leaves five, and the limit of four then cuts the last. In the second, the outer
        // quotes come off but the spaces beneath them stay, so the quotes around "Spaced" are not
        // reached.
        const QJsonArray ideas{
            genIdea(QStringLiteral("  “Curly quoted idea”  ")),
            genIdea(QStringLiteral("\"\" \"Spaced\" \"\"")),
            genIdea(QStringLiteral("   ")),
            genIdea(QStringLiteral("\"“”\"")),
            genIdea(QStringLiteral("Upper"), QStringLiteral("Proof")),
            genIdea(QStringLiteral("Offer it"), QStringLiteral("offer")),
            genIdea(QStringLiteral("A fifth usable idea is one more than asked for")),
        };
        // The emoji field holds three characters between spaces, one more than is kept. The second
        // pillar has no name and just a blank idea, yet the answer passes because the other
        // pillars are named.
        const QJsonArray pillars{genPillar(QStringLiteral(" \tName with break\n"), ideas, QStringLiteral(" 🚀❤️🎯 "),
                                           QStringLiteral("\twhy  ")),
                                 genPillar(QString(), QJsonArray{genIdea(QStringLiteral("  "))}),
                                 genPillar(QStringLiteral("Third"),
                                           QJsonArray{genIdea(QStringLiteral("Trailing"), QStringLiteral("proof "))})};
        ai->queueJson(ReadyAI::jsonAnswer(genStrategy(QStringLiteral("P"), pillars)));
        const Outcome o = run(StrategyAI::build(input(), Lang::en));
        QVERIFY(o.built);
        const Strategy& s = *o.built;
        QCOMPARE(s.pillars.size(), 3); // a pillar with no name and no surviving idea is still taken
        const Pillar& p = s.pillars[0];
        QCOMPARE(p.name, QStringLiteral("Name with break\n")); // only spaces and tabs come off
        QCOMPARE(p.why, QStringLiteral("why"));
        QCOMPARE(p.emoji, QStringLiteral("🚀❤️")); // two characters, the variation selector with its heart
        // Counted as a reader sees them: the rocket takes two UTF-16 units, the heart and its
        // variation selector one each, so four units make two characters. A cut by units could
        // split either pair.
        QCOMPARE(Graphemes::count(p.emoji), 2);
        QCOMPARE(s.pillars[1].name, QString());
        QVERIFY(s.ideasFor(s.pillars[1]).isEmpty());
        const QList<StrategyIdea> kept = s.ideasFor(p);
        QStringList texts;
        QList<PostKind> kinds;
        for (const StrategyIdea& i : kept) {
            texts << i.text;
            kinds << i.kind;
        }
        // Four ideas were asked for: the first four that survive the cleaning are kept.
        QCOMPARE(texts, (QStringList{QStringLiteral("Curly quoted idea"), QStringLiteral(" \"Spaced\" "),
                                     QStringLiteral("Upper"), QStringLiteral("Offer it")}));
        // "Proof" with a capital does not match the lower-case kind, so that idea falls back to
        // value instead of failing the answer. "offer" matches exactly and is kept.
        QCOMPARE(kinds, (QList<PostKind>{PostKind::value, PostKind::value, PostKind::value, PostKind::offer}));
        const QList<StrategyIdea> third = s.ideasFor(s.pillars[2]);
        QCOMPARE(third.size(), 1);
        QCOMPARE(third[0].text, QStringLiteral("Trailing"));
        // A trailing space is enough to stop "proof " from matching, so this one becomes value
        // too.
        QCOMPARE(third[0].kind, PostKind::value);
    }

    // Two sorts of failure end in the same text for the user. Answers that decode but hold nothing
    // usable have undecodable false; answers of the wrong shape, or not JSON, have it true.
    void buildFailures_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("undecodable");
        QTest::addColumn<QString>("shown");
        const QString failed = QStringLiteral("The coach couldn't build a strategy. Try again.");
        QTest::newRow("no pillars") << genStrategy(QStringLiteral("x"), {}) << false << failed;
        QTest::newRow("only blanks") << genStrategy(
            QString(), QJsonArray{genPillar(QString(), {}, QString(), QString())})
                                     << false << failed;
        // The name is a space and a tab, so it is empty once trimmed. At least one pillar must
        // keep a name, and a usable idea does not make up for that.
        QTest::newRow("no named pillar") << genStrategy(QStringLiteral("x"),
            QJsonArray{genPillar(QStringLiteral(" \t"), QJsonArray{genIdea(QStringLiteral("An idea"))})})
                                         << false << failed;
        // The reverse case: pillar and idea are fine, but a strategy without a positioning is
        // refused.
        QTest::newRow("blank positioning") << genStrategy(QStringLiteral("  "),
            QJsonArray{genPillar(QStringLiteral("Named"), QJsonArray{genIdea(QStringLiteral("An idea"))})})
                                           << false << failed;
        // An absent key makes the answer undecodable, whereas the blank positioning above decodes
        // and is refused afterwards.
        QTest::newRow("no positioning") << QByteArray(R"({"pillars":[]})") << true << failed;
        // One absent field deep inside an idea rejects the whole answer. That is stricter than for
        // an unknown kind, which is read as value.
        QTest::newRow("idea without kind")
            << QByteArray(R"({"positioning":"x","pillars":[{"name":"a","why":"b","emoji":"c","ideas":[{"text":"t"}]}]})")
            << true << failed;
        // Numbers are not turned into text.
        QTest::newRow("number for text") << QByteArray(R"({"positioning":3,"pillars":[]})") << true << failed;
        QTest::newRow("not json") << QByteArray("Sure! Here is your strategy") << true << failed;
    }
    void buildFailures()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, undecodable);
        QFETCH(QString, shown);
        ai->queueJson(ReadyAI::jsonAnswer(answer));
        const Outcome o = run(StrategyAI::build(input(), Lang::en));
        QVERIFY(o.error);
        QCOMPARE(o.error->undecodable, undecodable);
        // Answers that decode but cannot be used are reported as a server error of the coach, so
        // the kind is compared for those rows alone.
        if (!undecodable)
            QCOMPARE(o.error->coach.kind(), CoachError::Kind::server);
        QCOMPARE(o.error->buildMessage(), shown);
    }

    // Errors from before there is any strategy to read keep their own wording instead of the
    // general "couldn't build" text.
    void providerErrorsPassThrough()
    {
        ai->queueJson(ReadyAI::errorAnswer(429, QStringLiteral("Rate limit reached")));
        const Outcome o = run(StrategyAI::build(input(), Lang::en));
        QVERIFY(o.error);
        QVERIFY(!o.error->undecodable);
        QVERIFY(o.error->buildMessage().contains(QStringLiteral("Rate limit reached")));
        QCOMPARE(o.error->description(), o.error->buildMessage());

        // No answer is queued for this call, since an inactive coach has to fail before one is
        // needed. The failure still arrives through the reply's signal, as run() requires.
        ai->setReady(false);
        const Outcome n = run(StrategyAI::build(input(), Lang::en));
        QVERIFY(n.error);
        QCOMPARE(n.error->coach.kind(), CoachError::Kind::notInstalled);
        QCOMPARE(n.error->buildMessage(), QStringLiteral("Activate the AI coach first."));
    }

    // The placeholder replaces an empty answer only. Three spaces are sent as typed, so the check
    // for emptiness does not trim.
    void buildRequestAsSent_data()
    {
        QTest::addColumn<QString>("audience");
        QTest::addColumn<QString>("sentAudience");
        QTest::newRow("empty") << QString() << QStringLiteral("(not given)");
        QTest::newRow("three spaces") << QStringLiteral("   ") << QStringLiteral("   ");
        QTest::newRow("given") << QStringLiteral("Nurses") << QStringLiteral("Nurses");
    }
    void buildRequestAsSent()
    {
        QFETCH(QString, audience);
        QFETCH(QString, sentAudience);
        ai->queueJson(ReadyAI::jsonAnswer(simpleStrategy(3)));
        // The offer is left empty and the knowledge filled, so one message shows both the
        // placeholder and a real answer.
        Strategy in(BrandGoal::career, audience, QString(), QStringLiteral("Rust"));
        // German is passed while the interface language is English: the prompt must follow the
        // argument, not the setting.
        QVERIFY(run(StrategyAI::build(in, Lang::de)).built);
        const Request r = ai->jsonRequests().last();
        // Compared whole, because the order of the lines and the breaks between them are part of
        // the prompt.
        QCOMPARE(messageOf(r, QStringLiteral("user")),
                 goalSentence(BrandGoal::career) + QStringLiteral("\nWho they want to reach: ") + sentAudience
                     + QStringLiteral("\nWhat they offer or want: (not given)\nWhat they know a lot about: Rust"));
        // The long system prompt is checked at its start, its language rule, its list of kinds and
        // its end, so wording between those points can change without breaking the test.
        const QString system = messageOf(r, QStringLiteral("system"));
        QVERIFY(system.startsWith(QStringLiteral("You are a LinkedIn personal-brand strategist. Build a simple content")));
        QVERIFY(system.contains(QStringLiteral("Rules:\n- Write everything in Deutsch.\n")));
        QVERIFY(system.contains(QStringLiteral("personal (a story, lesson or behind the scenes); value (teaches")));
        QVERIFY(system.endsWith(QStringLiteral("offer ideas should be a minority.\nReply with JSON only.")));
        // The schema asks for three or four pillars of four ideas each.
        const QJsonObject schema = r.json()["response_format"].toObject()["json_schema"].toObject()["schema"].toObject();
        const QJsonObject pillars = schema["properties"].toObject()["pillars"].toObject();
        // These bounds guide the model but do not replace the cutting of the answer: build() still
        // has to reduce six pillars to four when they come.
        QCOMPARE(pillars["minItems"].toInt(), 3);
        QCOMPARE(pillars["maxItems"].toInt(), 4);
        const QJsonObject ideas = pillars["items"].toObject()["properties"].toObject()["ideas"].toObject();
        QCOMPARE(ideas["minItems"].toInt(), 4);
        // One enum value for each of the five post kinds; adding a kind changes this number.
        QCOMPARE(ideas["items"].toObject()["properties"].toObject()["kind"].toObject()["enum"].toArray().size(), 5);
    }

    // The second row removes the pillar's ideas, to show what the prompt looks like when there is
    // nothing to avoid repeating.
    void moreIdeasMessage_data()
    {
        QTest::addColumn<bool>("withIdeas");
        QTest::newRow("pillar with ideas") << true;
        QTest::newRow("pillar without ideas") << false;
    }
    void moreIdeasMessage()
    {
        QFETCH(bool, withIdeas);
        Strategy s = sampleStrategy(QDateTime::currentDateTime());
        // Only ideas of pillar P go; those of other pillars stay in the strategy and must not
        // appear in the list sent.
        if (!withIdeas)
            s.ideas.removeIf([](const StrategyIdea& i) { return i.pillarID == QStringLiteral("P"); });
        // Three texts come back and the blank one is dropped. Two ideas are fewer than the four
        // asked for, yet the request succeeds.
        ai->queueJson(ReadyAI::jsonAnswer(genIdeas({QStringLiteral("New one"), QStringLiteral("  "), QStringLiteral("Two")})));
        const Outcome o = run(StrategyAI::moreIdeas(s, s.pillars[0], Lang::fr));
        QVERIFY(o.ideas);
        QCOMPARE(o.ideas->size(), 2); // no count check after cleaning
        // New ideas already carry the id of the pillar they were asked for and start out unused.
        for (const StrategyIdea& i : *o.ideas) {
            QCOMPARE(i.pillarID, QStringLiteral("P"));
            QCOMPARE(i.kind, PostKind::opinion);
            QVERIFY(!i.used);
        }
        const Request r = ai->jsonRequests().last();
        // The opening comes from about() itself, so this test pins the pillar line and the list
        // after it, not the wording of that opening.
        const QString head = StrategyAI::about(s)
            + QStringLiteral("\nPillar: Clinic lessons (Shows I know clinics.)\nIdeas they already have (don't repeat):\n");
        // Without ideas the message ends right after the heading's line break, with no dash or
        // placeholder. With them, the last line has no break after it.
        QCOMPARE(messageOf(r, QStringLiteral("user")),
                 withIdeas ? head + QStringLiteral("- Idea A\n- Idea B\n- Idea C\n- Idea D") : head);
        QVERIFY(messageOf(r, QStringLiteral("system"))
                    .startsWith(QStringLiteral("You are a LinkedIn personal-brand strategist. Give 4 NEW post ideas for "
                                               "one content pillar.\nRules:\n- Write everything in Français.")));
        const QJsonObject schema = r.json()["response_format"].toObject()["json_schema"].toObject()["schema"].toObject();
        QCOMPARE(schema["properties"].toObject()["ideas"].toObject()["maxItems"].toInt(), 4);
    }

    // A runaway answer is held to what was asked for: four pillars of four ideas, four more
    // ideas, and texts of a sensible length. The rest is neither shown nor stored.
    void runawayAnswersAreHeldToTheirSizes()
    {
        // 12,000 characters, used for the positioning, a pillar's name and reason, and an idea, so
        // that each of those caps has to cut.
        const QString huge(12000, u'w');
        QJsonArray many;
        // The oversized idea comes first, so it must be shortened and still fill one of the
        // pillar's four places.
        QJsonArray first{genIdea(huge)};
        for (int i = 0; i < 1000; ++i) {
            many.append(genIdea(QStringLiteral("Idea %1").arg(i)));
            first.append(genIdea(QStringLiteral("Idea %1").arg(i)));
        }
        // Five ideas are just one over the limit, which tests the cut on the later pillars while
        // keeping the answer small.
        QJsonArray five;
        for (int i = 0; i < 5; ++i)
            five.append(genIdea(QStringLiteral("Idea %1").arg(i)));
        // The answer stays under what a structured answer may be on the wire.
        QJsonArray pillars{genPillar(huge, first, QStringLiteral("🧭"), huge)};
        // Six pillars in total: the first with 1,001 ideas, P1 with 1,000 and P2 to P5 with five
        // each. That is 2,021 ideas, of which 16 may remain.
        for (int i = 1; i < 6; ++i)
            pillars.append(genPillar(QStringLiteral("P%1").arg(i), i == 1 ? many : five));
        ai->queueJson(ReadyAI::jsonAnswer(genStrategy(huge, pillars)));
        const Outcome built = run(StrategyAI::build(input(), Lang::en));
        QVERIFY(built.built);
        const Strategy& s = *built.built;
        QCOMPARE(s.pillars.size(), 4);
        QCOMPARE(s.ideas.size(), 16);
        QCOMPARE(s.positioning, huge.left(StrategyCaps::positioningChars));
        QCOMPARE(s.pillars[0].name, huge.left(StrategyCaps::pillarNameChars));
        QCOMPARE(s.pillars[0].why, huge.left(StrategyCaps::pillarWhyChars));
        // The limit holds for each pillar, not just for the sum: a total of 16 could also come
        // from an uneven split.
        for (const Pillar& p : s.pillars)
            QCOMPARE(s.ideasFor(p).size(), 4);
        QCOMPARE(s.ideas[0].text, huge.left(StrategyCaps::ideaChars));
        // "Idea 0" in second place shows that the long idea before it was cut rather than dropped.
        QCOMPARE(s.ideas[1].text, QStringLiteral("Idea 0"));

        QStringList texts{huge};
        for (int i = 0; i < 1000; ++i)
            texts << QStringLiteral("More %1").arg(i);
        ai->queueJson(ReadyAI::jsonAnswer(genIdeas(texts)));
        const Strategy in = sampleStrategy(QDateTime::currentDateTime());
        const Outcome more = run(StrategyAI::moreIdeas(in, in.pillars[0], Lang::en));
        QVERIFY(more.ideas);
        QCOMPARE(more.ideas->size(), 4);
        QCOMPARE(more.ideas->at(0).text, huge.left(StrategyCaps::ideaChars));
        // The long text takes the first place, so the last of the four is "More 2", after "More 0"
        // and "More 1".
        QCOMPARE(more.ideas->at(3).text, QStringLiteral("More 2"));
    }

    void moreIdeasUndecodableHasItsOwnText()
    {
        // Valid JSON, but without the "ideas" key, so it fails in decoding. The text comes from
        // description(), which differs here from the build message used for the same sort of
        // failure above.
        ai->queueJson(ReadyAI::jsonAnswer(R"({"more":[]})"));
        const Strategy s = sampleStrategy(QDateTime::currentDateTime());
        const Outcome o = run(StrategyAI::moreIdeas(s, s.pillars[0], Lang::en));
        QVERIFY(o.error && o.error->undecodable);
        QCOMPARE(o.error->description(), QStringLiteral("The coach's answer couldn't be read. Try again."));
    }

    void cancelledReplySaysNothing()
    {
        Reply never;
        // The server accepts the request and holds it open, so nothing but the cancel can end it.
        never.failure = Reply::Failure::neverAnswer;
        ai->queueJson(never);
        // run() is not used here, since it would wait for a signal that must not come. The test
        // therefore deletes the reply itself.
        StrategyReply* r = StrategyAI::build(input(), Lang::en);
        bool heard = false;
        connect(r, &StrategyReply::built, this, [&] { heard = true; });
        connect(r, &StrategyReply::failed, this, [&] { heard = true; });
        // The request must have reached the server before the cancel; otherwise the test could
        // pass without any request to stop.
        QVERIFY(ai->server.waitForRequests(1));
        r->cancel();
        QVERIFY(ai->server.waitForDisconnects(1)); // the request really stopped
        // Gives signals still waiting in the event queue a chance to arrive before silence is
        // checked.
        QCoreApplication::processEvents();
        QVERIFY(!heard);
        // A cancelled reply counts as done although it sent neither result nor error, so code that
        // waits for a signal alone would not notice.
        QVERIFY(r->isDone());
        delete r;
    }
};

QTEST_MAIN(TestStrategyAI)
#include "tst_StrategyAI.moc"
