// The local engine against the fake server program, started for real as a child process.
#include "FakeEngine.h"

#include "LoopbackServer.h"
#include "ai/CoachEngine.h"
#include "ai/HttpTransfer.h"
#include "store/Loc.h"

#include <QTcpServer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <unistd.h>

using namespace kest;
using namespace kest::test;

namespace {

// A record without an environment gives an empty object, so the comparisons on it fail instead of
// crashing.
QJsonObject env(const QJsonObject& startRecord) { return startRecord.value(QStringLiteral("env")).toObject(); }

// A file that can't be opened reads as empty. That is enough for a caller that looks for expected
// text in it, since both cases fail there.
QString readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// The usual test scripts a FakeEngine, builds a CoachEngine from its config, and drives it with
// ensure(), check() or install(). It then compares the engine's state with the records the child
// process left. The fake is declared before the engine, so the engine is destroyed first, while
// the fake's folder and settings still exist.
class TestEngine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The tests compare whole messages, so the language must not depend on the machine.
    void initTestCase() { Loc::setLang(Lang::en); }

    // The limit is inclusive: exactly 12 GiB gets the 4b model and one byte less the 2b one.
    // Unknown memory is passed as 0 and so lands on the small model.
    void modelChoice_data()
    {
        QTest::addColumn<quint64>("memory");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("12 GiB exactly") << 12 * GiB << "qwen3.5:4b-q4_K_M" << qint64(3'300'000'000);
        QTest::newRow("one byte less") << 12 * GiB - 1 << "qwen3.5:2b-q4_K_M" << qint64(1'900'000'000);
        QTest::newRow("unknown memory") << quint64(0) << "qwen3.5:2b-q4_K_M" << qint64(1'900'000'000);
        QTest::newRow("64 GiB") << 64 * GiB << "qwen3.5:4b-q4_K_M" << qint64(3'300'000'000);
    }
    void modelChoice()
    {
        QFETCH(quint64, memory);
        QFETCH(QString, tag);
        QFETCH(qint64, expected);
        const ModelChoice c = CoachEngine::modelFor(memory);
        QCOMPARE(c.tag, tag);
        QCOMPARE(c.expectedBytes, expected);
    }

    void stateEquality()
    {
        // Progress and message don't count for a kind that has no use for them, so leftovers of an
        // earlier state can't make two equal states differ. They do count for downloading and
        // failed, as the next two lines check.
        QCOMPARE((EngineState{EngineState::Kind::notInstalled, 0.5, "x"}), EngineState::notInstalled());
        QVERIFY(EngineState::downloading(0.5) != EngineState::downloading(0.25));
        QVERIFY(EngineState::failed("a") != EngineState::failed("b"));
        QVERIFY(EngineState::ready() != EngineState::checking());
    }

    // The file names are the part of the tag after "qwen3.5:". The tag that suits the memory wins
    // if it is there; otherwise another one on disk is used, even a smaller one.
    void ownModelOnDisk_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<quint64>("memory");
        QTest::addColumn<QString>("found");
        QTest::newRow("both, 16 GiB") << QStringList{"2b-q4_K_M", "4b-q4_K_M"} << 16 * GiB << "qwen3.5:4b-q4_K_M";
        QTest::newRow("only 2b, 16 GiB") << QStringList{"2b-q4_K_M"} << 16 * GiB << "qwen3.5:2b-q4_K_M";
        QTest::newRow("both, 8 GiB") << QStringList{"4b-q4_K_M", "2b-q4_K_M"} << 8 * GiB << "qwen3.5:2b-q4_K_M";
        // Neither standard tag is there, so the first in sorted order is taken: "4b-q8_0" comes
        // before "9b" and "latest", although "9b" is listed first.
        QTest::newRow("other tags sort") << QStringList{"9b", "4b-q8_0", "latest"} << 8 * GiB << "qwen3.5:4b-q8_0";
        QTest::newRow("dot-files are no models") << QStringList{".tmp-123", "latest"} << 8 * GiB << "qwen3.5:latest";
        QTest::newRow("empty folder") << QStringList{} << 16 * GiB << QString();
        QTest::newRow("no folder") << QStringList{"<none>"} << 16 * GiB << QString();
    }
    void ownModelOnDisk()
    {
        QFETCH(QStringList, files);
        QFETCH(quint64, memory);
        QFETCH(QString, found);
        FakeEngine fake;
        CoachEngine e(fake.config(memory));
        // The extra folder made below sorts before the model names, so it would be picked if
        // folders counted. In the "empty folder" row it is the sole entry, and the result must
        // still be nothing.
        if (files != QStringList{"<none>"}) {
            QDir().mkpath(e.manifestsDir());
            QDir().mkpath(e.manifestsDir() + QStringLiteral("/0-a-folder")); // not a file
            for (const QString& f : files)
                fake.installManifest(f);
        }
        const std::optional<QString> tag = e.ownModelOnDisk();
        QCOMPARE(tag.value_or(QString()), found);
    }

    // The server program that dies at once fails the start at the first poll, not after a
    // minute, and its output is in the log.
    void startFailsWhenTheServerExits()
    {
        FakeEngine fake;
        fake.set("start", "exit");
        EngineConfig c = fake.config();
        c.pollIntervalMs = 500; // the production pace: a failure must not wait for 120 polls
        CoachEngine e(c);
        // Declared after the engine and so destroyed before it, which cuts the connection. A
        // signal sent while the engine is being destroyed can't reach the list, which is gone by
        // then.
        QObject watch;
        QList<bool> starting;
        // The signal also covers other changes, so an entry is added just when the flag differs
        // from the last one.
        connect(&e, &CoachEngine::changed, &watch, [&] {
            if (starting.isEmpty() || starting.constLast() != e.isStarting())
                starting << e.isStarting();
        });
        auto w = ensure(e);
        // Well before 120 polls at the production pace (a minute): the exit itself ends the wait.
        QTRY_VERIFY_WITH_TIMEOUT(w->done, 5000);
        QVERIFY(w->error);
        QCOMPARE(w->error->kind(), CoachError::Kind::engineFailed);
        QCOMPARE(w->error->description(), QStringLiteral("The coach engine didn't start."));
        // One rise and one fall: the failure must also clear the starting flag, and a retry in
        // between would add entries.
        QCOMPARE(starting, (QList<bool>{true, false}));
        const QString log = readFile(e.logPath());
        // Both output channels of the child have to end up in the same log. On failure the log's
        // text is printed.
        QVERIFY2(log.contains("hello on stdout") && log.contains("hello on stderr"), qPrintable(log));
    }

    // Exactly "serve", our four variables on top of the parent's environment, one launch for
    // any number of callers, and SIGTERM at stop.
    void startsOnceWithTheRealArgumentsAndStops()
    {
        FakeEngine fake;
        // The delay holds the start open long enough for a third caller to arrive in the middle of
        // it.
        fake.set("start", "delay");
        fake.set("startDelayMs", 300);
        CoachEngine e(fake.config());
        // The first two callers come before the event loop has turned, the third once the engine
        // says it is starting. All three must be answered by the same launch.
        auto a = ensure(e);
        auto b = ensure(e);
        QTRY_VERIFY(e.isStarting());
        auto c = ensure(e);
        QTRY_VERIFY(a->done && b->done && c->done);
        QVERIFY(!a->error && !b->error && !c->error);
        QVERIFY(!e.isStarting());

        const QList<QJsonObject> starts = fake.records("start");
        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts[0].value("argv").toArray(), QJsonArray{"serve"});
        const QJsonObject vars = env(starts[0]);
        QCOMPARE(vars.value("OLLAMA_HOST").toString(), QStringLiteral("127.0.0.1:%1").arg(fake.port));
        QCOMPARE(vars.value("OLLAMA_MODELS").toString(), e.modelsDir());
        QCOMPARE(vars.value("OLLAMA_KEEP_ALIVE").toString(), "5m");
        QCOMPARE(vars.value("OLLAMA_NOHISTORY").toString(), "1");
        // Not one of the four variables the engine sets, so it can have reached the child through
        // the inherited environment alone.
        QCOMPARE(vars.value("KESTRIN_FAKE_MARKER").toString(), "marker-from-the-test");
        QVERIFY(QFileInfo(e.modelsDir()).isDir());

        // Running now: another caller is answered without a launch.
        auto d = ensure(e);
        QTRY_VERIFY(d->done);
        QVERIFY(!d->error);
        QCOMPARE(fake.records("start").size(), 1);

        e.stop();
        // Compared without waiting, so stop() may not return before the child has received the
        // signal and recorded it.
        QCOMPARE(fake.records("sigterm").size(), 1);
    }

    // A caller that goes away detaches alone; when none is left the waiting stops, but the
    // launched server keeps coming up and the next caller gets it without a second launch.
    void abandonedStartKeepsTheServer()
    {
        FakeEngine fake;
        fake.set("start", "delay");
        fake.set("startDelayMs", 400);
        CoachEngine e(fake.config());
        // On the heap so that it can be deleted while the start is still pending; the engine ties
        // the callback to this object's life.
        auto* gone = new QObject;
        bool goneCalled = false;
        e.ensureRunning(gone, [&](const std::optional<CoachError>&) { goneCalled = true; });
        QTRY_VERIFY(e.isStarting());
        delete gone;
        // Checked right after the delete, with no event loop turn between: losing the last caller
        // ends the waiting at once.
        QVERIFY(!e.isStarting());

        auto next = ensure(e);
        QTRY_VERIFY(next->done);
        QVERIFY(!next->error);
        QVERIFY(!goneCalled);
        // The second caller joined the server launched for the first. A count of 2 would mean it
        // had been started again, and a SIGTERM that it had been stopped when the first caller
        // left.
        QCOMPARE(fake.records("start").size(), 1);
        QCOMPARE(fake.records("sigterm").size(), 0);
    }

    // A server that never becomes healthy fails after the configured polls and keeps running
    // until stop(); the child gets SIGTERM even when we ignore it ourselves.
    void neverHealthyFailsAfterThePolls()
    {
        FakeEngine fake;
        fake.set("start", "noVersion");
        EngineConfig c = fake.config();
        // Keeps the wait short: the server runs but doesn't answer the version request, so the
        // start has to run through its polls before it fails.
        c.pollCount = 3;
        CoachEngine e(c);
        struct sigaction old {};
        struct sigaction ignore {};
        // An ignored signal stays ignored across fork and exec, and a blocked one stays blocked.
        // Both are set here before the launch, so the child would be deaf to SIGTERM unless the
        // engine resets both for it.
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGTERM, &ignore, &old);
        sigset_t term, oldMask;
        sigemptyset(&term);
        sigaddset(&term, SIGTERM);
        sigprocmask(SIG_BLOCK, &term, &oldMask);
        auto w = ensure(e);
        QTRY_VERIFY(w->done);
        // The mask goes back before the old handler does. A SIGTERM held back in the meantime is
        // then dropped while still ignored, instead of ending the test program.
        sigprocmask(SIG_SETMASK, &oldMask, nullptr);
        sigaction(SIGTERM, &old, nullptr);
        // The polls may be over before the child has written its start record, so this one waits.
        // The comparisons after it read the same record and need no waiting.
        QTRY_COMPARE(fake.records("start").size(), 1); // its handler is in place
        QVERIFY(w->error);
        QCOMPARE(w->error->description(), QStringLiteral("The coach engine didn't start."));
        QCOMPARE(fake.records("start").size(), 1);
        QCOMPARE(fake.records("start")[0].value("sigtermIgnored"), QJsonValue(false));
        QCOMPARE(fake.records("start")[0].value("sigtermBlocked"), QJsonValue(false));
        // Giving up on the wait doesn't end the child; that is left to stop() below.
        QCOMPARE(fake.records("sigterm").size(), 0);
        e.stop();
        QCOMPARE(fake.records("sigterm").size(), 1);
    }

    // Something already answers on our port: used, nothing launched, and stop() leaves it be.
    void serverAlreadyAnswering()
    {
        LoopbackServer server;
        server.route("GET", "/api/version", Reply::json(200, R"({"version":"0.0.0-other"})"));
        FakeEngine fake;
        EngineConfig c = fake.config();
        // The engine's own port is set to the one the loopback server already holds.
        c.port = server.port();
        CoachEngine e(c);
        QSignalSpy changes(&e, &CoachEngine::changed);
        auto w = ensure(e);
        QTRY_VERIFY(w->done);
        QVERIFY(!w->error);
        QCOMPARE(changes.size(), 0); // isStarting never set
        QCOMPARE(fake.records("start").size(), 0);
        e.stop();
        // The one request is the version check that found the server. stop() must not send
        // anything to a server the engine didn't launch.
        QCOMPARE(server.requestCount(), 1);
    }

    // The rows are lines in the format of /proc/net/tcp. Addresses are hex with the bytes of each
    // 32-bit word reversed, so 0100007F is 127.0.0.1. Ports are plain hex, and state 0A means
    // listening.
    void listenerOwners_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QList<uint>>("owners");
        const QByteArray head = "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n";
        // 11435 is 2CAB.
        QTest::newRow("ours on loopback") << QByteArray(head + "   0: 0100007F:2CAB 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000        0 1 1\n")
                                          << QList<uint>{1000};
        QTest::newRow("another user on any address")
            << QByteArray(head + "   0: 00000000:2CAB 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1001        0 1 1\n")
            << QList<uint>{1001};
        // Each line misses in one respect: the first is an established connection (state 01), the
        // second has port 2CAC, which is 11436, and the third listens on 0500000A, which is
        // 10.0.0.5.
        QTest::newRow("not listening, other port, other address")
            << QByteArray(head + "   0: 0100007F:2CAB 0100007F:9C40 01 00000000:00000000 00:00000000 00000000  1001        0 1 1\n"
                      "   1: 0100007F:2CAC 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1001        0 1 1\n"
                      "   2: 0500000A:2CAB 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1001        0 1 1\n")
            << QList<uint>{};
        // These are the 128-bit forms of the any address and of ::ffff:127.0.0.1. The table has no
        // heading here, and 1002 from its first line is still expected, so the first line can't
        // simply be skipped.
        QTest::newRow("tcp6 any and mapped loopback")
            << QByteArray("   0: 00000000000000000000000000000000:2CAB 00000000000000000000000000000000:0000 0A 00000000:00000000 00:00000000 00000000  1002        0 1 1\n"
               "   1: 0000000000000000FFFF00000100007F:2CAB 00000000000000000000000000000000:0000 0A 00000000:00000000 00:00000000 00000000  1003        0 1 1\n")
            << QList<uint>{1002, 1003};
    }
    void listenerOwners()
    {
        QFETCH(QByteArray, table);
        QFETCH(QList<uint>, owners);
        QCOMPARE(LoopbackListener::owners(table, 11435), owners);
    }

