// The data file: strict reading, exact writing, the unreadable-file rule and the writer.
#include "store/AppSettings.h"
#include "store/DataCodec.h"
#include "store/DataFile.h"
#include "store/KestStore.h"
#include "store/SafeWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QTimeZone>
#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

using namespace kest;

namespace {

const QByteArray kId = "0F8FAD5B-D9CB-469F-A165-70867728950E";

QByteArray minimalPost(const QByteArray& extra = {}, const QByteArray& updated =
                                                          "\"2026-03-04T08:15:00Z\"")
{
    return "{\"id\":\"" + kId + "\",\"text\":\"Hello\",\"status\":\"draft\","
           "\"created\":\"2026-03-04T08:00:00Z\",\"updated\":" + updated + extra + "}";
}

QByteArray fileWith(const QByteArray& post) { return "{\"posts\":[" + post + "]}"; }

Post fullPost()
{
    Post p;
    p.id = QUuid::fromString(QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}"));
    p.text = QStringLiteral("Line one\n\"quoted\" ✨ 𝗯𝗼𝗹𝗱");
    p.status = PostStatus::published;
    p.created = QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);
    p.updated = QDateTime(QDate(2026, 3, 2), QTime(9, 30, 5), Qt::UTC);
    p.published = QDateTime(QDate(2026, 3, 3), QTime(10, 0), Qt::UTC);
    p.url = QStringLiteral("https://example.com/p/1");
    p.prompt = QStringLiteral("What surprised you?");
    p.translation = QStringLiteral("Línea uno");
    p.translationLang = QStringLiteral("es");
    p.voice = Voice::storyteller;
    p.tactic = QStringLiteral("pas");
    p.tacticSteps = QSet<qint64>{0, 2};
    p.ready = false;
    SavedCoach c;
    c.messages = {{QStringLiteral("assistant"), QStringLiteral("Good hook."), std::nullopt},
                  {QStringLiteral("user"), QStringLiteral("And now?"), QStringLiteral("v2")}};
    c.scores = CoachScores{7, 8, 6, 9, 5, QStringLiteral("proof")};
    c.system = QStringLiteral("system");
    c.firstUser = QStringLiteral("facts");
    c.draftSent = QStringLiteral("draft");
    c.date = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    p.coach = c;
    p.kind = PostKind::proof;
    p.pillar = QStringLiteral("p1");
    p.kindSuggested = true;
    p.aiDrafted = true;
    p.scheduled = true;
    return p;
}

Strategy sampleStrategy()
{
    Strategy s(BrandGoal::clients, QStringLiteral("Founders"), QStringLiteral("Coaching"),
               QStringLiteral("Hiring"), QDateTime(QDate(2026, 2, 1), QTime(12, 0), Qt::UTC));
    s.positioning = QStringLiteral("The hiring coach");
    s.pillars = {{QStringLiteral("p1"), QStringLiteral("Hiring"), QStringLiteral("Core"),
                  QStringLiteral("🧲")}};
    s.ideas = {{QStringLiteral("i1"), QStringLiteral("p1"), PostKind::value,
                QStringLiteral("Three interview questions"), false}};
    s.mix.insert(QStringLiteral("legacy"), 5); // unknown keys are kept
    return s;
}

SecondBrain sampleBrain()
{
    SecondBrain b;
    b.summary = QStringLiteral("Direct.");
    b.tone = {QStringLiteral("warm")};
    b.hooks = {QStringLiteral("A question")};
    b.structure = QStringLiteral("Hook, story, lesson");
    b.signatures = {QStringLiteral("Here's the thing")};
    b.formatting = QStringLiteral("Short lines");
    b.themes = {QStringLiteral("hiring")};
    b.avoid = {};
    b.language = QStringLiteral("English");
    b.builtFrom = 12;
    b.averageLength = 1200;
    b.updated = QDateTime(QDate(2026, 2, 2), QTime(7, 0), Qt::UTC);
    return b;
}

KestData fullData()
{
    KestData d;
    Post idea;
    idea.id = QUuid::createUuid();
    idea.text = QStringLiteral("An idea");
    idea.created = idea.updated = QDateTime(QDate(2026, 3, 4), QTime(6, 0), Qt::UTC);
    d.posts = {fullPost(), idea};
    d.xp = 1234;
    d.dailyWords = {{QStringLiteral("2026-03-03"), 120}};
    d.dailyIdeas = {{QStringLiteral("2026-03-03"), 2}};
    d.freezes = 1;
    d.frozenDays = {QStringLiteral("2026-02-27")};
    d.lastProcessedDay = QStringLiteral("2026-03-03");
    d.bestStreak = 9;
    d.completedDays = {QStringLiteral("2026-03-02"), QStringLiteral("2026-03-03")};
    d.strategy = sampleStrategy();
    d.secondBrain = sampleBrain();
    return d;
}

