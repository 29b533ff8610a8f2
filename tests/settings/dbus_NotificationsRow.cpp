// What Settings and the first-run wizard say about notifications, against the real notifier on
// a bus daemon of the test's own: with no notification server, with one the bus lists but
// cannot start, and with one that answers. "On" only ever follows the server's own answer,
// and "Allow notifications" always shows what it found.
#include "IsolatedSettings.h"
#include "ReadyAI.h"
#include "Shots.h"

#include "companions/Reminders.h"
#include "platform/DesktopNotifier.h"
#include "onboarding/OnboardingView.h"
#include "settings/SettingsScreen.h"
#include "store/AppSettings.h"
#include "ui/Fonts.h"
#include "ui/Navigator.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace kest;
using Page = OnboardingView::Page;

namespace {

// A session bus daemon whose only service folder is the test's; it becomes the process's
// session bus before anything uses one.
struct OwnBus {
    QTemporaryDir dir;
    QProcess daemon;
    QString address;

    OwnBus()
    {
        QDir(dir.path()).mkpath(QStringLiteral("services"));
        write(dir.filePath(QStringLiteral("bus.conf")),
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig><type>session</type><listen>unix:tmpdir="
                + dir.path().toUtf8() + "</listen><servicedir>" + dir.filePath(QStringLiteral("services")).toUtf8()
                + "</servicedir><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                  "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        daemon.start(QStringLiteral("dbus-daemon"),
            {QStringLiteral("--config-file=") + dir.filePath(QStringLiteral("bus.conf")), QStringLiteral("--nofork"),
                QStringLiteral("--print-address=1")});
        while (daemon.waitForReadyRead(10000) && !daemon.canReadLine()) { }
        address = QString::fromUtf8(daemon.readLine()).trimmed();
    }
    ~OwnBus()
    {
        daemon.kill();
        daemon.waitForFinished();
    }
    // A notification server the bus can start but that dies at once; counts its starts.
    void listBrokenServer()
    {
        const QString script = dir.filePath(QStringLiteral("server.sh"));
        write(script, "#!/bin/sh\necho started >> '" + dir.filePath(QStringLiteral("starts")).toUtf8() + "'\nexit 1\n");
        QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        write(dir.filePath(QStringLiteral("services/notifications.service")),
            "[D-BUS Service]\nName=org.freedesktop.Notifications\nExec=" + script.toUtf8() + "\n");
        // The daemon reads its service folder again now, not when it next notices.
        QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
            QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
            QStringLiteral("ReloadConfig")));
    }
    int starts() const
    {
        QFile f(dir.filePath(QStringLiteral("starts")));
        return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : 0;
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
};

OwnBus* g_bus = nullptr;

// A notification server on a bus connection of its own, as a separate process would have.
class Server : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    const QString name = QStringLiteral("test-notification-server");
    QDBusConnection bus = QDBusConnection::connectToBus(g_bus->address, name);
    ~Server() override
    {
        bus.unregisterService(DesktopNotifier::service);
        QDBusConnection::disconnectFromBus(name);
    }
    bool start()
    {
        return bus.registerObject(DesktopNotifier::path, this, QDBusConnection::ExportAllSlots)
            && bus.registerService(DesktopNotifier::service);
    }

public Q_SLOTS:
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }
    uint Notify(const QString&, uint, const QString&, const QString&, const QString&, const QStringList&,
        const QVariantMap&, int)
    {
        return 1;
    }
    QString GetServerInformation(QString& vendor, QString& version, QString& spec)
    {
        vendor = QStringLiteral("Kestrin tests");
        version = QStringLiteral("1");
        spec = QStringLiteral("1.2");
        return QStringLiteral("test server");
    }
};

