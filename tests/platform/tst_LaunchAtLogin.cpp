// The autostart entry, written into a private XDG config folder.
#include "platform/LaunchAtLogin.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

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

    // A write that cannot land whole (here: past the file size limit, the same failing write
    // call as a full disk) fails and leaves the old entry as it was.
    void failedWriteKeepsTheOldEntry()
    {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        QVERIFY(LaunchAtLogin::set(true, QStringLiteral("/usr/bin/kestrin")));
        QFile f(LaunchAtLogin::entryPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();

        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit;
        ::getrlimit(RLIMIT_FSIZE, &limit);
        const rlim_t old = limit.rlim_cur;
        limit.rlim_cur = 1024;
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &limit) == 0);
        const bool written = LaunchAtLogin::set(true, QStringLiteral("/opt/") + QString(1500, u'k'));
        limit.rlim_cur = old;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_DFL);

        QVERIFY(!written);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        QCOMPARE(QDir(config.path() + QStringLiteral("/autostart")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("kestrin.desktop")});
        qunsetenv("XDG_CONFIG_HOME");
    }
};

QTEST_GUILESS_MAIN(TestLaunchAtLogin)
#include "tst_LaunchAtLogin.moc"
