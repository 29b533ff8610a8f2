// The OpenAI client against a loopback server that speaks Chat Completions: request bodies
// and headers, the delta stream, JSON answers, the model filter and error answers.
#include "LoopbackEndpoints.h"
#include "LoopbackServer.h"
#include "Recorder.h"
#include "ai/Http.h"
#include "ai/OpenAIBackend.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QTest>

using namespace kest;
using namespace kest::test;

namespace {

// JSON written with single quotes, so it reads well inside C++ strings.
QByteArray j(const char* text) { return QByteArray(text).replace('\'', '"'); }
// Text that doesn't parse, or a top-level array, comes out as an empty object, so a typo in an
// expected body shows up as a mismatch against {} and not as a parse error.
QJsonObject obj(const QByteArray& json) { return QJsonDocument::fromJson(json).object(); }
// One server-sent event: the blank line is what ends it. Rows that need a cut or unterminated
// event write the "data: " line by hand.
QByteArray data(const QByteArray& payload) { return "data: " + payload + "\n\n"; }
// The content goes in after the quote swap, so a single quote in it survives, but a double quote
// or backslash must already be escaped for JSON.
QByteArray delta(const QByteArray& content)
{
    return data(j("{'object':'chat.completion.chunk','choices':[{'index':0,'delta':{'content':'") + content
                + j("'},'finish_reason':null}]}"));
}

const QString key = QStringLiteral("sk-proj-") + QString(40, QLatin1Char('k'));
// Its empty content still counts as a chunk, which is why the expected lists of runs that start
// with it begin with "".
const QByteArray roleChunk = data(j("{'id':'chatcmpl-1','object':'chat.completion.chunk','choices':[{'index':0,"
                                    "'delta':{'role':'assistant','content':''},'finish_reason':null}]}"));
// Adds no chunk and doesn't end the answer either: a body that stops right after it is still
// reported as cut.
const QByteArray stopChunk = data(j("{'choices':[{'index':0,'delta':{},'finish_reason':'stop'}]}"));
const QByteArray done = data("[DONE]");

} // namespace

// A test sets a fixed reply for a route, makes one OpenAIBackend call through run(), which hands
// back the collected Outcome, and then compares that outcome or the request the server recorded.
class TestOpenAI : public QObject {
    Q_OBJECT
    QNetworkAccessManager* nam = nullptr;
    LoopbackServer* server = nullptr;
    CloudEndpoints endpoints;

    // The route has to be in place before the call goes out. The model is fixed here, so expected
    // request bodies name gpt-4.1.
    Outcome stream(const QList<QByteArray>& payloads, const Conversation& conv = {ChatMessage::user("hi")},
                   const QString& apiKey = key)
    {
        server->route("POST", "/v1/chat/completions", Reply::sse(payloads, 2));
        return run(OpenAIBackend::stream(*nam, endpoints, conv, "gpt-4.1", apiKey));
    }

private Q_SLOTS:
    // Qt Test calls this before each test and before each data row, so no route or recorded
    // request carries over from one row to the next.
    void init()
    {
        nam = HTTP::newManager(false, this);
        server = new LoopbackServer(this);
        // The addresses carry the port of the server just made, so this has to follow its
        // construction.
        endpoints = loopbackEndpoints(server->port());
    }
    // Both objects are children of the test object, which lives until the run ends. Without the
    // deletes a manager and a listening server would pile up for every row.
    void cleanup()
    {
        delete nam;
        delete server;
    }

