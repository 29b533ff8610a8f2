// A full disk and a file that may grow no further: a write either lands whole or fails and
// says so, and the file on disk stays exactly as it was.
//
// The settings file is held to the same: a save on a disk with one free page leaves it whole.
//
// The full disk is real: a small tmpfs mounted in a private user and mount namespace, in a child
// process (this same program, started with --inside). Where the system allows no such
// namespace, that case is skipped; the file size limit (RLIMIT_FSIZE) fails the same write
// call at the same point without any privilege, and always runs.
#include "store/AppSettings.h"
#include "store/KestStore.h"
#include "store/SafeWrite.h"
#include "store/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

using namespace kest;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// About 2 KB of valid data: a handful of drafts.
QByteArray seedData()
{
    QByteArray posts;
    for (int i = 0; i < 8; ++i) {
        if (i)
            posts += ',';
        posts += "{\"id\":\"0F8FAD5B-D9CB-469F-A165-7086772895" + QByteArray::number(10 + i)
               + "\",\"text\":\"Draft number " + QByteArray::number(i)
               + ": a few words that must survive a full disk, whatever happens.\","
                 "\"status\":\"draft\",\"created\":\"2026-03-04T08:00:00Z\","
                 "\"updated\":\"2026-03-04T08:15:00Z\"}";
    }
    return "{\"posts\":[" + posts + "],\"xp\":40}";
}

