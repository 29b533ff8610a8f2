// Server-sent events over a real connection: statuses, splits, stopping, cancelling,
// time-outs and broken connections, against the loopback server.
#include "LoopbackServer.h"
#include "Recorder.h"
#include "ai/Http.h"
#include "ai/HttpTransfer.h"
#include "ai/LineReader.h"

#include <QNetworkAccessManager>
#include <QTest>

Q_DECLARE_METATYPE(kest::test::Reply)

using namespace kest;
using namespace kest::test;

namespace {

struct SseRun {
    QStringList payloads;
    bool ended = false;
    std::optional<CoachError> error;
    QPointer<HttpTransfer> transfer;
};

// Starts a stream; the callback stops after `stopAfter` payloads (0: never).
std::shared_ptr<SseRun> startSse(QNetworkAccessManager& nam, const QUrl& url, int stopAfter = 0, int timeoutMs = 5000)
{
    auto run = std::make_shared<SseRun>();
    QNetworkRequest req = HTTP::newRequest(url, timeoutMs);
    req.setRawHeader("x-api-key", "sk-test-key");
    run->transfer = HTTP::sse(
        nam, req, "{}",
        [run, stopAfter](const QString& p) {
            run->payloads.append(p);
            if (stopAfter > 0 && run->payloads.size() >= stopAfter)
                return HTTP::SseStep::stop();
            return HTTP::SseStep::next();
        },
        [run](const std::optional<CoachError>& e) {
            QVERIFY2(!run->ended, "ended twice");
            run->ended = true;
            run->error = e;
        });
    return run;
}

// The stop is the provider's closing event: a stream whose body ends without it was cut.
std::shared_ptr<SseRun> runSse(QNetworkAccessManager& nam, const QUrl& url, int stopAfter = 0)
{
    auto run = startSse(nam, url, stopAfter);
    waitFor([&] { return run->ended; });
    return run;
}

} // namespace

class TestHttpStream : public QObject {
    Q_OBJECT
    QNetworkAccessManager* nam = nullptr;
    LoopbackServer* server = nullptr;

private Q_SLOTS:
    void init()
    {
        nam = HTTP::newManager(false, this);
        server = new LoopbackServer(this);
    }
    void cleanup()
    {
        delete nam;
        delete server;
    }

