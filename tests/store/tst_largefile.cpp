// A large data file is read along a faster path (its posts on several threads): it must give
// exactly what reading the file as a whole gives, errors included.
#include "store/DataCodec.h"
#include "store/KestData.h"

#include <QJsonDocument>
#include <QTest>

using namespace kest;

namespace {

// A post of about 6 KB whose id ends in the given number, so every post differs.
QByteArray post(int n, const QByteArray& extra = {})
{
    const QByteArray id = "0F8FAD5B-D9CB-469F-A165-" + QByteArray::number(n).rightJustified(12, '0');
    const QByteArray text = QByteArray("Line \\\"quoted\\\" {not [a] brace}, \\u00e9 ").repeated(150);
    // The text ends in an escaped backslash, right before its closing quote.
    return "{\"id\":\"" + id + "\",\"text\":\"" + text + QByteArray::number(n) + "\\\\"
         + "\",\"status\":\"published\",\"created\":\"2026-03-04T08:00:00Z\","
           "\"updated\":\"2026-03-04T08:15:00Z\",\"published\":\"2026-03-04T10:15:00+02:00\""
         + extra + "}";
}

constexpr int kPosts = 1200; // about 7 MB: above the size where the faster path starts

// `replace` stands in for post number `at`; `head` and `tail` are further root members.
QByteArray file(int at = -1, const QByteArray& replace = {}, const QByteArray& head = {},
                const QByteArray& tail = {})
{
    QByteArray out = "{" + head + "\"posts\" : [\n";
    for (int i = 0; i < kPosts; ++i) {
        if (i)
            out += ",\n  ";
        out += i == at ? replace : post(i);
    }
    return out + "\n] ," + tail + "\"xp\":42, \"frozenDays\":[\"2026-03-01\"]}";
}

} // namespace

class TestLargeFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsLikeTheWholeFile()
    {
        const QByteArray bytes = file();
        QVERIFY(bytes.size() > 4 * 1024 * 1024);
        const DecodedData d = decodeData(bytes);
        QVERIFY2(d.data, qPrintable(d.error));
        QCOMPARE(d.data->posts.size(), kPosts);
        QCOMPARE(d.data->xp, 42);
        QCOMPARE(d.data->frozenDays, QSet<QString>{QStringLiteral("2026-03-01")});
        for (int i : {0, 1, 599, kPosts - 1}) {
            const DecodedData one = decodeData("{\"posts\":[" + post(i) + "]}");
            QVERIFY(one.data);
            QCOMPARE(d.data->posts.at(i), one.data->posts.at(0));
        }
        // And written back, the same record again.
        const DecodedData again = decodeData(QJsonDocument(d.data->toJson()).toJson(QJsonDocument::Indented));
        QVERIFY(again.data);
        QCOMPARE(*again.data, *d.data);
    }

    void faultsAsInTheWholeFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error"); // the error starts with this

        QTest::newRow("post without id") << file(700, "{\"text\":\"x\"}") << QStringLiteral("posts[700].");
        QTest::newRow("post not an object") << file(3, "\"text\"") << QStringLiteral("posts[3]: not an object");
        QTest::newRow("broken JSON in a post") << file(5, post(5).chopped(1)) << QStringLiteral("not JSON: ");
        QTest::newRow("trailing comma") << file(kPosts - 1, post(kPosts - 1) + ",") << QStringLiteral("not JSON: ");
        QTest::newRow("bad root value") << file(-1, {}, {}, "\"bestStreak\":\"x\",")
                                        << decodeData("{\"bestStreak\":\"x\"}").error;
        QTest::newRow("text after the root") << file() + "x" << QStringLiteral("not JSON: ");
        // Qt would keep only the last of the two: the first one's words would be lost.
        QTest::newRow("a key twice in a post") << file(700, post(700, ",\"text\":\"x\""))
                                               << QStringLiteral("the key \"text\" appears twice");
        QTest::newRow("a key twice in the root") << file(-1, {}, "\"xp\":1,")
                                                 << QStringLiteral("the key \"xp\" appears twice");
    }

    void faultsAsInTheWholeFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QVERIFY(!error.isEmpty());
        const DecodedData d = decodeData(bytes);
        QVERIFY(!d.data);
        QVERIFY2(d.error.startsWith(error), qPrintable(d.error));
    }

    // Shapes the faster path leaves to the whole-file reader: a large file reads as a small
    // one of the same shape does.
    void unusualShapes_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::newRow("posts twice") << QByteArray("\"posts\":[],");
        QTest::newRow("escaped key twice") << QByteArray("\"p\\u006fsts\":[],");
        QTest::newRow("null posts first") << QByteArray("\"posts\":null,");
    }

    void unusualShapes()
    {
        QFETCH(QByteArray, head);
        const QByteArray small = "{" + head + "\"posts\":[" + post(0) + "," + post(1) + "],\"xp\":42}";
        const DecodedData expected = decodeData(small);
        const DecodedData d = decodeData(file(-1, {}, head));
        QCOMPARE(bool(d.data), bool(expected.data));
        if (d.data)
            QCOMPARE(d.data->posts.size(), expected.data->posts.isEmpty() ? 0 : kPosts);
    }
};

QTEST_GUILESS_MAIN(TestLargeFile)
#include "tst_largefile.moc"
