// The autostart entry, written into a private XDG config folder.
#include "platform/LaunchAtLogin.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace kest;

class TestLaunchAtLogin : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writesQuotedEntryAndHonoursTheDesktopSwitch()
    {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        const QString program = QStringLiteral("/opt/My Apps/kestrin 100%/bin/kest\"rin$x");
        QVERIFY(!LaunchAtLogin::isEnabled());
        QVERIFY(LaunchAtLogin::set(true, program));
        QCOMPARE(LaunchAtLogin::entryPath(), config.path() + QStringLiteral("/autostart/kestrin.desktop"));
        QVERIFY(LaunchAtLogin::isEnabled());
        QFile f(LaunchAtLogin::entryPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        QVERIFY2(text.contains(QStringLiteral(
                     "\nExec=\"/opt/My Apps/kestrin 100%%/bin/kest\\\\\"rin\\\\$x\"\n")),
                 qPrintable(text));
        f.close();
        QVERIFY(LaunchAtLogin::set(false));
        QVERIFY(!LaunchAtLogin::isEnabled());
        QVERIFY(LaunchAtLogin::set(false)); // nothing to remove is fine

        // A line break would let the path add keys of its own.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("launch at login change failed"));
        QVERIFY(!LaunchAtLogin::set(true, QStringLiteral("/tmp/x\nHidden=true")));
        QVERIFY(!QFile::exists(LaunchAtLogin::entryPath()));

        // The desktop's own switch-off is honoured.
        QVERIFY(LaunchAtLogin::set(true, QStringLiteral("/usr/bin/kestrin")));
        QVERIFY(f.open(QIODevice::Append));
        f.write("Hidden=true\n");
        f.close();
        QVERIFY(!LaunchAtLogin::isEnabled());
        qunsetenv("XDG_CONFIG_HOME");
    }
};

QTEST_GUILESS_MAIN(TestLaunchAtLogin)
#include "tst_LaunchAtLogin.moc"