    void failedStatuses_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("401 message") << 401 << QByteArray(R"({"error":{"message":"invalid x-api-key"}})")
                                     << "invalid x-api-key";
        QTest::newRow("401 empty") << 401 << QByteArray()
                                   << "That API key was rejected. Check it in AI Coach settings.";
        QTest::newRow("429 text") << 429 << QByteArray(R"({"error":"quota"})") << "quota";
        QTest::newRow("500 html") << 500 << QByteArray("<html>boom</html>") << "HTTP 500";
        QTest::newRow("503 plain") << 503 << QByteArray("down for maintenance") << "HTTP 503";
        QTest::newRow("201 is a failure") << 201 << QByteArray("data: {}\n\n") << "HTTP 201";
    }
    void failedStatuses()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        server->route("POST", "/v1/messages", Reply::text(status, body, "application/json"));
        auto run = runSse(*nam, server->url("/v1/messages"));
        QVERIFY(run->ended);
        QVERIFY(run->payloads.isEmpty()); // a failed answer never reaches the callback
        QVERIFY(run->error);
        QCOMPARE(run->error->kind(), CoachError::Kind::server);
        QCOMPARE(run->error->description(), message);
    }

    // A redirect is an answer like any other: not followed, so the key never reaches the
    // redirect's target.
    void redirectIsNotFollowed()
    {
        LoopbackServer other;
        other.route("POST", "/steal", Reply::sse({"data: gotcha\n"}));
        server->route("POST", "/v1/messages", Reply::redirect(307, other.url("/steal")));
        auto run = runSse(*nam, server->url("/v1/messages"));
        QVERIFY(run->error);
        QCOMPARE(run->error->description(), QStringLiteral("HTTP 307"));
        QCOMPARE(other.requestCount(), 0);
    }

    void errorBodyIsCapped()
    {
        // A huge error body: its start is kept, the rest is dropped, and the mapped text is the
        // fallback because the capped body is no longer JSON.
        QByteArray huge = "{\"error\":{\"message\":\"" + QByteArray(3 * 1024 * 1024, 'x') + "\"}}";
        server->route("POST", "/v1/messages", Reply::json(500, huge));
        auto run = runSse(*nam, server->url("/v1/messages"));
        QVERIFY(run->error);
        QCOMPARE(run->error->description(), QStringLiteral("HTTP 500"));
    }

    // Answers a server could make endless: a whole answer past the fetch cap, and one streamed
    // line that never ends. Both end the request with a clear error, not with memory gone.
    void oversizedAnswersEndTheRequest_data()
    {
        QTest::addColumn<bool>("stream");
        QTest::newRow("whole answer") << false;
        QTest::newRow("streamed line") << true;
    }
    void oversizedAnswersEndTheRequest()
    {
        QFETCH(bool, stream);
        std::optional<CoachError> error;
        bool ended = false;
        if (stream) {
            // The line arrives in pieces; no single piece is large.
            QList<QByteArray> parts{"data: {\"a\":1}\n\n", "data: \""};
            for (int i = 0; i < 40; ++i)
                parts << QByteArray(32 * 1024, 'x');
            server->route("POST", "/v1/messages", Reply::sse(parts).part("\"\n\n", 5000));
            auto run = startSse(*nam, server->url("/v1/messages"));
            waitFor([&] { return run->ended; });
            QCOMPARE(run->payloads, QStringList{QStringLiteral("{\"a\":1}")});
            QTRY_COMPARE(server->openConnections(), 0); // closed, not read to its end
            ended = run->ended;
            error = run->error;
        } else {
            server->route("GET", "/api/tags", Reply::json(200, "[\"" + QByteArray(HTTP::fetchBodyCap, 'x') + "\"]"));
            QByteArray body = "unset";
            HTTP::fetch(*nam, HTTP::newRequest(server->url("/api/tags"), 5000), "GET", {},
                        [&](const std::optional<CoachError>& e, const QByteArray& b) {
                            ended = true;
                            error = e;
                            body = b;
                        });
            waitFor([&] { return ended; });
            QVERIFY(body.isEmpty());
        }
        QVERIFY(ended);
        QVERIFY(error);
        QCOMPARE(*error, CoachError::tooLarge());
        QCOMPARE(error->description(), QStringLiteral("The answer was too large to read."));
    }

    // Just under the caps, the answers are read whole.
    void answersUnderTheCapsAreRead()
    {
        server->route("GET", "/big", Reply::json(200, "[\"" + QByteArray(HTTP::fetchBodyCap - 4, 'x') + "\"]"));
        std::optional<CoachError> error;
        QByteArray body;
        bool ended = false;
        HTTP::fetch(*nam, HTTP::newRequest(server->url("/big"), 5000), "GET", {},
                    [&](const std::optional<CoachError>& e, const QByteArray& b) {
                        ended = true;
                        error = e;
                        body = b;
                    });
        waitFor([&] { return ended; });
        QVERIFY(!error);
        QCOMPARE(body.size(), HTTP::fetchBodyCap);
        const QByteArray line = "data: " + QByteArray(LineReader::maxLine - 6, 'y') + "\n\n";
        server->route("POST", "/v1/messages", Reply::sse({line.left(1000), line.mid(1000)}));
        auto run = runSse(*nam, server->url("/v1/messages"), 1);
        QVERIFY(!run->error);
        QCOMPARE(run->payloads.size(), 1);
        QCOMPARE(run->payloads.first().size(), LineReader::maxLine - 6);
    }

    void lineKinds()
    {
        server->route("POST", "/v1/messages",
                      Reply::sse({"event: message_start\n", "data: {\"a\":1}\n", "\n", ": comment\n", "id: 7\n",
                                  "data:[DONE]\n", " data: ignored\n", "data:\n", "data: last-without-newline"}));
        // The stop comes with the last line, which the body's end completes.
        auto run = runSse(*nam, server->url("/v1/messages"), 4);
        QVERIFY(!run->error);
        QCOMPARE(run->payloads, (QStringList{"{\"a\":1}", "[DONE]", "", "last-without-newline"}));
    }

    void splitsOnTheWire()
    {
        // Chunks cut inside a line, inside a UTF-8 character and between CR and LF, sent with
        // pauses so the client sees them apart.
        server->route("POST", "/v1/messages",
                      Reply::sse({"data: caf\xC3", "\xA9\r", "\ndata: sec", "ond\r\r", "data: \xF0\x9F\x98", "\x80\n"}, 15));
        auto run = runSse(*nam, server->url("/v1/messages"), 3);
        QVERIFY(!run->error);
        QCOMPARE(run->payloads, (QStringList{QStringLiteral("café"), "second", QStringLiteral("😀")}));
    }

    void stopClosesTheConnection()
    {
        server->route("POST", "/v1/messages",
                      Reply::sse({"data: 1\n\n", "data: 2\n\n", "data: 3\n\n"}, 20).part("data: 4\n\n", 5000));
        auto run = runSse(*nam, server->url("/v1/messages"), 2);
        QVERIFY(run->ended);
        QVERIFY(!run->error);
        QCOMPARE(run->payloads, (QStringList{"1", "2"}));
        QVERIFY(server->waitForDisconnects(1));
    }

    void stopQuietlyClosesWithoutAWord()
    {
        server->route("POST", "/v1/messages", [](const Request&) {
            Reply r = Reply::sse({"data: 1\n\n"});
            r.failure = Reply::Failure::hangAfterHeaders;
            return r;
        });
        auto run = startSse(*nam, server->url("/v1/messages"));
        QVERIFY(waitFor([&] { return run->payloads.size() == 1; }));
        run->transfer->stop();
        QVERIFY(server->waitForDisconnects(1));
        QCoreApplication::processEvents();
        QVERIFY(!run->ended); // no callback after stop(), not even a cancellation
    }

    void inactivityTimeout()
    {
        Reply r = Reply::sse({"data: 1\n\n"});
        r.failure = Reply::Failure::hangAfterHeaders;
        server->route("POST", "/v1/messages", r);
        auto run = startSse(*nam, server->url("/v1/messages"), 0, 200);
        QVERIFY(waitFor([&] { return run->ended; }));
        QCOMPARE(run->payloads, QStringList{"1"});
        QVERIFY(run->error);
        QCOMPARE(run->error->kind(), CoachError::Kind::timeout);
    }

    void noAnswerAtAllTimesOut()
    {
        Reply r;
        r.failure = Reply::Failure::neverAnswer;
        server->route("POST", "/v1/messages", r);
        auto run = startSse(*nam, server->url("/v1/messages"), 0, 200);
        QVERIFY(waitFor([&] { return run->ended; }));
        QVERIFY(run->error);
        QCOMPARE(run->error->kind(), CoachError::Kind::timeout);
    }

    // The server closes the connection before the stream's closing event. Inside a chunked
    // body Qt mostly reports the close, but may take it for the body's end; a body that ends
    // with the close, or whose chunks end properly, is an end to Qt. Each is a cut stream, and
    // the same dropped connection to the user.
    void brokenConnectionIsANetworkError_data()
    {
        QTest::addColumn<Reply>("reply");
        Reply r = Reply::sse({"data: 1\n\n", "data: 2\n\n"}, 10);
        r.failure = Reply::Failure::closeInsideBody;
        QTest::newRow("closed inside a chunked body") << r;
        r.failure = Reply::Failure::none;
        QTest::newRow("chunked body ended before the closing event") << r;
        r.framing = Reply::Framing::close;
        QTest::newRow("body ended by the close") << r;
        r.parts.last().bytes = "data: 2";
        QTest::newRow("body ended by the close inside a line") << r;
    }
    void brokenConnectionIsANetworkError()
    {
        QFETCH(Reply, reply);
        server->route("POST", "/v1/messages", reply);
        auto run = runSse(*nam, server->url("/v1/messages"), 3);
        QCOMPARE(run->payloads, (QStringList{"1", "2"}));
        QVERIFY(run->error);
        QCOMPARE(run->error->kind(), CoachError::Kind::network);
        QCOMPARE(run->error->description(),
            QStringLiteral("Kestrin can't reach the server. Check your internet connection. (Connection closed)"));
    }

    void refusedConnectionIsANetworkError()
    {
        const QUrl url = server->url("/v1/messages");
        delete server;
        server = nullptr;
        auto run = runSse(*nam, url);
        QVERIFY(run->error);
        QCOMPARE(run->error->kind(), CoachError::Kind::network);
    }

    void callbackFailureEndsTheStream()
    {
        server->route("POST", "/v1/messages", Reply::sse({"data: 1\n\ndata: bad\n\ndata: 3\n\n"}));
        auto run = std::make_shared<SseRun>();
        HTTP::sse(
            *nam, HTTP::newRequest(server->url("/v1/messages"), 5000), "{}",
            [run](const QString& p) {
                run->payloads.append(p);
                return p == QLatin1String("bad") ? HTTP::SseStep::fail(CoachError::server("nope"))
                                                 : HTTP::SseStep::next();
            },
            [run](const std::optional<CoachError>& e) {
                run->ended = true;
                run->error = e;
            });
        QVERIFY(waitFor([&] { return run->ended; }));
        QCOMPARE(run->payloads, (QStringList{"1", "bad"}));
        QCOMPARE(run->error, CoachError::server("nope"));
    }
};

QTEST_GUILESS_MAIN(TestHttpStream)
#include "tst_HttpStream.moc"