    void streamRuns_data()
    {
        QTest::addColumn<QList<QByteArray>>("payloads");
        QTest::addColumn<QStringList>("chunks");
        QTest::addColumn<QString>("error");
        const QString cut
            = QStringLiteral("Kestrin can't reach the server. Check your internet connection. (Connection closed)");
        // The "late" delta sits behind [DONE] in the same body and must not show up among the
        // chunks.
        QTest::newRow("normal run, nothing read after [DONE]")
            << QList<QByteArray>{roleChunk, delta("Hel"), delta("lo"), stopChunk, done, delta("late")}
            << QStringList{"", "Hel", "lo"} << QString();
        // The error ends the run, but the text delivered before it stays delivered.
        QTest::newRow("error object with message")
            << QList<QByteArray>{delta("a"), data(j("{'error':{'message':'The server had an error','type':'server_error'}}"))}
            << QStringList{"a"} << "The server had an error";
        QTest::newRow("error object without message")
            << QList<QByteArray>{data(j("{'error':{}}"))} << QStringList{} << "OpenAI error";
        // Here error is a string and not an object, so the event is skipped and the following
        // delta still arrives.
        QTest::newRow("error as text is passed over")
            << QList<QByteArray>{data(j("{'error':'text'}")), delta("x"), done} << QStringList{"x"} << QString();
        QTest::newRow("not JSON, arrays, usage chunks are passed over")
            << QList<QByteArray>{data("{oops"), data("[1]"), data(j("{'choices':[],'usage':{'total_tokens':9}}")),
                                 delta("x"), done}
            << QStringList{"x"} << QString();
        // Every whole answer ends with [DONE]: without it the connection was cut mid-answer.
        QTest::newRow("body ends without [DONE]")
            << QList<QByteArray>{delta("x"), stopChunk} << QStringList{"x"} << cut;
        // The last line has no line end and is not the whole marker, so it must not pass for
        // [DONE].
        QTest::newRow("body ends inside [DONE]")
            << QList<QByteArray>{delta("x"), stopChunk, "data: [DON"} << QStringList{"x"} << cut;
        // The counterpart: a complete marker counts even if the body ends before its line does, so
        // the unterminated last line has to be looked at when the body closes.
        QTest::newRow("[DONE] without a line end")
            << QList<QByteArray>{delta("x"), "data: [DONE]"} << QStringList{"x"} << QString();
        // A refusal must not end as an empty success: the coach would store an empty review.
        QTest::newRow("refusal becomes an error")
            << QList<QByteArray>{roleChunk, data(j("{'choices':[{'delta':{'refusal':'I cannot help with that.'}}]}")),
                                 stopChunk, done}
            << QStringList{""} << "I cannot help with that.";
        // With no finish_reason to go by, the refusal text must still become the error. No role
        // chunk comes first, so the chunk list is empty, unlike the row above with its single "".
        QTest::newRow("refusal without a finish chunk")
            << QList<QByteArray>{data(j("{'choices':[{'delta':{'refusal':'No.'}}]}")), done} << QStringList{} << "No.";
    }
    void streamRuns()
    {
        QFETCH(QList<QByteArray>, payloads);
        QFETCH(QStringList, chunks);
        QFETCH(QString, error);
        const Outcome o = stream(payloads);
        QCOMPARE(o.chunks, chunks);
        // Success or failure, a run reports its end exactly once; a second report would make this
        // 2.
        QCOMPARE(o.ends, 1);
        QCOMPARE(o.errorText(), error);
    }

