// The notifier against a notification server of our own on a private session bus: the
// server is a separate bus connection, so every call and signal really crosses the bus.
#include "platform/DesktopNotifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace kest;

namespace {

struct Call {
    QString app;
    uint replaces = 0;
    QString icon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int timeout = 0;
};

class FakeServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList capabilities{QStringLiteral("actions"), QStringLiteral("body")};
    QList<Call> calls;
    int capabilityQueries = 0;
    uint nextId = 41;

public Q_SLOTS:
    QStringList GetCapabilities()
    {
        ++capabilityQueries;
        return capabilities;
    }
    uint Notify(const QString& app, uint replaces, const QString& icon, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap& hints, int timeout)
    {
        calls.append({app, replaces, icon, summary, body, actions, hints, timeout});
        return ++nextId;
    }
    void CloseNotification(uint) {}
    QString GetServerInformation(QString& vendor, QString& version, QString& spec)
    {
        vendor = QStringLiteral("Kestrin tests");
        version = QStringLiteral("1");
        spec = QStringLiteral("1.2");
        return QStringLiteral("fake");
    }
};

// A bus connection of its own, as a separate notification server process would have.
struct ServerConnection {
    QString name;
    QDBusConnection bus;
    FakeServer server;
    explicit ServerConnection(const QString& n)
        : name(n), bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, n))
    {
    }
    ServerConnection(const QString& address, const QString& n) : name(n), bus(QDBusConnection::connectToBus(address, n)) {}
    ~ServerConnection()
    {
        bus.unregisterObject(DesktopNotifier::path);
        bus.unregisterService(DesktopNotifier::service);
        QDBusConnection::disconnectFromBus(name);
    }
    bool start()
    {
        return bus.isConnected() && bus.registerObject(DesktopNotifier::path, &server, QDBusConnection::ExportAllSlots)
            && bus.registerService(DesktopNotifier::service);
    }
    void emitAction(uint id, const QString& action)
    {
        QDBusMessage m = QDBusMessage::createSignal(DesktopNotifier::path, DesktopNotifier::interface,
                                                    QStringLiteral("ActionInvoked"));
        m << id << action;
        bus.send(m);
    }
};

DesktopNotification note(const QString& body = QStringLiteral("Write 50 words."), const QDateTime& until = {})
{
    return {QStringLiteral("☀️ Today's post idea"), body, QStringLiteral("Open Kestrin"), until};
}

// A bus daemon of the test's own whose only service is a notification server that the bus
// tries to start and that dies at once, counting its starts in a file.
struct BrokenServerBus {
    QTemporaryDir dir;
    QProcess daemon;
    QString address;
    QDBusConnection bus{QString()};
    QString connectionName = QStringLiteral("broken-server-bus");

    BrokenServerBus()
    {
        QDir(dir.path()).mkpath(QStringLiteral("services"));
        const QString starts = dir.filePath(QStringLiteral("starts"));
        const QString script = dir.filePath(QStringLiteral("server.sh"));
        write(script, "#!/bin/sh\necho started >> '" + starts.toUtf8() + "'\nexit 1\n");
        QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        write(dir.filePath(QStringLiteral("services/notifications.service")),
              "[D-BUS Service]\nName=org.freedesktop.Notifications\nExec=" + script.toUtf8() + "\n");
        write(dir.filePath(QStringLiteral("bus.conf")),
              "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
              " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
              "<busconfig><type>session</type><listen>unix:tmpdir=" + dir.path().toUtf8() + "</listen>"
              "<servicedir>" + dir.filePath(QStringLiteral("services")).toUtf8() + "</servicedir>"
              "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
              "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + dir.filePath(QStringLiteral("bus.conf")),
                                                     QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        // The daemon prints its address once it listens.
        while (daemon.waitForReadyRead(10000) && !daemon.canReadLine()) {
        }
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        if (!address.isEmpty())
            bus = QDBusConnection::connectToBus(address, connectionName);
    }
    ~BrokenServerBus()
    {
        QDBusConnection::disconnectFromBus(connectionName);
        daemon.kill();
        daemon.waitForFinished();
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

} // namespace

class TestDesktopNotifier : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY2(bus.isConnected(), "needs a session bus (run through run-test.sh --bus)");
        // Every server here is the test's own: a bus that could start the machine's notification
        // daemon would answer where the test expects silence.
        QVERIFY2(!bus.interface()->activatableServiceNames().value().contains(DesktopNotifier::service),
                 "the test's bus can start an installed notification server");
    }