// A settings file of its own per test, and a store over a temporary data folder.
struct Fixture {
    QTemporaryDir dir;
    QSettings ini{dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    AppSettings settings{&ini};
    QString dataDir() const { return dir.filePath(QStringLiteral("Kestrin")); }
    QString dataFile() const { return dataDir() + QStringLiteral("/data.json"); }
    void writeFile(const QByteArray& bytes) const
    {
        QDir().mkpath(dataDir());
        QFile f(dataFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readFile() const
    {
        QFile f(dataFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QJsonObject readJson() const { return QJsonDocument::fromJson(readFile()).object(); }
    KestStore::Options options(int debounceMs = 600) const
    {
        KestStore::Options o;
        o.dataDir = dataDir();
        o.clock = [] { return QDateTime(QDate(2026, 3, 5), QTime(12, 0), Qt::UTC); };
        o.debounceMs = debounceMs;
        return o;
    }
    QStringList asideFiles(const QString& pattern) const
    {
        return QDir(dataDir()).entryList({pattern}, QDir::Files);
    }
};

// A background write that, once `hold` is set, stops inside the writer until the test lets it
// go: `inside` is released when it got there, and it goes on once `release` is.
struct HeldWrite {
    QSemaphore inside, release;
    std::atomic<bool> hold;
    explicit HeldWrite(bool holdFirst) : hold(holdFirst) {}
    // The fixture's options, with the writer stopping where this says.
    KestStore::Options options(const Fixture& f, int debounceMs)
    {
        KestStore::Options o = f.options(debounceMs);
        o.insideBackgroundWrite = [this] {
            if (hold.exchange(false)) {
                inside.release();
                release.acquire();
            }
        };
        return o;
    }
};

} // namespace

class TestDataFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullRoundTrip()
    {
        const KestData d = fullData();
        const DecodedData back = decodeData(encodeData(d));
        QVERIFY2(back.data, qPrintable(back.error));
        QCOMPARE(*back.data, d);

        // And through the store on a real folder.
        Fixture f;
        f.writeFile(encodeData(d));
        KestStore store(f.settings, f.options());
        QVERIFY(!store.loadFailed());
        QCOMPARE(store.data().posts, d.posts);
        QCOMPARE(store.data().strategy, d.strategy);
        QCOMPARE(StrategyContext::current(), d.strategy);
        QCOMPARE(SecondBrainContext::current(), d.secondBrain);
        QVERIFY(store.saveNow());
        const DecodedData again = decodeData(f.readFile());
        QVERIFY(again.data);
        QCOMPARE(again.data->posts, d.posts);
        QCOMPARE(again.data->secondBrain, d.secondBrain);
    }

    void writtenShape()
    {
        Fixture f;
        f.writeFile("{\"posts\":[" + minimalPost() + "," +
                    minimalPost(",\"ready\":false,\"published\":\"2026-03-04T10:15:00+02:00\"")
                        .replace(kId, "aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee")
                    + "],\"somethingNew\":1,\"xp\":null}");
        KestStore store(f.settings, f.options());
        QVERIFY(!store.loadFailed());
        QVERIFY(store.saveNow());
        const QJsonObject root = f.readJson();
        QVERIFY(!root.contains(QLatin1String("somethingNew"))); // unknown keys go
        QCOMPARE(root.value(QLatin1String("xp")).toInteger(), 0);
        const QJsonArray posts = root.value(QLatin1String("posts")).toArray();
        QCOMPARE(posts.size(), 2);

        // A post without optional values has exactly the five required keys.
        QStringList keys = posts.at(0).toObject().keys();
        keys.sort();
        QCOMPARE(keys, (QStringList{"created", "id", "status", "text", "updated"}));

        const QJsonObject second = posts.at(1).toObject();
        QCOMPARE(second.value(QLatin1String("ready")), QJsonValue(false)); // kept as false
        QCOMPARE(second.value(QLatin1String("published")).toString(),
                 QStringLiteral("2026-03-04T08:15:00Z")); // offset read, written in UTC
        QCOMPARE(second.value(QLatin1String("id")).toString(),
                 QStringLiteral("AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE"));
        QVERIFY(!root.contains(QLatin1String("strategy")));
        QVERIFY(!root.contains(QLatin1String("secondBrain")));
    }

    // A review is kept as its text; one in any form but the writer's own (hand-edited: keys
    // the format does not have, null for an absent value, spaces) is written back as the
    // writer writes it.
    void reviewsAreWrittenInTheWritersForm_data()
    {
        QTest::addColumn<QByteArray>("coach");
        const QByteArray rest = "\"system\":\"s\",\"firstUser\":\"f\",\"draftSent\":\"d\",\"date\":\"2026-03-02T09:00:00Z\"";
        QTest::newRow("unknown key in the review")
            << "{\"messages\":[],\"mood\":\"sunny\"," + rest + "}";
        QTest::newRow("unknown key in a message")
            << "{\"messages\":[{\"role\":\"user\",\"text\":\"a\",\"seen\":true}]," + rest + "}";
        QTest::newRow("unknown key in the scores")
            << "{\"messages\":[],\"scores\":{\"voice\":1,\"hook\":2,\"clarity\":3,\"length\":4,\"cta\":5,"
               "\"extra\":9}," + rest + "}";
        QTest::newRow("null scores") << "{\"messages\":[],\"scores\":null," + rest + "}";
        QTest::newRow("null sent") << "{\"messages\":[{\"role\":\"user\",\"text\":\"a\",\"sent\":null}]," + rest + "}";
        QTest::newRow("null kind")
            << "{\"messages\":[],\"scores\":{\"voice\":1,\"hook\":2,\"clarity\":3,\"length\":4,\"cta\":5,"
               "\"kind\":null}," + rest + "}";
        QTest::newRow("spaces and a null") << "{ \"messages\" : [ ] , \"scores\" : null , " + rest + " }";
    }
    void reviewsAreWrittenInTheWritersForm()
    {
        QFETCH(QByteArray, coach);
        Fixture f;
        f.writeFile(fileWith(minimalPost(",\"coach\":" + coach)));
        KestStore store(f.settings, f.options());
        QVERIFY(!store.loadFailed());
        const std::optional<SavedCoach> read = store.data().posts.value(0).coach.get();
        QVERIFY(read);
        QVERIFY(store.saveNow());
        const QByteArray written = f.readFile();
        const QJsonObject post = f.readJson().value(QLatin1String("posts")).toArray().at(0).toObject();
        QCOMPARE(post.value(QLatin1String("coach")).toObject(), read->toJson());
        QVERIFY(!written.contains("null"));
        QVERIFY(!written.contains("mood") && !written.contains("seen") && !written.contains("extra"));
        // And the written text reads back as the same review.
        KestStore again(f.settings, f.options());
        QCOMPARE(again.data().posts.value(0).coach.get(), read);
    }

    void emptyObjectIsEmptyRecord()
    {
        const DecodedData d = decodeData("{}");
        QVERIFY(d.data);
        QCOMPARE(*d.data, KestData());
    }

    void unreadableFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("post without updated")
            << fileWith("{\"id\":\"" + kId + "\",\"text\":\"\",\"status\":\"draft\","
                        "\"created\":\"2026-03-04T08:00:00Z\"}");
        QTest::newRow("null required key") << fileWith(minimalPost({}, "null"));
        QTest::newRow("unknown status")
            << fileWith(minimalPost().replace("\"draft\"", "\"Draft\""));
        QTest::newRow("unknown voice") << fileWith(minimalPost(",\"voice\":\"Funny\""));
        QTest::newRow("unknown kind") << fileWith(minimalPost(",\"kind\":\"rant\""));
        QTest::newRow("fractional seconds")
            << fileWith(minimalPost({}, "\"2026-03-04T08:15:00.5Z\""));
        QTest::newRow("date without zone") << fileWith(minimalPost({}, "\"2026-03-04T08:15:00\""));
        QTest::newRow("date alone") << fileWith(minimalPost({}, "\"2026-03-04\""));
        QTest::newRow("offset without colon")
            << fileWith(minimalPost({}, "\"2026-03-04T08:15:00+0200\""));
        QTest::newRow("UUID in braces")
            << fileWith(minimalPost().replace(QByteArray("\"" + kId + "\""), QByteArray("\"{" + kId + "}\"")));
        QTest::newRow("number as Boolean") << fileWith(minimalPost(",\"ready\":1"));
        QTest::newRow("text as Boolean") << fileWith(minimalPost(",\"aiDrafted\":\"true\""));
        QTest::newRow("fractional xp") << QByteArray("{\"xp\":1.5}");
        QTest::newRow("xp as text") << QByteArray("{\"xp\":\"5\"}");
        QTest::newRow("word map of texts") << QByteArray("{\"dailyWords\":{\"2026-03-04\":\"9\"}}");
        QTest::newRow("set of numbers") << QByteArray("{\"frozenDays\":[1]}");
        QTest::newRow("bad coach message")
            << fileWith(minimalPost(",\"coach\":{\"messages\":[{\"role\":\"user\"}],"
                                    "\"system\":\"\",\"firstUser\":\"\",\"draftSent\":\"\","
                                    "\"date\":\"2026-03-04T08:15:00Z\"}"));
        QTest::newRow("review with a fractional score")
            << fileWith(minimalPost(",\"coach\":{\"messages\":[],\"scores\":{\"voice\":1.5,\"hook\":1,"
                                    "\"clarity\":1,\"length\":1,\"cta\":1},\"system\":\"\",\"firstUser\":\"\","
                                    "\"draftSent\":\"\",\"date\":\"2026-03-04T08:15:00Z\"}"));
        {
            // Large enough for the faster reading path, with one bad review among good ones.
            const QByteArray good = ",\"coach\":{\"messages\":[],\"system\":\"" + QByteArray(6000, 'x')
                + "\",\"firstUser\":\"\",\"draftSent\":\"\",\"date\":\"2026-03-04T08:15:00Z\"}";
            QByteArray large = "{\"posts\":[";
            for (int i = 0; i < 800; ++i) {
                QByteArray one = minimalPost(i == 500 ? QByteArray(good).replace("\"date\"", "\"dated\"") : good);
                one.replace(kId, QByteArray(kId.left(24) + QByteArray::number(i).rightJustified(12, '0')));
                large += QByteArray(i ? "," : "") + one;
            }
            QTest::newRow("bad review in a large file") << large + "]}";
        }
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("array root") << QByteArray("[]");
        QTest::newRow("not JSON") << QByteArray("{\"posts\": [");
        // Qt's parser keeps the last of two equal keys; the other's content would be lost.
        QTest::newRow("two post lists")
            << QByteArray("{\"posts\":[" + minimalPost() + "],\"xp\":1,\"posts\":[]}");
        QTest::newRow("text twice in a post") << fileWith(minimalPost(",\"text\":\"Bye\""));
        QTest::newRow("same key, one escaped") << fileWith(minimalPost(",\"t\\u0065xt\":\"Bye\""));
        QTest::newRow("day twice in a word map")
            << QByteArray("{\"dailyWords\":{\"2026-03-04\":9,\"2026-03-04\":1}}");
        QTest::newRow("key twice in a coach message")
            << fileWith(minimalPost(",\"coach\":{\"messages\":[{\"role\":\"user\",\"text\":\"a\",\"text\":\"b\"}],"
                                    "\"system\":\"\",\"firstUser\":\"\",\"draftSent\":\"\","
                                    "\"date\":\"2026-03-04T08:15:00Z\"}"));
        QTest::newRow("key twice in the strategy") << QByteArray("{\"strategy\":{\"goal\":1,\"goal\":2}}");
        // A moment the writer could not write back: before year 1 or after 9999 in UTC.
        QTest::newRow("before year 1 in UTC")
            << fileWith(minimalPost({}, "\"0001-01-01T00:00:00+00:01\""));
        QTest::newRow("after 9999 in UTC")
            << fileWith(minimalPost({}, "\"9999-12-31T23:59:59-00:01\""));
    }

    void unreadableFile()
    {
        QFETCH(QByteArray, bytes);
        Fixture f;
        f.writeFile(bytes);
        {
            KestStore store(f.settings, f.options());
            QVERIFY(store.loadFailed());
            QVERIFY(store.data().posts.isEmpty());
            QCOMPARE(f.readFile(), bytes); // untouched until the first write
            store.newDraft(QStringLiteral("kept"));
            QVERIFY(store.saveNow());
            QVERIFY(!store.setAsideFile().isEmpty());
        }
        const QStringList aside = f.asideFiles(QStringLiteral("data.json.unreadable-*"));
        QCOMPARE(aside, QStringList{QStringLiteral("data.json.unreadable-20260305-120000")});
        QFile kept(QDir(f.dataDir()).filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);
        const DecodedData now = decodeData(f.readFile());
        QVERIFY(now.data);
        QCOMPARE(now.data->posts.size(), 1);
    }

    void badFeatureRecordsReadAsAbsent_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QJsonObject s = sampleStrategy().toJson();
        s.remove(QLatin1String("updated"));
        QTest::newRow("strategy without updated")
            << QByteArray("strategy") << QJsonDocument(s).toJson(QJsonDocument::Compact);
        QTest::newRow("strategy of a number") << QByteArray("strategy") << QByteArray("5");
        QJsonObject b = sampleBrain().toJson();
        b.insert(QLatin1String("tone"), QLatin1String("warm"));
        QTest::newRow("profile with a text for a list")
            << QByteArray("secondBrain") << QJsonDocument(b).toJson(QJsonDocument::Compact);
    }

    void badFeatureRecordsReadAsAbsent()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        Fixture f;
        StrategyContext::setCurrent(sampleStrategy());
        f.writeFile("{\"posts\":[" + minimalPost() + "],\"" + key + "\":" + value + "}");
        KestStore store(f.settings, f.options());
        QVERIFY(!store.loadFailed());
        QCOMPARE(store.data().posts.size(), 1);
        QVERIFY(!store.data().strategy);
        QVERIFY(!store.data().secondBrain);
        QVERIFY(!StrategyContext::current());
        QVERIFY(!SecondBrainContext::current());
        QVERIFY(store.saveNow());
        QVERIFY(!f.readJson().contains(QLatin1String(key)));
        const QStringList kept = f.asideFiles(QString::fromLatin1("data.json." + key + "-unreadable-*.json"));
        QCOMPARE(kept.size(), 1);
        QFile k(QDir(f.dataDir()).filePath(kept.first()));
        QVERIFY(k.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson("[" + k.readAll() + "]"),
                 QJsonDocument::fromJson("[" + value + "]"));
    }

