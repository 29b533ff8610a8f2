// The local chat client: request bodies and answer handling against a loopback server that
// plays the local server's chat API, and one run end to end through the fake engine program.
#include "FakeEngine.h"

#include "LoopbackEndpoints.h"
#include "LoopbackServer.h"
#include "ai/AI.h"
#include "ai/AIStream.h"
#include "ai/CoachEngine.h"
#include "ai/LocalBackend.h"
#include "store/Loc.h"
#include "store/Prefs.h"

#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace kest;
using namespace kest::test;

namespace {

// The model the fixture must settle on. It is written out a second time in the /api/tags reply of
// init(), so a change here has to be made there too, or the comparison at the end of init() fails
// before any test runs.
const char* const tag = "qwen3.5:4b-q4_K_M";

// What one job signalled. The lambdas in collect() share ownership of it, so it can be read after
// the job is deleted, and a signal that comes after the test's own pointer is gone still has
// somewhere to write.
struct Outcome {
    QStringList chunks;
    bool finished = false;
    std::optional<CoachError> error;
    QByteArray json;
    // True for either ending, so a test waits on this and then checks which one it got. Waiting
    // for finished alone would turn an unexpected error into a plain timeout.
    bool over() const { return finished || error; }
};

// Connects after the job has already been created, so it relies on the job reporting from the
// event loop and not from inside the call that made it. This holds even for a request refused at
// once, as in notReadySendsNothing().
std::shared_ptr<Outcome> collect(AIStream* s)
{
    auto o = std::make_shared<Outcome>();
    QObject::connect(s, &AIStream::chunk, [o](const QString& c) { o->chunks << c; });
    QObject::connect(s, &AIStream::finished, [o] { o->finished = true; });
    QObject::connect(s, &AIStream::failed, [o](const CoachError& e) { o->error = e; });
    return o;
}

std::shared_ptr<Outcome> collect(AIJsonReply* r)
{
    auto o = std::make_shared<Outcome>();
    // A structured answer has no chunks: the whole text arrives with the finished signal, so
    // chunks stays empty for these jobs.
    QObject::connect(r, &AIJsonReply::finished, [o](const QByteArray& j) {
        o->finished = true;
        o->json = j;
    });
    QObject::connect(r, &AIJsonReply::failed, [o](const CoachError& e) { o->error = e; });
    return o;
}

// Builds a streamed reply in which each entry of parts is added as a separate piece. A piece need
// not be a whole line, which lets a test cut the text where it likes. An empty list gives an empty
// body.
Reply ndjson(int status, const QList<QByteArray>& parts)
{
    Reply r = Reply::text(status, {}, "application/x-ndjson");
    r.framing = Reply::Framing::chunked;
    for (const QByteArray& p : parts)
        r.part(p);
    return r;
}

// One line of the chat stream. The compact form has no line break inside, so the one added at the
// end is the only separator. QJsonObject writes its keys in sorted order (created_at, done,
// message, model), and the tests that cut a line at a byte offset depend on that.
QByteArray line(const QString& content, bool done = false)
{
    const QJsonObject o{{"model", tag},
                        {"created_at", "2026-01-01T00:00:00Z"},
                        {"message", QJsonObject{{"role", "assistant"}, {"content", content}}},
                        {"done", done}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

const Conversation conversation{ChatMessage::system("Be brief."), ChatMessage::user("Hello?"),
                                ChatMessage::assistant("Hi."), ChatMessage::user("Review this.")};

// "b" is deliberately absent from "required" and there is no "additionalProperties", so a client
// that tightened the schema on the way out would no longer match the comparison in jsonRequest().
const JsonSchema schema{{"type", "object"},
                        {"properties", QJsonObject{{"a", QJsonObject{{"type", "integer"}}},
                                                   {"b", QJsonObject{{"type", "string"}}}}},
                        {"required", QJsonArray{"a"}}};

} // namespace

// Qt Test runs each private slot as a test, and runs a slot once per row of the function with the
// same name plus _data. init() and cleanup() surround every row, so routes, recorded requests and
// engine state never carry over from one row to the next.
class TestLocal : public QObject {
    Q_OBJECT

    // An engine that found a model on a server "already running" on loopback: the fixture.
    std::unique_ptr<FakeEngine> m_fake;
    std::unique_ptr<LoopbackServer> m_server;
    std::unique_ptr<CoachEngine> m_engine;

    int chatRequests() const
    {
        int n = 0;
        for (const Request& r : m_server->requests())
            n += r.target == "/api/chat";
        return n;
    }
    // Returns the first chat request, skipping the version and tags requests that init() causes. A
    // test that sends several has to use lastRequest() for the later ones. With no chat request it
    // returns an empty Request, so the comparison in the test fails.
    Request chatRequest() const
    {
        for (const Request& r : m_server->requests())
            if (r.target == "/api/chat")
                return r;
        return {};
    }

private Q_SLOTS:
    // The expected error texts below are the English ones, so the language is fixed before any
    // test runs.
    void initTestCase() { Loc::setLang(Lang::en); }

    void init()
    {
        m_fake = std::make_unique<FakeEngine>();
        m_server = std::make_unique<LoopbackServer>();
        // Both routes have to be in place before check(), which finds the server and its model
        // through them.
        m_server->route("GET", "/api/version", Reply::json(200, R"({"version":"0.0.0-fixture"})"));
        m_server->route("GET", "/api/tags", Reply::json(200, R"({"models":[{"name":"qwen3.5:4b-q4_K_M"}]})"));
        EngineConfig c = m_fake->config();
        // With no program to launch and the address of the loopback server, the engine can only
        // become ready through that server's answers. The tests that need a launched process build
        // their own engine from an unchanged config.
        c.binaryPath.clear();
        c.externalURL = m_server->url("/");
        m_engine = std::make_unique<CoachEngine>(c);
        m_engine->check();
        // The answers come over the network, so the state is waited for. An engine with the model
        // on disk is ready as soon as check() returns, as the last two tests show.
        QTRY_COMPARE(m_engine->state(), EngineState::ready());
        QCOMPARE(m_engine->model(), QString::fromLatin1(tag));
    }
    void cleanup()
    {
        // The reverse of the order of creation: the engine goes while the server it talks to and
        // the fake it was configured from still exist.
        m_engine.reset();
        m_server.reset();
        m_fake.reset();
    }

    void streamAnswers_data()
    {
        // The column names are the keys that QFETCH looks up in streamAnswers(), and the types
        // have to match there as well.
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<QByteArray>>("parts");
        QTest::addColumn<QStringList>("chunks");
        QTest::addColumn<QString>("error"); // empty: the reply ends normally

        // A closing line with empty content: it ends the reply without adding a chunk, so the
        // expected chunks come from the other lines alone.
        const QByteArray end = R"({"message":{"role":"assistant","content":""},"done":true,"done_reason":"stop"})"
                               "\n";
        const QString cut
            = QStringLiteral("Kestrin can't reach the server. Check your internet connection. (Connection closed)");
        QTest::newRow("empty content is no chunk")
            << 200 << QList<QByteArray>{line("a"), line(""), line("b"), end} << QStringList{"a", "b"} << QString();
        // The text on the closing line counts: "lo" is delivered before the reply ends. What
        // follows "done" is ignored, so "never" does not show up.
        QTest::newRow("content and done on one line")
            << 200 << QList<QByteArray>{line("Hel"), line("lo", true), line("never")} << QStringList{"Hel", "lo"}
            << QString();
        // Three kinds of junk: a blank line, text that is not JSON, and valid JSON that is not an
        // object. None of them ends the reply or loses the lines around it.
        QTest::newRow("junk lines are skipped")
            << 200 << QList<QByteArray>{"\n", line("a"), "plain text\n", "[1]\n", line("b"), end}
            << QStringList{"a", "b"} << QString();
        // The first cut, at 60 bytes, falls right after "message": and the second is three bytes
        // into the next line. The middle piece therefore holds the end of one line and the start
        // of another, and the client has to keep the remainder until its line end arrives.
        QTest::newRow("lines split anywhere")
            << 200
            << QList<QByteArray>{line("é").left(60), line("é").mid(60) + line("ü").left(3), line("ü").mid(3), end}
            << QStringList{"é", "ü"} << QString();
        // The status is already 200 when the error comes, so it can only be read from the line.
        // The chunk before it stays delivered, and "b" after it is dropped.
        QTest::newRow("error in the middle")
            << 200 << QList<QByteArray>{line("a"), R"({"error":"model runner crashed"})" "\n", line("b")}
            << QStringList{"a"} << "model runner crashed";
        // The server ends every whole reply with "done": a body that ends before it was cut
        // (the server stopped or crashed mid-answer).
        QTest::newRow("close without done")
            << 200 << QList<QByteArray>{line("a"), line("b")} << QStringList{"a", "b"} << cut;
        // Thirty bytes end inside the created_at value, before "done" and the content. The
        // fragment cannot be read, so "b" is not delivered and the reply counts as cut.
        QTest::newRow("close inside a line")
            << 200 << QList<QByteArray>{line("a"), line("b", true).left(30)} << QStringList{"a"} << cut;
        // trimmed() removes the line end. What is left when the body closes still has to be read
        // as a line, otherwise both "b" and the "done" beside it would be lost.
        QTest::newRow("last line without a line end")
            << 200 << QList<QByteArray>{line("a"), line("b", true).trimmed()} << QStringList{"a", "b"} << QString();
        QTest::newRow("404 with the server's error")
            << 404 << QList<QByteArray>{"{\"error\":\"model \\\"qwen3.5:4b-q4_K_M\\\" not found, try pulling it first\"}"}
            << QStringList{} << "model \"qwen3.5:4b-q4_K_M\" not found, try pulling it first";
        // With no body to take a message from, the error text falls back to the status code.
        QTest::newRow("500 with an empty body") << 500 << QList<QByteArray>{} << QStringList{} << "HTTP 500";
    }
    void streamAnswers()
    {
        QFETCH(int, status);
        QFETCH(QList<QByteArray>, parts);
        QFETCH(QStringList, chunks);
        QFETCH(QString, error);
        m_server->route("POST", "/api/chat", ndjson(status, parts));
        AIStream* s = LocalBackend::stream(*m_engine, conversation, 0.7, this);
        auto o = collect(s);
        QTRY_VERIFY(o->over());
        QCOMPARE(o->chunks, chunks);
        if (error.isEmpty()) {
            QVERIFY(o->finished);
        } else {
            QVERIFY(o->error);
            // A cut is a dropped connection; anything else is the server's own word.
            QCOMPARE(o->error->kind(),
                error.endsWith("(Connection closed)") ? CoachError::Kind::network : CoachError::Kind::server);
            QCOMPARE(o->error->description(), error);
        }
        delete s;
    }

    void streamRequest()
    {
        m_server->route("POST", "/api/chat", ndjson(200, {line("ok", true)}));
        auto o = collect(LocalBackend::stream(*m_engine, conversation, 0.35, this));
        QTRY_VERIFY(o->finished);
        const Request r = chatRequest();
        QCOMPARE(r.method, "POST");
        QCOMPARE(r.header("Content-Type"), "application/json");
        // The whole object is compared, so an extra field fails as surely as a missing one: a
        // streamed request carries no "format" and no "seed". The num_predict of 16000 is what
        // goes out when no answer limit is set, in contrast to answerLimit().
        const QJsonObject expected{{"model", tag}, {"stream", true}, {"think", false}, {"keep_alive", "5m"},
            {"options", QJsonObject{{"temperature", 0.35}, {"num_ctx", 8192}, {"num_predict", 16000}}},
            {"messages",
                QJsonArray{QJsonObject{{"role", "system"}, {"content", "Be brief."}},
                    QJsonObject{{"role", "user"}, {"content", "Hello?"}},
                    QJsonObject{{"role", "assistant"}, {"content", "Hi."}},
                    QJsonObject{{"role", "user"}, {"content", "Review this."}}}}};
        QCOMPARE(r.json(), expected);
    }

    void jsonAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("answer");
        // The kind travels as an int so that -1, which is no error kind, can stand for an answer.
        QTest::addColumn<int>("errorKind"); // -1: answered
        QTest::addColumn<QString>("error");
        const int server = int(CoachError::Kind::server);
        const QString noAnswer = "The coach didn't answer. Try again.";
        // The content is itself JSON text inside a JSON string. The client removes one level of
        // escaping and hands over {"a":1} as bytes.
        QTest::newRow("content") << 200
                                 << QByteArray("{\"message\":{\"role\":\"assistant\",\"content\":\"{\\\"a\\\":1}\"},\"done\":true}")
                                 << QByteArray(R"({"a":1})") << -1 << QString();
        // An empty string is an answer and finishes with empty bytes, while the next row, where
        // the content is missing altogether, is an error. The two must not be treated alike.
        QTest::newRow("empty content") << 200 << QByteArray(R"({"message":{"role":"assistant","content":""}})")
                                       << QByteArray() << -1 << QString();
        QTest::newRow("no content") << 200 << QByteArray(R"({"message":{"role":"assistant"},"done":true})")
                                    << QByteArray() << server << noAnswer;
        QTest::newRow("array body") << 200 << QByteArray("[1,2]") << QByteArray() << server << noAnswer;
        QTest::newRow("server error") << 500 << QByteArray(R"({"error":"out of memory"})") << QByteArray() << server
                                      << "out of memory";
        QTest::newRow("error with status 200") << 200 << QByteArray(R"({"error":"bad schema"})") << QByteArray()
                                               << server << "bad schema";
        // The body stops in the middle of an object, which is a parse error and not a server
        // error. The empty text in the last column means that the description is not compared.
        QTest::newRow("not JSON") << 200 << QByteArray("{\"message\":") << QByteArray()
                                  << int(CoachError::Kind::parse) << QString();
    }
    void jsonAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, answer);
        QFETCH(int, errorKind);
        QFETCH(QString, error);
        m_server->route("POST", "/api/chat", Reply::json(status, body));
        auto o = collect(LocalBackend::json(*m_engine, "sys", "usr", schema, 0.2, this));
        QTRY_VERIFY(o->over());
        if (errorKind < 0) {
            QVERIFY(o->finished);
            QCOMPARE(o->json, answer);
        } else {
            QVERIFY(o->error);
            QCOMPARE(int(o->error->kind()), errorKind);
            if (!error.isEmpty())
                QCOMPARE(o->error->description(), error);
        }
    }

    // The schema goes as it is (no strict rewriting), with the seed and the temperature.
    void jsonRequest()
    {
        // There is no "done" here, and the reply still finishes: a single whole body does not need
        // the end mark that a stream does.
        m_server->route("POST", "/api/chat", Reply::json(200, R"({"message":{"content":"{}"}})"));
        auto o = collect(LocalBackend::json(*m_engine, "You review posts.", "My draft", schema, 0.2, this));
        QTRY_VERIFY(o->finished);
        // Differs from the streamed request in "stream", in "format" and in the fixed seed.
        const QJsonObject expected{{"model", tag}, {"stream", false}, {"think", false}, {"keep_alive", "5m"},
            {"format", schema},
            {"options", QJsonObject{{"temperature", 0.2}, {"seed", 7}, {"num_ctx", 8192}, {"num_predict", 16000}}},
            {"messages",
                QJsonArray{QJsonObject{{"role", "system"}, {"content", "You review posts."}},
                    QJsonObject{{"role", "user"}, {"content", "My draft"}}}}};
        QCOMPARE(chatRequest().json(), expected);
    }

    void notReadySendsNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("unsupported") << int(EngineState::Kind::unsupported);
        QTest::newRow("notInstalled") << int(EngineState::Kind::notInstalled);
        QTest::newRow("downloading") << int(EngineState::Kind::downloading);
        QTest::newRow("failed") << int(EngineState::Kind::failed);
    }
    void notReadySendsNothing()
    {
        QFETCH(int, kind);
        // Forces the state while the server is still up and would answer, so only the client's own
        // check of the state can keep the request back.
        m_engine->setState(EngineState{EngineState::Kind(kind), 0.5, "x"});
        // init() has already caused requests, so the count is compared with this value and not
        // with zero.
        const int before = m_server->requestCount();
        auto s = collect(LocalBackend::stream(*m_engine, conversation, 0.7, this));
        auto j = collect(LocalBackend::json(*m_engine, "s", "u", schema, 0.7, this));
        QTRY_VERIFY(s->over() && j->over());
        QCOMPARE(s->error->kind(), CoachError::Kind::notInstalled);
        QCOMPARE(j->error->kind(), CoachError::Kind::notInstalled);
        QCOMPARE(j->error->description(), "Activate the AI coach first.");
        QCOMPARE(m_server->requestCount(), before);
    }

    // A reply that never ends, or that comes one byte at a time, is bounded as a whole: by its
    // size and by its duration, and ends as an error with the connection closed.
    void wholeReplyIsBounded_data()
    {
        QTest::addColumn<bool>("json");
        QTest::addColumn<bool>("trickle");
        QTest::newRow("endless stream") << false << false;
        QTest::newRow("stream one byte at a time") << false << true;
        QTest::newRow("answer one byte at a time") << true << true;
    }
    void wholeReplyIsBounded()
    {
        QFETCH(bool, json);
        QFETCH(bool, trickle);
        // The time limit is shared by all jobs. The guard puts it back even when a failed check
        // returns early, so the later tests do not run with 400 ms.
        const int limit = AIJob::answerTimeLimitMs();
        auto restore = qScopeGuard([limit] { AIJob::setAnswerTimeLimitMs(limit); });
        // Each case leaves just one bound within reach: 400 ms ends the trickle, while ten minutes
        // keeps time out of the way so that the endless stream has to run into the size cap.
        AIJob::setAnswerTimeLimitMs(trickle ? 400 : 10 * 60 * 1000);
        // The endless stream is paced (64 KB a millisecond): unpaced on loopback, Qt's HTTP
        // thread reads gigabytes ahead of a main thread starved by a busy machine.
        m_server->route("POST", "/api/chat",
                        trickle ? Reply::trickle(line("a"), 2, "application/x-ndjson")
                                : Reply::endlessStream({line(QString(64 * 1024, 'x'))}, 1, "application/x-ndjson"));
        // Taken before the job starts, so that waiting for one more disconnect means this job's
        // connection and not an earlier one.
        const int closed = m_server->disconnects();
        // The two job types are held through QObject so that one pointer serves both. The same
        // flag picks the cast back in the next statement, and the two choices have to agree.
        QObject* job = json ? static_cast<QObject*>(LocalBackend::json(*m_engine, "s", "u", schema, 0, this))
                            : LocalBackend::stream(*m_engine, conversation, 0.7, this);
        auto o = json ? collect(static_cast<AIJsonReply*>(job)) : collect(static_cast<AIStream*>(job));
        QTRY_VERIFY_WITH_TIMEOUT(o->over(), 120 * 1000);
        QVERIFY(!o->finished);
        QVERIFY(o->error);
        if (trickle) {
            QCOMPARE(o->error->kind(), CoachError::Kind::timeout);
        } else {
            QCOMPARE(o->error->description(), CoachError::tooLarge().description());
            // The text handed over before the error is bounded too, not just the final outcome.
            QVERIFY(o->chunks.join(QString()).size() <= AIStream::answerSizeCap);
        }
        QVERIFY(m_server->waitForDisconnects(closed + 1));
        delete job;
    }

    // A place that shows a few thousand characters asks for no more than that holds, and an
    // answer that runs on ends there as if the model had stopped: its first characters, whole
    // (never half a surrogate pair), the connection closed. A structured answer larger than its
    // place takes is refused.
    void answerLimit()
    {
        // One "ab" plus emoji is four UTF-16 units, since the emoji is a surrogate pair, so each
        // line carries 300 * 4 = 1200 units and the limit of 4803 falls in the fifth line.
        m_server->route("POST", "/api/chat",
            Reply::endlessStream({line(QStringLiteral("ab\U0001F600").repeated(300))}, 1, "application/x-ndjson"));
        const int closed = m_server->disconnects();
        AIStream* s = LocalBackend::stream(*m_engine, conversation, 0.7, this);
        // Set after stream() has returned and still visible in the request checked below, so the
        // body is built later than this call. The limit has to be set before control goes back to
        // the event loop.
        s->setAnswerLimit(4803); // inside the 1,201st emoji
        auto o = collect(s);
        QTRY_VERIFY(o->over());
        QVERIFY(o->finished);
        // A cut answer reports finished like a complete one; wasCut() is what tells them apart.
        QVERIFY(s->wasCut());
        const QString text = o->chunks.join(QString());
        // 4803 = 1200 * 4 + 3, which would keep "ab" and the first half of the next emoji. The
        // half is dropped, leaving 4802 units.
        QCOMPARE(text, QStringLiteral("ab\U0001F600").repeated(1200) + QStringLiteral("ab"));
        // Half the limit, rounded down: 4803 / 2 gives 2401. The structured request below follows
        // the same rule, with 1000 / 2 = 500.
        QCOMPARE(chatRequest().json().value("options").toObject().value("num_predict").toInt(), 2401);
        QVERIFY(m_server->waitForDisconnects(closed + 1));
        delete s;

        // The content is 204800 characters, far over the limit of 1000 and under the later one of
        // 307200. It is no JSON, yet the last part expects it whole: the client does not check the
        // content against the schema.
        const QByteArray huge = "{\"message\":{\"content\":\"" + QByteArray(200 * 1024, 'x') + "\"},\"done\":true}";
        m_server->route("POST", "/api/chat", Reply::json(200, huge));
        AIJsonReply* r = LocalBackend::json(*m_engine, "s", "u", schema, 0, this);
        r->setAnswerLimit(1000);
        auto j = collect(r);
        QTRY_VERIFY(j->over());
        QVERIFY(j->error);
        QCOMPARE(j->error->description(), CoachError::tooLarge().description());
        // This is the second chat request of the test, so chatRequest() would return the earlier
        // one.
        QCOMPARE(m_server->lastRequest().json().value("options").toObject().value("num_predict").toInt(), 500);
        delete r;

        // Within the limit, the same answer is taken whole.
        m_server->route("POST", "/api/chat", Reply::json(200, huge));
        r = LocalBackend::json(*m_engine, "s", "u", schema, 0, this);
        r->setAnswerLimit(300 * 1024);
        j = collect(r);
        QTRY_VERIFY(j->over());
        QVERIFY(j->finished);
        QCOMPARE(j->json.size(), 200 * 1024);
        delete r;
    }

    // Cancelling mid-reply closes the connection and nothing more arrives.
    void cancelMidStream()
    {
        Reply r = ndjson(200, {line("first")});
        // The reply delivers its one line and then stays open, so the disconnect awaited below can
        // only come from the cancel.
        r.failure = Reply::Failure::hangAfterHeaders;
        m_server->route("POST", "/api/chat", r);
        AIStream* s = LocalBackend::stream(*m_engine, conversation, 0.7, this);
        auto o = collect(s);
        QTRY_COMPARE(o->chunks, QStringList{"first"});
        // Counted once the first chunk is in, while the connection is known to be open.
        const int closed = m_server->disconnects();
        s->cancel();
        QVERIFY(m_server->waitForDisconnects(closed + 1));
        // A cancelled job emits neither finished nor failed. Code that cancels has to do its own
        // tidying and must not wait for a signal.
        QVERIFY(!o->over());
        delete s;
    }

    // The facade's local provider goes through this client: ready when the engine is, the
    // engine's model in the label, and the caller's temperature on the wire.
    void throughTheFacade()
    {
        // The settings live in a temporary file, so the test leaves the user's own alone. The
        // directory is declared first and so removed last, after QSettings has written to it.
        QTemporaryDir dir;
        QSettings settings(dir.filePath("ai.ini"), QSettings::IniFormat);
        Prefs prefs(settings);
        MemoryKeyStore keys;
        AI ai(loopbackEndpoints(m_server->port()), keys, prefs, *m_engine);
        ai.setProvider(AIProvider::local);
        // No key has been stored and the provider was only just chosen: readiness comes from the
        // engine, which init() left ready.
        QVERIFY(ai.isReady());
        QCOMPARE(ai.modelLabel(), QString::fromUtf8("qwen3.5:4b-q4_K_M \u00B7 running on this computer"));

        m_server->route("POST", "/api/chat", ndjson(200, {line("a"), line("b", true)}));
        auto o = collect(ai.stream(conversation, 0.4, this));
        QTRY_VERIFY(o->finished);
        QCOMPARE(o->chunks, (QStringList{"a", "b"}));
        // The temperature differs from the one in the structured call below, so a fixed value in
        // the facade could not pass both checks.
        QCOMPARE(m_server->lastRequest().json().value("options").toObject().value("temperature").toDouble(), 0.4);

        m_server->route("POST", "/api/chat", Reply::json(200, R"({"message":{"content":"[]"}})"));
        auto j = collect(ai.json("s", "u", schema, 0.1, this));
        QTRY_VERIFY(j->finished);
        QCOMPARE(j->json, "[]");
        QCOMPARE(m_server->lastRequest().json().value("options").toObject().value("temperature").toDouble(), 0.1);
    }

    // A reply cancelled while the server is still starting stops the waiting; the server goes
    // on starting for the next request.
    void cancelWhileTheServerStarts()
    {
        // A fake of its own with its config unchanged, so this engine launches a process where the
        // fixture's engine only connects to a server.
        FakeEngine fake;
        fake.installManifest("4b-q4_K_M");
        fake.set("start", "delay");
        // Two seconds of start-up leave time to see isStarting() and cancel before the server
        // could answer.
        fake.set("startDelayMs", 2000);
        CoachEngine e(fake.config());
        e.check();
        QCOMPARE(e.state(), EngineState::ready());
        AIStream* s = LocalBackend::stream(e, conversation, 0.7, this);
        auto o = collect(s);
        QTRY_VERIFY(e.isStarting());
        s->cancel();
        // isStarting() turns false because nobody is waiting any more, although the process goes
        // on, as the records below show.
        QTRY_VERIFY(!e.isStarting());
        QVERIFY(!o->over());
        delete s;
        // The launch record is waited for because another process writes it, possibly after the
        // cancel has taken effect.
        QTRY_COMPARE(fake.records("start").size(), 1); // launched once, and still there
        QCOMPARE(fake.records("sigterm").size(), 0);
        e.stop();
        // Read without waiting, so stop() may return only after the process has recorded the
        // signal.
        QCOMPARE(fake.records("sigterm").size(), 1);
    }

    // From a model on disk to a reply: the engine starts the fake server on demand before the
    // chat, and stops it at the end.
    void endToEndThroughTheFakeEngine()
    {
        FakeEngine fake;
        fake.installManifest("4b-q4_K_M");
        // "chat" scripts the streamed reply line by line, and "chatJson" the single body for the
        // structured request, so one fake serves both calls.
        fake.set("chat", QJsonObject{{"lines", QJsonArray{QString::fromUtf8(line("Strong ")), QString::fromUtf8(line("hook.")),
                                                          QString::fromUtf8(line("", true))}}});
        fake.set("chatJson", QJsonObject{{"body", "{\"message\":{\"role\":\"assistant\",\"content\":\"{\\\"a\\\":2}\"}}"}});
        CoachEngine e(fake.config());
        e.check();
        QCOMPARE(e.state(), EngineState::ready());
        // Ready means that the model is there, not that a server is running: check() launches
        // nothing.
        QCOMPARE(fake.records("start").size(), 0);

        auto o = collect(LocalBackend::stream(e, conversation, 0.7, this));
        // Covers launching the process as well as the reply, hence more time than the default wait
        // of five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(o->over(), 10000);
        QVERIFY2(o->finished, o->error ? qPrintable(o->error->description()) : "");
        QCOMPARE(o->chunks.join(QString()), "Strong hook.");
        QCOMPARE(fake.records("start").size(), 1);

        auto j = collect(LocalBackend::json(e, "s", "u", schema, 0.1, this));
        QTRY_VERIFY(j->over());
        QCOMPARE(j->json, R"({"a":2})");
        // Still one launch: the second request uses the server that the first one started.
        QCOMPARE(fake.records("start").size(), 1);
        // The fake records the body as a string, so it is parsed once more. The streamed request
        // came first and has no "format", which is why the last record is taken.
        const QJsonObject sent = QJsonDocument::fromJson(fake.requests("/api/chat").constLast().value("body").toString().toUtf8()).object();
        QCOMPARE(sent.value("format").toObject(), schema);

        e.stop();
        QCOMPARE(fake.records("sigterm").size(), 1);
    }
};

// Runs the tests under QCoreApplication: the sockets and timers need an event loop, but no
// display. The moc include after it is needed because a class with Q_OBJECT is defined in a source
// file.
QTEST_GUILESS_MAIN(TestLocal)
#include "tst_local.moc"
