// The update centre: the version bookkeeping, which feed address counts, and checks against
// a feed on the loopback server, with the browser replaced by a recorder.
#include "companions/UpdateCenter.h"
#include "store/Prefs.h"
#include "ui/LinkedIn.h"

#include "LoopbackServer.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace kest;
using kest::test::LoopbackServer;
using kest::test::Reply;

// QTest::addColumn and QFETCH carry their values through the meta-type system, so the optional
// columns of the data tables below need this declaration.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Puts the version in both the link and the release element, so a test can tell from the download
// page which answer was used: "1.2.0" gives a link ending in /download/1.2.0. The bytes are pasted
// in unescaped, so they must be valid as XML text.
QByteArray feedWith(const QByteArray& version)
{
    return "<rss version=\"2.0\" xmlns:kestrin=\"urn:kestrin:release\"><channel><item><title>Kestrin</title>"
           "<link>https://example.org/download/"
        + version + "</link><kestrin:version>" + version + "</kestrin:version></item></channel></rss>";
}

// Member order matters: prefs opens a file inside dir, so dir is built first and removed last,
// after QSettings has let go of its file. Centres made by center() keep a pointer to prefs and a
// clock that reads this object, so a test declares the fixture before them and it outlives them.
struct Fixture {
    QTemporaryDir dir;
    Prefs prefs{std::make_unique<QSettings>(dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat)};
    // Time stands still unless a test moves it, so recorded check times can be compared exactly.
    QDateTime clock{QDate(2026, 3, 10), QTime(9, 30), Qt::UTC};
    QList<QUrl> opened;
    Fixture()
    {
        // The opener is shared by the whole process, not tied to one centre. It records addresses
        // instead of launching a browser.
        LinkedIn::setUrlOpener([this](const QUrl& u) {
            opened << u;
            return true;
        });
    }
    // The recorder captures this object, so it has to be unset before the fixture goes; otherwise
    // a later call would write to a dead list.
    ~Fixture() { LinkedIn::setUrlOpener({}); }
    // Returns a centre that has not been started; the caller calls start(). With an empty feed
    // address it has no updater even afterwards, which suits tests that only look at versions.
    std::unique_ptr<UpdateCenter> center(const QUrl& feed, const QString& version = QStringLiteral("1.0.0"))
    {
        UpdateCenter::Config c;
        c.feed = feed;
        c.version = version;
        c.prefs = &prefs;
        // Captures the fixture rather than a copy of the time, so a test that moves f.clock
        // changes what an existing centre reads.
        c.clock = [this] { return clock; };
        c.timeoutMs = 5000;
        return std::make_unique<UpdateCenter>(c);
    }
};

} // namespace