    // Checks the parser against a table written by the kernel: the listener belongs to this
    // process, so its owner is our effective user id.
    void listenerOwnersOfARealSocket()
    {
        QTcpServer listener;
        // Port 0 lets the system choose a free one, so the test can't collide with a running
        // server.
        QVERIFY(listener.listen(QHostAddress::LocalHost, 0));
        QFile f("/proc/net/tcp");
        if (!f.open(QIODevice::ReadOnly))
            QSKIP("no /proc/net/tcp here");
        QCOMPARE(LoopbackListener::owners(f.readAll(), listener.serverPort()), QList<uint>{uint(geteuid())});
        QVERIFY(LoopbackListener::isTrusted(listener.serverPort()));
    }

    // The owner must be established: a table that cannot be read, or a listener that is in no
    // table, is not trusted. A missing table (no IPv6) is no reason to refuse.
    void listenerTrustFailsClosed_data()
    {
        QTest::addColumn<QString>("tcp");  // "ours", "other", "system", "none", "unreadable", "missing"
        QTest::addColumn<QString>("tcp6");
        QTest::addColumn<bool>("trusted");
        QTest::newRow("ours") << "ours" << "none" << true;
        QTest::newRow("ours, no IPv6 table") << "ours" << "missing" << true;
        // The listener may also belong to a low-numbered system account, which is how a server
        // installed as a service runs.
        QTest::newRow("a system account") << "system" << "missing" << true;
        // One foreign owner is enough to refuse, even though the other table shows a listener of
        // ours.
        QTest::newRow("another user in tcp6") << "ours" << "other" << false;
        QTest::newRow("no listener found") << "none" << "none" << false;
        QTest::newRow("no table at all") << "missing" << "missing" << false;
        // Unlike the missing table above, this one exists and can't be read. It might hold a
        // foreign listener, so the one found in tcp doesn't settle the matter.
        QTest::newRow("tcp6 unreadable") << "ours" << "unreadable" << false;
        QTest::newRow("tcp unreadable") << "unreadable" << "ours" << false;
    }
    void listenerTrustFailsClosed()
    {
        QFETCH(QString, tcp);
        QFETCH(QString, tcp6);
        QFETCH(bool, trusted);
        QTemporaryDir dir;
        // 11435 is 2CAB.
        auto table = [&](const QString& name, const QString& kind) {
            const QString path = dir.filePath(name);
            if (kind == QStringLiteral("unreadable")) {
                QDir().mkpath(path); // a folder: opens as no file does
                return path;
            }
            // The path is returned without a file behind it.
            if (kind == QStringLiteral("missing"))
                return path;
            // Adding 1000 keeps "other" apart from our own id and out of the system range even
            // when the tests run as root: 0 + 1000 gives 1000, while "system" is 110.
            const uint uid = kind == QStringLiteral("ours") ? uint(geteuid())
                           : kind == QStringLiteral("system") ? 110u
                                                              : uint(geteuid()) + 1000u;
            QByteArray text = "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n";
            // "none" leaves a readable table that holds just the heading. Both tables get the same
            // line otherwise, so tcp6 has the short address form here too.
            if (kind != QStringLiteral("none"))
                text += "   0: 0100007F:2CAB 00000000:0000 0A 00000000:00000000 00:00000000 00000000  "
                      + QByteArray::number(uid) + "        0 1 1\n";
            QFile f(path);
            if (f.open(QIODevice::WriteOnly))
                f.write(text);
            return path;
        };
        const QStringList tables{table(QStringLiteral("tcp"), tcp), table(QStringLiteral("tcp6"), tcp6)};
        QCOMPARE(LoopbackListener::isTrusted(11435, tables), trusted);
    }

