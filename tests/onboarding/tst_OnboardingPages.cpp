// The nine pages of the wizard: what each shows, what its controls write, and how a new
// language redraws all of it. Every page is rendered in English and in German.
#include "CutOff.h"
#include "IsolatedSettings.h"
#include "OnboardingFixture.h"

#include "onboarding/LanguageRow.h"
#include "onboarding/SelectCard.h"
#include "store/Loc.h"
#include "ui/Fonts.h"
#include "ui/Maker.h"
#include "ui/MarkdownBlock.h"
#include "ui/SymbolLabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QGraphicsEffect>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimeEdit>

using namespace kest;
using kest::test::OnboardingWorld;
using Page = OnboardingView::Page;

Q_DECLARE_METATYPE(kest::Lang)
Q_DECLARE_METATYPE(kest::Reminders::Authorization)

class TestOnboardingPages : public QObject {
    Q_OBJECT

    std::unique_ptr<OnboardingWorld> m_world;
    std::unique_ptr<QWidget> m_window;
    OnboardingView* m_view = nullptr;

    OnboardingView* open(Page page)
    {
        m_window = std::make_unique<QWidget>();
        m_window->setFixedSize(640, 700);
        m_view = new OnboardingView(*m_world->settings, m_world->services(), m_window.get());
        m_view->setGeometry(0, 0, 640, 700);
        while (m_view->page() != page)
            m_view->go(+1);
        m_window->show();
        return m_view;
    }
    QWidget* page() const { return m_view->pageWidget(); }
    template <typename T = QWidget>
    T* find(const char* name) const { return page()->findChild<T*>(QLatin1String(name)); }
    QLabel* label(const char* name) const { return find<QLabel>(name); }
    QList<QTimeEdit*> timeEdits() const { return page()->findChildren<QTimeEdit*>(); }
    static bool showing(QWidget* w) { return w && w->isVisible(); }

private Q_SLOTS:
    void initTestCase() { Fonts::install(); }
    void init() { m_world = std::make_unique<OnboardingWorld>(); }
    void cleanup()
    {
        m_window.reset();
        m_world.reset();
        Loc::setLang(Lang::en);
    }

    void languageLine_data()
    {
        QTest::addColumn<Lang>("lang");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("line");
        QTest::newRow("de") << Lang::de << QStringLiteral("Wähle deine Sprache")
                            << QStringLiteral("Choose your language · Elige tu idioma · Escolha seu idioma · "
                                              "Choisissez votre langue");
        QTest::newRow("en") << Lang::en << QStringLiteral("Choose your language")
                            << QStringLiteral("Elige tu idioma · Escolha seu idioma · Choisissez votre langue · "
                                              "Wähle deine Sprache");
    }
    void languageLine()
    {
        QFETCH(Lang, lang);
        QFETCH(QString, title);
        QFETCH(QString, line);
        m_world->settings->setLanguage(lang);
        open(Page::language);
        QCOMPARE(label("pageTitle")->text(), title);
        QCOMPARE(label("otherLanguages")->text(), line);
        const QList<LanguageRow*> rows = page()->findChildren<LanguageRow*>();
        QCOMPARE(rows.size(), 5);
        int selected = 0;
        for (LanguageRow* r : rows)
            selected += r->isSelected() ? 1 : 0;
        QCOMPARE(selected, 1);
        QVERIFY(page()->findChild<LanguageRow*>(QStringLiteral("language-") + rawValue(lang))->isSelected());
    }

    void choosingALanguageRedrawsEverything()
    {
        open(Page::language);
        QSignalSpy changes(&m_world->settings->prefs(), &Prefs::changed);
        auto* en = page()->findChild<LanguageRow*>(QStringLiteral("language-en"));
        QTest::mouseClick(en, Qt::LeftButton, {}, QPoint(en->width() / 2, en->height() / 2));
        QCOMPARE(changes.count(), 0); // the chosen one again: nothing

        // The row outlives its own click; the page is drawn again right after it.
        QPointer<LanguageRow> de = page()->findChild<LanguageRow*>(QStringLiteral("language-de"));
        QTest::mouseClick(de, Qt::LeftButton, {}, QPoint(de->width() / 2, de->height() / 2));
        QVERIFY(de);
        QCOMPARE(m_world->settings->language(), Lang::de);
        QCOMPARE(m_world->file->value(QStringLiteral("language")).toString(), QStringLiteral("de")); // stored at once
        QTRY_COMPARE(label("pageTitle")->text(), QStringLiteral("Wähle deine Sprache"));
        QVERIFY(!de);
        QVERIFY(page()->findChild<LanguageRow*>(QStringLiteral("language-de"))->isSelected());
        QVERIFY(!page()->findChild<LanguageRow*>(QStringLiteral("language-en"))->isSelected());
        QCOMPARE(m_view->primaryButton()->text(), L(QStringLiteral("Next")));
        QVERIFY(m_view->primaryButton()->text() != QStringLiteral("Next"));
        m_view->go(+1);
        QCOMPARE(label("pageTitle")->text(), L(QStringLiteral("Meet Kestrin")));
        QCOMPARE(m_view->backButton()->text(), L(QStringLiteral("Back")));
        QVERIFY(m_view->backButton()->text() != QStringLiteral("Back"));
    }

