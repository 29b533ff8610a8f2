// Addresses handed to the browser never fail silently: when the system cannot open one, a
// dialog over the window says so and offers the address to copy.
#include "StoreFixture.h"

#include "ui/Fonts.h"
#include "ui/LinkedIn.h"
#include "ui/MakerCard.h"
#include "ui/OpenLink.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace kest;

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
        LinkedIn::setUrlOpener([this](const QUrl& u) {
            m_opened << u;
            return m_opens;
        });
    }
    void cleanupTestCase() { LinkedIn::setUrlOpener({}); }
    void init()
    {
        m_opened.clear();
        m_opens = true;
    }

    void opensQuietlyWhenTheSystemCan()
    {
        QWidget window;
        window.show();
        QVERIFY(openLink(QUrl(QStringLiteral("https://example.test/keys")), &window));
        QCOMPARE(m_opened.size(), 1);
        QVERIFY(!OpenLinkFailedDialog::shownFor(&window));
        // Nothing to open, nothing to say.
        QVERIFY(!openLink(QUrl(), &window));
        QCOMPARE(m_opened.size(), 1);
        QVERIFY(!OpenLinkFailedDialog::shownFor(&window));
    }

    void tellsAndOffersTheAddressWhenItCannot()
    {
        m_opens = false;
        QWidget window;
        window.resize(600, 400);
        window.show();
        auto* inner = new QWidget(&window);
        const QUrl url(QStringLiteral("https://example.test/a?b=c&d=%20e"));
        QVERIFY(!openLink(url, inner));
        OpenLinkFailedDialog* d = OpenLinkFailedDialog::shownFor(inner);
        QVERIFY(d);
        QCOMPARE(d->parentWidget(), &window);
        QCOMPARE(d->windowModality(), Qt::WindowModal);
        auto* field = d->findChild<QLineEdit*>(QStringLiteral("openLinkAddress"));
        QVERIFY(field && field->isReadOnly());
        QCOMPARE(field->text(), url.toString(QUrl::FullyEncoded));
        QVERIFY(outputDir(d));
        // A second try while it is up does not stack a second dialog.
        QVERIFY(!openLink(url, &window));
        QCOMPARE(window.findChildren<OpenLinkFailedDialog*>().size(), 1);
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("openLinkCopy")), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), url.toString(QUrl::FullyEncoded));
        QTRY_VERIFY(!OpenLinkFailedDialog::shownFor(&window));
    }

    void makerCardSaysSoToo()
    {
        m_opens = false;
        QWidget window;
        window.show();
        auto* card = new MakerCard(false, 56, &window);
        card->show();
        auto* follow = card->findChild<QPushButton*>();
        QVERIFY(follow);
        QTest::mouseClick(follow, Qt::LeftButton);
        QCOMPARE(m_opened.size(), 1);
        QVERIFY(OpenLinkFailedDialog::shownFor(&window));
    }

private:
    static bool outputDir(QWidget* d)
    {
        return d->grab().save(test::outputDir() + QStringLiteral("/open-link-failed.png"));
    }
};

QTEST_MAIN(TestOpenLink)
#include "tst_OpenLink.moc"
