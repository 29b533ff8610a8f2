// A save encodes only the posts that changed since the last one, and writes exactly the bytes a
// whole-document encoding of the same records gives: for records made in memory and for records
// read from a file (unknown keys, other zone offsets, reviews kept as the text they were read
// from, in the writer's form or not), with the kept texts warm from earlier saves or cold.
#include "store/DataFile.h"
#include "store/KestData.h"
#include "store/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <functional>
#include <limits>

using namespace kest;

Q_DECLARE_METATYPE(kest::KestData)
Q_DECLARE_METATYPE(std::function<void(kest::KestData&)>)

namespace {

using Edit = std::function<void(KestData&)>;

// What the writer wrote before posts were kept between saves: one QJsonDocument of it all.
QByteArray wholeDocument(const KestData& d) { return QJsonDocument(d.toJson()).toJson(QJsonDocument::Compact); }

const QByteArray kRest = "\"date\":\"2026-03-02T09:00:00Z\",\"draftSent\":\"d\",\"firstUser\":\"f\"";

// A review in the writer's own form, `inside` among its texts.
QByteArray writersReview(const QByteArray& inside)
{
    return "{" + kRest + ",\"messages\":[{\"role\":\"assistant\",\"sent\":\"v2\",\"text\":\"" + inside
           + "\"}],\"scores\":{\"clarity\":3,\"cta\":5,\"hook\":2,\"kind\":\"proof\",\"length\":4,\"voice\":1},"
             "\"system\":\"s\"}";
}

QByteArray postWith(int n, const QByteArray& extra)
{
    const QByteArray id = QByteArray("0F8FAD5B-D9CB-469F-A165-") + QByteArray::number(700000000000 + n);
    return "{\"id\":\"" + id + "\",\"text\":\"Post " + QByteArray::number(n)
           + "\",\"status\":\"draft\",\"created\":\"2026-03-04T08:00:00Z\",\"updated\":\"2026-03-04T10:15:00+02:00\""
           + extra + "}";
}

// Reviews in every form the reader keeps as text: the writer's own and compact forms the
// writer would spell otherwise, next to other shapes a hand-edited file may have.
QList<QByteArray> reviewTexts()
{
    return {
        writersReview("plain"),
        writersReview("escapes \\\" \\\\ \\b \\f \\n \\r \\t \\u0001 \\u001f"),
        writersReview("raw \x7f \xe2\x80\xa8 \xf0\x9f\x93\x88 \xc3\xa9 / end"),
        writersReview("a slash escaped \\/"),
        writersReview("a letter escaped \\u0041"),
        writersReview("upper-case hex \\u001F"),
        writersReview("a line break spelled out \\u000a"),
        writersReview("a tab spelled out \\u0009"),
        "{\"system\":\"s\"," + kRest + ",\"messages\":[]}", // keys out of order
        "{" + kRest + ",\"messages\":[{\"text\":\"t\",\"role\":\"user\"}],\"system\":\"s\"}",
        "{" + kRest + ",\"messages\":[],\"scores\":{\"voice\":1,\"hook\":2,\"clarity\":3,\"length\":4,\"cta\":5},"
                      "\"system\":\"s\"}",
        "{" + kRest + ",\"messages\":[],\"scores\":{\"clarity\":-0,\"cta\":-5,\"hook\":123456789012345,"
                      "\"length\":0,\"voice\":-123456789012345},\"system\":\"s\"}",
        "{" + kRest + ",\"messages\":[],\"mood\":\"sunny\",\"system\":\"s\"}", // a key the format lacks
        "{ \"messages\" : [ ] , \"scores\" : null , " + kRest + " , \"system\":\"s\" }",
    };
}

// A file of many shapes: reviews of every form, unknown keys, nulls, offsets, every optional key.
QByteArray variedFile()
{
    QByteArray posts;
    const QList<QByteArray> reviews = reviewTexts();
    int n = 0;
    for (const QByteArray& review : reviews)
        posts += postWith(n++, ",\"coach\":" + review + ",\"ready\":false") + ",";
    posts += postWith(n++, ",\"somethingNew\":[1,2],\"url\":null,\"published\":\"2026-03-04T10:15:00-03:30\","
                           "\"prompt\":\"p\",\"translation\":\"t\",\"translationLang\":\"es\",\"voice\":\"storyteller\","
                           "\"tactic\":\"pas\",\"tacticSteps\":[3,1,2.0],\"kind\":\"proof\",\"pillar\":\"p1\","
                           "\"kindSuggested\":true,\"aiDrafted\":false,\"scheduled\":true")
             + ",";
    posts += postWith(n++, "");
    return "{\"xp\":12,\"posts\":[" + posts + "],\"dailyWords\":{\"2026-03-03\":120},\"unknownRoot\":{\"a\":1},"
           "\"frozenDays\":[\"2026-02-27\"],\"completedDays\":[\"2026-03-03\",\"2026-03-02\"],\"bestStreak\":4,"
           "\"lastProcessedDay\":\"2026-03-03\","
           "\"strategy\":{\"version\":1}}";
}

// Records made in memory, with texts that need every kind of escape.
KestData freshData()
{
    KestData d;
    for (int i = 0; i < 4; ++i) {
        Post p;
        p.id = QUuid::createUuidV5(QUuid(), QString::number(i));
        p.text = QStringLiteral("Line\n\"q\" \\ \t ✨ 𝗯 \u2028 \u007f ") + QChar(0x01) + QChar(0xD800) + QString::number(i);
        p.status = PostStatus::published;
        p.created = QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);
        p.updated = QDateTime(QDate(2026, 3, 2), QTime(9, 30, 5), QTimeZone(3600));
        p.published = p.updated;
        p.translation = QStringLiteral("Línea");
        p.translationLang = QStringLiteral("es");
        p.tacticSteps = QSet<qint64>{5, 0, -2};
        if (i % 2 == 0) {
            SavedCoach c;
            c.messages = {{QStringLiteral("assistant"), QStringLiteral("Good / \"hook\"."), std::nullopt},
                          {QStringLiteral("user"), QStringLiteral("And now?"), QStringLiteral("v2")}};
            c.scores = CoachScores{7, 8, 6, 9, 5, QStringLiteral("proof")};
            c.system = QStringLiteral("sys\u0001");
            c.date = p.created;
            p.coach = c;
        }
        d.posts.append(p);
    }
    d.xp = std::numeric_limits<qint64>::max();
    d.dailyIdeas = {{QStringLiteral("2026-03-03"), 2}};
    return d;
}