    void timeRows_data()
    {
        QTest::addColumn<Lang>("lang");
        QTest::newRow("en") << Lang::en;
        QTest::newRow("de") << Lang::de;
    }
    void timeRows()
    {
        QFETCH(Lang, lang);
        m_world->settings->setLanguage(lang);
        open(Page::reminders);
        const QList<QTimeEdit*> edits = timeEdits();
        QCOMPARE(edits.size(), 3);
        QCOMPARE(edits[0]->time(), QTime(16, 0));
        QCOMPARE(edits[1]->time(), QTime(9, 0));
        QCOMPARE(edits[2]->time(), QTime(20, 30));
        QCOMPARE(edits[0]->text(), localeFor(lang).toString(QTime(16, 0), QLocale::ShortFormat));
        for (QWidget* row : page()->findChildren<QWidget*>(QStringLiteral("timeRow")))
            QVERIFY(row->maximumWidth() <= 340);
        edits[1]->setTime(QTime(7, 15));
        QCOMPARE(m_world->settings->morningMinutes(), 435);
        QCOMPARE(m_world->file->value(QStringLiteral("morningMinutes")).toInt(), 435);
        QCOMPARE(m_world->settings->bubbleMinutes(), 960);

        auto* bubble = find<QAbstractButton>("bubbleEnabled");
        QVERIFY(bubble->isChecked());
        bubble->click();
        QCOMPARE(m_world->settings->bubbleEnabled(), false);
    }

    void loginToggle()
    {
        open(Page::reminders);
        QVERIFY(m_world->loginCalls.isEmpty()); // opening the page asks nothing
        auto* login = find<QCheckBox>("launchAtLogin");
        QVERIFY(!login->isChecked());
        login->click();
        login->click();
        QCOMPARE(m_world->loginCalls, (QList<bool>{true, false}));
        QVERIFY(!login->isChecked());

        // A change the system refused shows as it really stands.
        m_world->loginWorks = false;
        login->click();
        QCOMPARE(m_world->loginCalls.last(), true);
        QVERIFY(!login->isChecked());
        QVERIFY(!m_view->launchAtLogin());
    }

    void loginToggleStartsFromTheSystem()
    {
        m_world->loginOn = true;
        open(Page::reminders);
        QVERIFY(find<QCheckBox>("launchAtLogin")->isChecked());
        QVERIFY(m_world->loginCalls.isEmpty());
    }

    void notificationRow_data()
    {
        QTest::addColumn<Reminders::Authorization>("status");
        QTest::addColumn<bool>("on");
        QTest::newRow("authorized") << Reminders::Authorization::authorized << true;
        QTest::newRow("not determined") << Reminders::Authorization::notDetermined << false;
        QTest::newRow("denied") << Reminders::Authorization::denied << false;
    }
    void notificationRow()
    {
        QFETCH(Reminders::Authorization, status);
        QFETCH(bool, on);
        m_world->notif = status;
        open(Page::reminders);
        // The page follows the answer on the next turn, once it is out of whatever asked.
        QTRY_COMPARE(showing(find("notificationsOn")), on);
        QCOMPARE(showing(find("allowNotifications")), !on);
        QVERIFY(!find("notificationsUnavailable")); // nothing asked yet
        if (on)
            return;
        // Still refused: the page says so, and the button stays to be pressed again.
        QTest::mouseClick(find<QPushButton>("allowNotifications"), Qt::LeftButton);
        QCOMPARE(m_world->notifRequests, 1);
        QTRY_VERIFY(showing(find("notificationsUnavailable")));
        QCOMPARE(find<SymbolLabel>("notificationsUnavailable")->text(), QStringLiteral("Notifications unavailable"));
        QVERIFY(showing(find("allowNotifications")));
        QVERIFY(!find("notificationsOn"));
        // Granted: the label takes the button's place.
        m_world->notif = Reminders::Authorization::authorized;
        QTest::mouseClick(find<QPushButton>("allowNotifications"), Qt::LeftButton);
        QCOMPARE(m_world->notifRequests, 2);
        QTRY_VERIFY(showing(find("notificationsOn")));
        QVERIFY(!find("allowNotifications"));
        QVERIFY(!find("notificationsUnavailable"));
        QCOMPARE(find<SymbolLabel>("notificationsOn")->text(), QStringLiteral("Notifications on"));
    }