    void noServerAnswersWithoutBlocking()
    {
        DesktopNotifier n;
        std::optional<bool> available;
        n.checkAvailable([&](bool a) { available = a; });
        QVERIFY(!available); // the answer comes from the bus, later
        n.notify(note());    // goes nowhere, holds up nothing
        QTRY_VERIFY(available.has_value());
        QCOMPARE(*available, false);
        QVERIFY(n.sentIds().isEmpty());
    }

    void notifyArguments_data()
    {
        QTest::addColumn<bool>("markup");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("sent");
        const QString text = QStringLiteral("Tips & <tricks> for you");
        QTest::newRow("plain server") << false << text << text;
        QTest::newRow("markup server") << true << text << QStringLiteral("Tips &amp; &lt;tricks&gt; for you");
    }
    void notifyArguments()
    {
        QFETCH(bool, markup);
        QFETCH(QString, body);
        QFETCH(QString, sent);
        ServerConnection server(QStringLiteral("server-args"));
        if (markup)
            server.server.capabilities << QStringLiteral("body-markup");
        QVERIFY(server.start());
        DesktopNotifier n;
        QSignalSpy shown(&n, &DesktopNotifier::shown);
        n.notify(note(body));
        n.notify(note(QStringLiteral("second")));
        QTRY_COMPARE(shown.size(), 2);
        QCOMPARE(server.server.capabilityQueries, 1);
        QCOMPARE(server.server.calls.size(), 2);
        const Call& c = server.server.calls.first();
        QCOMPARE(c.app, QStringLiteral("Kestrin"));
        QCOMPARE(c.replaces, 0u);
        QCOMPARE(c.icon, QStringLiteral("kestrin"));
        QCOMPARE(c.summary, QStringLiteral("☀️ Today's post idea")); // titles are never escaped
        QCOMPARE(c.body, sent);
        QCOMPARE(c.actions, (QStringList{QStringLiteral("default"), QStringLiteral("Open Kestrin")}));
        QCOMPARE(c.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("kestrin"));
        QCOMPARE(c.timeout, -1);
        QCOMPARE(n.sentIds(), (QSet<uint>{42, 43}));

        std::optional<bool> available;
        n.checkAvailable([&](bool a) { available = a; });
        QTRY_VERIFY(available.has_value());
        QVERIFY(*available);
    }

    void onlyOurClicksOpen()
    {
        ServerConnection server(QStringLiteral("server-click"));
        QVERIFY(server.start());
        DesktopNotifier n;
        QSignalSpy shown(&n, &DesktopNotifier::shown);
        QSignalSpy clicked(&n, &DesktopNotifier::defaultActionInvoked);
        n.notify(note());
        QTRY_COMPARE(shown.size(), 1);
        const uint ours = shown.first().at(0).toUInt();

        server.emitAction(ours + 100, QStringLiteral("default")); // another application's
        server.emitAction(ours, QStringLiteral("snooze"));        // not the default action
        // A peer that does not own the server's name cannot fake a click either.
        ServerConnection impostor(QStringLiteral("impostor"));
        impostor.emitAction(ours, QStringLiteral("default"));
        server.emitAction(ours, QStringLiteral("default"));
        QTRY_COMPARE(clicked.size(), 1);
        QCOMPARE(clicked.first().at(0).toUInt(), ours);

        // Once the server closed it, the id means nothing to us.
        QDBusMessage closed = QDBusMessage::createSignal(DesktopNotifier::path, DesktopNotifier::interface,
                                                         QStringLiteral("NotificationClosed"));
        closed << ours << uint(2);
        server.bus.send(closed);
        QTRY_VERIFY(n.sentIds().isEmpty());
        server.emitAction(ours, QStringLiteral("default"));
        // A round trip through the bus, so the signal above has certainly been dispatched.
        std::optional<bool> available;
        n.checkAvailable([&](bool a) { available = a; });
        QTRY_VERIFY(available.has_value());
        QCOMPARE(clicked.size(), 1);
    }