    void privateFolderAndFile()
    {
        Fixture f;
        KestStore store(f.settings, f.options());
        QVERIFY(store.saveNow());
        const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                          | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        const auto dir = QFile::permissions(f.dataDir());
        const auto file = QFile::permissions(f.dataFile());
        QCOMPARE(dir & others, QFile::Permissions());
        QCOMPARE(file & others, QFile::Permissions());
        QCOMPARE(dir & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(file & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner),
                 QFile::ReadOwner | QFile::WriteOwner);
    }

    void burstGivesOneWriteOfTheLastState()
    {
        Fixture f;
        KestStore store(f.settings, f.options());
        QSignalSpy saved(&store, &KestStore::saved);
        const Post p = store.newDraft();
        for (int i = 1; i <= 10; ++i)
            store.replaceText(p.id, QStringLiteral("change %1").arg(i));
        QVERIFY(!QFileInfo::exists(f.dataFile()));
        QVERIFY(saved.wait(5000));
        QCOMPARE(saved.size(), 1);
        const QJsonArray posts = f.readJson().value(QLatin1String("posts")).toArray();
        QCOMPARE(posts.at(0).toObject().value(QLatin1String("text")).toString(),
                 QStringLiteral("change 10"));
        QVERIFY(!saved.wait(900)); // nothing else was pending
    }

