// What the coach says to the AI: the first message's facts, the system prompt in another
// interface language, the score note, and the scoring request through the real facade.
#include "IsolatedSettings.h"
#include "ReadyAI.h"
#include "coach/CoachClient.h"
#include "store/Loc.h"
#include "store/Post.h"
#include "store/SecondBrain.h"
#include "store/Strategy.h"
#include "tactics/SignatureStore.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace kest;
using namespace kest::test;

namespace {

// This closes a first message right after the voice's name. Both message tests append it to what
// they expect, so a new wording in the client needs one change here.
const QString tail = QStringLiteral(
    ". Under the voice-match heading, share your opinion of how well it fits that voice, without asking them to "
    "change their style. Write your feedback in a tone that fits this voice.\nRemember: give feedback only. Do not "
    "write any sentence, hook or line for the author. Describe what to change and why.");

// Builds a post in memory only, outside any store. Prompt, kind and pillar keep their defaults, so
// a fact about them shows up only when a test sets the field itself.
Post draft(const QString& text)
{
    Post p;
    p.id = QUuid::createUuid();
    p.text = text;
    p.status = PostStatus::draft;
    return p;
}

// The facts of a first message, one per entry.
QStringList facts(const QString& message)
{
    // Takes the text between the opening line and the first "Draft:" block, then splits it at each
    // line break followed by a dash. A fact may span lines, as the folded draft does, but one that
    // held a line starting with "- " would come out as two entries. The opening line is cut by
    // length and not compared here; emptyDraftMessage checks it word for word.
    const QString head = QStringLiteral("Facts about the draft:\n- ");
    const int end = int(message.indexOf(QStringLiteral("\n\nDraft:\n")));
    return message.mid(head.size(), end - head.size()).split(QStringLiteral("\n- "));
}

// The single pillar has the id "p1" and the name "Selling". A post tagged "p1" therefore finds it,
// while one tagged "gone" does not.
Strategy strategyWithPillar()
{
    Strategy s(BrandGoal::clients, QStringLiteral("founders"), QStringLiteral("coaching"), QStringLiteral("sales"));
    s.positioning = QStringLiteral("The sales coach for engineers");
    s.pillars << Pillar{QStringLiteral("p1"), QStringLiteral("Selling"), QStringLiteral("why"), QStringLiteral("💰")};
    return s;
}

// How a scoring job ended. If the wait ran out, both fields stay empty and the QVERIFY on either
// one fails the test.
struct Outcome {
    std::optional<CoachScores> scores;
    std::optional<CoachError> error;
};

// Turns the job's signals into a value by running the event loop for up to ten seconds. The job
// has to report after these connects, so even a refusal for a provider that isn't ready must come
// later than the call that made the job.
Outcome await(CoachScoresJob* job)
{
    Outcome o;
    bool done = false;
    QObject::connect(job, &CoachScoresJob::finished, [&](const CoachScores& s) { o.scores = s, done = true; });
    QObject::connect(job, &CoachScoresJob::failed, [&](const CoachError& e) { o.error = e, done = true; });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        qWarning("the scoring job never ended");
    // The tests pass no parent, so the job is theirs to free. Deleting it also drops the two
    // connections, whose lambdas refer to locals of this function.
    delete job;
    return o;
}

} // namespace