    // The trust is asked again before each use, not only when the server was found.
    void trustIsCheckedAgainBeforeUse()
    {
        LoopbackServer outside;
        outside.route("GET", "/api/version", Reply::json(200, R"({"version":"0.0.0-other"})"));
        outside.route("GET", "/api/tags", Reply::json(200, R"({"models":[{"name":"qwen3.5:4b-q4_K_M"}]})"));
        FakeEngine fake;
        EngineConfig c = fake.config();
        c.externalURL = outside.url("/");
        // Captured by reference below, so the answer can change after the engine has copied or
        // stored the callback.
        bool trust = true;
        // Other ports stay trusted throughout, so the change affects the outside server alone.
        c.trustListener = [&](quint16 port) { return port != outside.port() || trust; };
        CoachEngine e(c);
        e.check();
        QTRY_COMPARE(e.state(), EngineState::ready());
        QVERIFY(e.usingExternal());
        trust = false; // someone else holds the port now
        auto w = ensure(e);
        QTRY_VERIFY(w->done);
        // The outside server still answers as before. Losing trust in its port must be enough to
        // drop it and fall back to the engine's own address. Whether the own start succeeds is not
        // checked here.
        QVERIFY(!e.usingExternal());
        QCOMPARE(e.endpoint(), e.ownURL());
        e.stop();
    }