    // Changes without a pause never hold the write back for more than one delay: a change
    // every 100 ms for 10 s (on the store's clock) is on disk within 0.6 s of being made.
    void steadyChangesAreWrittenWithinTheDelay()
    {
        Fixture f;
        QDateTime now(QDate(2026, 3, 5), QTime(12, 0), Qt::UTC);
        // Each write, just before its bytes go out, notes what the one before it left on disk.
        QMutex mutex;
        QStringList written;
        auto textOnDisk = [&] {
            return f.readJson().value(QLatin1String("posts")).toArray().at(0).toObject()
                .value(QLatin1String("text")).toString();
        };
        KestStore::Options o = f.options(600);
        o.clock = [&] { return now; };
        o.insideBackgroundWrite = [&] {
            const QString text = textOnDisk();
            const QMutexLocker lock(&mutex);
            written << text;
        };
        KestStore store(f.settings, o);
        const Post p = store.newDraft();
        const QDateTime first = now;
        for (int i = 0; i <= 100; ++i) {
            now = first.addMSecs(100 * i);
            store.replaceText(p.id, QStringLiteral("change %1").arg(i));
            QCoreApplication::processEvents();
        }
        // The writes land in order: one more after them all means they all landed.
        QVERIFY(store.saveAndWait());
        QList<int> changes; // the last change each write held
        {
            const QMutexLocker lock(&mutex);
            for (const QString& text : std::as_const(written) + QStringList{textOnDisk()})
                if (text.startsWith(QLatin1String("change ")))
                    changes << text.mid(7).toInt();
        }
        // A write holding change k was asked for when change k was made, at k * 100 ms: every
        // change j is on disk by j * 100 + 600 ms.
        for (int j = 0; j <= 94; ++j) {
            const bool inTime = std::any_of(changes.cbegin(), changes.cend(),
                                            [j](int k) { return k >= j && k <= j + 6; });
            QVERIFY2(inTime, qPrintable(QStringLiteral("change %1 waited longer than 0.6 s; writes held: %2")
                                            .arg(j)
                                            .arg(QString::number(changes.size()))));
        }
    }