// Compares prompts word for word, because the wording is what the model acts on. Strategy, voice
// profile, signatures and language are process-wide state the client reads by itself, so a test
// sets them up first and cleanup() puts them back.
class TestCoachClient : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The signatures the coach names live in the preferences: a private folder for them.
    void initTestCase() { isolateSettings(); }
    // Qt Test runs this after each data row as well as after each plain test. Without it the
    // strategy of one row would add its goal fact to the rows that follow, and the German set by
    // two tests would leak into later ones.
    void cleanup()
    {
        StrategyContext::setCurrent(std::nullopt);
        SecondBrainContext::setCurrent(std::nullopt);
        SignatureStore::shared().setItems({});
        Loc::setLang(Lang::en);
    }

    void emptyDraftMessage()
    {
        // A draft of blanks is trimmed to nothing, yet the three measured facts and the quoted
        // block still appear, with an empty line between the quotes. The null headline adds no
        // fact, unlike the headline of spaces tested below.
        QCOMPARE(CoachClient::userMessage(draft(QStringLiteral(" \n\n ")), QString(), Voice::conversational),
                 QStringLiteral("Facts about the draft:\n- Draft length: 0 characters (LinkedIn allows up to 3000)\n"
                                "- Text visible before \"…see more\": \"\"\n- First line length: 0 characters\n\n"
                                "Draft:\n\"\"\"\n\n\"\"\"\n\nThe author's voice for this post: CONVERSATIONAL")
                     + tail);
    }

    void firstMessageFacts_data()
    {
        // The setup column holds words parted by commas, which the test turns into fields of the
        // post or into shared state. The expected column lists the facts in the order they must
        // appear.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QStringList>("expected");
        const QString f1 = QStringLiteral("Draft length: %1 characters (LinkedIn allows up to 3000)");
        const QString f2 = QStringLiteral("Text visible before \"…see more\": \"%1\"");
        const QString f3 = QStringLiteral("First line length: %1 characters");
        // Blanks around the draft are trimmed before counting. "Hook line" is 9, the line break 1,
        // "Second " 7 and the flag 1, which makes 18: a flag counts as one character although it
        // takes four UTF-16 units.
        QTest::newRow("trimmed draft, first line") << "" << "\n  Hook line\nSecond 🇫🇷\n\n" << ""
            << QStringList{f1.arg(18), f2.arg("Hook line\nSecond 🇫🇷"), f3.arg(9)};
        // The pair CR LF counts as one character, so the length is 2 + 1 + 2 = 5. It does not end
        // the first line either, so that line is also 5 long.
        QTest::newRow("CR LF has no line break") << "" << "ab\r\ncd" << ""
            << QStringList{f1.arg(5), f2.arg("ab\r\ncd"), f3.arg(5)};
        // Four lines are folded after the third, so "d" is missing from the visible text while the
        // length of 7 still counts it.
        QTest::newRow("folded draft") << "" << "a\nb\nc\nd" << ""
            << QStringList{f1.arg(7), f2.arg("a\nb\nc"), f3.arg(1)};
        // A prompt that is set but empty still gives its fact, and so does a headline of three
        // spaces, which is passed on untrimmed. Emptiness is not what leaves these facts out.
        QTest::newRow("headline of spaces, empty prompt") << "prompt" << "Hi" << "   "
            << QStringList{f1.arg(2), f2.arg("Hi"), f3.arg(2), "The author started from this prompt: ",
                           "Author's headline:    "};
        // Kind and pillar are told to the coach only along with a strategy; without one the post's
        // tags add nothing.
        QTest::newRow("kind and pillar without a strategy") << "kind,pillar" << "Hi" << ""
            << QStringList{f1.arg(2), f2.arg("Hi"), f3.arg(2)};
        // The strategy's own sentence comes from coachFacts(), so these rows check that it is
        // passed on and what follows it, not how it is worded.
        const QString goal = strategyWithPillar().coachFacts()
            + " In your review, briefly say whether this post serves that goal, as an opinion; never ask the author "
              "to change their voice";
        QTest::newRow("strategy, kind, pillar") << "strategy,kind,pillar" << "Hi" << ""
            << QStringList{f1.arg(2), f2.arg("Hi"), f3.arg(2), goal,
                           "The author tagged this as a proof (results, a case study, a win with numbers) post",
                           "Content pillar: Selling"};
        // A pillar id that the strategy no longer has is left out without a trace, and the goal
        // fact stays.
        QTest::newRow("unknown pillar") << "strategy,otherPillar" << "Hi" << ""
            << QStringList{f1.arg(2), f2.arg("Hi"), f3.arg(2), goal};
        // An empty tone is not skipped: the sentence keeps "Tone: ." with nothing in it.
        QTest::newRow("voice profile, empty tone") << "brain" << "Hi" << ""
            << QStringList{f1.arg(2), f2.arg("Hi"), f3.arg(2),
                           "The author's real voice, learned from their published posts: Direct and warm. Tone: . "
                           "Under the voice-match heading, compare the draft with this real voice"};
        // The signature loses the blanks around it but keeps the line break inside.
        QTest::newRow("signature") << "signature" << "Hi" << ""
            << QStringList{f1.arg(2), f2.arg("Hi"), f3.arg(2),
                           "When published, Kestrin adds this call-to-action signature after the draft (it is not "
                           "part of the draft): \"Follow me\nfor more\". Judge the call to action including this "
                           "signature. Do not ask for another call to action if it already does the job"};
    }
    void firstMessageFacts()
    {
        QFETCH(QString, setup);
        QFETCH(QString, text);
        QFETCH(QString, headline);
        QFETCH(QStringList, expected);
        Post p = draft(text);
        // The list is searched for whole words, so "otherPillar" does not also count as "pillar".
        // An empty setup splits into one empty word, which matches nothing.
        const QStringList s = setup.split(u',');
        if (s.contains("prompt"))
            p.prompt = QString();
        if (s.contains("kind"))
            p.kind = PostKind::proof;
        if (s.contains("pillar"))
            p.pillar = QStringLiteral("p1");
        if (s.contains("otherPillar"))
            p.pillar = QStringLiteral("gone");
        if (s.contains("strategy"))
            StrategyContext::setCurrent(strategyWithPillar());
        if (s.contains("brain")) {
            SecondBrain b;
            b.summary = QStringLiteral("Direct and warm.");
            SecondBrainContext::setCurrent(b);
        }
        if (s.contains("signature")) {
            Signature sig = Signature::blank();
            sig.text = QStringLiteral("\n Follow me\nfor more  \n");
            SignatureStore::shared().setItems({sig});
        }
        const QString m = CoachClient::userMessage(p, headline, Voice::storyteller);
        QCOMPARE(facts(m), expected);
        // The facts are compared apart from the rest, so this pins what comes after the draft:
        // closing quotes, an empty line, the voice in capitals, then the shared tail.
        QVERIFY(m.endsWith(QStringLiteral("\n\"\"\"\n\nThe author's voice for this post: STORYTELLER") + tail));
        QVERIFY(m.contains(QStringLiteral("Draft:\n\"\"\"\n") + text.trimmed() + QStringLiteral("\n\"\"\"")));
    }

    // The headings follow the interface language; the rules around them stay English and name
    // the reply language by its own name.
    void germanSystemPrompt()
    {
        // The interface language is set as well as passed in.
        Loc::setLang(Lang::de);
        const QString s = CoachClient::systemPrompt(Lang::de, Voice::professional);
        QVERIFY(s.startsWith(QStringLiteral("You are a warm but honest LinkedIn writing coach. Review the user's draft "
                                            "post.\nRules:\n- Write ONLY in Deutsch. Never switch language.\n")));
        QVERIFY(s.contains(QStringLiteral("tone to it:\n  ") + coachGuide(Voice::professional)
                           + QStringLiteral("\n- RESPECT THE AUTHOR'S OWN STYLE.")));
        QStringList lines;
        for (const char* h : {"What works", "Voice match", "Hook", "Clarity & structure", "Length & formatting",
                              "Call to action", "Top 3 fixes"}) {
            // The English heading is the key for its translation. An empty result is caught here
            // and reported by that key.
            const QString de = lookup(Lang::de, Table::main, QString::fromUtf8(h));
            QVERIFY2(!de.isEmpty(), h);
            lines << QStringLiteral("### ") + de;
        }
        // Joining the seven headings into one string checks their order too, and that nothing
        // stands between them.
        QVERIFY(s.endsWith(QStringLiteral("bullet points:\n") + lines.join(u'\n')
                           + QStringLiteral("\n- Under the last heading give exactly 3 numbered, concrete fixes.")));
        QVERIFY(CoachClient::chatAddendum(Lang::de).contains(QStringLiteral("no section headings, Deutsch only.\n")));
    }

    void promptNote()
    {
        // Five different numbers, so two scores that changed places would show up in the sentence.
        CoachScores s{7, 4, 10, 1, 6, std::nullopt};
        QCOMPARE(s.promptNote(),
                 QStringLiteral("\n\nYou already scored this draft (out of 10): voice match 7, hook 4, clarity & "
                                "structure 10, length & formatting 1, call to action 6. Keep your written feedback "
                                "consistent with these scores."));
        QCOMPARE(s.items().size(), 5);
        QCOMPARE(s.items().at(2), qMakePair(QStringLiteral("Clarity & structure"), qint64(10)));
    }

    void scoring_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QVariantList>("expected"); // five scores and the kind; empty: fails
        // Scores outside 1 to 10 are pulled to the nearer end: 0 and -3 become 1, and 12 becomes
        // 10. A missing kind is accepted.
        QTest::newRow("clamped, no kind") << QByteArray(R"({"voice":0,"hook":12,"clarity":7,"length":-3,"cta":10})")
                                          << QVariantList{1, 10, 7, 1, 10, QVariant()};
        // "rant" is not among the five kinds the schema offers, yet it is handed on as it came.
        // Whoever reads the kind must cope with unknown words.
        QTest::newRow("kind kept as it came") << QByteArray(R"({"voice":5,"hook":5,"clarity":5,"length":5,"cta":5,"kind":"rant"})")
                                              << QVariantList{5, 5, 5, 5, 5, "rant"};
        // A number written with a zero fraction is whole and passes; 7.5 below is not rounded but
        // fails the entire answer.
        QTest::newRow("7.0 reads as 7") << QByteArray(R"({"voice":7.0,"hook":5,"clarity":5,"length":5,"cta":5,"kind":"value"})")
                                        << QVariantList{7, 5, 5, 5, 5, "value"};
        QTest::newRow("a score as text") << QByteArray(R"({"voice":"7","hook":5,"clarity":5,"length":5,"cta":5})")
                                         << QVariantList{};
        QTest::newRow("a fraction") << QByteArray(R"({"voice":7.5,"hook":5,"clarity":5,"length":5,"cta":5})")
                                    << QVariantList{};
        // A single missing score fails the answer as a whole; the four that did arrive are not
        // returned.
        QTest::newRow("a score missing") << QByteArray(R"({"voice":7,"hook":5,"clarity":5,"length":5})") << QVariantList{};
        QTest::newRow("not JSON") << QByteArray("seven") << QVariantList{};
    }
    void scoring()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QVariantList, expected);
        // German makes the error text differ from its English key, so the comparison below proves
        // that the message was translated.
        Loc::setLang(Lang::de);
        ReadyAI ai;
        ai.queueJson(ReadyAI::jsonAnswer(answer));
        const Post p = draft(QStringLiteral("My draft about hiring"));
        const Outcome o = await(CoachClient::scores(p, Voice::funny, QStringLiteral("CTO"), nullptr));
        // One request even when the answer can't be read: a bad answer is not asked for again.
        QCOMPARE(ai.jsonRequests().size(), 1);
        const QJsonObject body = ai.jsonRequests().first().json();
        const QJsonArray msgs = body.value("messages").toArray();
        // The request is compared with what the public builders return. Their wording is checked
        // by the other tests, so this one covers just that both texts travel, system first and
        // user second.
        QCOMPARE(msgs.at(0).toObject().value("content").toString(), CoachClient::scoringSystem(Voice::funny));
        QCOMPARE(msgs.at(1).toObject().value("content").toString(),
                 CoachClient::userMessage(p, QStringLiteral("CTO"), Voice::funny));
        if (expected.isEmpty()) {
            QVERIFY(o.error);
            QCOMPARE(o.error->description(), lookup(Lang::de, Table::main, "The coach couldn't score this draft."));
            // If the translation were missing, two empty strings could match above; this rules
            // that out.
            QVERIFY(!o.error->description().isEmpty());
            return;
        }
        QVERIFY(o.scores);
        const CoachScores s = *o.scores;
        QCOMPARE((QVariantList{s.voice, s.hook, s.clarity, s.length, s.cta}), expected.mid(0, 5));
        // An absent kind becomes an invalid QVariant, the same as the sixth entry of the first
        // row.
        QCOMPARE(s.kind ? QVariant(*s.kind) : QVariant(), expected.at(5));
    }

    void scoringSystemAndSchema()
    {
        const QString s = CoachClient::scoringSystem(Voice::storyteller);
        // Start and end are pinned, and the hints for the points between them are not. The voice
        // is in lower case here, where the user message writes it in capitals.
        QVERIFY(s.startsWith(QStringLiteral("You are a strict, fair LinkedIn writing coach. Rate the draft from 1 to "
                                            "10 on each point. Use the full range: 5 is average, 9–10 only for "
                                            "excellent work.\n- voice: how well it fits the chosen voice (storyteller). ")
                             + coachGuide(Voice::storyteller) + QStringLiteral("\n- hook: ")));
        QVERIFY(s.endsWith(QStringLiteral("- kind: which kind of LinkedIn post this is: personal (a story, lesson or "
                                          "behind the scenes); value (teaches something: how-to, tips, a framework); "
                                          "proof (results, a case study, a win with numbers); opinion (a take or "
                                          "question that starts a conversation); offer (promotes a product, service "
                                          "or newsletter).\nReply with JSON only.")));
        const QJsonObject schema = CoachClient::scoringSchema();
        // The schema demands a kind, although an answer that lacks one is still accepted when
        // read.
        QCOMPARE(schema.value("required").toArray(),
                 (QJsonArray{"voice", "hook", "clarity", "length", "cta", "kind"}));
        QCOMPARE(schema.value("properties").toObject().value("kind").toObject().value("enum").toArray(),
                 (QJsonArray{"personal", "value", "proof", "opinion", "offer"}));
        QCOMPARE(schema.value("properties").toObject().value("cta").toObject().value("type").toString(), "integer");
    }

    void notReadySendsNothing()
    {
        ReadyAI ai(false);
        QVERIFY(!ai.ai->isReady());
        // A provider that isn't ready is reported through the job like any other failure, and the
        // request count shows that the server was never contacted.
        const Outcome o = await(CoachClient::scores(draft(QStringLiteral("A draft")), Voice::funny, {}, nullptr));
        QVERIFY(o.error);
        QCOMPARE(o.error->kind(), CoachError::Kind::notInstalled);
        QCOMPARE(ai.server.requestCount(), 0);
    }
};

// Q_OBJECT stands in a .cpp file here, so its moc output has to be included after the class.
QTEST_MAIN(TestCoachClient)
#include "tst_CoachClient.moc"
