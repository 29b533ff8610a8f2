// The update banner, the release-notes sheet and the update rows, driven through a real
// update centre checking a feed on the loopback server; each state is rendered to a PNG.
#include "companions/UpdateBanner.h"
#include "companions/UpdateCenter.h"
#include "companions/UpdateSettings.h"
#include "companions/WhatsNewSheet.h"
#include "store/Loc.h"
#include "store/Prefs.h"
#include "ui/Fonts.h"
#include "ui/LinkedIn.h"

#include "LoopbackServer.h"
#include "StoreFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace kest;
using kest::test::LoopbackServer;
using kest::test::Reply;

namespace {

// The version appears in the link too, so the view tests can check that a click leads to the page
// of the version on offer.
QByteArray feedWith(const QByteArray& version)
{
    return "<rss version=\"2.0\" xmlns:kestrin=\"urn:kestrin:release\"><channel><item><title>Kestrin</title>"
           "<link>https://example.org/download/"
        + version + "</link><kestrin:version>" + version + "</kestrin:version></item></channel></rss>";
}

// Members go in reverse order: host first, taking its child widgets with it, then the centre those
// widgets refer to, then the server and the preferences the centre uses. Keep host after updates,
// and updates after prefs, when adding members.
struct Fixture {
    QTemporaryDir dir;
    Prefs prefs{std::make_unique<QSettings>(dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat)};
    QDateTime clock{QDate(2026, 3, 10), QTime(9, 30), Qt::UTC};
    LoopbackServer server;
    QList<QUrl> opened;
    std::unique_ptr<UpdateCenter> updates;
    QWidget host;

    // A run just updated from 0.9.0 to 1.0.0, against a feed that offers `feedVersion`.
    explicit Fixture(const QByteArray& feedVersion = "1.0.0", bool withFeed = true)
    {
        LinkedIn::setUrlOpener([this](const QUrl& u) {
            opened << u;
            return true;
        });
        server.route("GET", "/feed.xml", Reply::text(200, feedWith(feedVersion)));
        // Stored before the centre starts, because start() compares it with the running 1.0.0 to
        // decide on the greeting. Onboarding must be done as well, or there is no greeting.
        prefs.set(PrefKeys::lastRunVersion, QStringLiteral("0.9.0"));
        prefs.set(PrefKeys::onboardingDone, true);
        UpdateCenter::Config c;
        // Without a feed the address stays empty, while the server still runs so a test can show
        // that nothing reached it.
        if (withFeed)
            c.feed = server.url(QStringLiteral("/feed.xml"));
        c.version = QStringLiteral("1.0.0");
        c.prefs = &prefs;
        c.clock = [this] { return clock; };
        // Left unstarted, so tests can attach their widgets first and see them react to start().
        updates = std::make_unique<UpdateCenter>(c);
        host.setLayout(new QVBoxLayout);
        host.resize(240, 80);
    }
    ~Fixture() { LinkedIn::setUrlOpener({}); }
    // Changes only what the server answers next. The centre learns of it at its next check, which
    // the test has to trigger.
    void serve(const QByteArray& version) { server.route("GET", "/feed.xml", Reply::text(200, feedWith(version))); }
};

// The pictures are for people to look at; the tests compare none of them.
void save(QWidget* w, const QString& name)
{
    w->grab().save(kest::test::outputDir() + QStringLiteral("/") + name + QStringLiteral(".png"));
}

} // namespace