    // The write on the way out holds the state of that moment (and what changed during its
    // write); changes that keep coming do not keep it going.
    void saveAndWaitEndsWhileChangesKeepComing()
    {
        Fixture f;
        std::atomic<int> writes{0};
        QSemaphore changed; // the first write waits for a change made while it runs
        KestStore::Options o = f.options();
        o.insideBackgroundWrite = [&] {
            if (writes++ == 0)
                changed.tryAcquire(1, 5000);
        };
        KestStore store(f.settings, o);
        const Post p = store.newDraft(QStringLiteral("first"));
        // A change on every turn of the event loop, as a stuck auto-repeating key gives; it
        // stops by itself after a few writes so a store that keeps going still ends the test.
        int changes = 0;
        QTimer repeat;
        repeat.setInterval(0);
        QObject::connect(&repeat, &QTimer::timeout, &store, [&] {
            store.replaceText(p.id, QStringLiteral("key %1").arg(++changes));
            if (changes == 1)
                changed.release();
            if (writes >= 6)
                repeat.stop();
        });
        repeat.start();
        QVERIFY(store.saveAndWait());
        repeat.stop();
        QCOMPARE(writes.load(), 2);
        QVERIFY(f.readJson().value(QLatin1String("posts")).toArray().at(0).toObject()
                    .value(QLatin1String("text")).toString().startsWith(QLatin1String("key ")));
    }

    void saveNowCancelsThePendingWrite()
    {
        Fixture f;
        KestStore store(f.settings, f.options(200));
        QSignalSpy saved(&store, &KestStore::saved);
        store.newDraft(QStringLiteral("now"));
        QVERIFY(store.saveNow());
        QCOMPARE(saved.size(), 1);
        QCOMPARE(f.readJson().value(QLatin1String("posts")).toArray().size(), 1);
        QVERIFY(!saved.wait(700));
        QCOMPARE(saved.size(), 1);
    }

    void saveNowDuringABackgroundWrite()
    {
        // The background write of state A is held inside the writer; saveNow() of state B
        // must still leave B on disk, whichever finishes first.
        Fixture f;
        HeldWrite held(true);
        KestStore store(f.settings, held.options(f, 10));
        const Post p = store.newDraft(QStringLiteral("A"));
        QTRY_VERIFY_WITH_TIMEOUT(held.inside.available() > 0, 5000); // the write of A is under way
        store.replaceText(p.id, QStringLiteral("B"));
        std::thread releaser([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            held.release.release();
        });
        QVERIFY(store.saveNow());
        releaser.join();
        QSignalSpy saved(&store, &KestStore::saved);
        saved.wait(300); // let a stale write, if any, land
        const QJsonArray posts = f.readJson().value(QLatin1String("posts")).toArray();
        QCOMPARE(posts.at(0).toObject().value(QLatin1String("text")).toString(),
                 QStringLiteral("B"));
    }

    void aSaveCopiesOnlyThePostsThatChanged_data()
    {
        QTest::addColumn<int>("others");
        QTest::newRow("a few posts") << 5;
        QTest::newRow("years of posts") << 3000;
    }