// Runs inside the child, on a folder where no further byte fits. Prints what went wrong;
// exit status 0 when everything held.
int checkInside(const QString& dir, const QString& mode)
{
    QStringList faults;
    auto check = [&](bool ok, const char* what) {
        if (!ok)
            faults << QString::fromLatin1(what);
    };
    const QString dataFile = dir + QStringLiteral("/data.json");
    const QByteArray seed = seedData();
    check(writeAll(dataFile, seed), "could not write the seed file");

    if (mode == QStringLiteral("tmpfs")) {
        // Fill the file system to the last block.
        QFile filler(dir + QStringLiteral("/filler"));
        check(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered), "no filler");
        const QByteArray block(4096, 'x');
        while (filler.write(block) > 0) {
        }
        filler.close();
    } else {
        // Nothing beyond the first kilobyte of any file: the seed (about 2 KB) is already there.
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit;
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1024;
        check(::setrlimit(RLIMIT_FSIZE, &limit) == 0, "setrlimit failed");
    }

    QTemporaryDir home; // the settings live off the full disk
    QSettings ini(home.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    AppSettings settings(&ini);
    {
        KestStore::Options o;
        o.dataDir = dir;
        o.debounceMs = 0;
        KestStore store(settings, o);
        check(!store.loadFailed() && store.data().posts.size() == 8, "the seed did not load");
        QSignalSpy failed(&store, &KestStore::saveFailed);
        QSignalSpy saved(&store, &KestStore::saved);

        // The synchronous write (every stop path) ...
        store.newDraft(QStringLiteral("New words that do not fit"));
        check(!store.saveNow(), "saveNow reported success on a full disk");
        check(store.saveFailing(), "the store does not know it is failing");
        check(!store.saveError().isEmpty(), "no reason for the failure");
        check(readAll(dataFile) == seed, "the data file changed after saveNow");

        // ... and the debounced background write.
        store.newDraft(QStringLiteral("More words"));
        check(QTest::qWaitFor([&] { return failed.size() >= 2; }, 5000), "no saveFailed for the background write");
        check(saved.isEmpty(), "a failed write was reported as saved");
        check(readAll(dataFile) == seed, "the data file changed after the background write");

        // A whole-file write of any size fails the same way (the autostart entry's, say).
        QString why;
        check(!writeWholeFile(dataFile, QByteArray(64 * 1024, 'y'), &why), "a large write reported success");
        check(!why.isEmpty(), "a large write failed without a reason");
        check(readAll(dataFile) == seed, "the data file changed after a large write");

        // Space again: the next write puts the whole state on disk.
        if (mode == QStringLiteral("tmpfs")) {
            QFile::remove(dir + QStringLiteral("/filler"));
        } else {
            struct rlimit limit;
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = limit.rlim_max;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        check(store.saveNow(), "no write once there is room again");
        check(!store.saveFailing(), "still failing after a good write");
        const DecodedData back = decodeData(readAll(dataFile));
        check(back.data && back.data->posts.size() == 10, "the written state is not whole");
    }
    // Nothing but what we wrote: no temporary copy is left behind.
    const QStringList left = QDir(dir).entryList(QDir::Files | QDir::Hidden);
    check(left == QStringList{QStringLiteral("data.json")}, "files left behind");
    if (!faults.isEmpty())
        std::fprintf(stderr, "%s\nleft: %s\n", qPrintable(faults.join(QLatin1Char('\n'))),
                     qPrintable(left.join(QLatin1Char(' '))));
    return faults.isEmpty() ? 0 : 1;
}

// Runs inside the child: the settings file on a disk with one free page, which QSettings' own
// lock file takes ("tmpfs"), or with no byte allowed past the 64th of any file ("limit"). A
// save either lands whole or fails, says so, and leaves the file as it was.
int checkSettingsInside(const QString& dir, const QString& mode)
{
    QStringList faults;
    auto check = [&](bool ok, const char* what) {
        if (!ok)
            faults << QString::fromLatin1(what);
    };
    const QString conf = dir + QStringLiteral("/Kestrin.conf");
    QByteArray seed;
    {
        QSettings plain(conf, QSettings::IniFormat);
        plain.setValue(QStringLiteral("profileName"), QStringLiteral("Ada Lovelace"));
        plain.setValue(QStringLiteral("profileHeadline"), QStringLiteral("Writes about engines and the numbers they make"));
        plain.setValue(QStringLiteral("onboardingDone"), true);
        plain.setValue(QStringLiteral("aiProvider"), QStringLiteral("anthropic"));
        plain.setValue(QStringLiteral("wordGoal"), 120);
        plain.setValue(QStringLiteral("signatures"), QByteArray("[{\"id\":\"1\",\"text\":\"Ada, who counts\"}]"));
        plain.setValue(QStringLiteral("KestrinMain/geometry"), QByteArray("\x01\xd9\xd0\xcb\x00\x03", 6));
        plain.sync();
        check(plain.status() == QSettings::NoError, "could not write the seed settings");
    }
    seed = readAll(conf);
    check(seed.size() > 200, "the seed settings are too small");

    if (mode == QStringLiteral("tmpfs")) {
        // Fill the file system to the last page, then give one page back.
        QFile filler(dir + QStringLiteral("/filler"));
        check(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered), "no filler");
        const QByteArray block(4096, 'x');
        while (filler.write(block) > 0) {
        }
        check(filler.resize(filler.size() - 4096), "could not free a page");
        filler.close();
    } else {
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit;
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 64;
        check(::setrlimit(RLIMIT_FSIZE, &limit) == 0, "setrlimit failed");
    }

    QTemporaryDir dataDir; // the data file lives off the full disk
    SafeSettings ini(conf, QSettings::IniFormat);
    AppSettings settings(&ini);
    {
        KestStore::Options o;
        o.dataDir = dataDir.path();
        o.debounceMs = 60'000;
        KestStore store(settings, o);
        QSignalSpy changed(&store, &KestStore::settingsSaveChanged);
        check(settings.name() == QStringLiteral("Ada Lovelace"), "the seed did not load");

        settings.setName(QStringLiteral("Ada King")); // saves at once
        check(SettingsFile::failing(), "a failed settings save was not noticed");
        check(!SettingsFile::error().isEmpty(), "no reason for the failure");
        // The reason the data file gives on the same disk; a file that may not grow is no full disk.
        const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
        if (mode == QStringLiteral("tmpfs"))
            check(SettingsFile::error() == noSpace, "a full disk was not said to be full");
        else
            check(SettingsFile::error() != noSpace, "a file size limit was said to be a full disk");
        check(readAll(conf) == seed, "the settings file changed after a failed save");
        check(store.saveFailing() && store.saveFolder() == dir, "the store does not show the failed save");
        check(changed.size() == 1, "no settingsSaveChanged for the failure");
        check(!SettingsFile::save(ini), "a second save on the full disk reported success");
        check(readAll(conf) == seed, "the settings file changed after a second failed save");
        check(ini.value(QStringLiteral("profileName")).toString() == QStringLiteral("Ada King"),
              "the new value was dropped");

        // Room again: the next save writes everything, the new name included.
        if (mode == QStringLiteral("tmpfs")) {
            QFile::remove(dir + QStringLiteral("/filler"));
        } else {
            struct rlimit limit;
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = limit.rlim_max;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        check(SettingsFile::save(ini), "no save once there is room again");
        check(!SettingsFile::failing() && !store.saveFailing(), "still failing after a good save");
        check(QFile::copy(conf, conf + QStringLiteral(".copy")), "could not copy the settings");
        {
            QSettings reread(conf + QStringLiteral(".copy"), QSettings::IniFormat);
            check(reread.value(QStringLiteral("profileName")).toString() == QStringLiteral("Ada King")
                      && reread.value(QStringLiteral("wordGoal")).toInt() == 120
                      && reread.value(QStringLiteral("KestrinMain/geometry")).toByteArray()
                             == QByteArray("\x01\xd9\xd0\xcb\x00\x03", 6),
                  "the written settings are not whole");
        }
        QFile::remove(conf + QStringLiteral(".copy"));
    }
    // Nothing but the file: no kept copy, no temporary one.
    const QStringList left = QDir(dir).entryList(QDir::Files | QDir::Hidden);
    check(left == QStringList{QStringLiteral("Kestrin.conf")}, "files left behind");
    if (!faults.isEmpty())
        std::fprintf(stderr, "%s\nleft: %s\n", qPrintable(faults.join(QLatin1Char('\n'))),
                     qPrintable(left.join(QLatin1Char(' '))));
    return faults.isEmpty() ? 0 : 1;
}

} // namespace