class TestUpdateCenter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void versionBookkeeping_data()
    {
        QTest::addColumn<std::optional<QString>>("last");
        QTest::addColumn<bool>("onboarded");
        QTest::addColumn<std::optional<QString>>("greeting");
        const std::optional<QString> none;
        const std::optional<QString> running(QStringLiteral("1.0.0"));
        // No stored version at all means a fresh installation, not an update, so nobody is
        // greeted. The last row differs: an empty string that was stored counts as another
        // version.
        QTest::newRow("very first run") << none << true << none;
        QTest::newRow("same version") << std::optional<QString>(QStringLiteral("1.0.0")) << true << none;
        QTest::newRow("new version") << std::optional<QString>(QStringLiteral("0.9.0")) << true << running;
        // The stored version is tested for being different, not older: 2.0.0 stored with 1.0.0
        // running still greets.
        QTest::newRow("downgrade counts") << std::optional<QString>(QStringLiteral("2.0.0")) << true << running;
        QTest::newRow("before onboarding") << std::optional<QString>(QStringLiteral("0.9.0")) << false << none;
        QTest::newRow("stored empty version") << std::optional<QString>(QString()) << true << running;
    }
    void versionBookkeeping()
    {
        QFETCH(std::optional<QString>, last);
        QFETCH(bool, onboarded);
        QFETCH(std::optional<QString>, greeting);
        Fixture f;
        // Leaves the key unwritten for an empty optional, which keeps "never ran" apart from
        // "stored an empty string".
        if (last)
            f.prefs.set(PrefKeys::lastRunVersion, *last);
        f.prefs.set(PrefKeys::onboardingDone, onboarded);
        auto u = f.center({});
        u->start();
        QCOMPARE(u->justUpdated(), greeting);
        // The running version is written back for every row, including those without a greeting;
        // the second launch below depends on it.
        QCOMPARE(f.prefs.get(PrefKeys::lastRunVersion), QStringLiteral("1.0.0"));
        QVERIFY(!u->hasUpdater());

        // The next launch of the same version greets nobody, onboarding done or not.
        f.prefs.set(PrefKeys::onboardingDone, true);
        // A second centre on the same preferences plays the next launch. It finds 1.0.0 stored and
        // 1.0.0 running.
        auto again = f.center({});
        again->start();
        QCOMPARE(again->justUpdated(), std::optional<QString>());
    }

    // An override counts when the app id ends in exactly ".test", in lower case, and the address
    // is https or loopback http. In the other rows the configured address is used, not an empty
    // one.
    void feedOverrideGate_data()
    {
        QTest::addColumn<QString>("appId");
        QTest::addColumn<std::optional<QString>>("override");
        QTest::addColumn<QString>("expected");
        const QString configured = QStringLiteral("https://updates.example.org/feed.xml");
        const std::optional<QString> other(QStringLiteral("https://staging.example.org/feed.xml"));
        QTest::newRow("release id") << "kestrin" << other << configured;
        QTest::newRow(".test") << "kestrin.test" << other << *other;
        QTest::newRow(".TEST") << "kestrin.TEST" << other << configured;
        QTest::newRow(".tests") << "kestrin.tests" << other << configured;
        QTest::newRow(".test without override") << "kestrin.test" << std::optional<QString>() << configured;
        QTest::newRow(".test with plain http") << "kestrin.test" << std::optional<QString>(QStringLiteral("http://example.org/f.xml"))
                                               << configured;
        QTest::newRow(".test with a file") << "kestrin.test" << std::optional<QString>(QStringLiteral("file:///tmp/f.xml"))
                                           << configured;
        // The id differs from the other rows on purpose: the suffix decides, not the name before
        // it.
        QTest::newRow(".test with loopback http") << "app.test" << std::optional<QString>(QStringLiteral("http://127.0.0.1:9/f.xml"))
                                                  << "http://127.0.0.1:9/f.xml";
    }
    void feedOverrideGate()
    {
        QFETCH(QString, appId);
        QFETCH(std::optional<QString>, override);
        QFETCH(QString, expected);
        const QUrl configured(QStringLiteral("https://updates.example.org/feed.xml"));
        // The gate is a pure function of its three arguments, so no centre, preferences or server
        // is needed.
        QCOMPARE(UpdateCenter::feedAddress(appId, override, configured), QUrl(expected));
    }

    void releaseBuildIgnoresTheOverride()
    {
        // This build's app id does not end in ".test": a stored address changes nothing.
        QVERIFY(!UpdateCenter::appId().endsWith(QLatin1String(".test")));
        Fixture f;
        LoopbackServer server;
        // Offers a version far above 1.0.0 at an address that would answer, so an override that
        // slipped through would show up as an updater or a request.
        server.route("GET", "/feed.xml", Reply::text(200, feedWith("9.0.0")));
        f.prefs.set(PrefKeys::updateFeedOverride, server.url(QStringLiteral("/feed.xml")).toString());
        auto u = f.center({});
        u->start();
        QVERIFY(!u->hasUpdater());
        u->checkForUpdates();
        // Gives events already queued a turn before the requests are counted.
        QCoreApplication::processEvents();
        QCOMPARE(server.requestCount(), 0);
    }

    void automaticCheckFindsANewerVersion()
    {
        Fixture f;
        LoopbackServer server;
        server.route("GET", "/feed.xml", Reply::text(200, feedWith("1.2.0")));
        auto u = f.center(server.url(QStringLiteral("/feed.xml")));
        QVERIFY(!u->hasUpdater()); // nothing before start()
        u->start();
        QVERIFY(u->hasUpdater());
        // start() begins the automatic check itself. These states are read before the event loop
        // runs again, so the answer cannot have been handled yet.
        QVERIFY(u->isChecking());
        QVERIFY(!u->canCheck());
        QTRY_COMPARE(u->available(), std::optional<QString>(QStringLiteral("1.2.0")));
        QVERIFY(u->canCheck());
        QCOMPARE(u->downloadPage(), QUrl(QStringLiteral("https://example.org/download/1.2.0")));
        QCOMPARE(u->lastCheck(), std::optional<QDateTime>(f.clock));

        // The check action now opens the download page, and asks the feed nothing.
        u->checkForUpdates();
        // With a version on offer, checkForUpdates() goes to the page instead of the feed, so the
        // request count stays at one.
        QCOMPARE(f.opened, QList<QUrl>{u->downloadPage()});
        QCOMPARE(server.requestCount(), 1);

        // A later check that finds nothing withdraws the offer.
        server.route("GET", "/feed.xml", Reply::text(200, feedWith("1.0.0")));
        // Moves the time from 9:30 to 10:30, so the second check leaves a different stamp from the
        // first.
        f.clock = f.clock.addSecs(3600);
        // checkNow() asks the feed even while an offer stands, where checkForUpdates() would open
        // the page.
        u->checkNow();
        QTRY_VERIFY(!u->available());
        QCOMPARE(u->lastCheck(), std::optional<QDateTime>(f.clock));
        // An answer with nothing newer is a successful check.
        QVERIFY(!u->lastCheckFailed());
    }

    void checkActionWithNothingKnownChecks()
    {
        Fixture f;
        // Must be stored before start(), which reads it to decide whether to check at once. The
        // updater itself still works by hand.
        f.prefs.set(PrefKeys::updateAutoCheck, false);
        LoopbackServer server;
        server.route("GET", "/feed.xml", Reply::text(200, feedWith("1.0.0")));
        auto u = f.center(server.url(QStringLiteral("/feed.xml")));
        u->start();
        QVERIFY(!u->isChecking()); // automatic checks are off
        QVERIFY(!u->lastCheck());
        u->checkForUpdates();
        QVERIFY(u->isChecking());
        QTRY_VERIFY(u->canCheck());
        QCOMPARE(server.requestCount(), 1);
        QVERIFY(f.opened.isEmpty());
        QVERIFY(u->lastCheck());

        // Switching automatic checks on checks at once.
        u->setAutoCheck(true);
        QVERIFY(u->autoCheck());
        // The second request comes from the switch alone; no check is asked for here.
        QTRY_COMPARE(server.requestCount(), 2);
    }

    void failureKeepsWhatWasKnown()
    {
        Fixture f;
        LoopbackServer server;
        server.route("GET", "/feed.xml", Reply::text(200, feedWith("1.5.0")));
        auto u = f.center(server.url(QStringLiteral("/feed.xml")));
        u->start();
        QTRY_VERIFY(u->available());
        const auto checked = u->lastCheck();
        // The status is still 200: the check fails because the body is not a feed, not because of
        // an HTTP error.
        server.route("GET", "/feed.xml", Reply::text(200, "<html>maintenance</html>"));
        // A day later, so a failed check that wrongly stamped its time would differ from the saved
        // one.
        f.clock = f.clock.addDays(1);
        u->checkNow();
        QTRY_VERIFY(u->lastCheckFailed());
        QCOMPARE(u->available(), std::optional<QString>(QStringLiteral("1.5.0")));
        QCOMPARE(u->lastCheck(), checked);
    }

    // The notes are read without a centre or a feed; the test asks for a top-level Markdown
    // heading at their start.
    void whatsNewIsBundled() { QVERIFY(UpdateCenter::whatsNew().startsWith(QStringLiteral("# "))); }
};

QTEST_MAIN(TestUpdateCenter)
#include "tst_UpdateCenter.moc"
