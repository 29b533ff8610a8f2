// A click on a reminder, end to end: the application posts it to a notification server of
// the test's own on a private session bus, the server reports the click, and today's work opens.
#include "companions/Reminders.h"
#include "platform/DesktopNotifier.h"
#include "shell/Application.h"
#include "shell/ApplicationServices.h"
#include "store/Prefs.h"

#include "StoreFixture.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QMainWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace kest;

namespace {

class FakeServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList summaries;
    uint nextId = 7;
public Q_SLOTS:
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body-markup")}; }
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString&, const QStringList&,
                const QVariantMap&, int)
    {
        summaries << summary;
        return ++nextId;
    }
    // Every server answers this; whether notifications are on is asked with it.
    QString GetServerInformation(QString& vendor, QString& version, QString& spec)
    {
        vendor = QStringLiteral("Kestrin tests");
        version = QStringLiteral("1");
        spec = QStringLiteral("1.2");
        return QStringLiteral("fake");
    }
};

// Only the reminder wiring is real; the rest of the services stay quiet.
class QuietServices : public ApplicationServices {
public:
    void persistCoach() override {}
    void stopEngine() override {}
    void evaluateBubble(BubbleController&) override {}
    void evaluateNotes() override {}
    void startUpdates() override {}
    void celebrate(const Reward&) override {}
};

} // namespace

class TestReminderClick : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        kest::test::isolateSettings();
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY2(bus.isConnected(), "needs a session bus (run through run-test.sh --bus)");
        // The only notification server is the test's own, never one installed on the machine.
        QVERIFY2(!bus.interface()->activatableServiceNames().value().contains(DesktopNotifier::service),
                 "the test's bus can start an installed notification server");
    }

    void permission()
    {
        // No server on the bus and none to start: "not determined", answered later, never blocking.
        std::optional<Reminders::Authorization> status;
        Reminders::authorizationStatus([&](Reminders::Authorization a) { status = a; });
        QVERIFY(!status);
        QTRY_VERIFY(status.has_value());
        QCOMPARE(*status, Reminders::Authorization::notDetermined);
        int asked = 0;
        Reminders::requestIfUndetermined([&] { ++asked; });
        Reminders::requestAuthorization([&] { ++asked; });
        QCOMPARE(asked, 0);
        QTRY_COMPARE(asked, 2);

        // With a server there, it is authorised.
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("permission"));
        FakeServer server;
        QVERIFY(bus.registerObject(DesktopNotifier::path, &server, QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(DesktopNotifier::service));
        status.reset();
        Reminders::authorizationStatus([&](Reminders::Authorization a) { status = a; });
        QTRY_VERIFY(status.has_value());
        QCOMPARE(*status, Reminders::Authorization::authorized);
        bus.unregisterService(DesktopNotifier::service);
        bus.unregisterObject(DesktopNotifier::path);
        QDBusConnection::disconnectFromBus(QStringLiteral("permission"));
    }

    void clickOpensToday()
    {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("server"));
        FakeServer server;
        QVERIFY(bus.registerObject(DesktopNotifier::path, &server, QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(DesktopNotifier::service));

        QTemporaryDir dir;
        QSettings ini(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        QuietServices services;
        QDateTime now(QDate(2026, 3, 10), QTime(8, 59, 59));
        Application::Options o;
        o.dataDir = dir.path();
        o.clock = [&] { return now; };
        o.settings = &ini;
        o.services = &services;
        o.globalHotKeys = false;
        o.trayIcon = false;
        o.stopSignals = false;
        o.quit = [] {};
        o.exitProcess = [](int) {};
        Prefs::shared().set(PrefKeys::onboardingDone, true);
        Application app(o);
        app.launch();
        QCOMPARE(Reminders::scheduler().pending().size(), 14);

        // Nine o'clock: the morning reminder goes to the server.
        QSignalSpy shown(&Reminders::notifier(), &DesktopNotifier::shown);
        now = QDateTime(QDate(2026, 3, 10), QTime(9, 0));
        app.onTick();
        QTRY_COMPARE(shown.size(), 1);
        QCOMPARE(server.summaries, QStringList{QStringLiteral("☀️ Today's post idea")});
        const uint id = shown.first().at(0).toUInt();

        app.nav.setSection(Navigator::Section::progress);
        app.window()->hide();
        auto click = [&](uint which) {
            QDBusMessage m = QDBusMessage::createSignal(DesktopNotifier::path, DesktopNotifier::interface,
                                                        QStringLiteral("ActionInvoked"));
            m << which << QStringLiteral("default");
            bus.send(m);
        };
        // Another application's notification: nothing opens.
        QSignalSpy clicked(&Reminders::notifier(), &DesktopNotifier::defaultActionInvoked);
        click(id + 1);
        click(id);
        QTRY_COMPARE(clicked.size(), 1);
        // Signals of one sender arrive in order: the foreign one was seen first and ignored.
        QCOMPARE(clicked.first().at(0).toUInt(), id);
        QTRY_VERIFY(app.window()->isVisible());
        QCOMPARE(app.nav.section(), Navigator::Section::today);
        bus.unregisterService(DesktopNotifier::service);
    }
};

QTEST_MAIN(TestReminderClick)
#include "dbus_ReminderClick.moc"