class TestUpdateViews : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // A fixed style and the installed fonts keep the pictures and sizes from following the
        // desktop's theme.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        Fonts::install();
    }
    // The language is shared by the whole process. Resetting it here rather than at the end of a
    // test also covers a test that stops early at a failed comparison.
    void cleanup() { Loc::setLang(Lang::en); }

    // Follows one banner through its states: none before start, updated while the check runs,
    // offer once 1.1.0 is found, updated again when the offer is withdrawn, and none after the
    // cross.
    void bannerStates()
    {
        Fixture f("1.1.0");
        // The host owns the banner, so nothing deletes it here. It is made before start() to catch
        // the change out of the empty state.
        auto* banner = new UpdateBanner(*f.updates, &f.host);
        f.host.layout()->addWidget(banner);
        // isVisible() is true only when the ancestors are shown too, so the host has to be on show
        // for the checks below to mean anything.
        f.host.show();
        QCOMPARE(banner->state(), UpdateBanner::State::none);
        QVERIFY(banner->isHidden()); // takes no room before anything is known

        f.updates->start();
        // Just updated: the greeting first, while the check is under way.
        QCOMPARE(banner->state(), UpdateBanner::State::updated);
        QVERIFY(banner->isVisible());
        QVERIFY(!banner->offerButton()->isVisible());
        save(&f.host, QStringLiteral("update-banner-updated"));

        // The offer wins over the greeting.
        QTRY_COMPARE(banner->state(), UpdateBanner::State::offer);
        QVERIFY(banner->offerButton()->isVisible());
        QVERIFY(banner->offerButton()->toolTip().contains(QStringLiteral("download page")));
        // The name read by assistive technology carries the version, so it has to change with the
        // offer.
        QCOMPARE(banner->offerButton()->accessibleName(), QStringLiteral("Kestrin 1.1.0 is out"));
        save(&f.host, QStringLiteral("update-banner-offer"));
        // A click opens the download page.
        QTest::mouseClick(banner->offerButton(), Qt::LeftButton);
        QCOMPARE(f.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/download/1.1.0"))});

        // A later check finds nothing newer: the greeting is back.
        f.serve("1.0.0");
        f.updates->checkNow();
        QTRY_COMPARE(banner->state(), UpdateBanner::State::updated);

        // The cross retires it.
        QTest::mouseClick(banner->closeButton(), Qt::LeftButton);
        // Closing the banner clears the greeting in the centre, not just in the widget:
        // justUpdated() is empty from here on.
        QCOMPARE(banner->state(), UpdateBanner::State::none);
        QVERIFY(!f.updates->justUpdated());
        QVERIFY(banner->isHidden());
    }

    void notesSheet()
    {
        // The default feed offers the running 1.0.0, so no offer can take the greeting's place
        // during this test.
        Fixture f;
        auto* banner = new UpdateBanner(*f.updates, &f.host);
        f.host.layout()->addWidget(banner);
        f.host.show();
        f.updates->start();
        QCOMPARE(banner->state(), UpdateBanner::State::updated);
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));

        // Closing the sheet any other way keeps the greeting.
        QTest::mouseClick(banner->notesButton(), Qt::LeftButton);
        // Waits for both, as the sheet need not be there or on show when the click returns.
        QTRY_VERIFY(banner->sheet() && banner->sheet()->isVisible());
        banner->sheet()->reject();
        // sheet() turns null once the closed sheet is gone. Waiting for that ensures the next
        // showNotes() opens a new one.
        QTRY_VERIFY(!banner->sheet());
        QVERIFY(f.updates->justUpdated());

        banner->showNotes();
        QTRY_VERIFY(banner->sheet() && banner->sheet()->isVisible());
        // This plain pointer is good only while the sheet is open. After Return the test asks the
        // banner again instead of using it.
        WhatsNewSheet* sheet = banner->sheet();
        QCOMPARE(sheet->width(), 480);
        QVERIFY(sheet->notes()->toPlainText().contains(QStringLiteral("Reminders")));
        // Being the default button is what lets Return in the dialog reach Done in the key press
        // below.
        QVERIFY(sheet->doneButton()->isDefault());
        QVERIFY(sheet->notes()->height() <= 260);
        save(sheet, QStringLiteral("update-whats-new"));
        // Return presses Done, which retires the greeting.
        QTest::keyClick(sheet, Qt::Key_Return);
        QTRY_VERIFY(!banner->sheet());
        // This is the contrast with reject() above: both close the sheet, but only Done tells the
        // centre the greeting is over.
        QVERIFY(!f.updates->justUpdated());
        QCOMPARE(banner->state(), UpdateBanner::State::none);
    }

    void notesAreInert()
    {
        // Raw HTML stays text, remote images are not fetched, and only web and mail links open.
        QList<QUrl> opened;
        // Captures a local list by reference, so the opener has to be cleared before this test
        // returns. There is no fixture here to do it.
        LinkedIn::setUrlOpener([&](const QUrl& u) {
            opened << u;
            return true;
        });
        QTextBrowser view;
        // Besides filling the view, this has to hook up its links, since the signals emitted below
        // reach the opener through that connection.
        WhatsNewSheet::renderMarkdown(&view, QStringLiteral("# Notes\n\n<b>raw</b> and ![pic](https://example.org/x.png)\n\n"
                                                            "[site](https://example.org) [file](file:///etc/passwd)"));
        // The tags must show up as characters in the plain text yet not as markup in the HTML,
        // where they would be escaped.
        QVERIFY(view.toPlainText().contains(QStringLiteral("<b>raw</b>")));
        QVERIFY(!view.toHtml().contains(QStringLiteral("<b>raw</b>")));
        // Emitting the signal stands in for a click on a link. The file address is sent first and
        // must be missing from the list, which holds the web and mail addresses in order.
        Q_EMIT view.anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
        Q_EMIT view.anchorClicked(QUrl(QStringLiteral("https://example.org")));
        Q_EMIT view.anchorClicked(QUrl(QStringLiteral("mailto:hello@example.org")));
        QCOMPARE(opened, (QList<QUrl>{QUrl(QStringLiteral("https://example.org")), QUrl(QStringLiteral("mailto:hello@example.org"))}));
        LinkedIn::setUrlOpener({});
    }

    void settingsRows()
    {
        Fixture f("1.2.0");
        Reply slow = Reply::text(200, feedWith("1.0.0"));
        // Holds the answer back for 300 ms, so the "Checking for updates…" state can be seen. This
        // route replaces the fixture's 1.2.0 feed before any request is made.
        slow.parts.first().delayMs = 300;
        f.server.route("GET", "/feed.xml", slow);
        // Three hours before the fixed clock, 6:30 against 9:30, which the caption turns into "3
        // hours ago".
        f.prefs.set(PrefKeys::updateLastCheck, f.clock.addSecs(-3 * 3600).toString(Qt::ISODate));
        // The rows read the same clock as the centre. That is why a check that just ended reads
        // "Last checked now": the stamp and the present are equal.
        auto* rows = new UpdateSettings(*f.updates, [&f] { return f.clock; }, &f.host);
        f.host.layout()->addWidget(rows);
        f.host.resize(520, 140);
        f.host.show();
        // Before start there is no updater: nothing to press, the switches show their defaults.
        QVERIFY(!rows->checkButton()->isEnabled());
        QVERIFY(rows->autoCheckSwitch()->isChecked());
        QVERIFY(!rows->autoCheckSwitch()->isEnabled());
        QCOMPARE(rows->captionLabel()->text(), QStringLiteral("Last checked 3 hours ago"));
        QCOMPARE(rows->versionLabel()->text(), QStringLiteral("Kestrin 1.0.0"));

        f.updates->start();
        // The automatic check is under way: the button waits.
        QVERIFY(!rows->checkButton()->isEnabled());
        QCOMPARE(rows->captionLabel()->text(), QStringLiteral("Checking for updates…"));
        // The button coming back marks the end of the check, so the caption and switches below
        // show the settled state.
        QTRY_VERIFY(rows->checkButton()->isEnabled());
        QCOMPARE(rows->checkButton()->text(), QStringLiteral("Check for updates…"));
        QCOMPARE(rows->captionLabel()->text(), QStringLiteral("Last checked now"));
        QVERIFY(rows->autoCheckSwitch()->isEnabled());
        // Unlike the automatic check, the install switch stays off and disabled with a working
        // feed, and its tooltip gives the reason.
        QVERIFY(!rows->installSwitch()->isEnabled());
        QVERIFY(!rows->installSwitch()->isChecked());
        QVERIFY(rows->installSwitch()->toolTip().contains(QStringLiteral("Linux")));
        save(&f.host, QStringLiteral("update-rows-checked"));

        // A press checks; the newer version turns the button into "Update now".
        f.serve("1.2.0");
        QTest::mouseClick(rows->checkButton(), Qt::LeftButton);
        QTRY_COMPARE(rows->checkButton()->text(), QStringLiteral("Update now"));
        QCOMPARE(rows->captionLabel()->text(), QStringLiteral("Version 1.2.0 is ready to install."));
        save(&f.host, QStringLiteral("update-rows-available"));
        // The same button now has its second role: with 1.2.0 known, a press opens the download
        // page instead of checking.
        QTest::mouseClick(rows->checkButton(), Qt::LeftButton);
        QCOMPARE(f.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/download/1.2.0"))});

        // The switch writes the setting.
        rows->autoCheckSwitch()->click();
        // The click has to reach the stored preference as well as the switch itself.
        QVERIFY(!f.prefs.get(PrefKeys::updateAutoCheck));
        QVERIFY(!rows->autoCheckSwitch()->isChecked());

        // A failed check says so.
        f.server.route("GET", "/feed.xml", Reply::text(500, "down"));
        f.updates->checkNow();
        QTRY_COMPARE(rows->captionLabel()->text(), QStringLiteral("Version 1.2.0 is ready to install."));
        QTRY_VERIFY(f.updates->lastCheckFailed());

        // In German.
        Loc::setLang(Lang::de);
        // The rows are asked to rebuild their texts after the language change; the test looks only
        // for a text other than the English one.
        rows->refresh();
        QVERIFY(rows->checkButton()->text() != QStringLiteral("Update now"));
    }

    void withoutAFeed()
    {
        Fixture f("1.0.0", false);
        auto* rows = new UpdateSettings(*f.updates, {}, &f.host);
        auto* banner = new UpdateBanner(*f.updates, &f.host);
        f.host.layout()->addWidget(rows);
        f.host.layout()->addWidget(banner);
        // Both widgets exist before start(), so they have to react to learning that there is no
        // updater.
        f.updates->start();
        QVERIFY(!f.updates->hasUpdater());
        QVERIFY(!rows->checkButton()->isEnabled());
        // The section says why nothing is checked, and no switch looks as if it did something.
        QVERIFY(!rows->autoCheckSwitch()->isChecked());
        QVERIFY(!rows->autoCheckSwitch()->isEnabled());
        QVERIFY(!rows->installSwitch()->isChecked());
        QVERIFY(!rows->installSwitch()->isEnabled());
        // The host is not shown in this test, so isVisible() would be false in any case.
        // isVisibleTo() asks whether the label would appear if the host did.
        QVERIFY(rows->captionLabel()->isVisibleTo(&f.host));
        QCOMPARE(rows->captionLabel()->text(),
                 QStringLiteral("This build has no release feed, so Kestrin doesn't check for updates: they come "
                                "from your package manager or the download page."));
        QCOMPARE(banner->state(), UpdateBanner::State::updated); // the greeting needs no feed
        // The server had a route ready, so a count of zero means that the centre made no request.
        QCOMPARE(f.server.requestCount(), 0);
    }
};

QTEST_MAIN(TestUpdateViews)
#include "tst_UpdateViews.moc"