    // Typing saves after every pause, and the writer takes its time with a large file: neither
    // a keystroke while a write runs nor the save after it may copy every post on the main
    // thread. The store's own list is never shared with the writer, and each save copies the
    // posts edited since the last one, however many there are; every edit still reaches the disk.
    void aSaveCopiesOnlyThePostsThatChanged()
    {
        QFETCH(int, others);
        Fixture f;
        HeldWrite held(false);
        KestStore store(f.settings, held.options(f, 50));
        for (int i = 0; i < others; ++i)
            store.newDraft(QStringLiteral("other %1").arg(i));
        const Post p = store.newDraft(QStringLiteral("mine"));
        QVERIFY(store.saveAndWait());
        const Post* live = store.data().posts.constData();
        const quint64 copied = store.postsCopiedForWrites();

        // A save after each of a few keystrokes: one post copied each time.
        for (int i = 0; i < 5; ++i) {
            store.replaceText(p.id, QStringLiteral("mine %1").arg(i));
            QVERIFY(store.saveAndWait());
        }
        QCOMPARE(store.postsCopiedForWrites(), copied + 5);
        QCOMPARE(store.data().posts.constData(), live);

        // Keystrokes while a write is under way leave the list where it is.
        held.hold = true;
        store.replaceText(p.id, QStringLiteral("held"));
        QTRY_VERIFY_WITH_TIMEOUT(held.inside.available() > 0, 5000);
        store.replaceText(p.id, QStringLiteral("typed while writing"));
        store.updateText(p.id, QStringLiteral("typed while writing, more"));
        QCOMPARE(store.data().posts.constData(), live);
        held.release.release();
        QVERIFY(store.saveAndWait());
        QCOMPARE(store.data().posts.constData(), live);
        QCOMPARE(store.postsCopiedForWrites(), copied + 7);
        const QJsonArray posts = f.readJson().value(QLatin1String("posts")).toArray();
        QCOMPARE(posts.size(), others + 1);
        QCOMPARE(posts.last().toObject().value(QLatin1String("text")).toString(),
                 QStringLiteral("typed while writing, more"));

        // A new post changes the list itself: the next save copies it whole, once.
        store.newDraft(QStringLiteral("another"));
        QVERIFY(store.saveAndWait());
        QCOMPARE(store.postsCopiedForWrites(), copied + 7 + quint64(others) + 2);
        QCOMPARE(f.readJson().value(QLatin1String("posts")).toArray().size(), others + 2);
    }

    void failedWriteIsNotReportedAsSaved()
    {
        Fixture f;
        KestStore store(f.settings, f.options());
        // A folder where the file should be makes every commit fail.
        QDir().mkpath(f.dataFile());
        store.newDraft();
        QSignalSpy failed(&store, &KestStore::saveFailed);
        QVERIFY(!store.saveNow());
        QCOMPARE(failed.size(), 1);
        QDir(f.dataFile()).removeRecursively();
        QVERIFY(store.saveNow()); // the next attempt writes the whole state
        QCOMPARE(f.readJson().value(QLatin1String("posts")).toArray().size(), 1);
    }

    // Distinct keys that only look alike, and equal keys in different objects, are fine.
    void similarKeysAreNoDuplicates()
    {
        const DecodedData d = decodeData("{\"posts\":[" + minimalPost(",\"url\":\"a\"") + ","
                                         + minimalPost(",\"prompt\":\"text\"").replace(kId.right(4), "AAAA")
                                         + "],\"dailyWords\":{\"2026-03-04\":1,\"2026-03-05\":2,"
                                           "\"2026-03-0\\u0034x\":3}}");
        QVERIFY2(d.data, qPrintable(d.error));
        QCOMPARE(d.data->posts.size(), 2);
        QCOMPARE(d.data->dailyWords.size(), 3);
        // A map of many days is checked by hash: one repeat among hundreds is still found.
        QByteArray days;
        for (int i = 0; i < 400; ++i)
            days += "\"d" + QByteArray::number(i) + "\":1,";
        QVERIFY(decodeData("{\"dailyWords\":{" + days + "\"x\":1}}").data);
        QVERIFY(!decodeData("{\"dailyWords\":{" + days + "\"d\\u0032\":1}}").data);
    }

    // A write that fails is shown (saveFailing, its reason), tried again by itself, and over
    // once a write succeeds.
    void failingWritesAreRetried()
    {
        Fixture f;
        KestStore::Options o = f.options(10);
        o.retryMs = 50;
        o.maxRetryMs = 200;
        KestStore store(f.settings, o);
        QDir().mkpath(f.dataFile()); // a folder where the file should be
        QSignalSpy failed(&store, &KestStore::saveFailed);
        QSignalSpy saved(&store, &KestStore::saved);
        store.newDraft(QStringLiteral("kept"));
        QTRY_VERIFY(store.saveFailing());
        QVERIFY(!store.saveError().isEmpty());
        QCOMPARE(store.dataDir(), f.dataDir());
        QTRY_VERIFY(failed.size() >= 3); // tried again without any change
        QCOMPARE(saved.size(), 0);
        QDir(f.dataFile()).removeRecursively();
        QTRY_VERIFY(!store.saveFailing());
        QCOMPARE(saved.size(), 1);
        QVERIFY(store.saveError().isEmpty());
        QCOMPARE(f.readJson().value(QLatin1String("posts")).toArray().size(), 1);
        const qsizetype tries = failed.size();
        QTest::qWait(300); // nothing more to try
        QCOMPARE(failed.size(), tries);
        QCOMPARE(saved.size(), 1);
    }

    // The write on the way out runs on the writer thread while this thread keeps handling
    // events; a change made meanwhile is written too.
    void saveAndWaitKeepsTheEventLoopRunning()
    {
        Fixture f;
        QSemaphore release;
        std::atomic<int> writes{0};
        KestStore::Options o = f.options();
        o.insideBackgroundWrite = [&] {
            if (writes++ == 0)
                release.acquire();
        };
        KestStore store(f.settings, o);
        const Post p = store.newDraft(QStringLiteral("first"));
        bool ranDuringTheWrite = false;
        QTimer::singleShot(0, &store, [&] {
            ranDuringTheWrite = true;
            store.replaceText(p.id, QStringLiteral("changed while writing"));
            release.release();
        });
        QVERIFY(store.saveAndWait());
        QVERIFY(ranDuringTheWrite);
        QCOMPARE(f.readJson().value(QLatin1String("posts")).toArray().at(0).toObject()
                     .value(QLatin1String("text")).toString(),
                 QStringLiteral("changed while writing"));
        // Nothing changed since: the stop paths that follow one another write once.
        const int before = writes;
        QVERIFY(store.saveAndWait());
        QCOMPARE(writes.load(), before);

        QFile::remove(f.dataFile());
        QDir().mkpath(f.dataFile());
        store.replaceText(p.id, QStringLiteral("lost"));
        QVERIFY(!store.saveAndWait());
        QVERIFY(store.saveFailing());
    }