    void streamRequest()
    {
        const Conversation conv{ChatMessage::system("sys"), ChatMessage::user("u"), ChatMessage::assistant("a")};
        // The answer is just the end marker, because this test looks at what was sent and not at
        // what came back.
        stream({done}, conv);
        const Request r = server->lastRequest();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.target, QByteArray("/v1/chat/completions"));
        // Compared as objects, so key order and spacing don't matter, but a missing or additional
        // field fails.
        QCOMPARE(r.json(),
            obj(j("{'model':'gpt-4.1','stream':true,'max_completion_tokens':16000,'messages':[{'role':'system','"
                  "content':'sys'},"
                  "{'role':'user','content':'u'},{'role':'assistant','content':'a'}]}")));
        QCOMPARE(r.header("Authorization"), "Bearer " + key.toUtf8());
        QCOMPARE(r.header("Content-Type"), QByteArray("application/json"));
        QVERIFY(!r.hasHeader("x-api-key"));
    }

    // An empty key is not caught locally: the request goes out with nothing after "Bearer ", and
    // the server's own 401 message is what the user gets to read.
    void emptyKeySendsBareBearer()
    {
        server->route("POST", "/v1/chat/completions",
                      Reply::json(401, j("{'error':{'message':'You did not provide an API key.','type':'invalid_request_error'}}")));
        const Outcome o = run(OpenAIBackend::stream(*nam, endpoints, {ChatMessage::user("hi")}, "gpt-4.1", ""));
        QCOMPARE(o.errorText(), QStringLiteral("You did not provide an API key."));
        QCOMPARE(server->lastRequest().header("Authorization"), QByteArray("Bearer "));
    }

    void jsonRequest()
    {
        // The null refusal must not be taken for a refusal; the content string "{}" is the result.
        server->route("POST", "/v1/chat/completions",
                      Reply::json(200, j("{'choices':[{'index':0,'message':{'role':'assistant','content':'{}','refusal':null}}]}")));
        // The schema goes in without required and additionalProperties. The expected body below
        // has both, so the client adds them for strict mode: the one property, kind, becomes
        // required:['kind']. The empty system prompt is still sent as a message.
        const JsonSchema schema = obj(j("{'type':'object','properties':{'kind':{'type':'string','enum':['a','b']}}}"));
        const Outcome o = run(OpenAIBackend::json(*nam, endpoints, "", "Score.", schema, "gpt-4.1", key));
        QCOMPARE(o.json, QByteArray("{}"));
        QCOMPARE(server->lastRequest().json(),
            obj(j("{'model':'gpt-4.1','max_completion_tokens':16000,'messages':[{'role':'system','content':''},{'role':"
                  "'user','content':'Score.'}],"
                  "'response_format':{'type':'json_schema','json_schema':{'name':'result','strict':true,"
                  "'schema':{'type':'object','properties':{'kind':{'type':'string','enum':['a','b']}},"
                  "'required':['kind'],'additionalProperties':false}}}}")));
    }

    // Rows that expect an error leave the json column empty, since a failed call must not hand
    // over a partial result.
    void jsonAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        // The content is JSON inside a JSON string: \\' in the source is \' in memory, j() turns
        // that into \", and decoding the body yields {"a":1}.
        QTest::newRow("content") << 200
                                 << j("{'choices':[{'index':0,'message':{'role':'assistant','content':'{\\'a\\':1}','refusal':null}}]}")
                                 << j("{'a':1}") << QString();
        QTest::newRow("refusal wins over content")
            << 200 << j("{'choices':[{'message':{'content':'{}','refusal':'Sorry, no.'}}]}") << QByteArray() << "Sorry, no.";
        // An answer of the right shape but without text has its own message; the three rows after
        // it lack the expected shape and count as a bad response.
        QTest::newRow("empty content") << 200 << j("{'choices':[{'message':{'content':''}}]}") << QByteArray()
                                       << "The coach didn't answer. Try again.";
        QTest::newRow("no choices") << 200 << j("{'choices':[]}") << QByteArray() << "OpenAI: bad response";
        QTest::newRow("no message") << 200 << j("{'choices':[{'index':0}]}") << QByteArray() << "OpenAI: bad response";
        QTest::newRow("top-level array") << 200 << j("[{'choices':[]}]") << QByteArray() << "OpenAI: bad response";
        QTest::newRow("401") << 401
                             << j("{'error':{'message':'Incorrect API key provided: sk-...abcd.','type':'invalid_request_error','code':'invalid_api_key'}}")
                             << QByteArray() << "Incorrect API key provided: sk-...abcd.";
        QTest::newRow("429") << 429 << j("{'error':{'message':'You exceeded your current quota.','type':'insufficient_quota'}}")
                             << QByteArray() << "You exceeded your current quota.";
        QTest::newRow("404") << 404 << j("{'error':{'message':'The model does not exist','code':'model_not_found'}}")
                             << QByteArray() << "The model does not exist";
        // With no body to take a message from, the status code makes the text.
        QTest::newRow("500 empty") << 500 << QByteArray() << QByteArray() << "HTTP 500";
    }
    void jsonAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        server->route("POST", "/v1/chat/completions", Reply::json(status, body));
        const Outcome o = run(OpenAIBackend::json(*nam, endpoints, "s", "u", {}, "gpt-4.1", key));
        QCOMPARE(o.ends, 1);
        QCOMPARE(o.errorText(), error);
        QCOMPARE(o.json, json);
    }

    // A body that isn't JSON at all gives the parse kind, even with status 200.
    void jsonNotJsonIsAParseError()
    {
        server->route("POST", "/v1/chat/completions", Reply::json(200, "nope"));
        const Outcome o = run(OpenAIBackend::json(*nam, endpoints, "s", "u", {}, "gpt-4.1", key));
        // QVERIFY returns from the test on failure, so the next line can't reach into an absent
        // error.
        QVERIFY(o.error);
        QCOMPARE(o.error->kind(), CoachError::Kind::parse);
    }

    void models_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("ids");
        // Kept are o3 (300), gpt-4.1 (300), gpt-4o (100) and o4-mini. The two with equal dates
        // stay in list order, and the one without a date goes last. The audio, moderation,
        // embedding and whisper entries are newer but dropped, and so is Gpt-5 with its capital G.
        QTest::newRow("chat models, newest first, stable")
            << j("{'object':'list','data':[{'id':'gpt-4o','created':100},{'id':'o3','created':300},"
                 "{'id':'gpt-4o-audio-preview','created':400},{'id':'omni-moderation-latest','created':500},"
                 "{'id':'text-embedding-3-small','created':600},{'id':'whisper-1','created':700},"
                 "{'id':'gpt-4.1','created':300},{'id':'Gpt-5','created':900},{'id':'o4-mini'}]}")
            << QStringList{"o3", "gpt-4.1", "gpt-4o", "o4-mini"};
        QTest::newRow("no data") << j("{'object':'list'}") << QStringList{};
    }
    void models()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, ids);
        server->route("GET", "/v1/models", Reply::json(200, body));
        const Outcome o = run(OpenAIBackend::models(*nam, endpoints, key));
        // An empty list is a valid result, so the ids alone couldn't tell it from a failed call.
        QVERIFY(o.finished);
        QCOMPARE(o.models, ids);
        QCOMPARE(server->lastRequest().header("Authorization"), "Bearer " + key.toUtf8());
    }

    void modelsError()
    {
        server->route("GET", "/v1/models",
                      Reply::json(401, j("{'error':{'message':'Incorrect API key provided: sk-...abcd.','code':'invalid_api_key'}}")));
        const Outcome o = run(OpenAIBackend::models(*nam, endpoints, "sk-wrong"));
        QCOMPARE(o.errorText(), QStringLiteral("Incorrect API key provided: sk-...abcd."));
    }
};

// The guiless main gives the tests a core application, and so an event loop for the network,
// without needing a display.
QTEST_GUILESS_MAIN(TestOpenAI)
#include "tst_OpenAIBackend.moc"
