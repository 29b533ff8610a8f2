// One running copy per data folder: the lock, the hand-over and the one request understood.
#include "platform/SingleInstance.h"
#include "store/AppSettings.h"
#include "store/KestStore.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace kest;

namespace {

// Runs inside the child, on a data folder mounted read-only that holds a lock file left by a
// copy that is gone. Prints what went wrong; exit status 0 when everything held.
int checkReadOnly(const QString& dir)
{
    QStringList faults;
    QFile probe(dir + QStringLiteral("/probe"));
    if (probe.open(QIODevice::WriteOnly))
        faults << QStringLiteral("the folder is not read-only");
    const QDeadlineTimer quick(2000);
    SingleInstance instance(dir);
    if (instance.start() != SingleInstance::Role::primary)
        faults << QStringLiteral("the stale lock stopped the start");
    if (quick.hasExpired())
        faults << QStringLiteral("the start waited for a holder that is gone");
    // The store starts too, with the data it could read, and says it cannot save.
    QTemporaryDir home;
    QSettings ini(home.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    AppSettings settings(&ini);
    KestStore::Options o;
    o.dataDir = dir;
    KestStore store(settings, o);
    if (store.loadFailed() || store.data().posts.size() != 1)
        faults << QStringLiteral("the data did not load");
    store.newDraft(QStringLiteral("not saved"));
    if (store.saveNow() || !store.saveFailing() || store.saveError().isEmpty())
        faults << QStringLiteral("the failed save is not shown");
    if (!faults.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(faults.join(QLatin1Char('\n'))));
    return faults.isEmpty() ? 0 : 1;
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
    }

    void secondCopyHandsOver()
    {
        QTemporaryDir data;
        SingleInstance first(data.path());
        QCOMPARE(first.start(), SingleInstance::Role::primary);
        QSignalSpy reopened(&first, &SingleInstance::reopenRequested);

        SingleInstance second(data.path());
        QCOMPARE(second.start(), SingleInstance::Role::handedOver);
        QVERIFY(reopened.wait(3000));
        QCOMPARE(reopened.count(), 1);

        // Another folder is another copy.
        QTemporaryDir other;
        SingleInstance third(other.path());
        QCOMPARE(third.start(), SingleInstance::Role::primary);
    }

    void onlyTheReopenLineCounts_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<bool>("reopens");
        QTest::newRow("reopen") << QByteArray("reopen\n") << true;
        QTest::newRow("no newline") << QByteArray("reopen") << false;
        QTest::newRow("other word") << QByteArray("quit\n") << false;
        QTest::newRow("trailing junk") << QByteArray("reopen\nrm -rf\n") << false;
        QTest::newRow("long") << QByteArray(4096, 'x') << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void onlyTheReopenLineCounts()
    {
        QFETCH(QByteArray, sent);
        QFETCH(bool, reopens);
        QTemporaryDir data;
        SingleInstance first(data.path());
        QCOMPARE(first.start(), SingleInstance::Role::primary);
        QSignalSpy reopened(&first, &SingleInstance::reopenRequested);

        QLocalSocket s;
        s.connectToServer(SingleInstance::serverName(data.path()));
        QVERIFY(s.waitForConnected(2000));
        s.write(sent);
        QVERIFY(sent.isEmpty() || s.waitForBytesWritten(2000));
        // The server hangs up once it has judged the request, or after its grace time.
        QTRY_COMPARE_WITH_TIMEOUT(s.state(), QLocalSocket::UnconnectedState, 5000);
        QCoreApplication::processEvents();
        QCOMPARE(reopened.count(), reopens ? 1 : 0);
    }

    void lockOfADeadCopyIsTakenOver()
    {
        QTemporaryDir data;
        // A lock file naming a process that no longer exists.
        QFile lock(data.filePath(QStringLiteral(".kestrin.lock")));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write("999999\nkestrin\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        lock.close();
        SingleInstance first(data.path());
        QCOMPARE(first.start(), SingleInstance::Role::primary);
    }

    // A lock file left by a copy that ended in a folder that has since become read-only: the
    // start goes on at once, and the store shows that it cannot save. The folder is a real
    // read-only mount (a tmpfs in a private user and mount namespace, in a child process):
    // permissions alone would not stop the root user the tests may run as.
    void staleLockInAReadOnlyFolder()
    {
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (unshare.isEmpty())
            QSKIP("no unshare here");
        QTemporaryDir mountPoint;
        const QByteArray post = "{\"posts\":[{\"id\":\"0F8FAD5B-D9CB-469F-A165-70867728950E\",\"text\":\"kept\","
                                "\"status\":\"draft\",\"created\":\"2026-03-04T08:00:00Z\","
                                "\"updated\":\"2026-03-04T08:15:00Z\"}]}";
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        // 77: the namespace or the mount could not be made (not the fault under test).
        p.start(unshare, {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"),
                          QStringLiteral("mount -t tmpfs -o size=1m kestrin \"$1\" || exit 77; "
                                         "mkdir \"$1/Kestrin\" && printf '999999\\nkestrin\\n%s\\n' \"$4\" "
                                         "> \"$1/Kestrin/.kestrin.lock\" && printf '%s' \"$3\" > \"$1/Kestrin/data.json\" "
                                         "|| exit 1; mount -o remount,ro \"$1\" || exit 77; "
                                         "exec \"$2\" --inside-read-only \"$1/Kestrin\""),
                          QStringLiteral("sh"), mountPoint.path(), QCoreApplication::applicationFilePath(),
                          QString::fromUtf8(post), QSysInfo::machineHostName()});
        QVERIFY(p.waitForFinished(60000));
        const QByteArray out = p.readAll();
        if (p.exitCode() == 77 || out.contains("unshare: "))
            QSKIP(qPrintable(QStringLiteral("no private mount namespace here: ") + QString::fromLocal8Bit(out)));
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            qWarning("%s", out.constData());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
    }

private:
    QTemporaryDir m_runtime;
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--inside-read-only") == 0)
        return checkReadOnly(QString::fromLocal8Bit(argv[2]));
    TestSingleInstance tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_SingleInstance.moc"
