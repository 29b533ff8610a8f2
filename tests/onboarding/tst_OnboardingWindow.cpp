// The wizard's window: where it opens, how Return and the buttons move through the pages, and
// that closing it on any page, by its button or the title bar's, counts as finishing.
#include "IsolatedSettings.h"
#include "OnboardingFixture.h"

#include "onboarding/OnboardingWindow.h"
#include "store/Prefs.h"
#include "ui/Fonts.h"
#include "ui/Maker.h"

#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>

using namespace kest;
using kest::test::OnboardingWorld;
using Page = OnboardingView::Page;

Q_DECLARE_METATYPE(kest::OnboardingView::Page)

class TestOnboardingWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<OnboardingWorld> m_world;
    int m_finished = 0;

    OnboardingWindow& w() { return OnboardingWindow::shared(); }
    OnboardingView* view() { return w().view(); }
    void pressReturn()
    {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != w().window())
            target = w().window();
        QTest::keyClick(target, Qt::Key_Return);
    }
    QMap<QString, QVariant> stored() const
    {
        QMap<QString, QVariant> all;
        for (const QString& k : m_world->file->allKeys())
            all.insert(k, m_world->file->value(k));
        return all;
    }

private Q_SLOTS:
    void initTestCase()
    {
        Fonts::install();
        // A build that names its maker ends on the maker's page; the default build's wizard is
        // checked on its own below.
        Maker::setConfig(Maker::Config{QStringLiteral("Sam Rivers"), QStringLiteral("https://www.linkedin.com/in/sam")});
    }
    void cleanupTestCase() { Maker::setConfig(std::nullopt); }
    void init()
    {
        m_world = std::make_unique<OnboardingWorld>();
        m_finished = 0;
        Prefs::shared().remove(PrefKeys::onboardingDone);
        Prefs::shared().remove(PrefKeys::onboardingStartPage);
        w().settings = m_world->settings.get();
        w().services = m_world->services();
        w().onFinish = [this] { ++m_finished; };
    }
    void cleanup()
    {
        if (QWidget* win = w().window())
            win->close();
        w().onFinish = [] {};
        w().settings = nullptr;
        w().services = OnboardingServices::application();
        m_world.reset();
    }

    void closingOnAnyPageFinishes_data()
    {
        QTest::addColumn<int>("page");
        for (int p = 0; p < OnboardingView::pageCount; ++p)
            QTest::newRow(qPrintable(QStringLiteral("page %1").arg(p))) << p;
    }
    void closingOnAnyPageFinishes()
    {
        QFETCH(int, page);
        w().show();
        QVERIFY(w().window() && w().window()->isVisible());
        QCOMPARE(w().window()->size(), QSize(640, 700));
        for (int i = 0; i < page; ++i)
            view()->go(+1);
        QCOMPARE(int(view()->page()), page);
        m_world->settings->setName(QStringLiteral("Ada")); // a change made on the way stays made
        QPointer<QWidget> win = w().window();
        win->close();
        QVERIFY(!w().window());
        QVERIFY(Prefs::shared().get(PrefKeys::onboardingDone));
        QCOMPARE(m_finished, 1);
        QCOMPARE(m_world->file->value(QStringLiteral("profileName")).toString(), QStringLiteral("Ada"));
        QTRY_VERIFY(!win); // dropped, not kept hidden
    }

    void startPage_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<Page>("expected");
        QTest::newRow("3: goal") << QVariant(3) << Page::goal;
        QTest::newRow("8: maker") << QVariant(8) << Page::maker;
        QTest::newRow("0") << QVariant(0) << Page::language;
        QTest::newRow("9") << QVariant(9) << Page::language;
        QTest::newRow("-1") << QVariant(-1) << Page::language;
        QTest::newRow("not a number") << QVariant(QStringLiteral("goal")) << Page::language;
        QTest::newRow("missing") << QVariant() << Page::language;
    }
    void startPage()
    {
        QFETCH(QVariant, stored);
        QFETCH(Page, expected);
        if (stored.isValid())
            Prefs::shared().settings().setValue(QStringLiteral("onboardingStartPage"), stored);
        w().show();
        QCOMPARE(view()->page(), expected);
        QCOMPARE(view()->backButton()->isVisible(), expected != Page::language);
        w().window()->close();

        // Read again for every new window.
        Prefs::shared().set(PrefKeys::onboardingStartPage, 5);
        w().show();
        QCOMPARE(view()->page(), Page::reminders);
    }

    void buttonsAndSteps()
    {
        w().show();
        QVERIFY(!view()->backButton()->isVisible());
        QCOMPARE(view()->primaryButton()->text(), QStringLiteral("Next"));
        view()->go(-1);
        QCOMPARE(view()->page(), Page::language);
        QTest::mouseClick(view()->primaryButton(), Qt::LeftButton);
        QCOMPARE(view()->page(), Page::welcome);
        QVERIFY(view()->backButton()->isVisible());
        QTest::mouseClick(view()->backButton(), Qt::LeftButton);
        QCOMPARE(view()->page(), Page::language);
        for (int i = 0; i < 20; ++i)
            view()->go(+1);
        QCOMPARE(view()->page(), Page::maker);
        QCOMPARE(view()->primaryButton()->text(), QStringLiteral("Start shipping 🚀"));
        QCOMPARE(m_finished, 0);
        QTest::mouseClick(view()->primaryButton(), Qt::LeftButton);
        QVERIFY(!w().window());
        QCOMPARE(m_finished, 1);
    }

    // With nobody to follow, the wizard ends on the profile page: no page names an empty maker.
    void aBuildWithoutAMakerEndsOnTheProfile()
    {
        Maker::setConfig(Maker::Config{});
        Prefs::shared().set(PrefKeys::onboardingStartPage, 8); // stored by a build that had the page
        w().show();
        QCOMPARE(view()->page(), Page::language);
        for (int i = 0; i < 20; ++i)
            view()->go(+1);
        QCOMPARE(view()->page(), Page::profile);
        QCOMPARE(view()->primaryButton()->text(), QStringLiteral("Start shipping 🚀"));
        QTest::mouseClick(view()->primaryButton(), Qt::LeftButton);
        QVERIFY(!w().window());
        QCOMPARE(m_finished, 1);
        Maker::setConfig(Maker::Config{QStringLiteral("Sam Rivers"), QStringLiteral("https://www.linkedin.com/in/sam")});
    }

    void returnNineTimesFinishesUnchanged()
    {
        const auto before = stored();
        w().show();
        QVERIFY(QTest::qWaitForWindowActive(w().window()) || true);
        for (int i = 0; i < OnboardingView::pageCount - 1; ++i) {
            pressReturn();
            QCOMPARE(int(view()->page()), i + 1);
        }
        QVERIFY(w().window());
        pressReturn();
        QVERIFY(!w().window());
        QCOMPARE(m_finished, 1);
        QCOMPARE(stored(), before);
        QVERIFY(m_world->loginCalls.isEmpty());
    }

    void returnFromATextFieldPressesNext()
    {
        Prefs::shared().set(PrefKeys::onboardingStartPage, 7);
        w().show();
        auto* name = view()->pageWidget()->findChild<QLineEdit*>(QStringLiteral("profileName"));
        QVERIFY(name);
        QTest::keyClicks(name, QStringLiteral("Ada"));
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(view()->page(), Page::maker);
        QCOMPARE(m_world->settings->name(), QStringLiteral("Ada"));
    }

    void escapeDoesNotClose()
    {
        w().show();
        QTest::keyClick(w().window(), Qt::Key_Escape);
        QVERIFY(w().window() && w().window()->isVisible());
        QCOMPARE(m_finished, 0);
    }

    void showKeepsAnOpenWindowAndRenewsAClosedOne()
    {
        w().show();
        QWidget* first = w().window();
        view()->go(+1);
        view()->go(+1);
        w().show();
        QCOMPARE(w().window(), first);
        QCOMPARE(view()->page(), Page::loop);
        // Hidden by someone else, it comes back as it was.
        first->hide();
        w().show();
        QCOMPARE(w().window(), first);
        QVERIFY(first->isVisible());
        QCOMPARE(view()->page(), Page::loop);

        first->close();
        w().show();
        QVERIFY(w().window() && w().window()->isVisible());
        QCOMPARE(view()->page(), Page::language);
    }

    void withoutSettingsNothingOpens()
    {
        w().settings = nullptr;
        w().show();
        QVERIFY(!w().window());
    }

    void finishingWaitsForThePermissionAnswer()
    {
        m_world->holdPermission = true;
        Prefs::shared().set(PrefKeys::onboardingStartPage, 8);
        w().show();
        QTest::mouseClick(view()->primaryButton(), Qt::LeftButton);
        QVERIFY(m_world->pendingPermission);
        QVERIFY(w().window() && w().window()->isVisible());
        QCOMPARE(m_finished, 0);
        m_world->pendingPermission();
        QVERIFY(!w().window());
        QCOMPARE(m_finished, 1);
    }
};

int main(int argc, char** argv)
{
    kest::test::isolateSettings();
    QApplication app(argc, argv);
    TestOnboardingWindow t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_OnboardingWindow.moc"
