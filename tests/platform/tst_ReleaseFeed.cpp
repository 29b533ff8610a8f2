// The release feed against the loopback server: what counts as newer, what is refused, and
// that no answer of an older check overrides a newer one.
#include "platform/ReleaseFeed.h"

#include "LoopbackServer.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kest;
using kest::test::LoopbackServer;
using kest::test::Reply;
using Kind = ReleaseFeedChecker::Result::Kind;

// Checks the version comparison, the address rule and the feed parser by direct calls, then runs
// the checker over real HTTP against a server on the loopback interface. The small builders at the
// top make feed documents, and Run pairs a checker with a spy on its finished signal. A network
// test sets up a route, builds a Run on the server's address, calls check() and takes the outcome
// from waitResult(). The server's own counts of requests and hang-ups then show what really went
// over the wire, which the result alone cannot tell.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// Both arguments go into the XML unescaped, so they must not hold characters such as & or <. The
// version element carries the kestrin prefix, which only means something inside the document that
// feed() wraps around it.
QByteArray item(const QByteArray& version, const QByteArray& link)
{
    return "<item><title>Kestrin " + version + "</title><link>" + link + "</link><kestrin:version>" + version
        + "</kestrin:version></item>";
}

// The xmlns:kestrin declaration here binds the prefix that item() uses, so items have to be
// wrapped by this function before they are parsed.
QByteArray feed(const QByteArray& items)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\" xmlns:kestrin=\"urn:kestrin:release\">"
           "<channel><title>Kestrin</title>"
        + items + "</channel></rss>";
}

Reply xml(const QByteArray& body) { return Reply::text(200, body, "application/rss+xml"); }

// The checker is declared before the spy because the spy's initialiser takes its address. The spy
// is connected before a test can call check(), so a result sent during that call is recorded too.
struct Run {
    ReleaseFeedChecker checker;
    QSignalSpy spy{&checker, &ReleaseFeedChecker::finished};
    explicit Run(const QUrl& url, int timeoutMs = 5000) : checker(url) { checker.setTimeoutMs(timeoutMs); }
    ReleaseFeedChecker::Result waitResult()
    {
        // wait() reports only signals that arrive after it starts, so a false return with a filled
        // spy still means there is a result. The 10 s is longer than the checker's default 5 s
        // timeout, which lets the checker report its own failure first.
        if (!spy.wait(10'000) && spy.isEmpty())
            return {};
        // Taking the entry out leaves the spy empty, so a later size of 0 proves that no further
        // result came.
        return spy.takeFirst().at(0).value<ReleaseFeedChecker::Result>();
    }
};

} // namespace

class TestReleaseFeed : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The spy can only record the signal's argument if its type is known to the meta-type system.
    void initTestCase() { qRegisterMetaType<ReleaseFeedChecker::Result>(); }

