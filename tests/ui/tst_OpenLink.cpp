// Addresses handed to the browser never fail silently: when the system cannot open one, a
// dialog over the window says so and offers the address to copy.
#include "FakeOpener.h"
#include "StoreFixture.h"

#include "ui/Fonts.h"
#include "ui/LinkedIn.h"
#include "ui/Maker.h"
#include "ui/MakerCard.h"
#include "ui/OpenLink.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace kest;
using Ends = test::FakeOpener::Ends;
Q_DECLARE_METATYPE(Ends)

class TestOpenLink : public QObject {
    Q_OBJECT
private:
    QList<QUrl> m_opened;
    bool m_opens = true;

private Q_SLOTS:
    void initTestCase()
    {
        test::isolateSettings();
        Fonts::install();
    }
    void cleanupTestCase() { LinkedIn::setUrlOpener({}); }
    void init()
    {
        m_opened.clear();
        m_opens = true;
        LinkedIn::setUrlOpener([this](const QUrl& u) {
            m_opened << u;
            return m_opens;
        });
        setOpenerGrace(60 * 1000); // only the opener's end decides, unless a test says otherwise
    }

    void opensQuietlyWhenTheSystemCan()
    {
        QWidget window;
        window.show();
        std::optional<bool> result;
        openLink(QUrl(QStringLiteral("https://example.test/keys")), &window, [&](bool ok) { result = ok; });
        QCOMPARE(result, std::optional<bool>(true));
        QCOMPARE(m_opened.size(), 1);
        QVERIFY(!OpenLinkFailedDialog::shownFor(&window));
        // Nothing to open, nothing to say.
        openLink(QUrl(), &window, [&](bool ok) { result = ok; });
        QCOMPARE(result, std::optional<bool>(false));
        QCOMPARE(m_opened.size(), 1);
        QVERIFY(!OpenLinkFailedDialog::shownFor(&window));
    }