    // A server on our port or the outside port that belongs to someone we do not trust is not
    // used: ours cannot start there, and the outside one is not offered.
    void untrustedListenerIsNotUsed()
    {
        LoopbackServer server;
        server.route("GET", "/api/version", Reply::json(200, R"({"version":"0.0.0-other"})"));
        server.route("GET", "/api/tags", Reply::json(200, R"({"models":[{"name":"qwen3.5:4b-q4_K_M"}]})"));
        FakeEngine fake;
        EngineConfig c = fake.config();
        // One server plays both parts: it sits on the engine's own port and is also the configured
        // outside server.
        c.port = server.port();
        c.externalURL = server.url("/");
        c.trustListener = [](quint16) { return false; };
        CoachEngine e(c);
        e.check();
        // The server lists a usable model, so without the trust check this would be ready.
        QTRY_COMPARE(e.state(), EngineState::notInstalled());
        QVERIFY(!e.usingExternal());
        auto w = ensure(e);
        QTRY_VERIFY(w->done);
        QVERIFY(w->error);
        QCOMPARE(w->error->description(), QStringLiteral("The coach engine didn't start."));
        QCOMPARE(fake.records("start").size(), 1); // ours tried, and could not have the port
    }

    // The disk check asks about the volume the models will go to, even before the folder exists.
    void productionFreeSpace()
    {
        // An empty folder becomes the whole search path, so a server installed on the test machine
        // can't be found.
        QTemporaryDir dir;
        // Nothing on the search path either: no program is named, and a later check asks again.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(dir.path()));
        const EngineConfig c = EngineConfig::production();
        // Put back before the first check, because a failing check returns from the function and
        // would leave the later tests with the changed path.
        qputenv("PATH", path);
        // None of the three folders exists, so the answer has to come from the nearest parent that
        // does.
        const std::optional<qint64> free = c.freeBytes(dir.filePath("not/yet/there"));
        QVERIFY(free.has_value());
        QVERIFY(*free > 0);
        QVERIFY(c.physicalMemory() > 0);
        QVERIFY(c.binaryPath.isEmpty());
        QVERIFY(bool(c.locateBinary));
    }