    // Copies a crash left behind in the middle of a write go at start; everything else stays,
    // whatever name the user gave a copy of their own.
    void staleCopiesAreRemoved()
    {
        Fixture f;
        QDir().mkpath(f.dataDir());
        const QStringList stale{QStringLiteral("data.json.kestrin-tmp-Ab12Cd"), QStringLiteral("data.json.kestrin-tmp-zzzzzz"),
                                QStringLiteral("data.json.strategy-unreadable-20260305-120000.json.kestrin-tmp-q1W2e3")};
        const QStringList kept{QStringLiteral("data.json"), QStringLiteral("data.json.unreadable-20260305-120000"),
                               QStringLiteral("data.json.unreadable-20260305-120000-2"),
                               QStringLiteral("data.json.strategy-unreadable-20260305-120000.json"),
                               QStringLiteral("data.json.kestrin-tmp-Ab12C"), QStringLiteral("data.json.kestrin-tmp-Ab12Cde"),
                               QStringLiteral("notes.kestrin-tmp-Ab12Cd"), QStringLiteral("data.json.kestrin-tmp-Ab-2Cd"),
                               // copies the user made
                               QStringLiteral("data.json.backup"), QStringLiteral("data.json.old001"),
                               QStringLiteral("data.json.Backup"), QStringLiteral("data.json.BACKUP"),
                               QStringLiteral("data.json.Copy01"), QStringLiteral("data.json.OLD001"),
                               QStringLiteral("data.json.Dec16a"), QStringLiteral("data.json.Ab12Cd"),
                               QStringLiteral("data.json.strategy-unreadable-20260305-120000.json.Q1W2E3")};
        for (const QString& name : stale + kept) {
            QFile file(QDir(f.dataDir()).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(name == QStringLiteral("data.json") ? "{}" : "a deleted draft");
        }
        QDir().mkpath(QDir(f.dataDir()).filePath(QStringLiteral("data.json.kestrin-tmp-Fold3r")));
        KestStore::removeStaleCopies(f.dataDir());
        QStringList expected = kept;
        expected << QStringLiteral("data.json.kestrin-tmp-Fold3r"); // not a file
        expected.sort();
        QStringList left = QDir(f.dataDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        left.sort();
        QCOMPARE(left, expected);

        // The copies our writes make have that form.
        const QString copy = temporaryCopyName(f.dataFile());
        QVERIFY(copy.startsWith(f.dataFile() + QStringLiteral(".kestrin-tmp-")));
        QFile file(copy);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        KestStore::removeStaleCopies(f.dataDir());
        QVERIFY(!QFileInfo::exists(copy));
    }

    // The set-aside can happen at start, so the user can be told where the file went.
    void unreadableFileIsSetAsideAtOnce()
    {
        Fixture f;
        f.writeFile("{\"posts\": [");
        KestStore store(f.settings, f.options());
        QVERIFY(store.loadFailed());
        const QString aside = store.setAsideUnreadableFile();
        QCOMPARE(aside, f.dataFile() + QStringLiteral(".unreadable-20260305-120000"));
        QVERIFY(!QFileInfo::exists(f.dataFile()));
        QCOMPARE(store.setAsideFile(), aside);
        QCOMPARE(store.setAsideUnreadableFile(), aside); // once only
        QCOMPARE(f.asideFiles(QStringLiteral("data.json.unreadable-*")).size(), 1);
        // A readable file is never moved.
        Fixture g;
        g.writeFile("{}");
        KestStore fine(g.settings, g.options());
        QVERIFY(fine.setAsideUnreadableFile().isEmpty());
        QVERIFY(QFileInfo::exists(g.dataFile()));
    }

    void strictDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("utc"); // empty: rejected
        QTest::newRow("Z") << "2026-03-04T08:15:00Z" << "2026-03-04T08:15:00Z";
        QTest::newRow("east") << "2026-03-04T10:15:00+02:00" << "2026-03-04T08:15:00Z";
        QTest::newRow("west, across midnight") << "2026-03-03T23:00:00-09:30" << "2026-03-04T08:30:00Z";
        QTest::newRow("fraction") << "2026-03-04T08:15:00.000Z" << "";
        QTest::newRow("no zone") << "2026-03-04T08:15:00" << "";
        QTest::newRow("lower-case z") << "2026-03-04T08:15:00z" << "";
        QTest::newRow("space for T") << "2026-03-04 08:15:00Z" << "";
        QTest::newRow("30 February") << "2026-02-30T08:15:00Z" << "";
        QTest::newRow("hour 24") << "2026-03-04T24:00:00Z" << "";
        QTest::newRow("first writable moment") << "0001-01-01T00:00:00Z" << "0001-01-01T00:00:00Z";
        QTest::newRow("last writable moment") << "9999-12-31T23:59:59Z" << "9999-12-31T23:59:59Z";
        QTest::newRow("year 1 by its offset") << "0001-01-01T01:00:00+01:00" << "0001-01-01T00:00:00Z";
        QTest::newRow("before year 1 by its offset") << "0001-01-01T00:00:00+00:01" << "";
        QTest::newRow("after 9999 by its offset") << "9999-12-31T23:30:00-00:30" << "";
    }

    void strictDates()
    {
        QFETCH(QString, text);
        QFETCH(QString, utc);
        const auto d = parseDate(text);
        QCOMPARE(d.has_value(), !utc.isEmpty());
        if (d)
            QCOMPARE(dateText(*d), utc);
    }

    void writtenDates()
    {
        // Fractions are dropped; local times are written in UTC.
        const QDateTime local(QDate(2026, 7, 1), QTime(10, 0, 0, 750),
                              QTimeZone(QByteArrayLiteral("Europe/Berlin")));
        QCOMPARE(dateText(local), QStringLiteral("2026-07-01T08:00:00Z"));
        QCOMPARE(dateText(QDateTime()), QStringLiteral("1970-01-01T00:00:00Z"));
    }

    // A file of several megabytes is read into a block of its own that is given back once it is
    // decoded: the record keeps nothing of it (reading it afterwards would fault), and one cut
    // short is still unreadable and goes aside.
    // The first save after a large file was read encodes only the posts changed since, as every
    // later save does: the others are written back as the file had them. A post whose text in the
    // file is not just what the writer would write (a member it leaves out, a null, spaces, a
    // review in another form, a translation cut when read) is encoded anew, so the file written
    // is byte for byte the writer's own.
    void theFirstSaveAfterALoadEncodesOnlyWhatChanged()
    {
        KestData d = fullData();
        for (int i = 0; i < 1500; ++i) {
            Post p = fullPost();
            p.id = QUuid::createUuid();
            p.text = QString(4000, QChar(u'a' + i % 26)) + QStringLiteral(" \u00e9 \"%1\"").arg(i);
            if (i % 3 == 0)
                p.coach = {};
            d.posts.append(p);
        }
        QByteArray bytes = encodeData(d);
        // Five posts written otherwise than the writer writes them, each still reading as itself.
        auto rewrite = [&](qsizetype i, const std::function<QByteArray(const QByteArray&)>& how) {
            const QByteArray own = d.posts.at(i).toCompactJson();
            QVERIFY(bytes.count(own) == 1);
            bytes.replace(own, how(own));
        };
        rewrite(10, [](const QByteArray& t) -> QByteArray { return "{\"mood\":\"sunny\"," + t.mid(1); });
        rewrite(11, [](const QByteArray& t) -> QByteArray { return "{\"coach\":null," + t.mid(1); }); // it has none
        rewrite(12, [](const QByteArray& t) -> QByteArray { return "{ " + t.mid(1); });
        rewrite(13, [](const QByteArray& t) -> QByteArray {
            QByteArray out = t;
            return out.replace("\"messages\":[", "\"messages\": [");
        });
        // A translation cut to 3 × its post's length + 2,000 when read.
        rewrite(14, [](const QByteArray& t) -> QByteArray {
            QByteArray out = t;
            const QByteArray huge = QByteArray("\"translation\":\"") + QByteArray(20000, 't') + '"';
            return out.replace("\"translation\":\"Línea uno\"", huge);
        });
        QVERIFY(bytes.size() > 6 * 1024 * 1024); // read in parallel
        Fixture f;
        f.writeFile(bytes);
        DataFile file(f.dataDir(), QStringLiteral("20260305-120000"));
        bool failed = true;
        KestData loaded = file.load(&failed);
        QVERIFY(!failed);
        QCOMPARE(loaded.posts.size(), d.posts.size());
        QVERIFY(loaded.posts[14].translation->size() < 20000);

        // One keystroke in one post, then the first save.
        loaded.posts[700].text += QStringLiteral("!");
        QCOMPARE(file.write(loaded, 1), DataFile::Result::written);
        QCOMPARE(file.encodedAnew(), 1 + 5);
        QCOMPARE(f.readFile(), encodeData(loaded));
        // The next save after one more keystroke encodes that one post.
        loaded.posts[701].text += QStringLiteral("?");
        QCOMPARE(file.write(loaded, 2), DataFile::Result::written);
        QCOMPARE(file.encodedAnew(), 1);
        QCOMPARE(f.readFile(), encodeData(loaded));
    }

    void largeFileReadsIntoABlockOfItsOwn_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::newRow("whole") << false;
        QTest::newRow("cut short") << true;
    }

    void largeFileReadsIntoABlockOfItsOwn()
    {
        QFETCH(bool, cut);
        KestData d = fullData();
        for (int i = 0; i < 1500; ++i) {
            Post p = fullPost();
            p.id = QUuid::createUuid();
            p.text = QString(4000, QChar(u'a' + i % 26)) + QStringLiteral(" \u00e9 \"%1\"").arg(i);
            d.posts.append(p);
        }
        QByteArray bytes = encodeData(d);
        QVERIFY(bytes.size() > 6 * 1024 * 1024);
        if (cut)
            bytes.chop(1);
        Fixture f;
        f.writeFile(bytes);
        DataFile file(f.dataDir(), QStringLiteral("20260305-120000"));
        bool failed = false;
        const KestData loaded = file.load(&failed);
        QCOMPARE(failed, cut);
        if (cut) {
            QVERIFY(loaded.posts.isEmpty());
            QCOMPARE(file.setAside(), f.dataFile() + QStringLiteral(".unreadable-20260305-120000"));
        } else {
            QCOMPARE(loaded, d);
            QCOMPARE(encodeData(loaded), bytes);
        }
    }
};

QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_datafile.moc"