    void compareVersions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // An empty optional means the two cannot be compared, which is a different answer from 0
        // for equal.
        QTest::addColumn<std::optional<int>>("expected");
        // By number 10 is above 9, while a text comparison would stop at '1' against '9' and give
        // the opposite answer.
        QTest::newRow("numeric, not text") << "1.10" << "1.9" << std::optional<int>(1);
        // The second segment decides, 2 against 3, so the extra third segment does not make the
        // left side newer.
        QTest::newRow("older") << "1.2.3" << "1.3" << std::optional<int>(-1);
        QTest::newRow("missing segments are zero") << "1.2" << "1.2.0" << std::optional<int>(0);
        QTest::newRow("longer and newer") << "1.2.0.1" << "1.2" << std::optional<int>(1);
        QTest::newRow("equal") << "0.1.0" << "0.1.0" << std::optional<int>(0);
        QTest::newRow("surrounding blanks") << " 2.0 " << "1.99" << std::optional<int>(1);
        QTest::newRow("suffix") << "1.2-beta" << "1.2" << std::optional<int>();
        QTest::newRow("empty segment") << "1..2" << "1.2" << std::optional<int>();
        QTest::newRow("letters") << "v1.2" << "1.2" << std::optional<int>();
        QTest::newRow("empty") << "" << "1.0" << std::optional<int>();
        QTest::newRow("sign") << "-1.0" << "1.0" << std::optional<int>();
    }
    void compareVersions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(std::optional<int>, expected);
        QCOMPARE(ReleaseFeed::compareVersions(a, b), expected);
        // Swapping the arguments must flip the sign. The guard is needed because an empty optional
        // may not be dereferenced, so rows without an answer are checked in one order only.
        if (expected)
            QCOMPARE(ReleaseFeed::compareVersions(b, a), std::optional<int>(-*expected));
    }

    void allowedFeeds_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://example.org/feed.xml" << true;
        QTest::newRow("http to a public host") << "http://example.org/feed.xml" << false;
        QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1:8080/feed.xml" << true;
        QTest::newRow("http to ::1") << "http://[::1]:8080/feed.xml" << true;
        // Only the literal loopback addresses pass over plain http. refusedAddressesAskNobody()
        // relies on this name being refused.
        QTest::newRow("http to localhost by name") << "http://localhost/feed.xml" << false;
        QTest::newRow("http to a private address") << "http://192.168.1.2/feed.xml" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("ftp") << "ftp://example.org/feed.xml" << false;
        QTest::newRow("credentials") << "https://user:pw@example.org/feed.xml" << false;
        QTest::newRow("no host") << "https:///feed.xml" << false;
    }
    void allowedFeeds()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(ReleaseFeed::isAllowedFeedUrl(QUrl(url)), allowed);
    }

    void parse()
    {
        // The newest valid item wins, whatever the order; items without a usable version or an
        // https page, or with a user name or password in the page's address, are passed over.
        const QByteArray doc = feed(item("1.2.0", "https://example.org/1.2") + item("1.10.0", "https://example.org/1.10")
                                    + item("9.0", "http://example.org/plain") + item("7.0-rc1", "https://example.org/rc")
                                    + "<item><link>https://example.org/none</link><version>8.0</version></item>"
                                    + item("1.9.9", "https://example.org/1.9.9")
                                    + item("9.1", "https://example.org@elsewhere.net/9.1")
                                    + item("9.2", "https://user:pw@example.org/9.2"));
        // Only 1.2.0, 1.10.0 and 1.9.9 qualify, and 1.10.0 wins because 10 is above 9. Each item
        // to be passed over has a higher version than that, so letting one through would change
        // the result. The 8.0 item has its version outside the kestrin namespace, and in the 9.1
        // link example.org is the user name while the host is elsewhere.net.
        const ReleaseFeed::Parsed p = ReleaseFeed::parse(doc);
        QVERIFY(p.ok);
        QVERIFY(p.newest);
        QCOMPARE(p.newest->version, QStringLiteral("1.10.0"));
        QCOMPARE(p.newest->page, QUrl(QStringLiteral("https://example.org/1.10")));

        // A feed without items is still a valid feed: ok is true and newest stays empty.
        QVERIFY(ReleaseFeed::parse(feed({})).ok);
        QVERIFY(!ReleaseFeed::parse(feed({})).newest);
        QVERIFY(!ReleaseFeed::parse("<html><body>Not a feed</body></html>").ok);
        // The cut falls inside the closing channel tag, so the item itself is complete, yet a
        // truncated document is refused as a whole.
        QVERIFY(!ReleaseFeed::parse(feed(item("2.0", "https://example.org/2")).chopped(10)).ok);
        QVERIFY(!ReleaseFeed::parse({}).ok);
    }

    void check_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("version");
        QTest::newRow("newer") << feed(item("0.9.0", "https://example.org/0.9") + item("1.1.0", "https://example.org/1.1"))
                               << 200 << int(Kind::newer) << "1.1.0";
        QTest::newRow("the same") << feed(item("1.0.0", "https://example.org/1.0")) << 200 << int(Kind::upToDate) << "";
        QTest::newRow("older only") << feed(item("0.9.9", "https://example.org/0.9.9")) << 200 << int(Kind::upToDate) << "";
        QTest::newRow("empty feed") << feed({}) << 200 << int(Kind::upToDate) << "";
        QTest::newRow("malformed") << QByteArray("<rss><channel><item>") << 200 << int(Kind::failed) << "";
        QTest::newRow("not a feed") << QByteArray("{\"version\": \"9.0\"}") << 200 << int(Kind::failed) << "";
        // The body is a valid feed with a newer version, so the status alone has to make this
        // fail.
        QTest::newRow("server error") << feed(item("2.0", "https://example.org/2")) << 500 << int(Kind::failed) << "";
        // The padding alone is as long as the cap, so the markup around it takes the body past it.
        QTest::newRow("oversize") << feed(item("2.0", "https://example.org/2") + QByteArray(ReleaseFeed::maxBytes, ' '))
                                  << 200 << int(Kind::failed) << "";
    }
    void check()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(int, kind);
        QFETCH(QString, version);
        LoopbackServer server;
        server.route("GET", "/feed.xml", Reply::text(status, body, "application/rss+xml"));
        Run run(server.url(QStringLiteral("/feed.xml")));
        // Connected before check() so that the change to checking is counted as well.
        QSignalSpy checking(&run.checker, &ReleaseFeedChecker::checkingChanged);
        const quint64 generation = run.checker.check(QStringLiteral("1.0.0"));
        QVERIFY(run.checker.isChecking());
        const auto r = run.waitResult();
        QCOMPARE(int(r.kind), kind);
        QCOMPARE(r.generation, generation);
        QCOMPARE(r.release ? r.release->version : QString(), version);
        QVERIFY(!run.checker.isChecking());
        // One change when the check starts and one when it ends, on failures as well as successes.
        QCOMPARE(checking.size(), 2);
        // A failed check is not retried by itself: the 500 row also sees a single request.
        QCOMPARE(server.requestCount(), 1);
        QVERIFY(server.lastRequest().header("User-Agent").startsWith("Kestrin/"));
    }

    void oversizeWithoutLength()
    {
        // A body sent without a length is cut off once it passes the cap.
        LoopbackServer server;
        Reply r;
        r.framing = Reply::Framing::chunked;
        r.header("Content-Type", "application/rss+xml");
        r.part(feed({}).left(60));
        // Twenty parts of 128 KiB come to 2.5 MiB. The sum has to stay above
        // ReleaseFeed::maxBytes, so raise it along with the cap.
        for (int i = 0; i < 20; ++i)
            r.part(QByteArray(128 * 1024, ' '));
        server.route("GET", "/feed.xml", r);
        Run run(server.url(QStringLiteral("/feed.xml")));
        run.checker.check(QStringLiteral("1.0"));
        QCOMPARE(int(run.waitResult().kind), int(Kind::failed));
    }

    void refusedAddressesAskNobody()
    {
        LoopbackServer server;
        server.route("GET", "/feed.xml", xml(feed(item("2.0", "https://example.org/2"))));
        QUrl plain = server.url(QStringLiteral("/feed.xml"));
        // Port and path stay those of the running server, so a count of 0 means that the address
        // was refused before anything was sent. The refusal still arrives as an ordinary failed
        // result.
        plain.setHost(QStringLiteral("localhost"));
        Run run(plain);
        run.checker.check(QStringLiteral("1.0"));
        QCOMPARE(int(run.waitResult().kind), int(Kind::failed));
        QCOMPARE(server.requestCount(), 0);
        QVERIFY(!run.checker.isChecking());
    }

    void redirects()
    {
        LoopbackServer server;
        server.route("GET", "/feed.xml", xml(feed(item("2.0", "https://example.org/2"))));
        // The target is an allowed address offering a newer version, so following the redirect
        // would show up both as a different kind and as a second request.
        server.route("GET", "/old", Reply::redirect(301, server.url(QStringLiteral("/feed.xml"))));
        Run run(server.url(QStringLiteral("/old")));
        run.checker.check(QStringLiteral("1.0"));
        QCOMPARE(int(run.waitResult().kind), int(Kind::failed));
        // Not even the plain-http target on this very machine is followed.
        QCOMPARE(server.requestCount(), 1);
    }

    void hangIsAFailure()
    {
        LoopbackServer server;
        Reply never;
        never.failure = Reply::Failure::neverAnswer;
        server.route("GET", "/feed.xml", never);
        Run run(server.url(QStringLiteral("/feed.xml")), 300);
        run.checker.check(QStringLiteral("1.0"));
        QCOMPARE(int(run.waitResult().kind), int(Kind::failed));
        QVERIFY(!run.checker.isChecking());
        QVERIFY(server.waitForDisconnects(1));

        Reply stalled = xml(feed({}));
        // Here the headers do arrive and only the body stalls, so the time limit has to cover the
        // whole transfer, not just the wait for a first answer.
        stalled.failure = Reply::Failure::hangAfterHeaders;
        server.route("GET", "/stalled.xml", stalled);
        Run second(server.url(QStringLiteral("/stalled.xml")), 300);
        second.checker.check(QStringLiteral("1.0"));
        QCOMPARE(int(second.waitResult().kind), int(Kind::failed));
    }

    void newerCheckWins()
    {
        // The first answer has not come when a second check starts. Only the second reports,
        // and the cancelled first shows no error. The first and the third answers never come on
        // their own, so only the client can end their connections: a cancelled request is let go
        // on the wire, not just ignored (an answer that had already arrived whole could leave
        // its connection open for the next request, and nothing would be shown).
        LoopbackServer server;
        Reply never = xml(feed(item("3.0", "https://example.org/3")));
        never.failure = Reply::Failure::neverAnswer;
        int served = 0;
        // Requests are told apart by their order alone: the second gets an answer, the first and
        // third get none.
        server.route("GET", "/feed.xml", [&](const kest::test::Request&) {
            return ++served == 2 ? xml(feed(item("1.0", "https://example.org/1"))) : never;
        });
        Run run(server.url(QStringLiteral("/feed.xml")));
        const quint64 first = run.checker.check(QStringLiteral("1.0"));
        // The first request must have reached the server before it is replaced, or the second
        // check's request could be the one counted as first and left unanswered.
        QVERIFY(server.waitForRequests(1));
        const quint64 second = run.checker.check(QStringLiteral("1.0"));
        QVERIFY(second > first);
        const auto r = run.waitResult();
        QCOMPARE(r.generation, second);
        // The first check's feed offers 3.0 and the second's only 1.0, so upToDate confirms whose
        // answer was used.
        QCOMPARE(int(r.kind), int(Kind::upToDate));
        // The first connection is gone, so its answer can never arrive.
        QVERIFY(server.waitForDisconnects(1));
        // Lets deliveries still in the queue run, so that the empty spy afterwards means
        // something.
        QCoreApplication::processEvents();
        QCOMPARE(run.spy.size(), 0);

        QSignalSpy checking(&run.checker, &ReleaseFeedChecker::checkingChanged);
        run.checker.check(QStringLiteral("1.0"));
        // The server's counts run on through the whole test, so this waits for the third check's
        // request, and the 2 below includes the first check's hang-up.
        QVERIFY(server.waitForRequests(3));
        run.checker.cancel();
        // No events are handled between the two calls, so cancel() has to clear the state before
        // it returns.
        QVERIFY(!run.checker.isChecking());
        QCOMPARE(checking.size(), 2);
        QVERIFY(server.waitForDisconnects(2));
        QCoreApplication::processEvents();
        // A cancelled check ends silently: checkingChanged is emitted, but finished is not.
        QCOMPARE(run.spy.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestReleaseFeed)
#include "tst_ReleaseFeed.moc"