    // The bus lists a server but cannot start it: the check asks the server itself and says
    // there is none, before any reminder failed. A reminder is not lost in silence: it is
    // logged, tried again while its time lasts, and the notifier says it is failing; a
    // notification whose time has passed is tried no more.
    void aServerThatCannotStart()
    {
        BrokenServerBus bus;
        QVERIFY2(bus.bus.isConnected(), "a bus daemon of the test's own");
        QDateTime now(QDate(2026, 3, 10), QTime(8, 0), Qt::UTC);
        DesktopNotifier n(bus.bus);
        n.setClock([&] { return now; });
        n.setRetryDelays(20, 40);
        std::optional<bool> available;
        n.checkAvailable([&](bool a) { available = a; });
        QTRY_VERIFY(available.has_value());
        QVERIFY(!*available); // listed, but nothing answers
        QCOMPARE(bus.starts(), 1); // the bus tried to start it for the question
        QVERIFY(!n.failing()); // no reminder has failed yet

        QSignalSpy failing(&n, &DesktopNotifier::failingChanged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be shown")));
        n.notify(note(QStringLiteral("Write 50 words."), now.addSecs(3600)));
        QTRY_VERIFY(n.failing());
        QCOMPARE(failing.size(), 1);
        QCOMPARE(n.retrying(), 1);
        available.reset();
        n.checkAvailable([&](bool a) { available = a; });
        QTRY_VERIFY(available.has_value());
        QVERIFY(!*available);

        // Tried again (the bus starts the server each time): the question, the first try and
        // the second checked so far.
        QTRY_VERIFY(bus.starts() >= 4);
        QVERIFY(n.failing());
        // Its time passes: no more tries.
        now = now.addSecs(2 * 3600);
        QTRY_COMPARE(n.retrying(), 0);
        const int tries = bus.starts();
        available.reset();
        n.checkAvailable([&](bool a) { available = a; }); // a round trip through the bus, one start
        QTRY_VERIFY(available.has_value());
        QCOMPARE(n.retrying(), 0);
        QCOMPARE(bus.starts(), tries + 1);
    }

    // The server comes later: the waiting reminder is shown then, and the failure is over.
    void aServerThatComesLater()
    {
        BrokenServerBus bus;
        QVERIFY(bus.bus.isConnected());
        DesktopNotifier n(bus.bus);
        n.setRetryDelays(60 * 60 * 1000, 60 * 60 * 1000); // the server's arrival, not the timer, brings it
        n.notify(note(QStringLiteral("Still today"), QDateTime::currentDateTime().addSecs(3600)));
        // One whose reason goes away while it waits is not shown when the server comes.
        bool goalOpen = true;
        DesktopNotification moot = note(QStringLiteral("Goal open"), QDateTime::currentDateTime().addSecs(3600));
        moot.stillWanted = [&goalOpen] { return goalOpen; };
        n.notify(moot);
        QTRY_VERIFY(n.failing());
        QTRY_COMPARE(n.retrying(), 2);
        goalOpen = false;

        ServerConnection server(bus.address, QStringLiteral("server-later"));
        QSignalSpy shown(&n, &DesktopNotifier::shown);
        QVERIFY(server.start());
        QTRY_COMPARE(shown.size(), 1);
        QCOMPARE(server.server.calls.size(), 1);
        QCOMPARE(server.server.calls.first().body, QStringLiteral("Still today"));
        QVERIFY(!n.failing());
        QCOMPARE(n.retrying(), 0);
        std::optional<bool> available;
        n.checkAvailable([&](bool a) { available = a; });
        QTRY_VERIFY(available.has_value());
        QVERIFY(*available);
        QCOMPARE(server.server.calls.size(), 1); // after a round trip: the moot one never went
    }
};

QTEST_GUILESS_MAIN(TestDesktopNotifier)
#include "dbus_DesktopNotifier.moc"