    void privacyTipOnlyWithTheLocalCoach()
    {
        open(Page::coach);
        QVERIFY(showing(find("privacyTip")));
        QVERIFY(page()->findChild<QWidget*>(QStringLiteral("OnboardingCoachActivation")));
        QVERIFY(m_world->ai->saveKey(QStringLiteral("sk-ant-api03-") + QString(38, u'A'), AIProvider::anthropic).ok);
        m_world->ai->setProvider(AIProvider::anthropic);
        QVERIFY(!showing(find("privacyTip")));
        // Opened with a cloud provider active, it never shows.
        m_view->go(-1);
        m_view->go(+1);
        QVERIFY(!showing(find("privacyTip")));
        m_world->ai->setProvider(AIProvider::local);
        QVERIFY(showing(find("privacyTip")));
    }

    void profileFieldsWriteAtOnce()
    {
        open(Page::profile);
        QTest::keyClicks(find<QLineEdit>("profileName"), QStringLiteral("Ada"));
        QCOMPARE(m_world->file->value(QStringLiteral("profileName")).toString(), QStringLiteral("Ada"));
        QTest::keyClicks(find<QLineEdit>("profileHeadline"), QStringLiteral("Engineer"));
        QCOMPARE(m_world->settings->headline(), QStringLiteral("Engineer"));
    }

    void makerNameInBold_data()
    {
        QTest::addColumn<Lang>("lang");
        for (Lang l : allLangs())
            QTest::newRow(qPrintable(rawValue(l))) << l;
    }
    void makerNameInBold()
    {
        QFETCH(Lang, lang);
        Maker::setConfig(Maker::Config{QStringLiteral("Sam Rivers"), QStringLiteral("https://www.linkedin.com/in/sam")});
        m_world->settings->setLanguage(lang);
        open(Page::maker);
        QTextDocument* doc = find<MarkdownBlock>("madeBy")->document();
        QVERIFY(!doc->toPlainText().contains(QStringLiteral("**")));
        bool boldName = false;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                if (f.text() == Maker::name())
                    boldName = f.charFormat().font().weight() >= QFont::Bold;
            }
        }
        Maker::setConfig(std::nullopt);
        QVERIFY2(boldName, qPrintable(doc->toPlainText()));
    }

    // Every page in every language, settled after its fade, fits the window's one size:
    // nothing is cut off and nothing waits below, to be scrolled to. The coach page also
    // without the local server program, as most computers have it.
    void renderEveryPage_data()
    {
        QTest::addColumn<Lang>("lang");
        QTest::addColumn<bool>("noProgram");
        for (Lang lang : allLangs())
            QTest::newRow(qPrintable(rawValue(lang))) << lang << false;
        for (Lang lang : allLangs())
            QTest::newRow(qPrintable(rawValue(lang) + QStringLiteral("-noprogram"))) << lang << true;
    }
    void renderEveryPage()
    {
        QFETCH(Lang, lang);
        QFETCH(bool, noProgram);
        m_world->settings->setLanguage(lang);
        m_world->engine->setState(noProgram ? EngineState::unsupported() : EngineState::notInstalled());
        open(Page::language);
        auto* scroll = m_view->findChild<QScrollArea*>(QStringLiteral("onboardingPages"));
        QVERIFY(scroll);
        for (int p = 0; p < OnboardingView::shownPageCount(); ++p) {
            QCOMPARE(int(m_view->page()), p);
            QTRY_VERIFY(!page()->graphicsEffect());
            QVERIFY(page()->findChild<QLabel*>(QStringLiteral("pageTitle")));
            QCoreApplication::processEvents();
            if (!noProgram || m_view->page() == Page::coach) {
                const QString name = QStringLiteral("onboarding-%1-%2%3")
                                         .arg(rawValue(lang))
                                         .arg(p)
                                         .arg(noProgram ? QStringLiteral("-noprogram") : QString());
                test::render(m_window.get(), name);
                const QStringList cut = test::cutOff(m_window.get());
                QVERIFY2(cut.isEmpty(), qPrintable(name + QStringLiteral("\n  ") + cut.join(QStringLiteral("\n  "))));
                QVERIFY2(scroll->verticalScrollBar()->maximum() == 0,
                    qPrintable(name
                        + QStringLiteral(": %1 px more than the window shows")
                              .arg(scroll->verticalScrollBar()->maximum())));
            }
            m_view->go(+1);
        }
    }
};

int main(int argc, char** argv)
{
    qputenv("TZ", "Europe/Berlin");
    kest::test::isolateSettings();
    QApplication app(argc, argv);
    TestOnboardingPages t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_OnboardingPages.moc"