struct Fixture {
    QTemporaryDir dir;
    QSettings qsettings{dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    AppSettings settings{&qsettings};
    Navigator nav;
    test::ReadyAI ai{true};
    AppContext ctx() { return AppContext{nullptr, &settings, &nav, nullptr}; }
};

// What each view shows on its notification row.
enum class Row { on, ask, askedNothing };

Row settingsRow(SettingsScreen& s)
{
    const bool on = s.findChild<QWidget*>(QStringLiteral("notificationsOn"))->isVisibleTo(&s);
    const bool ask = s.findChild<QWidget*>(QStringLiteral("allowNotifications"))->isVisibleTo(&s);
    const bool none = s.findChild<QWidget*>(QStringLiteral("notificationsUnavailable"))->isVisibleTo(&s);
    if (on && !ask && !none)
        return Row::on;
    if (ask && !on)
        return none ? Row::askedNothing : Row::ask;
    qWarning("an impossible notifications row: on %d, ask %d, unavailable %d", on, ask, none);
    return Row::on;
}

Row wizardRow(OnboardingView& v)
{
    QWidget* page = v.pageWidget();
    const bool on = page->findChild<QWidget*>(QStringLiteral("notificationsOn"));
    const bool ask = page->findChild<QWidget*>(QStringLiteral("allowNotifications"));
    const bool none = page->findChild<QWidget*>(QStringLiteral("notificationsUnavailable"));
    if (on && !ask && !none)
        return Row::on;
    if (ask && !on)
        return none ? Row::askedNothing : Row::ask;
    qWarning("an impossible notifications row: on %d, ask %d, unavailable %d", on, ask, none);
    return Row::on;
}

// Waits for the notifier to answer once more: its answers come in the order asked, so every
// question asked before this one has had its answer.
void roundTrip()
{
    std::optional<bool> answered;
    Reminders::notifier().checkAvailable([&](bool a) { answered = a; });
    QTRY_VERIFY_WITH_TIMEOUT(answered.has_value(), 30000);
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

} // namespace

Q_DECLARE_METATYPE(Row)

class TestNotificationsRow : public QObject {
    Q_OBJECT
    std::unique_ptr<Server> m_server;

    // The settings row and the wizard's, each as it first shows and after "Allow
    // notifications" is pressed.
    void check(const QString& name, Row first, Row afterAsking)
    {
        Fixture f;
        SettingsScreen s(f.ctx());
        s.resize(900, 1400);
        s.show();
        roundTrip();
        QCOMPARE(settingsRow(s), first);
        if (first != Row::on) {
            QTest::mouseClick(s.findChild<QPushButton*>(QStringLiteral("allowNotifications")), Qt::LeftButton);
            roundTrip();
            roundTrip(); // the press looks, then the row reads the answer
            QCOMPARE(settingsRow(s), afterAsking);
        }
        test::shoot(s.findChild<QWidget*>(QStringLiteral("notificationsOn"))->parentWidget()->parentWidget(),
                    QStringLiteral("notifications-settings-") + name);

        f.settings.setLanguage(Lang::en);
        Prefs::shared().set(PrefKeys::onboardingStartPage, int(Page::reminders));
        OnboardingServices services = OnboardingServices::application();
        OnboardingView v(f.settings, services);
        v.resize(640, 700);
        v.show();
        QCOMPARE(v.page(), Page::reminders);
        roundTrip();
        QCOMPARE(wizardRow(v), first);
        if (first != Row::on) {
            QTest::mouseClick(
                v.pageWidget()->findChild<QPushButton*>(QStringLiteral("allowNotifications")), Qt::LeftButton);
            roundTrip();
            roundTrip();
            QCOMPARE(wizardRow(v), afterAsking);
        }
        test::shoot(&v, QStringLiteral("notifications-wizard-") + name);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!g_bus->address.isEmpty(), "a bus daemon of the test's own");
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        QVERIFY(!QDBusConnection::sessionBus().interface()->activatableServiceNames().value().contains(
            DesktopNotifier::service));
        Fonts::install();
    }
    void cleanup() { Prefs::shared().remove(PrefKeys::onboardingStartPage); }

    // In this order: nothing, then a server the bus lists and cannot start, then one that
    // answers.
    void noServer() { check(QStringLiteral("none"), Row::ask, Row::askedNothing); }

    void aServerThatCannotStart()
    {
        g_bus->listBrokenServer();
        QTRY_VERIFY(QDBusConnection::sessionBus().interface()->activatableServiceNames().value().contains(
            DesktopNotifier::service));
        check(QStringLiteral("broken"), Row::ask, Row::askedNothing);
        QVERIFY(g_bus->starts() >= 4); // each view asked the server itself, before and after the press
    }

    void aServerThatAnswers()
    {
        m_server = std::make_unique<Server>();
        QVERIFY(m_server->start());
        check(QStringLiteral("answers"), Row::on, Row::on);
    }
    void cleanupTestCase() { m_server.reset(); }
};

int main(int argc, char** argv)
{
    kest::test::isolateSettings();
    QApplication app(argc, argv);
    // The bus comes first: the notifier takes the session bus the first time it is used.
    OwnBus bus;
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address.toUtf8());
    g_bus = &bus;
    TestNotificationsRow t;
    const int status = QTest::qExec(&t, argc, argv);
    g_bus = nullptr;
    return status;
}

#include "dbus_NotificationsRow.moc"