KestData loaded(qsizetype parallelFrom)
{
    const DecodedData r = decodeData(variedFile(), parallelFrom);
    if (!r.data)
        qFatal("the varied file did not load: %s", qPrintable(r.error));
    return *r.data;
}

// Each kind of change to a post, and to the list.
QList<QPair<const char*, Edit>> edits()
{
    auto first = [](KestData& d) -> Post& { return d.posts.first(); };
    SavedCoach record;
    record.system = QStringLiteral("new review");
    record.date = QDateTime(QDate(2026, 3, 5), QTime(7, 0), Qt::UTC);
    return {
        {"text", [=](KestData& d) { first(d).text += QStringLiteral("abcde"); }},
        {"text of the same length", [=](KestData& d) { first(d).text[0] = u'Q'; }},
        {"updated", [=](KestData& d) { first(d).updated = first(d).updated.addSecs(1); }},
        {"created", [=](KestData& d) { first(d).created = first(d).created.addSecs(-60); }},
        {"published", [=](KestData& d) { first(d).published = first(d).updated; }},
        {"status", [=](KestData& d) { first(d).status = PostStatus::published; }},
        {"ready", [=](KestData& d) { first(d).ready = true; }},
        {"ready cleared", [=](KestData& d) { first(d).ready.reset(); }},
        {"scheduled", [=](KestData& d) { first(d).scheduled = true; }},
        {"ai drafted", [=](KestData& d) { first(d).aiDrafted = true; }},
        {"kind suggested", [=](KestData& d) { first(d).kindSuggested = false; }},
        {"kind", [=](KestData& d) { first(d).kind = PostKind::value; }},
        {"pillar", [=](KestData& d) { first(d).pillar = QStringLiteral("p2"); }},
        {"tactic", [=](KestData& d) { first(d).tactic = QStringLiteral("aida"); }},
        {"tactic steps", [=](KestData& d) { first(d).tacticSteps = QSet<qint64>{4}; }},
        {"voice", [=](KestData& d) { first(d).voice = Voice::funny; }},
        {"url", [=](KestData& d) { first(d).url = QStringLiteral("https://example.com/1"); }},
        {"prompt", [=](KestData& d) { first(d).prompt = QStringLiteral("Why?"); }},
        {"translation", [=](KestData& d) { first(d).translation = QStringLiteral("Hola"); }},
        {"translation language", [=](KestData& d) { first(d).translationLang = QStringLiteral("pt"); }},
        {"review replaced", [=](KestData& d) { first(d).coach = record; }},
        {"review as a record equal to the text", [=](KestData& d) { first(d).coach = first(d).coach.value(); }},
        {"review removed", [=](KestData& d) { first(d).coach = std::nullopt; }},
        {"post removed", [=](KestData& d) { d.posts.removeFirst(); }},
        {"post added", [=](KestData& d) {
             Post p = d.posts.last();
             p.id = QUuid::createUuidV5(QUuid(), QStringLiteral("new"));
             d.posts.prepend(p);
         }},
        {"posts reordered", [=](KestData& d) { d.posts.swapItemsAt(0, d.posts.size() - 1); }},
        {"id", [=](KestData& d) { first(d).id = QUuid::createUuidV5(QUuid(), QStringLiteral("other")); }},
        {"two posts with one id", [=](KestData& d) { d.posts[1].id = first(d).id; }},
        // A flipped bit changes any value, the largest one too, where adding would overflow.
        {"outside the posts", [=](KestData& d) { d.xp ^= 1; }},
    };
}

} // namespace