    // A server installed system-wide by its own installer is found on the search path and
    // started exactly as the bundled one: own port, own models folder, same arguments.
    void serverOnThePath()
    {
        FakeEngine fake;
        QTemporaryDir bin;
        const QString program = bin.filePath("ollama");
        // The fake program is linked under the name the search looks for, so the file found here
        // can really be started below.
        QVERIFY(QFile::link(QStringLiteral(KEST_FAKE_ENGINE), program));
        QTemporaryDir other;
        QFile decoy(other.filePath("ollama")); // a plain file, not a program
        QVERIFY(decoy.open(QIODevice::WriteOnly));
        decoy.close();
        const QByteArray path = qgetenv("PATH");
        // The entries in order: a relative folder, an empty entry from the double colon, the
        // folder with the plain file, then the one with the program. The first three have to be
        // passed over. The old path follows last, so a real installation can't come before the
        // link.
        qputenv("PATH", QFile::encodeName(QStringLiteral("relative/bin::") + other.path() + u':' + bin.path() + u':' + path));
        const EngineConfig found = EngineConfig::production();
        qputenv("PATH", path);
        QCOMPARE(found.binaryPath, program);

        // Just the program's path is taken from the production config. Port and folders stay those
        // of the fake, so the test doesn't touch a real installation.
        EngineConfig c = fake.config();
        c.binaryPath = found.binaryPath;
        CoachEngine e(c);
        auto w = ensure(e);
        QTRY_VERIFY(w->done);
        QVERIFY(!w->error);
        const QList<QJsonObject> starts = fake.records("start");
        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts[0].value("argv").toArray(), QJsonArray{"serve"});
        const QJsonObject vars = env(starts[0]);
        QCOMPARE(vars.value("OLLAMA_HOST").toString(), QStringLiteral("127.0.0.1:%1").arg(fake.port));
        QCOMPARE(vars.value("OLLAMA_MODELS").toString(), e.modelsDir());
        e.stop();
    }

    void findOnPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("found");
        QTest::newRow("empty") << QString() << false;
        // The trailing colon makes an empty entry, which by shell custom means the working folder.
        QTest::newRow("only relative entries") << QStringLiteral(".:bin:") << false;
        // %1 stands for the temporary folder, which doesn't exist until the test body runs.
        QTest::newRow("absolute folder") << QStringLiteral("%1") << true;
    }
    void findOnPath()
    {
        QFETCH(QString, path);
        QFETCH(bool, found);
        QTemporaryDir bin;
        QVERIFY(QFile::link(QStringLiteral(KEST_FAKE_ENGINE), bin.filePath("ollama")));
        // The working folder holds one too: it must never be picked up.
        const QString cwd = QDir::currentPath();
        // With the working folder set to the one that holds the program, "." and the empty entry
        // would both find it if they were followed.
        QDir::setCurrent(bin.path());
        const QString hit = EngineConfig::findOnPath(QStringLiteral("ollama"), QString(path).replace(QStringLiteral("%1"), bin.path()));
        // Goes back before the comparison, which returns on failure, and before the temporary
        // folder is removed.
        QDir::setCurrent(cwd);
        QCOMPARE(hit, found ? bin.filePath("ollama") : QString());
    }

    void startWithoutTheProgram()
    {
        FakeEngine fake;
        EngineConfig c = fake.config();
        c.binaryPath = fake.dir.filePath("missing/ollama");
        CoachEngine e(c);
        auto w = ensure(e);
        QTRY_VERIFY(w->done);
        QVERIFY(w->error);
        // A missing program is a different kind from a program that started and failed:
        // unsupported, not engineFailed.
        QCOMPARE(w->error->kind(), CoachError::Kind::unsupported);
    }

    // A log that cannot be created does not keep the server from starting.
    void unwritableLogStillStarts()
    {
        FakeEngine fake;
        CoachEngine e(fake.config());
        // A folder of that name makes opening the log for writing fail, whatever rights the test
        // user has.
        QDir().mkpath(e.logPath()); // a folder where the file should be
        auto w = ensure(e);
        QTRY_VERIFY(w->done);
        QVERIFY(!w->error);
        QCOMPARE(fake.records("start").size(), 1);
    }

    // The normal download: progress per digest against the expected size, then ready.
    void downloadProgressThenReady()
    {
        FakeEngine fake;
        fake.set("pullDelayMs", 20);
        // 8 GiB selects the 2b model with its expected 1.9e9 bytes, which is the divisor in the
        // fractions below.
        CoachEngine e(fake.config(8 * GiB));
        QList<double> progress;
        // Repeated signals with the same fraction are left out, so the list holds the distinct
        // steps and its length can be checked.
        connect(&e, &CoachEngine::changed, &e, [&] {
            if (e.state().is(EngineState::Kind::downloading)
                && (progress.isEmpty() || progress.constLast() != e.state().progress))
                progress << e.state().progress;
        });
        e.install();
        // The state changes inside install() itself, before any answer from the server, so a
        // caller sees the download at once.
        QCOMPARE(e.state(), EngineState::downloading(0));
        QVERIFY(e.isDownloading());
        QTRY_COMPARE(e.state(), EngineState::ready());
        QCOMPARE(e.model(), "qwen3.5:2b-q4_K_M");
        QVERIFY(!e.isDownloading());
        QVERIFY(!e.usingExternal());
        // 0.6e9, then 1e9 replacing it for the same digest, then 1e9 + 0.5e9 of a second one.
        QCOMPARE(progress.size(), 4);
        QCOMPARE(progress[0], 0.0);
        // The steps come to about 0.316, 0.526 and 0.789. Adding the two reports of the first
        // digest instead of replacing the older one would give 1.6 / 1.9 at the second step.
        QVERIFY(qAbs(progress[1] - 0.6 / 1.9) < 1e-9);
        QVERIFY(qAbs(progress[2] - 1.0 / 1.9) < 1e-9);
        QVERIFY(qAbs(progress[3] - 1.5 / 1.9) < 1e-9);
        QCOMPARE(fake.requests("/api/pull").size(), 1);
        QCOMPARE(QJsonDocument::fromJson(fake.requests("/api/pull")[0].value("body").toString().toUtf8()).object(),
                 (QJsonObject{{"model", "qwen3.5:2b-q4_K_M"}, {"stream", true}}));
        // The finished model must also be found on disk, since that is where a later check looks
        // for it.
        QCOMPARE(e.ownModelOnDisk().value_or(QString()), "qwen3.5:2b-q4_K_M");
    }

    void downloadOutcomes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("message"); // empty: ready
        QTest::newRow("error line") << "error" << "pull model manifest: file does not exist";
        QTest::newRow("junk lines skipped") << "junk" << QString();
        // A stream that ends in good order but without its success line is a failure; the end of
        // the body alone proves nothing.
        QTest::newRow("ends without success") << "noSuccess" << "The coach didn't answer. Try again.";
        // The body isn't JSON and has no message to offer, so the status code is shown.
        QTest::newRow("plain-text 500") << "http500" << "HTTP 500";
    }
    void downloadOutcomes()
    {
        QFETCH(QString, mode);
        QFETCH(QString, message);
        FakeEngine fake;
        fake.set("pull", mode);
        CoachEngine e(fake.config());
        e.install();
        // Waits for the download to end, not for a particular state, because the rows end in
        // different ones.
        QTRY_VERIFY(!e.isDownloading());
        if (message.isEmpty()) {
            QCOMPARE(e.state(), EngineState::ready());
            QCOMPARE(e.model(), "qwen3.5:4b-q4_K_M");
        } else {
            QCOMPARE(e.state(), EngineState::failed(message));
            // After a failure no model may be named, or the coach would try to use one that isn't
            // there.
            QCOMPARE(e.model(), QString());
        }
    }

    // The divisor is an expected size, not the real one, so the received bytes can reach or pass
    // it. The fraction is held at 0.99 so that the bar doesn't look finished before the server
    // reports success.
    void progressStopsShortOfDone()
    {
        FakeEngine fake;
        fake.set("pull", "over");
        CoachEngine e(fake.config(8 * GiB));
        e.install();
        QTRY_COMPARE(e.state(), EngineState::downloading(0.99));
        e.cancelInstall();
    }

    // A cancel closes the connection and leaves notInstalled; the cancelled download can never
    // touch the next one; a cancel without a download changes nothing.
    void cancelThenInstallAgain()
    {
        FakeEngine fake;
        fake.set("pull", "stall");
        CoachEngine e(fake.config());
        e.install();
        // install() sets the state to 0 on its own, so a fraction above 0.4 is the proof that the
        // pull is really under way.
        QTRY_VERIFY(e.state().is(EngineState::Kind::downloading) && e.state().progress > 0.4);
        e.install(); // a second install while one runs changes nothing
        e.cancelInstall();
        // The cancel takes effect inside the call; there is no waiting for the connection to
        // close.
        QCOMPARE(e.state(), EngineState::notInstalled());
        QVERIFY(!e.isDownloading());
        // Only the download's connection counts: a health check cut short by a slow machine
        // is closed too.
        QTRY_COMPARE(fake.records(QStringLiteral("closed"), QStringLiteral("/api/pull")).size(), 1);
        // Still one pull, so the second install() above sent nothing.
        QCOMPARE(fake.requests("/api/pull").size(), 1);

        fake.set("pull", "normal");
        e.install();
        QTRY_COMPARE(e.state(), EngineState::ready());
        QCOMPARE(fake.requests("/api/pull").size(), 2);

        e.cancelInstall();
        // The download is over by now, so the cancel must not turn a ready engine back into one
        // that isn't installed.
        QCOMPARE(e.state(), EngineState::ready());
    }

    // Stopping mid-download ends it as a cancel, and terminates the server.
    void stopDuringDownload()
    {
        FakeEngine fake;
        fake.set("pull", "stall");
        CoachEngine e(fake.config());
        e.install();
        // As in the cancel test, this makes sure the transfer is running before it is interrupted.
        QTRY_VERIFY(e.state().progress > 0.4);
        e.stop();
        QCOMPARE(e.state(), EngineState::notInstalled());
        QVERIFY(!e.isDownloading());
        // stop() has to wait for the child, since the record is read straight after it.
        QCOMPARE(fake.records("sigterm").size(), 1);
    }

    // The space needed is the model's expected size plus 1e9 bytes to spare: 3.3e9 + 1e9 = 4.3e9
    // for the 4b model and 1.9e9 + 1e9 = 2.9e9 for the 2b one. Exactly that amount is enough.
    void diskSpace_data()
    {
        QTest::addColumn<quint64>("memory");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<QString>("message"); // empty: the download starts
        QTest::newRow("4b, one byte short") << 16 * GiB << qint64(4'299'999'999)
                                            << "Not enough free disk space. The coach needs about 4.3 GB.";
        QTest::newRow("4b, just enough") << 16 * GiB << qint64(4'300'000'000) << QString();
        QTest::newRow("2b, short") << 8 * GiB << qint64(1'000'000'000)
                                   << "Not enough free disk space. The coach needs about 2.9 GB.";
        // -1 is turned into "no value" below. When the free space can't be determined, the
        // download goes ahead.
        QTest::newRow("unknown free space") << 8 * GiB << qint64(-1) << QString();
    }
    void diskSpace()
    {
        QFETCH(quint64, memory);
        QFETCH(qint64, free);
        QFETCH(QString, message);
        FakeEngine fake;
        fake.set("pull", "stall");
        CoachEngine e(fake.config(memory, free < 0 ? std::nullopt : std::optional<qint64>(free)));
        e.install();
        if (message.isEmpty()) {
            // The space is checked inside install(), so the outcome can be compared without
            // waiting, and a refused download never shows as running.
            QCOMPARE(e.state(), EngineState::downloading(0));
            e.cancelInstall();
        } else {
            QCOMPARE(e.state(), EngineState::failed(message));
            QVERIFY(!e.isDownloading());
        }
    }

    void removeModel()
    {
        FakeEngine fake;
        fake.installManifest("4b-q4_K_M");
        CoachEngine e(fake.config());
        e.check();
        // A model of our own is found on disk, so check() has its result when it returns.
        QCOMPARE(e.state(), EngineState::ready());
        QCOMPARE(e.model(), "qwen3.5:4b-q4_K_M");
        bool done = false;
        e.removeModel([&] { done = true; });
        QTRY_VERIFY(done);
        const QList<QJsonObject> deletes = fake.requests("/api/delete");
        QCOMPARE(deletes.size(), 1);
        QCOMPARE(deletes[0].value("method").toString(), "DELETE");
        QCOMPARE(QJsonDocument::fromJson(deletes[0].value("body").toString().toUtf8()).object(),
                 (QJsonObject{{"model", "qwen3.5:4b-q4_K_M"}}));
        // The model's name is already gone when the callback has run. The state follows from a new
        // check, so the next line waits for it.
        QCOMPARE(e.model(), QString());
        QTRY_COMPARE(e.state(), EngineState::notInstalled());

        // Nothing left to remove: nothing is sent.
        done = false;
        e.removeModel([&] { done = true; });
        // Without a model there is no request to wait for, and the callback runs before
        // removeModel() returns.
        QVERIFY(done);
        QCOMPARE(fake.requests("/api/delete").size(), 1);
    }

    void removeModelFailureIsIgnored()
    {
        FakeEngine fake;
        fake.set("delete", "notFound");
        fake.installManifest("2b-q4_K_M");
        CoachEngine e(fake.config());
        // The engine has to know its model first; without this check there would be nothing to
        // remove and no request would go out.
        e.check();
        bool done = false;
        e.removeModel([&] { done = true; });
        // The callback reports that the attempt is over, not that it succeeded, so a refused
        // delete must still call it.
        QTRY_VERIFY(done);
        QCOMPARE(fake.requests("/api/delete").size(), 1);
        // The server kept its files, so the check that follows finds the model again.
        QTRY_COMPARE(e.state(), EngineState::ready());
        QCOMPARE(e.model(), "qwen3.5:2b-q4_K_M");
    }

    void check_data()
    {
        QTest::addColumn<bool>("arch");
        QTest::addColumn<bool>("program");
        QTest::addColumn<bool>("ownModel");
        QTest::addColumn<QJsonArray>("externalTags"); // [] : no outside server
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("external");
        const QJsonArray none;
        const int ready = int(EngineState::Kind::ready);
        // The processor is looked at first: neither the program nor a model on disk can make up
        // for it.
        QTest::newRow("unsupported processor") << false << true << true << none
                                               << int(EngineState::Kind::unsupported) << QString() << false;
        QTest::newRow("own model") << true << true << true << none << ready << "qwen3.5:4b-q4_K_M" << false;
        QTest::newRow("nothing installed") << true << true << false << none << int(EngineState::Kind::notInstalled)
                                           << QString() << false;
        // A model on disk is no use without a program to serve it, so this is unsupported and not
        // merely not installed.
        QTest::newRow("no program, no server") << true << false << true << none
                                               << int(EngineState::Kind::unsupported) << QString() << false;
        // The preferred tag stands last, behind another qwen3.5 entry, so taking the first match
        // would give the wrong one.
        const QJsonArray tags{QJsonObject{{"name", "llama3:8b"}}, QJsonObject{{"name", "qwen3.5:latest"}},
                              QJsonObject{{"name", "qwen3.5:4b-q4_K_M"}}};
        QTest::newRow("outside server, preferred tag") << true << false << false << tags << ready
                                                       << "qwen3.5:4b-q4_K_M" << true;
        // No preferred tag here. "latest" is passed over, the name with a path in it is not
        // acceptable, and qwen2 is another family. That leaves 2b, which is listed under "model"
        // instead of "name", so both keys have to be read.
        const QJsonArray others{QJsonObject{{"name", "qwen3.5:latest"}}, QJsonObject{{"model", "qwen3.5:2b"}},
                                QJsonObject{{"name", "qwen3.5:../../x"}}, QJsonObject{{"name", "qwen2:7b"}}};
        QTest::newRow("outside server, first usable") << true << true << false << others << ready << "qwen3.5:2b"
                                                      << true;
        // The outside server answers but has no model to use. The program is there, so the user
        // can still install one.
        const QJsonArray unusable{QJsonObject{{"name", "llama3:8b"}}};
        QTest::newRow("outside server without qwen") << true << true << false << unusable
                                                     << int(EngineState::Kind::notInstalled) << QString() << false;
    }
    void check()
    {
        QFETCH(bool, arch);
        QFETCH(bool, program);
        QFETCH(bool, ownModel);
        QFETCH(QJsonArray, externalTags);
        QFETCH(int, state);
        QFETCH(QString, model);
        QFETCH(bool, external);
        FakeEngine fake;
        LoopbackServer server;
        server.route("GET", "/api/tags", Reply::json(200, QJsonDocument(QJsonObject{{"models", externalTags}}).toJson()));
        EngineConfig c = fake.config();
        c.archSupported = arch;
        if (!program)
            c.binaryPath.clear();
        // The server is set up for every row, but the engine is pointed at it just when the row
        // lists tags.
        if (!externalTags.isEmpty())
            c.externalURL = server.url("/");
        if (ownModel)
            fake.installManifest("4b-q4_K_M");
        CoachEngine e(c);
        e.check();
        // Asking an outside server takes several turns of the event loop, so the test waits until
        // the state is something other than checking.
        QTRY_VERIFY(!e.state().is(EngineState::Kind::checking));
        QCOMPARE(int(e.state().kind), state);
        QCOMPARE(e.model(), model);
        QCOMPARE(e.usingExternal(), external);
        QCOMPARE(e.endpoint(), external ? server.url("/") : e.ownURL());
    }

    // A check that answers late does not overwrite a newer check's result.
    void newerCheckWins()
    {
        FakeEngine fake;
        LoopbackServer server;
        Reply slow = Reply::text(200, {}, "application/json");
        // The model list is held back, so the first check is still open when the second one
        // finishes.
        slow.part(R"({"models":[{"name":"qwen3.5:4b-q4_K_M"}]})", 300);
        server.route("GET", "/api/tags", slow);
        EngineConfig c = fake.config();
        c.externalURL = server.url("/");
        CoachEngine e(c);
        e.check(); // asks the outside server, which takes its time
        // The first request must have reached the server before the second check starts; otherwise
        // there might be no late answer to test.
        QTRY_COMPARE(server.requestCount(), 1);
        fake.installManifest("2b-q4_K_M");
        e.check(); // finds our own model at once
        // Compared straight away, while the outside server's answer is still outstanding.
        QCOMPARE(e.state(), EngineState::ready());
        QCOMPARE(e.model(), "qwen3.5:2b-q4_K_M");
        // Made after the second check, so it counts just the signals the late answer would cause.
        QSignalSpy changes(&e, &CoachEngine::changed);
        // The late answer arrives (its exchange ends and goes away) and changes nothing.
        QTRY_VERIFY(e.network().findChildren<HttpTransfer*>().isEmpty());
        QCOMPARE(changes.size(), 0);
        QVERIFY(!e.usingExternal());
        QCOMPARE(e.model(), "qwen3.5:2b-q4_K_M");
    }

    // A running download owns the state: a check leaves it alone.
    void checkDuringDownload()
    {
        FakeEngine fake;
        fake.set("pull", "stall");
        CoachEngine e(fake.config());
        e.install();
        QTRY_VERIFY(e.state().progress > 0.4);
        const EngineState before = e.state();
        e.check();
        // Equality includes the fraction, so even a reset to 0 would be noticed. The event loop
        // doesn't turn between the two readings, so the download can't move on by itself.
        QCOMPARE(e.state(), before);
        e.cancelInstall();
    }

    // The outside server goes away: without an own model the coach is not installed; with
    // one, our own server takes over.
    void outsideServerGone_data()
    {
        QTest::addColumn<bool>("ownModel");
        QTest::newRow("no own model") << false;
        QTest::newRow("own model") << true;
    }
    void outsideServerGone()
    {
        QFETCH(bool, ownModel);
        FakeEngine fake;
        // Held by pointer so that the server can be taken away in the middle of the test.
        auto server = std::make_unique<LoopbackServer>();
        server->route("GET", "/api/tags",
                      Reply::json(200, R"({"models":[{"name":"qwen3.5:4b-q4_K_M","model":"qwen3.5:4b-q4_K_M"}]})"));
        EngineConfig c = fake.config();
        c.externalURL = server->url("/");
        CoachEngine e(c);
        e.check();
        QTRY_VERIFY(e.usingExternal());
        QCOMPARE(e.state(), EngineState::ready());
        // The engine still believes in the outside server at this point; the next ensure() has to
        // find out that nobody answers there.
        server.reset();
        // Added after the check above, so the engine settled on the outside server without having
        // seen a model of its own.
        if (ownModel)
            fake.installManifest("2b-q4_K_M");

        auto w = ensure(e);
        QTRY_VERIFY(w->done);
        QVERIFY(!e.usingExternal());
        QCOMPARE(e.endpoint(), e.ownURL());
        if (ownModel) {
            QVERIFY(!w->error);
            // The model has changed along with the server: the 4b tag belonged to the outside one,
            // and the own folder holds 2b.
            QCOMPARE(e.model(), "qwen3.5:2b-q4_K_M");
            QCOMPARE(fake.records("start").size(), 1);
        } else {
            QVERIFY(w->error);
            QCOMPARE(w->error->kind(), CoachError::Kind::notInstalled);
            QCOMPARE(e.state(), EngineState::notInstalled());
            // With no model of its own the engine must not launch a server that would have nothing
            // to serve.
            QCOMPARE(fake.records("start").size(), 0);
        }
    }

    // An outside server's models are never ours to delete.
    void removeModelLeavesOutsideServerAlone()
    {
        FakeEngine fake;
        LoopbackServer server;
        server.route("GET", "/api/tags", Reply::json(200, R"({"models":[{"name":"qwen3.5:4b-q4_K_M"}]})"));
        EngineConfig c = fake.config();
        c.externalURL = server.url("/");
        CoachEngine e(c);
        e.check();
        QTRY_VERIFY(e.usingExternal());
        bool done = false;
        e.removeModel([&] { done = true; });
        // Nothing is sent, so the callback has run by the time removeModel() returns.
        QVERIFY(done);
        QCOMPARE(e.model(), "qwen3.5:4b-q4_K_M");
        QCOMPARE(server.requestCount(), 1); // the model list, nothing else
    }
};

// A core application is enough: child processes, timers and sockets need its event loop but no
// display.
QTEST_GUILESS_MAIN(TestEngine)
#include "tst_engine.moc"
