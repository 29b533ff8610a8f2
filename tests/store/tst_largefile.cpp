// A large data file is read along a faster path (its posts on several threads): it must give
// exactly what reading the file as a whole gives, errors included.
#include "store/DataCodec.h"
#include "store/KestData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace kest;

namespace {

// A post of about 6 KB whose id ends in the given number, so every post differs.
QByteArray post(int n, const QByteArray& extra = {})
{
    // The number is padded to twelve digits to fill the last UUID group, so post(7) ends in
    // 000000000007. A shorter group would no longer be a well-formed id.
    const QByteArray id = "0F8FAD5B-D9CB-469F-A165-" + QByteArray::number(n).rightJustified(12, '0');
    // The phrase is 40 bytes long, so 150 repeats give 6000 bytes. Its escaped quotes, braces and
    // brackets all sit inside a JSON string: a scan that looks for the end of a post by counting
    // brackets must skip strings and escapes, or it cuts the post in the wrong place.
    const QByteArray text = QByteArray("Line \\\"quoted\\\" {not [a] brace}, \\u00e9 ").repeated(150);
    // The text ends in an escaped backslash, right before its closing quote.
    return "{\"id\":\"" + id + "\",\"text\":\"" + text + QByteArray::number(n) + "\\\\"
         + "\",\"status\":\"published\",\"created\":\"2026-03-04T08:00:00Z\","
           "\"updated\":\"2026-03-04T08:15:00Z\",\"published\":\"2026-03-04T10:15:00+02:00\""
         + extra + "}";
}

// The text alone comes to 1200 × 6000 = 7,200,000 bytes, well over the 4,194,304 that the tests
// below check for. Lowering the count or shortening the text eats into that margin.
constexpr int kPosts = 1200; // about 7 MB: above the size where the faster path starts

// `replace` stands in for post number `at`; `head` and `tail` are further root members.
QByteArray file(int at = -1, const QByteArray& replace = {}, const QByteArray& head = {},
                const QByteArray& tail = {})
{
    // `head` is pasted right after the opening brace and `tail` right after the comma that follows
    // the array, so each must end in its own comma when it is not empty. The blank before the
    // colon and the line breaks are deliberate: the posts must be found without relying on compact
    // spacing.
    QByteArray out = "{" + head + "\"posts\" : [\n";
    for (int i = 0; i < kPosts; ++i) {
        if (i)
            out += ",\n  ";
        // With the default `at` of -1 no index matches, and every post is the generated one.
        out += i == at ? replace : post(i);
    }
    // `xp` and `frozenDays` come after the array, so a reader that stops at the last post loses
    // them.
    return out + "\n] ," + tail + "\"xp\":42, \"frozenDays\":[\"2026-03-01\"]}";
}

} // namespace