    // The desktop's opener, started for real: how it ends decides, and the address reaches it
    // as one argument, untouched by any shell.
    void theOpenerDecides_data()
    {
        QTest::addColumn<Ends>("ends");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("opened");
        QTest::newRow("exit status 0") << Ends::success << 0 << true;
        QTest::newRow("exit status 1: bad arguments") << Ends::status << 1 << false;
        QTest::newRow("exit status 2: not found") << Ends::status << 2 << false;
        QTest::newRow("exit status 3: no browser or handler") << Ends::status << 3 << false;
        QTest::newRow("exit status 4: the action failed") << Ends::status << 4 << false;
        QTest::newRow("killed") << Ends::killed << 0 << false;
        QTest::newRow("no opener at all") << Ends::missing << 0 << false;
        QTest::newRow("still running after a short while") << Ends::keepsRunning << 0 << true;
    }
    void theOpenerDecides()
    {
        QFETCH(Ends, ends);
        QFETCH(int, status);
        QFETCH(bool, opened);
        LinkedIn::setUrlOpener({});
        test::FakeOpener opener(ends, status);
        if (ends == Ends::keepsRunning)
            setOpenerGrace(50);
        QWidget window;
        window.show();
        const QUrl url = QUrl::fromEncoded("https://example.test/a%20b?x=1&y='$(touch%20hacked)';z", QUrl::StrictMode);
        QVERIFY(url.isValid());
        std::optional<bool> result;
        openLink(url, &window, [&](bool ok) { result = ok; });
        QVERIFY(!result); // the answer comes later, from the opener
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 20000);
        QCOMPARE(*result, opened);
        QCOMPARE(OpenLinkFailedDialog::shownFor(&window) != nullptr, !opened);
        if (ends != Ends::missing) {
            QTRY_VERIFY(opener.ran());
            QCOMPARE(opener.arguments(), QStringList{url.toString(QUrl::FullyEncoded)});
        }
        QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("hacked"))));
    }

    // An answer that comes after its asker is gone is given to no one, and shows nothing.
    void answersReachOnlyWhoStillWaits()
    {
        LinkedIn::setUrlOpener({});
        test::FakeOpener opener(Ends::keepsRunning);
        setOpenerGrace(50);
        const QUrl url(QStringLiteral("https://example.test/later"));
        auto* gone = new QObject;
        bool goneAnswered = false;
        openExternally(url, gone, [&](bool) { goneAnswered = true; });
        auto* window = new QWidget;
        window->show();
        bool windowAnswered = false;
        openLink(url, window, [&](bool) { windowAnswered = true; });
        std::optional<bool> staying;
        QObject context;
        openExternally(url, &context, [&](bool ok) { staying = ok; });
        delete gone;
        delete window;
        // Same wait, started in order: the two before have had their turn by now.
        QTRY_VERIFY(staying.has_value());
        QVERIFY(*staying);
        QVERIFY(!goneAnswered);
        QVERIFY(!windowAnswered);
    }

    void tellsAndOffersTheAddressWhenItCannot()
    {
        m_opens = false;
        QWidget window;
        window.resize(600, 400);
        window.show();
        auto* inner = new QWidget(&window);
        const QUrl url(QStringLiteral("https://example.test/a?b=c&d=%20e"));
        openLink(url, inner);
        OpenLinkFailedDialog* d = OpenLinkFailedDialog::shownFor(inner);
        QVERIFY(d);
        QCOMPARE(d->parentWidget(), &window);
        QCOMPARE(d->windowModality(), Qt::WindowModal);
        auto* field = d->findChild<QLineEdit*>(QStringLiteral("openLinkAddress"));
        QVERIFY(field && field->isReadOnly());
        QCOMPARE(field->text(), url.toString(QUrl::FullyEncoded));
        QVERIFY(outputDir(d));
        // A second try while it is up does not stack a second dialog.
        openLink(url, &window);
        QCOMPARE(window.findChildren<OpenLinkFailedDialog*>().size(), 1);
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("openLinkCopy")), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), url.toString(QUrl::FullyEncoded));
        QTRY_VERIFY(!OpenLinkFailedDialog::shownFor(&window));
    }

    // A folder is not an address for the browser: the dialog names the folder and offers its
    // path.
    void aFolderThatCannotBeOpenedSaysSo()
    {
        m_opens = false;
        QTemporaryDir dir;
        QWidget window;
        window.show();
        const QUrl url = QUrl::fromLocalFile(dir.path());
        openLink(url, &window);
        QCOMPARE(m_opened, QList<QUrl>{url});
        OpenLinkFailedDialog* d = OpenLinkFailedDialog::shownFor(&window);
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("The folder couldn't be opened"));
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("openLinkTitle"))->text(), d->windowTitle());
        QVERIFY(!d->findChild<QLabel*>(QStringLiteral("openLinkText"))->text().contains(QStringLiteral("browser")));
        QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("openLinkAddress"))->text(), dir.path());
        QCOMPARE(d->findChild<QPushButton*>(QStringLiteral("openLinkCopy"))->text(), QStringLiteral("Copy location"));
        QVERIFY(d->grab().save(test::outputDir() + QStringLiteral("/open-folder-failed.png")));
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("openLinkCopy")), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), dir.path());
    }

    void makerCardSaysSoToo()
    {
        Maker::setConfig(Maker::Config{QStringLiteral("Ada Lovelace"), QStringLiteral("https://www.linkedin.com/in/ada")});
        m_opens = false;
        QWidget window;
        auto* card = new MakerCard(false, 56, &window);
        window.show();
        QVERIFY(card->isVisible());
        auto* follow = card->findChild<QPushButton*>();
        QVERIFY(follow);
        QTest::mouseClick(follow, Qt::LeftButton);
        QCOMPARE(m_opened, QList<QUrl>{QUrl(QStringLiteral("https://www.linkedin.com/in/ada"))});
        QVERIFY(OpenLinkFailedDialog::shownFor(&window));
        // A build that names no profile has nowhere to lead: no card invites a follow.
        Maker::setConfig(Maker::Config{});
        QWidget other;
        auto* none = new MakerCard(false, 56, &other);
        other.show();
        QVERIFY(!none->isVisible());
        Maker::setConfig(std::nullopt);
    }

private:
    static bool outputDir(QWidget* d)
    {
        return d->grab().save(test::outputDir() + QStringLiteral("/open-link-failed.png"));
    }
};

QTEST_MAIN(TestOpenLink)
#include "tst_OpenLink.moc"
