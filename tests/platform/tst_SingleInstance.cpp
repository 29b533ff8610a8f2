// One running copy per data folder: the lock, the hand-over and the one request understood.
#include "platform/SingleInstance.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kest;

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

private:
    QTemporaryDir m_runtime;
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_SingleInstance.moc"
