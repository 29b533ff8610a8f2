// The settings form over real settings in a private folder: time rows, two screens in step,
// the language switch, launch at login after a refused change, and the about line.
#include "IsolatedSettings.h"
#include "ReadyAI.h"
#include "companions/Reminders.h"
#include "companions/UpdateCenter.h"
#include "platform/DesktopNotifier.h"
#include "settings/SettingsScreen.h"
#include "store/AppSettings.h"
#include "store/Loc.h"
#include "ui/Fonts.h"
#include "ui/LinkedIn.h"
#include "ui/Navigator.h"
#include "ui/OpenLink.h"
#include "ui/ToggleSwitch.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

using namespace kest;

namespace {

QString outputDir()
{
    QString d = qEnvironmentVariable("KESTRIN_TEST_OUTPUT");
    if (d.isEmpty())
        d = QDir::temp().filePath(QStringLiteral("kestrin-test-output"));
    QDir().mkpath(d);
    return d;
}

struct Fixture {
    QTemporaryDir dir;
    QSettings qsettings{dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    AppSettings settings{&qsettings};
    Navigator nav;
    AppContext ctx() { return AppContext{nullptr, &settings, &nav, nullptr}; }
};

} // namespace

class TestSettingsScreen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::isolateSettings();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        Fonts::install();
    }
    void cleanup() { Loc::setLang(Lang::en); }

    void timeRows()
    {
        Fixture f;
        f.settings.setMorningMinutes(540);
        SettingsScreen s(f.ctx());
        auto* morning = s.findChild<QTimeEdit*>(QStringLiteral("morning"));
        QCOMPARE(morning->time(), QTime(9, 0));
        morning->setTime(QTime(7, 5, 42)); // seconds are dropped
        QCOMPARE(f.settings.morningMinutes(), 425);
        morning->setTime(QTime(23, 59, 59));
        QCOMPARE(f.settings.morningMinutes(), 1439);
    }

    void twoScreensStayInStep()
    {
        Fixture f;
        SettingsScreen a(f.ctx());
        SettingsScreen b(f.ctx());
        a.findChild<ToggleSwitch*>(QStringLiteral("bubbleEnabled"))->click();
        QCOMPARE(f.settings.bubbleEnabled(), false);
        QCOMPARE(b.findChild<ToggleSwitch*>(QStringLiteral("bubbleEnabled"))->isChecked(), false);
        QTest::keyClicks(a.findChild<QLineEdit*>(QStringLiteral("profileName")), QStringLiteral("Ada"));
        QCOMPARE(f.settings.name(), QStringLiteral("Ada"));
        QCOMPARE(b.findChild<QLineEdit*>(QStringLiteral("profileName"))->text(), QStringLiteral("Ada"));
        a.findChild<QTimeEdit*>(QStringLiteral("evening"))->setTime(QTime(21, 15));
        QCOMPARE(b.findChild<QTimeEdit*>(QStringLiteral("evening"))->time(), QTime(21, 15));
    }

    // A language picked in the menu's popup, with the mouse or the keys: the form is made again
    // in German once the menu's own signal is over; the menu keeps each language's own name.
    void languageSwitch_data()
    {
        QTest::addColumn<bool>("mouse");
        QTest::newRow("mouse") << true;
        QTest::newRow("keys") << false;
    }

    void languageSwitch()
    {
        QFETCH(bool, mouse);
        Fixture f;
        SettingsScreen s(f.ctx());
        s.resize(900, 1200);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QPointer<QComboBox> menu = s.findChild<QComboBox*>(QStringLiteral("language"));
        const QStringList before = [&] {
            QStringList l;
            for (int i = 0; i < menu->count(); ++i)
                l << menu->itemText(i);
            return l;
        }();
        QVERIFY(before.contains(QStringLiteral("🇩🇪  Deutsch")));
        const int de = menu->findData(int(Lang::de));
        QAbstractItemView* view = menu->view();
        if (mouse) {
            QTest::mouseClick(menu, Qt::LeftButton);
            QTRY_VERIFY(view->isVisible());
            const QPoint at = view->visualRect(view->model()->index(de, 0)).center();
            QTest::mouseMove(view->viewport(), at);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        } else {
            menu->setFocus();
            QTest::keyClick(menu, Qt::Key_Down, Qt::AltModifier);
            QTRY_VERIFY(view->isVisible());
            for (int i = view->currentIndex().row(); i < de; ++i)
                QTest::keyClick(view, Qt::Key_Down);
            QTest::keyClick(view, Qt::Key_Return);
        }
        QCOMPARE(f.settings.language(), Lang::de);
        QTRY_VERIFY(!menu); // the old form is gone
        auto* tour = s.findChild<QPushButton*>(QStringLiteral("welcomeTour"));
        QCOMPARE(tour->text(), L(QStringLiteral("Show welcome tour")));
        QVERIFY(tour->text() != QStringLiteral("Show welcome tour"));
        menu = s.findChild<QComboBox*>(QStringLiteral("language"));
        for (int i = 0; i < menu->count(); ++i)
            QCOMPARE(menu->itemText(i), before.at(i));
        QCOMPARE(menu->currentData().toInt(), int(Lang::de));
    }

    // A refused change is not shown as done: the switch shows what really holds.
    void loginSwitchShowsTheRealState()
    {
        Fixture f;
        SettingsScreen s(f.ctx());
        bool enabled = false;
        s.setLogin({[&] { return enabled; }, [](bool) { return false; }});
        auto* sw = s.findChild<ToggleSwitch*>(QStringLiteral("launchAtLogin"));
        QVERIFY(!sw->isChecked());
        sw->click();
        QVERIFY(!sw->isChecked());
        s.setLogin({[&] { return enabled; }, [&](bool on) { enabled = on; return true; }});
        sw->click();
        QVERIFY(sw->isChecked());
        QVERIFY(enabled);
    }

    void aboutLine()
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
        QCOMPARE(SettingsScreen::versionLine(false), QStringLiteral("Kestrin 1.2.3"));
        QCOMPARE(SettingsScreen::versionLine(true), QStringLiteral("Kestrin 1.2.3 · Your drafts stay on this computer."));
        Loc::setLang(Lang::de);
        QVERIFY(SettingsScreen::versionLine(true).startsWith(QStringLiteral("Kestrin 1.2.3 · ")));
    }

    // Until the notification service answers, the row offers to allow notifications.
    void notificationsRowBeforeAnAnswer()
    {
        Fixture f;
        SettingsScreen s(f.ctx());
        QVERIFY(s.findChild<QPushButton*>(QStringLiteral("allowNotifications"))->isVisibleTo(&s));
        QVERIFY(!s.findChild<QWidget*>(QStringLiteral("notificationsOn"))->isVisibleTo(&s));
    }

    // "Open-source licenses" opens the licences folder itself; when it cannot, the dialog
    // speaks of the folder, not of a browser.
    void licensesOpenTheirOwnFolder()
    {
        QTemporaryDir share;
        EngineConfig c = test::ReadyAI::engineConfig(share.path());
        c.licensesFolder = share.filePath(QStringLiteral("licenses"));
        QVERIFY(QDir().mkpath(c.licensesFolder));
        test::ReadyAI ai(true, c);
        QList<QUrl> opened;
        LinkedIn::setUrlOpener([&](const QUrl& u) {
            opened << u;
            return false;
        });
        const auto restore = qScopeGuard([] { LinkedIn::setUrlOpener({}); });
        Fixture f;
        SettingsScreen s(f.ctx());
        s.show();
        QTest::mouseClick(s.findChild<QPushButton*>(QStringLiteral("licenses")), Qt::LeftButton);
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(c.licensesFolder)});
        OpenLinkFailedDialog* d = OpenLinkFailedDialog::shownFor(&s);
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("The folder couldn't be opened"));
    }

    // Linux cannot hide a window from screen sharing: the stored choice stays as it is, shown
    // on a switch that cannot be changed, with the reason beside it.
    void screenShareSwitchSaysItCannotWork()
    {
        for (bool stored : {true, false}) {
            Fixture f;
            f.settings.setHideFromScreenShare(stored);
            SettingsScreen s(f.ctx());
            auto* sw = s.findChild<ToggleSwitch*>(QStringLiteral("hideFromScreenShare"));
            QVERIFY(sw);
            QVERIFY(!sw->isEnabled());
            QCOMPARE(sw->isChecked(), stored);
            auto* note = s.findChild<QLabel*>(QStringLiteral("hideFromScreenShareNote"));
            QVERIFY(note && note->isVisibleTo(&s));
            QCOMPARE(note->text(), QStringLiteral("Linux offers no way to hide a window from screen sharing."));
            QCOMPARE(f.settings.hideFromScreenShare(), stored);
        }
    }

    void renders()
    {
        // As in the running app, whose update centre has started (this build has no feed).
        UpdateCenter::shared().start();
        for (Lang lang : {Lang::en, Lang::de}) {
            Fixture f;
            f.settings.setLanguage(lang);
            SettingsScreen s(f.ctx());
            s.resize(900, 2600);
            s.show();
            QVERIFY(QTest::qWaitForWindowExposed(&s));
            QVERIFY(s.grab().save(outputDir() + QStringLiteral("/settings-") + rawValue(lang) + QStringLiteral(".png")));
        }
    }

    // A reminder that could not be shown (here: there is no session bus at all) turns the row
    // to the truth at once, on a screen that is already up. Last: the shared notifier keeps
    // failing for the rest of the run.
    void notificationsRowSaysWhenRemindersCannotBeShown()
    {
        Fixture f;
        SettingsScreen s(f.ctx());
        auto* unavailable = s.findChild<QLabel*>(QStringLiteral("notificationsUnavailable"));
        QVERIFY(unavailable);
        QVERIFY(!unavailable->isVisibleTo(&s));
        Reminders::notifier().notify({QStringLiteral("Today's post idea"), QStringLiteral("Write"), QStringLiteral("Open"),
                                      QDateTime::currentDateTime().addSecs(3600)});
        QVERIFY(Reminders::notifier().failing());
        QCOMPARE(Reminders::notifier().retrying(), 1);
        QTRY_VERIFY(unavailable->isVisibleTo(&s));
        QCOMPARE(unavailable->text(), QStringLiteral("Notifications unavailable"));
        QVERIFY(!s.findChild<QPushButton*>(QStringLiteral("allowNotifications"))->isVisibleTo(&s));
        QVERIFY(!s.findChild<QWidget*>(QStringLiteral("notificationsOn"))->isVisibleTo(&s));
        // A screen made now starts with it too.
        SettingsScreen again(f.ctx());
        QVERIFY(again.findChild<QLabel*>(QStringLiteral("notificationsUnavailable"))->isVisibleTo(&again));
    }
};

QTEST_MAIN(TestSettingsScreen)
#include "tst_SettingsScreen.moc"