class TestSaveEncoding : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameBytesWarmAndCold_data()
    {
        QTest::addColumn<KestData>("data");
        QTest::newRow("made in memory") << freshData();
        QTest::newRow("read as a whole") << loaded(std::numeric_limits<qsizetype>::max());
        QTest::newRow("read in parallel") << loaded(0);
        QTest::newRow("empty") << KestData();
    }
    void sameBytesWarmAndCold()
    {
        QFETCH(KestData, data);
        const QByteArray reference = wholeDocument(data);
        QCOMPARE(encodeData(data), reference);

        DataEncoder warm;
        QCOMPARE(warm.encode(data), reference);
        QCOMPARE(warm.encode(data), reference);
        QCOMPARE(warm.reused(), data.posts.size());
        // After every kind of change, one after the other on the same encoder.
        for (const auto& [name, edit] : edits()) {
            if (data.posts.size() < 2)
                break;
            edit(data);
            const QByteArray expected = wholeDocument(data);
            QVERIFY2(warm.encode(data) == expected, name);
            QVERIFY2(DataEncoder().encode(data) == expected, name);
        }
    }

    // The reviews kept as text go out as the whole-document writer spells them, each on its own.
    void keptReviewsAreWrittenAsBefore_data()
    {
        QTest::addColumn<QByteArray>("review");
        int n = 0;
        for (const QByteArray& review : reviewTexts())
            QTest::addRow("%d %s", n++, review.left(60).constData()) << review;
    }
    void keptReviewsAreWrittenAsBefore()
    {
        QFETCH(QByteArray, review);
        const QByteArray file = "{\"posts\":[" + postWith(1, ",\"coach\":" + review) + "]}";
        for (const qsizetype parallelFrom : {qsizetype(0), std::numeric_limits<qsizetype>::max()}) {
            const DecodedData r = decodeData(file, parallelFrom);
            QVERIFY2(r.data, qPrintable(r.error));
            QVERIFY(r.data->posts.first().coach.isText());
            QCOMPARE(encodeData(*r.data), wholeDocument(*r.data));
        }
    }

    // Each change to a post reaches the next save, and an unchanged post is not encoded again.
    void editsReachTheNextSave_data()
    {
        QTest::addColumn<Edit>("edit");
        for (const auto& [name, edit] : edits())
            QTest::newRow(name) << edit;
    }
    void editsReachTheNextSave()
    {
        QFETCH(Edit, edit);
        KestData data = loaded(0);
        DataEncoder encoder;
        const QByteArray before = encoder.encode(data);
        edit(data);
        const QByteArray after = encoder.encode(data);
        QCOMPARE(after, wholeDocument(data));
        const DecodedData back = decodeData(after);
        QVERIFY2(back.data, qPrintable(back.error));
        QCOMPARE(back.data->posts, data.posts);
        QVERIFY(encoder.reused() >= data.posts.size() - 2);
    }

    // Through the data file: a save after an edit writes the edit, and only that post is encoded
    // again.
    void dataFileWritesTheEdit()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Kestrin"));
        QDir().mkpath(folder);
        QVERIFY(writeWholeFile(folder + QStringLiteral("/data.json"), variedFile()));
        DataFile file(folder, QStringLiteral("test"));
        KestData data = file.load();
        QCOMPARE(file.write(data, 1), DataFile::Result::written);
        data.posts[3].text = QStringLiteral("changed");
        QCOMPARE(file.write(data, 2), DataFile::Result::written);
        QFile f(file.path());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), wholeDocument(data));
        QCOMPARE(file.encode(data), wholeDocument(data));
    }
};

QTEST_GUILESS_MAIN(TestSaveEncoding)
#include "tst_saveencoding.moc"