// Most tests here take their expected result from a second reading, either of a small file with
// the same content or by Qt's own parser, rather than from literals. A change in what the codec
// accepts therefore has to show in both readings alike.
class TestLargeFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsLikeTheWholeFile()
    {
        const QByteArray bytes = file();
        // Guards the premise of the test: with a smaller file everything below could pass without
        // the faster path being taken at all.
        QVERIFY(bytes.size() > 4 * 1024 * 1024);
        const DecodedData d = decodeData(bytes);
        QVERIFY2(d.data, qPrintable(d.error));
        QCOMPARE(d.data->posts.size(), kPosts);
        QCOMPARE(d.data->xp, 42);
        QCOMPARE(d.data->frozenDays, QSet<QString>{QStringLiteral("2026-03-01")});
        // Both ends and one post near the middle are compared with the same post read alone from a
        // small file. Since every id and text ends in its own number, a post that landed at
        // another index would not compare equal.
        for (int i : {0, 1, 599, kPosts - 1}) {
            const DecodedData one = decodeData("{\"posts\":[" + post(i) + "]}");
            QVERIFY(one.data);
            QCOMPARE(d.data->posts.at(i), one.data->posts.at(0));
        }
        // And written back, the same record again.
        const DecodedData again = decodeData(QJsonDocument(d.data->toJson()).toJson(QJsonDocument::Indented));
        // Checked before the comparison because the next line dereferences both results.
        QVERIFY(again.data);
        QCOMPARE(*again.data, *d.data);
    }

    void faultsAsInTheWholeFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error"); // the error starts with this

        // The index in the message must count from the start of the whole array, even when the
        // posts are handed out in portions. What follows the dot is left open, as only the start
        // of the message is compared.
        QTest::newRow("post without id") << file(700, "{\"text\":\"x\"}") << QStringLiteral("posts[700].");
        QTest::newRow("post not an object") << file(3, "\"text\"") << QStringLiteral("posts[3]: not an object");
        // Chopping one byte takes away the closing brace of post 5. The comma after it then
        // continues the same object, and the brace of post 6 stands where a key is required.
        QTest::newRow("broken JSON in a post") << file(5, post(5).chopped(1)) << QStringLiteral("not JSON: ");
        QTest::newRow("trailing comma") << file(kPosts - 1, post(kPosts - 1) + ",") << QStringLiteral("not JSON: ");
        // The bad member comes after the posts, and the expected message is whatever a small file
        // with the same member gives, so the wording is not repeated here.
        QTest::newRow("bad root value") << file(-1, {}, {}, "\"bestStreak\":\"x\",")
                                        << decodeData("{\"bestStreak\":\"x\"}").error;
        QTest::newRow("text after the root") << file() + "x" << QStringLiteral("not JSON: ");
        // Qt would keep only the last of the two: the first one's words would be lost.
        QTest::newRow("a key twice in a post") << file(700, post(700, ",\"text\":\"x\""))
                                               << QStringLiteral("the key \"text\" appears twice");
        // `head` puts one `xp` before the posts and file() writes another after them, so the
        // repetition only shows when both sides of the array are looked at together.
        QTest::newRow("a key twice in the root") << file(-1, {}, "\"xp\":1,")
                                                 << QStringLiteral("the key \"xp\" appears twice");
    }

    void faultsAsInTheWholeFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        // Every string starts with the empty string. If the small file behind the "bad root value"
        // row were read without an error, the prefix check below would hold for any message.
        QVERIFY(!error.isEmpty());
        const DecodedData d = decodeData(bytes);
        QVERIFY(!d.data);
        QVERIFY2(d.error.startsWith(error), qPrintable(d.error));
    }

    // Saved reviews stay text until opened: what they give then is exactly what reading them
    // at once gives, along both paths.
    void lazyReviewsReadLikeEagerOnes_data()
    {
        QTest::addColumn<QByteArray>("extra"); // members added to one post
        const QByteArray review =
            "{\"messages\":[{\"role\":\"assistant\",\"text\":\"Good \\\"hook\\\" \\u00e9 📈\\n\"},"
            "{\"role\":\"user\",\"text\":\"And now?\",\"sent\":\"v2 {x} [y]\\\\\"}],"
            "\"scores\":{\"voice\":7,\"hook\":8,\"clarity\":6,\"length\":9,\"cta\":5,\"kind\":\"proof\"},"
            "\"system\":\"sys\",\"firstUser\":\"facts\",\"draftSent\":\"draft\",\"date\":\"2026-03-02T09:00:00Z\"}";
        QTest::newRow("full review") << ",\"coach\":" + review;
        // Null for `scores` and `sent` must be accepted like a missing member, and the keys stand
        // in no particular order. The date carries an offset, so it also has to come out as the
        // same moment on both sides.
        QTest::newRow("spaced, other order, nulls")
            << QByteArray(", \"coach\" :\n { \"date\" : \"2026-03-02T11:00:00+02:00\", \"scores\" : null,"
                          " \"system\":\"\", \"firstUser\":\"\", \"draftSent\":\"\","
                          " \"messages\" : [ { \"text\":\"t\", \"role\":\"user\", \"sent\":null } ] }");
        QTest::newRow("review before the text") << ",\"coach\":" + review + ",\"kind\":\"proof\"";
        QTest::newRow("escaped key") << ",\"co\\u0061ch\":" + review;
        QTest::newRow("no review") << QByteArray();
    }

    // The reference is built by hand: Qt parses the single post and SavedCoach::fromJson turns its
    // review into a value at once. The same post is then decoded in a large and in a small file,
    // and both must agree with that value.
    void lazyReviewsReadLikeEagerOnes()
    {
        QFETCH(QByteArray, extra);
        const QByteArray one = post(7, extra);
        QJsonParseError perr;
        const QJsonObject parsed = QJsonDocument::fromJson(one, &perr).object();
        QCOMPARE(perr.error, QJsonParseError::NoError);
        const QJsonValue raw = parsed.value(QLatin1String("coach"));
        const std::optional<SavedCoach> eager =
            raw.isObject() ? SavedCoach::fromJson(raw.toObject()) : std::nullopt;
        // Makes sure that a row with a review really has one to compare. If fromJson refused it,
        // the checks below would only compare one empty optional with another.
        QCOMPARE(raw.isObject(), eager.has_value());

        for (const QByteArray& bytes : {file(7, one), QByteArray("{\"posts\":[" + one + "]}")}) {
            const DecodedData d = decodeData(bytes);
            QVERIFY2(d.data, qPrintable(d.error));
            // The post is number 7 in the large file and the only one in the small file, so the
            // size tells which index to look at.
            const Post& p = d.data->posts.at(bytes.size() > 4 * 1024 * 1024 ? 7 : 0);
            QCOMPARE(p.coach.has_value(), eager.has_value());
            // This has to come before get(), which builds the review from its text; afterwards the
            // check could not show that decoding had left it unbuilt.
            QCOMPARE(p.coach.isText(), eager.has_value()); // not made until asked for
            QCOMPARE(p.coach.get(), eager);
            QVERIFY(p.coach == eager);
            if (eager) {
                QCOMPARE(*p.coach, *eager); // made once, then kept with the text
                QCOMPARE(p.coach->messages, eager->messages);
                QCOMPARE(&*p.coach, &*Post(p).coach); // copies share it
            }
            // Written back, the same review again.
            const DecodedData again = decodeData(QJsonDocument(d.data->toJson()).toJson(QJsonDocument::Compact));
            QVERIFY(again.data);
            QCOMPARE(*again.data, *d.data);
        }
    }

    // A malformed review is caught when the file is read, on either path, and makes the whole
    // file unreadable as before.
    void malformedReviewIsUnreadable_data()
    {
        QTest::addColumn<QByteArray>("review");
        // The valid members shared by the rows, so that each row is refused for the one fault it
        // names. The last rows about the date and `system` spell out their members, since the
        // fault lies in this part.
        const QByteArray rest = "\"system\":\"\",\"firstUser\":\"\",\"draftSent\":\"\",\"date\":\"2026-03-04T08:15:00Z\"";
        QTest::newRow("message without text") << "{\"messages\":[{\"role\":\"user\"}]," + rest + "}";
        QTest::newRow("message not an object") << "{\"messages\":[\"hi\"]," + rest + "}";
        QTest::newRow("sent as a number") << "{\"messages\":[{\"role\":\"user\",\"text\":\"\",\"sent\":1}]," + rest + "}";
        QTest::newRow("no messages") << "{" + rest + "}";
        QTest::newRow("fractional score")
            << "{\"messages\":[],\"scores\":{\"voice\":7.5,\"hook\":8,\"clarity\":6,\"length\":9,\"cta\":5}," + rest + "}";
        QTest::newRow("score missing")
            << "{\"messages\":[],\"scores\":{\"voice\":7,\"hook\":8,\"clarity\":6,\"length\":9}," + rest + "}";
        QTest::newRow("kind as a number")
            << "{\"messages\":[],\"scores\":{\"voice\":7,\"hook\":8,\"clarity\":6,\"length\":9,\"cta\":5,\"kind\":3}," + rest + "}";
        QTest::newRow("scores as a list") << "{\"messages\":[],\"scores\":[]," + rest + "}";
        QTest::newRow("date without zone")
            << QByteArray("{\"messages\":[],\"system\":\"\",\"firstUser\":\"\",\"draftSent\":\"\",\"date\":\"2026-03-04T08:15:00\"}");
        QTest::newRow("system missing")
            << QByteArray("{\"messages\":[],\"firstUser\":\"\",\"draftSent\":\"\",\"date\":\"2026-03-04T08:15:00Z\"}");
        QTest::newRow("review of a text") << QByteArray("\"fine\"");
    }

    // Each fault is tried in four places: the full conversion, the check that builds nothing, the
    // large file and the small file. The check must refuse whatever the conversion refuses,
    // otherwise a bad review would pass at loading and fail only when opened.
    void malformedReviewIsUnreadable()
    {
        QFETCH(QByteArray, review);
        // The review is wrapped in an array because one row is a bare string, and a QJsonDocument
        // holds an array or an object at its root. That row skips the two direct checks, which
        // take an object.
        const QJsonValue v = QJsonDocument::fromJson("[" + review + "]").array().at(0);
        if (v.isObject()) {
            QVERIFY(!SavedCoach::fromJson(v.toObject()));
            QVERIFY(!SavedCoach::isValidJson(v.toObject()));
        }
        const QByteArray bad = post(9, ",\"coach\":" + review);
        const DecodedData large = decodeData(file(9, bad));
        QVERIFY(!large.data);
        QVERIFY2(large.error.startsWith(QStringLiteral("posts[9].coach")), qPrintable(large.error));
        const DecodedData small = decodeData("{\"posts\":[" + bad + "]}");
        QVERIFY(!small.data);
        // Only the index may differ between the two messages, so posts[9] is rewritten to posts[0]
        // before comparing. The copy is needed because QString::replace changes the string it is
        // called on.
        QCOMPARE(small.error, QString(large.error).replace(QStringLiteral("posts[9]"), QStringLiteral("posts[0]")));
    }

    // A review in the store's own compact form is checked without the parser and cut out of
    // its post; anything else goes to the parser. Either way the outcome is the parser's, and
    // what the store writes takes the quick way.
    void compactReviewsReadAsTheParserReadsThem_data()
    {
        QTest::addColumn<QByteArray>("members"); // the post's members after its id
        QTest::addColumn<bool>("quick");         // the review is in the compact form
        const QByteArray rest = "\"status\":\"idea\",\"created\":\"2026-03-04T08:00:00Z\",\"updated\":\"2026-03-04T08:00:00Z\"";
        // Writes the keys in alphabetical order without blanks, which is how Qt writes a JSON
        // object in compact form. `scores` brings its own leading comma, so leaving it empty drops
        // the member without a trace.
        auto review = [](const QByteArray& message, const QByteArray& scores = {}, const QByteArray& date = "2026-03-02T09:00:00Z") -> QByteArray {
            return "{\"date\":\"" + date + "\",\"draftSent\":\"d\",\"firstUser\":\"f\",\"messages\":[" + message + "]"
                 + scores + ",\"system\":\"s\"}";
        };
        const QByteArray good = review("{\"role\":\"user\",\"text\":\"Good \\\"hook\\\" \\\\ \\u00e9 \\n \xc3\xa9 \xf0\x9f\x93\x88\"}",
                                       ",\"scores\":{\"clarity\":6,\"cta\":-5,\"hook\":0,\"kind\":\"proof\",\"length\":9,\"voice\":7}");
        QTest::newRow("first") << ",\"coach\":" + good + "," + rest << true;
        QTest::newRow("last") << "," + rest + ",\"coach\":" + good << true;
        QTest::newRow("spaced around") << "," + rest + " , \"coach\" :\n" + good + " " << true;
        // `quick` speaks of the review alone. Here and in the next two rows the review is compact
        // while the post around it is irregular, and the outcome must still be the parser's.
        QTest::newRow("trailing comma") << ",\"coach\":" + good + "," << true;
        QTest::newRow("comma missing") << "," + rest + " \"coach\":" + good << true;
        QTest::newRow("twice") << ",\"coach\":" + good + "," + rest + ",\"coach\":" + good << true;
        QTest::newRow("escaped key") << ",\"co\\u0061ch\":" + good + "," + rest << true;
        QTest::newRow("no messages") << ",\"coach\":{\"date\":\"2026-03-02T09:00:00Z\",\"draftSent\":\"\",\"firstUser\":\"\",\"system\":\"\"}," + rest << false;
        QTest::newRow("space inside") << ",\"coach\":" + review("{\"role\":\"user\", \"text\":\"t\"}") + "," + rest << false;
        QTest::newRow("unknown key") << ",\"coach\":" + review("{\"role\":\"user\",\"text\":\"t\",\"x\":1}") + "," + rest << false;
        QTest::newRow("key twice") << ",\"coach\":" + review("{\"role\":\"user\",\"text\":\"t\",\"text\":\"u\"}") + "," + rest << false;
        QTest::newRow("sent null") << ",\"coach\":" + review("{\"role\":\"user\",\"sent\":null,\"text\":\"t\"}") + "," + rest << false;
        QTest::newRow("scores null") << ",\"coach\":" + review("", ",\"scores\":null") + "," + rest << false;
        // 1e1 is a valid JSON number worth 10, so leaving the compact form does not mean the
        // review is refused; it only means that the parser decides.
        QTest::newRow("score 1e1") << ",\"coach\":" + review("", ",\"scores\":{\"clarity\":1e1,\"cta\":5,\"hook\":8,\"length\":9,\"voice\":7}") + "," + rest << false;
        QTest::newRow("score 07") << ",\"coach\":" + review("", ",\"scores\":{\"clarity\":07,\"cta\":5,\"hook\":8,\"length\":9,\"voice\":7}") + "," + rest << false;
        QTest::newRow("score -0") << ",\"coach\":" + review("", ",\"scores\":{\"clarity\":-0,\"cta\":5,\"hook\":8,\"length\":9,\"voice\":7}") + "," + rest << true;
        // The value is below 2^53 (9007199254740992) and fits a double exactly, yet sixteen digits
        // are already outside the compact form.
        QTest::newRow("score of 16 digits") << ",\"coach\":" + review("", ",\"scores\":{\"clarity\":1234567890123456,\"cta\":5,\"hook\":8,\"length\":9,\"voice\":7}") + "," + rest << false;
        QTest::newRow("score missing") << ",\"coach\":" + review("", ",\"scores\":{\"cta\":5,\"hook\":8,\"length\":9,\"voice\":7}") + "," + rest << false;
        QTest::newRow("escaped surrogate") << ",\"coach\":" + review("{\"role\":\"user\",\"text\":\"\\ud83d\\udcc8\"}") + "," + rest << false;
        QTest::newRow("unknown escape") << ",\"coach\":" + review("{\"role\":\"user\",\"text\":\"\\q\"}") + "," + rest << false;
        QTest::newRow("raw control character") << ",\"coach\":" + review("{\"role\":\"user\",\"text\":\"a\x01\"}") + "," + rest << false;
        QTest::newRow("overlong UTF-8") << ",\"coach\":" + review("{\"role\":\"user\",\"text\":\"\xc0\xaf\"}") + "," + rest << false;
        QTest::newRow("noncharacter") << ",\"coach\":" + review("{\"role\":\"user\",\"text\":\"\xef\xbf\xbf\"}") + "," + rest << false;
        QTest::newRow("cut-off UTF-8") << ",\"coach\":" + review("{\"role\":\"user\",\"text\":\"\xe2\x82\"}") + "," + rest << false;
        QTest::newRow("date with offset") << ",\"coach\":" + review("", {}, "2026-03-02T11:00:00+02:00") + "," + rest << false;
        QTest::newRow("date out of range") << ",\"coach\":" + review("", {}, "2026-13-02T09:00:00Z") + "," + rest << false;
    }

    void compactReviewsReadAsTheParserReadsThem()
    {
        QFETCH(QByteArray, members);
        QFETCH(bool, quick);
        const QByteArray one = "{\"id\":\"0F8FAD5B-D9CB-469F-A165-000000000001\"" + members + "}";
        const QByteArray bytes = "{\"posts\":[" + one + "]}";
        // The second argument steers the path: a limit one byte above the file's size has it read
        // as a whole, and 0 has it read in parts however small it is. The two results and the two
        // messages must then be identical.
        const DecodedData whole = decodeData(bytes, bytes.size() + 1);
        const DecodedData parts = decodeData(bytes, 0);
        QCOMPARE(bool(parts.data), bool(whole.data));
        QCOMPARE(parts.error, whole.error);
        if (whole.data) {
            QCOMPARE(*parts.data, *whole.data);
            QCOMPARE(parts.data->posts.at(0).coach.get(), whole.data->posts.at(0).coach.get());
        }
        const QByteArray coach = QJsonDocument(QJsonDocument::fromJson(one).object().value(QLatin1String("coach")).toObject())
                                     .toJson(QJsonDocument::Compact);
        if (quick && whole.data) // what the store writes of it is compact again
            QCOMPARE(SavedCoach::compactJsonLength(coach), coach.size());
        // Searches for the key as plain bytes, so the row with the escaped key gives -1 and skips
        // the direct check of the length.
        const qsizetype at = members.indexOf("\"coach\"");
        if (at >= 0 && members.indexOf('{', at) > 0) {
            // The slice runs on past the review into the members after it, so compactJsonLength
            // has to stop at the review's own closing brace. A result above zero means the compact
            // form was recognised.
            const QByteArray value = members.mid(members.indexOf('{', at));
            QCOMPARE(SavedCoach::compactJsonLength(value) > 0, quick);
        }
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
        // The small file holds two posts and the large one 1200, so the counts cannot be compared
        // directly. What must agree is which of the two `posts` members wins: the empty one gives
        // 0 in both, the filled one gives all.
        if (d.data)
            QCOMPARE(d.data->posts.size(), expected.data->posts.isEmpty() ? 0 : kPosts);
    }
};

QTEST_GUILESS_MAIN(TestLargeFile)
#include "tst_largefile.moc"