class TestFullDisk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesLandWholeOrNotAtAll_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("full tmpfs") << QStringLiteral("tmpfs");
        QTest::newRow("file size limit") << QStringLiteral("limit");
        QTest::newRow("settings, one free page") << QStringLiteral("settings-tmpfs");
        QTest::newRow("settings, file size limit") << QStringLiteral("settings-limit");
    }

    void writesLandWholeOrNotAtAll()
    {
        QFETCH(QString, mode);
        QTemporaryDir dir;
        const QString self = QCoreApplication::applicationFilePath();
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        if (!mode.endsWith(QStringLiteral("limit"))) {
            const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
            if (unshare.isEmpty())
                QSKIP("no unshare here");
            // 77: the namespace or the mount could not be made (not the fault under test).
            p.start(unshare, {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"),
                              QStringLiteral("mount -t tmpfs -o size=128k kestrin \"$1\" || exit 77; "
                                             "exec \"$2\" --inside \"$3\" \"$1\""),
                              QStringLiteral("sh"), dir.path(), self, mode});
        } else {
            QDir().mkpath(dir.filePath(QStringLiteral("data")));
            p.start(self, {QStringLiteral("--inside"), mode, dir.filePath(QStringLiteral("data"))});
        }
        QVERIFY(p.waitForFinished(60000));
        const QByteArray out = p.readAll();
        if (!mode.endsWith(QStringLiteral("limit")) && (p.exitCode() == 77 || out.contains("unshare: ")))
            QSKIP(qPrintable(QStringLiteral("no private mount namespace here: ") + QString::fromLocal8Bit(out)));
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            qWarning("%s", out.constData());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
    }
};

int main(int argc, char* argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--inside") == 0) {
        QCoreApplication app(argc, argv);
        if (qstrncmp(argv[2], "settings-", 9) == 0)
            return checkSettingsInside(QString::fromLocal8Bit(argv[3]), QString::fromLatin1(argv[2] + 9));
        return checkInside(QString::fromLocal8Bit(argv[3]), QString::fromLatin1(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestFullDisk tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_fulldisk.moc"
