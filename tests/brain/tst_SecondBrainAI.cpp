// The Second Brain's requests: the pure parts as tables, and each request against the
// loopback provider with the body it sent.
#include "ReadyAI.h"
#include "brain/SecondBrainAI.h"
#include "store/Post.h"
#include "store/UnicodeStyle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace kest;
using namespace kest::test;

namespace {

using Pairs = QList<QPair<QString, QString>>;

// Every call draws a fresh id, so two posts with equal text still count as different posts. A true
// duplicate has to be made by copying one, as exampleOrder does.
Post post(const QString& text, std::optional<PostKind> kind = std::nullopt)
{
    Post p;
    p.id = QUuid::createUuid();
    p.text = text;
    p.kind = kind;
    return p;
}

// Post i is filled with one letter, a to z in turn, so neighbours never share a text. Post 26 is
// all a again, equal in text to post 0 but with its own id.
QList<Post> posts(int count, int length)
{
    QList<Post> out;
    for (int i = 0; i < count; ++i)
        out << post(QString(length, QLatin1Char('a' + i % 26)));
    return out;
}

// A small profile with fixed words, so a prompt built from it can be compared with its own
// promptText(). The average length is the one part callers vary, as rulesBlock does to see 900 and
// 1234 reach the rules.
SecondBrain brain(qint64 averageLength = 900)
{
    SecondBrain b;
    b.summary = QStringLiteral("Direct.");
    b.tone = {QStringLiteral("warm")};
    b.language = QStringLiteral("English");
    b.averageLength = averageLength;
    return b;
}

// The texts come out in the order they were sent: the system prompt at 0, the user's message at 1.
// A body without messages gives an empty list, and since callers read it with value(), a request
// never sent shows up as a failed comparison and not as a crash.
QStringList messagesOf(const Request& r)
{
    QStringList out;
    for (const QJsonValue& m : r.json().value(QStringLiteral("messages")).toArray())
        out << m.toObject().value(QStringLiteral("content")).toString();
    return out;
}

// Sizes are in UTF-16 units, which equal characters here because the sampler's table uses plain
// ASCII letters.
QList<qint64> lengths(const QStringList& excerpts)
{
    QList<qint64> out;
    for (const QString& e : excerpts)
        out << e.size();
    return out;
}

// The one outcome of a job: its result or its error.
template<typename Job, typename Result>
struct Outcome {
    std::optional<Result> result;
    std::optional<CoachError> error;
};

// Job is deduced from the argument, so callers name the result type alone. The signals are
// connected after the job was made, so this relies on a job answering through the event loop: an
// answer emitted before the connects would be lost and the wait would run its full ten seconds.
template<typename Result, typename Job>
Outcome<Job, Result> await(Job* job)
{
    Outcome<Job, Result> o;
    bool done = false;
    // The result is copied out because the job it came from is deleted before this returns.
    QObject::connect(job, &Job::finished, job, [&](const Result& r) { o.result = r; done = true; });
    QObject::connect(job, &Job::failed, job, [&](const CoachError& e) { o.error = e; done = true; });
    // A job that never ends leaves both fields empty, which every caller checks.
    (void)QTest::qWaitFor([&] { return done; }, 10000);
    // The two handlers write into locals of this function, so the job has to go before they do:
    // deleting it drops the connections, and a late answer after a timeout can't write into a dead
    // frame.
    delete job;
    return o;
}

// A complete answer that also tests the edges: seven tones where six are kept, an empty list that
// is allowed, and a key the profile doesn't know. buildUnreadable_data edits it by exact text, so
// a change of spelling or spacing here makes a replace there find nothing and leaves that row with
// a readable answer.
const QByteArray fullProfile = R"({"summary":"S","tone":["a","b","c","d","e","f","g"],"hooks":[],"structure":"St",
"signatures":["x"],"formatting":"F","themes":["t"],"avoid":["v"],"language":"Spanish","extra":1})";

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data. Tests that send
// something make their own ReadyAI first and queue the answer before the call, so the reply is
// waiting when the request arrives and no queue is shared between tests.
class TestSecondBrainAI : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sampler_data()
    {
        QTest::addColumn<QList<Post>>("input");
        QTest::addColumn<qint64>("budget");
        QTest::addColumn<qint64>("perPost");
        QTest::addColumn<QList<qint64>>("expected");
        // Posts are cut to 2500 first and then counted: five make 12500, and a sixth would make
        // 15000, past 14000.
        QTest::newRow("local: 12 x 3000 gives 5") << posts(12, 3000) << qint64(14000) << qint64(2500)
                                                 << QList<qint64>(5, 2500);
        // 60 x 2500 is exactly 150000, so a budget may be filled to its last character.
        QTest::newRow("cloud: 60 x 2500 all") << posts(60, 2500) << qint64(150000) << qint64(2500)
                                             << QList<qint64>(60, 2500);
        // The 2600 characters are cut to 2500, so sixty fill the budget and the 61st would make
        // 152500.
        QTest::newRow("cloud: a 61st not") << posts(61, 2600) << qint64(150000) << qint64(2500)
                                          << QList<qint64>(60, 2500);
        // The two long posts use up all 5000 once cut, so even the short third one, at 5100 in
        // total, stays out.
        QList<Post> mixed = posts(2, 2600);
        mixed << post(QString(100, QLatin1Char('z')));
        QTest::newRow("stops at the first that does not fit") << mixed << qint64(5000) << qint64(2500)
                                                             << QList<qint64>{2500, 2500};
        // The first post goes in although its 900 characters exceed the budget of 500, so a
        // request with posts to learn from never goes out without an excerpt. The second is
        // refused as usual.
        QTest::newRow("the first always") << posts(2, 900) << qint64(500) << qint64(2500) << QList<qint64>{900};
        QTest::newRow("none") << QList<Post>{} << qint64(500) << qint64(2500) << QList<qint64>{};
    }
    void sampler()
    {
        QFETCH(QList<Post>, input);
        QFETCH(qint64, budget);
        QFETCH(qint64, perPost);
        QFETCH(QList<qint64>, expected);
        QCOMPARE(lengths(SecondBrainAI::sample(input, budget, perPost)), expected);
    }

    void samplerSendsBoldPlain()
    {
        const QString plain = QStringLiteral("Hello 2026 world");
        const QString bold = UnicodeStyle::bold(plain);
        // Without this the rest would prove nothing: if bold() left the text alone, there would be
        // no styling to undo.
        QVERIFY(bold != plain);
        // The styling has to come off before the cut. Five units of the bold text would be two and
        // a half letters, ending in the middle of a surrogate pair, while five plain characters
        // are the whole first word.
        const QStringList out = SecondBrainAI::sample({post(bold)}, 100, 5);
        QCOMPARE(out, QStringList{QStringLiteral("Hello")});
        // Counted in characters, not UTF-16 units: the bold letters are surrogate pairs.
        QCOMPARE(SecondBrainAI::sample({post(bold), post(bold)}, 2 * plain.size(), 100).size(), 2);
    }

    void median_data()
    {
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<qint64>("expected");
        // Sorted, the sizes are 100, 200, 300, 400, and the entry at index 4 / 2 = 2 is 300. With
        // an even count the upper of the two middle values is taken, not their mean of 250.
        QTest::newRow("upper middle") << QList<int>{400, 100, 300, 200} << qint64(300);
        QTest::newRow("one post") << QList<int>{1234} << qint64(1234);
        // With no post to measure, a usual length of 900 stands in, so the drafting rules still
        // have a number to ask for.
        QTest::newRow("none") << QList<int>{} << qint64(900);
    }
    void median()
    {
        QFETCH(QList<int>, sizes);
        QFETCH(qint64, expected);
        QList<Post> in;
        for (int n : sizes)
            in << post(QString(n, QLatin1Char('x')));
        QCOMPARE(SecondBrainAI::medianLength(in), expected);
    }

    void learnedLanguage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // raw value, empty for none
        QTest::newRow("Spanish") << "Spanish" << "es";
        QTest::newRow("spanish") << "spanish" << "es";
        QTest::newRow("Español") << "Español" << "es";
        // The language name is looked for inside the text, so a qualifier before it does no harm.
        QTest::newRow("Brazilian Portuguese") << "Brazilian Portuguese" << "pt";
        QTest::newRow("Deutsch") << "Deutsch" << "de";
        // The place in the text decides, not an order of languages: English stands first here, so
        // it wins over Spanish.
        QTest::newRow("two languages: the earlier") << "English and Spanish" << "en";
        // The spelling has to match, accents included; a near miss gives no language rather than a
        // guess.
        QTest::newRow("no cedilla") << "Francais" << "";
        QTest::newRow("Italian") << "Italian" << "";
        QTest::newRow("empty") << "" << "";
    }
    void learnedLanguage()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const std::optional<Lang> l = langFromLearned(text);
        // No language becomes an empty string, which lets the table hold a plain string for both
        // outcomes.
        QCOMPARE(l ? rawValue(*l) : QString(), expected);
    }

    void buildRequest()
    {
        ReadyAI ai;
        ai.queueJson(ReadyAI::jsonAnswer(fullProfile));
        QList<Post> in{post(QStringLiteral("First post")), post(QStringLiteral("Second")), post(QString(3000, 'q'))};
        const auto o = await<SecondBrain>(SecondBrainAI::build(in, Lang::es, nullptr));
        QVERIFY(o.result);
        QCOMPARE(o.result->tone.size(), 6); // held to the 3-6 adjectives asked for
        QCOMPARE(o.result->tone.last(), QStringLiteral("f"));
        QCOMPARE(o.result->hooks, QStringList{});
        QCOMPARE(o.result->language, QStringLiteral("Spanish"));
        QCOMPARE(o.result->builtFrom, 3);
        // The lengths are 10, 6 and 3000. Sorted, the middle one is 10, so the single very long
        // post doesn't pull the figure up as a mean would.
        QCOMPARE(o.result->averageLength, 10);

        const Request r = ai.jsonRequests().value(0);
        const QStringList m = messagesOf(r);
        QCOMPARE(m.value(0), SecondBrainAI::buildSystem(Lang::es));
        // The analysis prompt names the language in its own words, Español, while the drafting
        // rules and the questions use English names such as French and German.
        QVERIFY(m.value(0).contains(QStringLiteral("- Write every description in Español, but copy")));
        QVERIFY(m.value(0).contains(QStringLiteral("- tone: 3\u20136 adjectives.\n")));
        // The third post is cut to 2500 of its 3000 characters, and nothing follows it: the blank
        // line stands between posts, not after the last.
        QCOMPARE(m.value(1), QStringLiteral("The author's posts, newest first:\n\n--- Post 1 ---\nFirst post\n\n"
                                            "--- Post 2 ---\nSecond\n\n--- Post 3 ---\n")
                                 + QString(2500, 'q'));
        // JSON arrays compare in order, so this fixes the sequence of the required fields as well
        // as their names. buildUnreadable shows the other side: an answer that lacks one of them
        // is refused.
        const QJsonObject schema = SecondBrainAI::buildSchema();
        QCOMPARE(schema.value("required").toArray(),
                 (QJsonArray{"summary", "tone", "hooks", "structure", "signatures", "formatting", "themes", "avoid",
                             "language"}));
        // An exact comparison: the items carry a type and nothing about size. The limit on tones
        // is therefore kept after the answer arrives, as the six of seven above show.
        QCOMPARE(schema.value("properties").toObject().value("tone").toObject().value("items").toObject(),
                 (QJsonObject{{"type", "string"}}));
    }

    // A runaway profile, as a model answers it or as an older version stored it, is held to
    // the sizes the analysis asks for, so it cannot swell every drafting prompt.
    void runawayProfileIsHeldToItsSizes()
    {
        // Far past every field's size, yet within what a structured answer may be on the wire.
        const QString huge(12000, u's');
        // A thousand entries for every list field, numbered so that the checks can tell which ones
        // were kept.
        QJsonArray words;
        for (int i = 0; i < 1000; ++i)
            words.append(QStringLiteral("tone%1").arg(i));
        QJsonObject answer{{"summary", huge}, {"tone", words}, {"hooks", words}, {"structure", huge},
                           {"signatures", words}, {"formatting", huge}, {"themes", words}, {"avoid", words},
                           {"language", huge}};
        ReadyAI ai;
        ai.queueJson(ReadyAI::jsonAnswer(QJsonDocument(answer).toJson(QJsonDocument::Compact)));
        const auto o = await<SecondBrain>(SecondBrainAI::build({post(QStringLiteral("x"))}, Lang::en, nullptr));
        QVERIFY(o.result);

        // Starting from a valid stored profile supplies the fields a model doesn't answer, such as
        // the average length. The oversized values then replace the rest, so fromJson is tested on
        // sizes and not on missing keys.
        QJsonObject stored = brain().toJson();
        for (auto it = answer.begin(); it != answer.end(); ++it)
            stored.insert(it.key(), it.value());
        // One huge word goes in front of the thousand short ones, so reading has to cut the single
        // entry to 300 characters and also the list to six.
        QJsonArray tone{huge};
        for (const QJsonValue& w : words)
            tone.append(w);
        stored.insert("tone", tone);
        const std::optional<SecondBrain> read = SecondBrain::fromJson(stored);
        QVERIFY(read);

        // Both ways a profile can come in, from an answer and from the store, have to meet the
        // same limits; a check on one of them alone would let the other fill the prompt.
        for (const SecondBrain& b : {*o.result, *read}) {
            QCOMPARE(b.tone.size(), 6);
            QCOMPARE(b.hooks.size(), 5);
            QCOMPARE(b.signatures.size(), 10);
            QCOMPARE(b.themes.size(), 6);
            QCOMPARE(b.avoid.size(), 5);
            QVERIFY(b.summary.size() < 2000 && b.structure.size() < 2000 && b.formatting.size() < 2000);
            QVERIFY(b.language.size() <= 100);
            for (const QString& t : b.tone)
                QVERIFY(t.size() <= 300);
            QVERIFY(b.promptText().size() < 20000);
        }
        // The first entries are kept in their order, tone0 to tone5, and the rest dropped.
        QCOMPARE(o.result->tone.last(), QStringLiteral("tone5"));
        QCOMPARE(read->tone.first(), huge.left(300));
    }

    void buildUnreadable_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QByteArray noAvoid = fullProfile;
        noAvoid.replace(R"("avoid":["v"],)", "");
        QTest::newRow("no avoid") << noAvoid;
        QByteArray toneNumber = fullProfile;
        toneNumber.replace(R"("tone":["a","b","c","d","e","f","g"])", R"("tone":5)");
        QTest::newRow("a number as tone") << toneNumber;
        QByteArray nullSummary = fullProfile;
        nullSummary.replace(R"("summary":"S")", R"("summary":null)");
        QTest::newRow("a null") << nullSummary;
        // Inside the raw string the \n is JSON's own escape, so the summary decodes to a space, a
        // line break and a space: present and of the right type, but with nothing in it.
        QByteArray blankSummary = fullProfile;
        blankSummary.replace(R"("summary":"S")", R"("summary":" \n ")");
        QTest::newRow("a blank summary") << blankSummary;
        // Every key is there with the right type, yet a profile that says nothing is refused like
        // a broken one. Empty lists alone are fine, as the hooks in buildRequest show.
        QTest::newRow("all blank") << QByteArray(
            R"({"summary":"","tone":[],"hooks":[],"structure":"","signatures":[],"formatting":"",)"
            R"("themes":[],"avoid":[],"language":""})");
        QTest::newRow("not JSON") << QByteArray("{");
    }
    void buildUnreadable()
    {
        QFETCH(QByteArray, answer);
        // The interface language differs from the profile's on purpose, to show which of the two
        // the error text follows.
        Loc::setLang(Lang::fr);
        ReadyAI ai;
        ai.queueJson(ReadyAI::jsonAnswer(answer));
        const auto o = await<SecondBrain>(SecondBrainAI::build({post(QStringLiteral("x"))}, Lang::en, nullptr));
        // The language is shared by the whole program. It is set back before the checks because a
        // failing QVERIFY leaves the function at once, and French would then stay on for the tests
        // after it.
        Loc::setLang(Lang::en);
        QVERIFY(!o.result);
        QVERIFY(o.error);
        QCOMPARE(o.error->kind(), CoachError::Kind::server);
        QCOMPARE(o.error->text(), lookup(Lang::fr, Table::main, "The coach couldn't read your posts. Try again."));
    }

    void questions_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("expected");
        // Of five entries the blank one is dropped first, which leaves four, and the first three
        // of those are kept. Cutting to three before dropping would have left two.
        QTest::newRow("trimmed, blanks dropped, three at most")
            << QByteArray(R"({"questions":["  What happened? ","","Who was it for?","What number?","Why now?"]})")
            << QStringList{"What happened?", "Who was it for?", "What number?"};
        // An unreadable answer ends here as an empty list and not as an error, unlike build: the
        // author can go on without questions.
        QTest::newRow("not JSON") << QByteArray("questions: none") << QStringList{};
        QTest::newRow("no questions") << QByteArray(R"({"q":["A?"]})") << QStringList{};
    }
    void questions()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, expected);
        ReadyAI ai;
        ai.queueJson(ReadyAI::jsonAnswer(answer));
        Strategy s(BrandGoal::clients, QStringLiteral("CTOs"), QStringLiteral("audits"), QStringLiteral("cloud"));
        const auto o = await<QStringList>(
            SecondBrainAI::questions(QStringLiteral(" Hiring "), PostKind::value, Lang::de, s, nullptr));
        QVERIFY(!o.error);
        QCOMPARE(*o.result, expected);
        const Request r = ai.jsonRequests().value(0);
        const QStringList m = messagesOf(r);
        QVERIFY(m.value(0).contains(QStringLiteral("- Write the questions in German, in a friendly")));
        // The idea goes out as typed, spaces included, which is why two spaces follow the colon.
        QCOMPARE(m.value(1), QStringLiteral("Post idea:  Hiring \nPost type: ") + promptLabel(PostKind::value)
                                 + QStringLiteral(".\nTheir goal: ") + s.coachFacts());
    }

    // A failed request is still an error, even though an unreadable answer is not: the empty list
    // is for answers that did arrive.
    void questionsFailurePassesOn()
    {
        ReadyAI ai;
        ai.queueJson(ReadyAI::errorAnswer(500, QStringLiteral("overloaded")));
        const auto o = await<QStringList>(SecondBrainAI::questions(QStringLiteral("x"), {}, Lang::en, {}, nullptr));
        QVERIFY(o.error);
        // With no post type and no strategy their lines are left out altogether, not sent as empty
        // labels.
        QCOMPARE(messagesOf(ai.jsonRequests().value(0)).value(1), QStringLiteral("Post idea: x"));
    }

    void facts_data()
    {
        QTest::addColumn<Pairs>("pairs");
        QTest::addColumn<QString>("expected");
        // The question stays exactly as it was asked, while the answer is trimmed. A pair without
        // an answer disappears, question and all.
        QTest::newRow("one answered")
            << Pairs{{" How many? ", "  10 clients \n"}, {"When?", ""}}
            << "Q:  How many? \nA: 10 clients";
        // An answer of white space counts as none. The empty result matters to draft and check,
        // which then say that there is no material.
        QTest::newRow("none answered") << Pairs{{"A?", " \n "}, {"B?", ""}} << "";
        QTest::newRow("two") << Pairs{{"A?", "a"}, {"B?", "b"}} << "Q: A?\nA: a\n\nQ: B?\nA: b";
    }
    void facts()
    {
        QFETCH(Pairs, pairs);
        QFETCH(QString, expected);
        QCOMPARE(SecondBrainAI::facts(pairs), expected);
    }

    void rulesBlock()
    {
        const QString withFacts = SecondBrainAI::rules(Lang::pt, brain(900), true);
        const QStringList lines = withFacts.split(QLatin1Char('\n'));
        // The size is checked first because the lines below are read by index, and a mismatch ends
        // the test before they are. A line break at the end would add an empty 14th entry.
        QCOMPARE(lines.size(), 13);
        QVERIFY(lines[0].startsWith(QStringLiteral("- Write the WHOLE post in Portuguese, from")));
        QVERIFY(lines[1].contains(QStringLiteral(", about 900 characters. Learn")));
        QVERIFY(lines[2].endsWith(QStringLiteral("results that are not in their answers.")));
        QVERIFY(lines[5].contains(QStringLiteral("\"\u2026see more\"")));
        // Without facts the rule about the author's answers gives way to one that says they gave
        // no story, so the writer isn't pointed at material that isn't there.
        const QString noFacts = SecondBrainAI::rules(Lang::pt, brain(1234), false);
        QVERIFY(noFacts.contains(QStringLiteral("about 1234 characters")));
        QVERIFY(noFacts.contains(QStringLiteral("- Use ONLY the facts the author gave you. They gave no story, so")));
        QVERIFY(!noFacts.endsWith(QLatin1Char('\n')));
    }

    void exampleOrder()
    {
        QList<Post> ten;
        for (int i = 1; i <= 10; ++i)
            ten << post(QString::number(i), (i == 4 || i == 7 || i == 9) ? std::optional(PostKind::proof)
                                                                         : std::optional(PostKind::value));
        // The tenth post has no type at all, so the order has to cope with posts that were never
        // given one.
        ten[9].kind.reset();
        auto texts = [](const QList<Post>& ps) {
            QStringList out;
            for (const Post& p : ps)
                out << p.text;
            return out;
        };
        // Posts of the wanted type come first in their own order, 4, 7, 9. The others then fill
        // the list up to six, again from the front: 1, 2, 3.
        QCOMPARE(texts(SecondBrainAI::orderExamples(ten, PostKind::proof)),
                 (QStringList{"4", "7", "9", "1", "2", "3"}));
        QCOMPARE(texts(SecondBrainAI::orderExamples(ten, std::nullopt)), (QStringList{"1", "2", "3", "4", "5", "6"}));
        // Copies of one post, so they share the id as well as the text; the second is dropped and
        // doesn't take up a place.
        QList<Post> dup{ten[0], ten[0], ten[1]};
        QCOMPARE(texts(SecondBrainAI::orderExamples(dup, std::nullopt)), (QStringList{"1", "2"}));
    }

    void draftBudgets()
    {
        ReadyAI ai;
        const QList<Post> six = posts(6, 3000);
        // The messages are built anew on each call, so the second count sees the provider set in
        // between.
        auto examplesSent = [&] {
            const QString user = SecondBrainAI::draftMessages(QStringLiteral("t"), {}, {}, {}, Lang::en, brain(), {}, six)
                                     .value(1)
                                     .content;
            return user.count(QStringLiteral("--- Example "));
        };
        // Each post of 3000 characters counts as 2200, and six of those stay well inside the cloud
        // budget.
        QCOMPARE(examplesSent(), 6); // 13200 of 30000
        ai.ai->setProvider(AIProvider::local);
        QCOMPARE(examplesSent(), 2); // 4400; a third would make 6600 of 5000
    }

    void draftRequest()
    {
        ReadyAI ai;
        ai.queueStream(ReadyAI::streamAnswer({QStringLiteral("Hello "), QStringLiteral("world")}));
        Strategy s(BrandGoal::career, QStringLiteral("devs"), QStringLiteral("talks"), QStringLiteral("rust"));
        const Pillar pillar{QStringLiteral("p1"), QStringLiteral("Craft"), QStringLiteral("It is what I do"),
                            QStringLiteral("🔧")};
        // The stream belongs to the caller, unlike the jobs that await deletes, so it is held in a
        // scoped pointer until the end of the test.
        QScopedPointer<AIStream> stream(SecondBrainAI::draft(QStringLiteral("Ship it"), PostKind::proof, pillar,
                                                             QStringLiteral("Q: A?\nA: b"), Lang::fr, brain(), s,
                                                             {post(QStringLiteral("Mine"))}));
        QString text;
        bool finished = false;
        connect(stream.get(), &AIStream::chunk, this, [&](const QString& c) { text += c; });
        connect(stream.get(), &AIStream::finished, this, [&] { finished = true; });
        QTRY_VERIFY(finished);
        QCOMPARE(text, QStringLiteral("Hello world"));
        const Request r = ai.streamRequests().value(0);
        const QStringList m = messagesOf(r);
        // The order is checked through one long prefix: voice, goal, pillar, then rules. The
        // pillar is joined to the goal's paragraph by a single space, not set apart as a block of
        // its own.
        QVERIFY(m.value(0).startsWith(QStringLiteral("You are the author's Second Brain: you write LinkedIn posts in "
                                                     "their voice, from their real material, to move them toward "
                                                     "their goal.\n\nTHE AUTHOR'S VOICE (learned from their real "
                                                     "posts):\n")
                                      + brain().promptText() + QStringLiteral("\n\nTHEIR GOAL AND STRATEGY:\n")
                                      + s.coachFacts()
                                      + QStringLiteral(" This post belongs to their content pillar \"Craft\": It is "
                                                       "what I do\n\nRules:\n- Write the WHOLE post in French")));
        QVERIFY(m.value(0).endsWith(QStringLiteral("\n- Output ONLY the post text. No title, no notes, no quotes around it.")));
        QVERIFY(m.value(0).contains(QStringLiteral("Never add events, numbers")));
        // Compared whole, so a stray blank line or a missing part fails. The language is repeated
        // at the very end, after the examples, which may be in another language.
        QCOMPARE(m.value(1), QStringLiteral("Write a LinkedIn post about: Ship it\nPost type: ") + promptLabel(PostKind::proof)
                                 + QStringLiteral(".\n\nTHE AUTHOR'S REAL MATERIAL (the only facts you may use):\nQ: "
                                                  "A?\nA: b\n\nReal posts by the author, ONLY to feel their voice. Do "
                                                  "not reuse their content, stories, numbers or sentences:\n\n--- "
                                                  "Example 1 ---\nMine\n\nRemember: the whole post in French."));
    }

    void draftWithoutExamplesOrStrategy()
    {
        ReadyAI ai;
        const Pillar pillar{QStringLiteral("p1"), QStringLiteral("Craft"), QStringLiteral("Why"), QStringLiteral("🔧")};
        // A pillar is given but no strategy. The pillar's sentence belongs to the goal block, so
        // it vanishes with it, as the checks below confirm.
        const Conversation c = SecondBrainAI::draftMessages(QStringLiteral("Idea"), {}, pillar, {}, Lang::es, brain(),
                                                            {}, {});
        QCOMPARE(c.value(1).content, QStringLiteral("Write a LinkedIn post about: Idea\n\nThe author's material: none. "
                                                    "Write an opinion or lesson post, with no story.\n\nRemember: the "
                                                    "whole post in Spanish."));
        QVERIFY(!c.value(0).content.contains(QStringLiteral("THEIR GOAL")));
        QVERIFY(!c.value(0).content.contains(QStringLiteral("Craft")));
        QVERIFY(c.value(0).content.contains(QStringLiteral("They gave no story")));
    }

    void checkDecode_data()
    {
        QTest::addColumn<int>("draftLength");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("fixes");
        // The post is wrapped in line breaks and a space, doubly escaped so that they are still
        // escapes in the JSON. The padding must go before the lengths are compared, or 500
        // characters would pass as 504.
        auto answer = [](int n, const QString& fixes = QStringLiteral("[\"Fixed the tense\"]")) {
            return (QStringLiteral("{\"fixes\":") + fixes + QStringLiteral(",\"post\":\"\\n\\n") + QString(n, 'c')
                    + QStringLiteral("\\n \"}"))
                .toUtf8();
        };
        // The correction has to be longer than half the draft: 500 of 1000 is exactly half and is
        // refused. The fixes go with it, since they describe a text that isn't used.
        QTest::newRow("1000: 500 rejected") << 1000 << answer(500) << false << QStringList{};
        QTest::newRow("1000: 501 accepted") << 1000 << answer(501) << true << QStringList{"Fixed the tense"};
        // Half of 1001 is 500.5, so 500 falls short and 501 passes, the same border as for 1000.
        QTest::newRow("1001: 500 rejected") << 1001 << answer(500) << false << QStringList{};
        QTest::newRow("1001: 501 accepted") << 1001 << answer(501) << true << QStringList{"Fixed the tense"};
        // Empty entries and spaces are dropped from the fixes, but a lone line break is not
        // counted as blank.
        QTest::newRow("blank fixes dropped, a line break kept")
            << 10 << answer(10, QStringLiteral("[\"\",\"  \",\"Fixed the tense\",\"\\n\"]")) << true
            << QStringList{"Fixed the tense", "\n"};
    }
    void checkDecode()
    {
        QFETCH(int, draftLength);
        QFETCH(QByteArray, answer);
        QFETCH(bool, accepted);
        QFETCH(QStringList, fixes);
        const QString draft = QString(draftLength, 'd');
        const std::optional<DraftCheck> c = SecondBrainAI::decodeCheck(answer, draft);
        // A refused correction still gives a result: the draft itself with no fixes. An empty
        // optional is left for answers that can't be used at all.
        QVERIFY(c);
        QCOMPARE(c->text, accepted ? QString(draftLength == 10 ? 10 : 501, 'c') : draft);
        QCOMPARE(c->fixes, fixes);
    }

    void checkRequest()
    {
        ReadyAI ai;
        ai.queueJson(ReadyAI::jsonAnswer(R"({"fixes":["One"],"post":"  The corrected post  "})"));
        // The draft has 17 characters and the trimmed correction 18, well over half, so the
        // correction is taken.
        const QString draft = QStringLiteral("The drafted post.");
        const auto o = await<DraftCheck>(SecondBrainAI::check(draft, {}, Lang::en, brain(), nullptr));
        QVERIFY(o.result);
        QCOMPARE(o.result->text, QStringLiteral("The corrected post"));
        QCOMPARE(o.result->fixes, QStringList{"One"});
        const Request r = ai.jsonRequests().value(0);
        const QStringList m = messagesOf(r);
        // With no facts the editor is told so in words, not handed an empty section, and the
        // system prompt carries the same no-story rule as the draft did.
        QCOMPARE(m.value(1), QStringLiteral("THE AUTHOR'S REAL MATERIAL:\nnone (opinion post, no story allowed)\n\nTHE "
                                            "DRAFT:\nThe drafted post."));
        QVERIFY(m.value(0).startsWith(QStringLiteral("You are a strict editor.")));
        QVERIFY(m.value(0).contains(QStringLiteral("They gave no story")));
        QVERIFY(m.value(0).endsWith(QStringLiteral("nothing needed fixing.\nReply with JSON only.")));
    }

    void checkWithoutPost()
    {
        Loc::setLang(Lang::es);
        ReadyAI ai;
        // An answer without a post is an error, not a quiet return to the draft. A text that is
        // too short was at least readable; here there is nothing to compare.
        ai.queueJson(ReadyAI::jsonAnswer(R"({"fixes":[]})"));
        const auto o = await<DraftCheck>(SecondBrainAI::check(QStringLiteral("x"), {}, Lang::en, brain(), nullptr));
        // Set back before the checks, so that a failing one can't leave Spanish on for later
        // tests.
        Loc::setLang(Lang::en);
        QVERIFY(o.error);
        QCOMPARE(o.error->text(), lookup(Lang::es, Table::main, "The coach couldn't check the draft."));
    }
};

// The test class is declared in a .cpp file, so the moc file has to be included below it; without
// that the code behind Q_OBJECT is never compiled and the test doesn't link.
QTEST_MAIN(TestSecondBrainAI)
#include "tst_SecondBrainAI.moc"
