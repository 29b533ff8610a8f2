// The early read of the data file: the store over that folder takes its result, as if it had
// read the file itself; a store over another folder reads its own.
#include "store/AppSettings.h"
#include "store/KestStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace kest;

namespace {

KestData sample(const QString& text)
{
    KestData d;
    Post p;
    p.id = QUuid::createUuid();
    p.text = text;
    p.created = p.updated = QDateTime(QDate(2026, 3, 4), QTime(6, 0), Qt::UTC);
    d.posts = {p};
    d.xp = 7;
    d.lastProcessedDay = QStringLiteral("2026-03-04");
    return d;
}

struct Folder {
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("Kestrin")); }
    QString file() const { return path() + QStringLiteral("/data.json"); }
    void write(const QByteArray& bytes) const
    {
        QDir().mkpath(path());
        QFile f(file());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

} // namespace

class TestPreload : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void storeTakesTheEarlyRead()
    {
        QTemporaryDir conf;
        QSettings ini(conf.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        AppSettings settings(&ini);
        Folder early, other;
        early.write(encodeData(sample(QStringLiteral("early"))));
        other.write(encodeData(sample(QStringLiteral("other"))));

        // A store over another folder reads its own file, and the early read is dropped.
        KestStore::preload(early.path());
        {
            KestStore::Options o;
            o.dataDir = other.path();
            KestStore store(settings, o);
            QCOMPARE(store.data().posts.first().text, QStringLiteral("other"));
        }

        KestStore::preload(early.path());
        // The store over the early read's folder takes it, unreadable files included.
        KestStore::Options o;
        o.dataDir = early.path();
        {
            KestStore store(settings, o);
            QVERIFY(!store.loadFailed());
            QCOMPARE(store.data().posts.size(), 1);
            QCOMPARE(store.data().xp, 7);
            QVERIFY(store.saveNow());
        }
        early.write("not json");
        KestStore::preload(early.path());
        {
            KestStore store(settings, o);
            QVERIFY(store.loadFailed());
            // The unreadable file is still set aside before the first write.
            QVERIFY(store.saveNow());
            QVERIFY(!store.setAsideFile().isEmpty());
            QVERIFY(QFile::exists(store.setAsideFile()));
        }
    }
};

QTEST_GUILESS_MAIN(TestPreload)
#include "tst_preload.moc"
