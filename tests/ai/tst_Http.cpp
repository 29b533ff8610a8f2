// The pure pieces of the cloud clients: error mapping, system lifting, strict schemas, the
// "data:" rule, the line reader and where a key may go.
#include "ai/Http.h"
#include "ai/HttpTransfer.h"
#include "ai/LineReader.h"
#include "ai/CoachError.h"
#include "store/Loc.h"

#include <QNetworkReply>

#include <QJsonDocument>
#include <QTest>

using namespace kest;

namespace {
QJsonObject obj(const char* json) { return QJsonDocument::fromJson(json).object(); }
}

class TestHttp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void errorMessage_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("expected");
        QTest::newRow("401 with message") << QByteArray(R"({"error":{"message":"invalid x-api-key"}})") << 401
                                          << "invalid x-api-key";
        QTest::newRow("401 empty") << QByteArray() << 401
                                   << "That API key was rejected. Check it in AI Coach settings.";
        QTest::newRow("429 error text") << QByteArray(R"({"error":"slow down"})") << 429 << "slow down";
        QTest::newRow("429 empty") << QByteArray() << 429
                                   << "The provider says you're over your rate limit or out of credit.";
        QTest::newRow("503 plain text") << QByteArray("Service Unavailable") << 503 << "HTTP 503";
        QTest::newRow("500 html") << QByteArray("<html><body>oops</body></html>") << 500 << "HTTP 500";
        QTest::newRow("201") << QByteArray(R"({"ok":true})") << 201 << "HTTP 201";
        QTest::newRow("message not text") << QByteArray(R"({"error":{"message":3}})") << 401
                                          << "That API key was rejected. Check it in AI Coach settings.";
        QTest::newRow("top-level array") << QByteArray(R"([{"error":"x"}])") << 400 << "HTTP 400";
    }
    void errorMessage()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, expected);
        QCOMPARE(HTTP::errorMessage(body, status), expected);
    }

    // Transport failures in the interface language, with Qt's English detail kept after ours;
    // failures we have no words for pass through as they are.
    void networkText_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("expected");
        const QString detail = QStringLiteral("Host api.anthropic.com not found");
        QTest::newRow("host not found, German")
            << "de" << int(QNetworkReply::HostNotFoundError)
            << QStringLiteral("Kestrin erreicht den Server nicht. Prüf deine Internetverbindung. (Host api.anthropic.com not found)");
        QTest::newRow("refused, English")
            << "en" << int(QNetworkReply::ConnectionRefusedError)
            << QStringLiteral("Kestrin can't reach the server. Check your internet connection. (Host api.anthropic.com not found)");
        QTest::newRow("TLS, French") << "fr" << int(QNetworkReply::SslHandshakeFailedError)
                                     << QStringLiteral("Kestrin n'a pas pu établir une connexion sécurisée avec le serveur. "
                                                       "(Host api.anthropic.com not found)");
        QTest::newRow("proxy, Spanish")
            << "es" << int(QNetworkReply::ProxyNotFoundError)
            << QStringLiteral("Kestrin no puede conectar con el servidor a través de tu proxy. Revisa tu configuración de red. "
                              "(Host api.anthropic.com not found)");
        QTest::newRow("no words of ours") << "de" << int(QNetworkReply::ContentNotFoundError) << detail;
    }
    void networkText()
    {
        QFETCH(QString, lang);
        QFETCH(int, code);
        QFETCH(QString, expected);
        Loc::setLang(*langFromRaw(lang));
        const QString got = CoachError::network(code, QStringLiteral("Host api.anthropic.com not found")).description();
        Loc::setLang(Lang::en);
        QCOMPARE(got, expected);
        // Without a detail, our sentence alone.
        if (code == int(QNetworkReply::HostNotFoundError))
            QVERIFY(!CoachError::networkText(code, QString()).endsWith(u')'));
    }
    void timeoutIsOurs()
    {
        Loc::setLang(Lang::de);
        const QString got = CoachError::timeout().description();
        Loc::setLang(Lang::en);
        QCOMPARE(got, QStringLiteral("Die Anfrage hat zu lange gedauert."));
    }

    void splitSystem()
    {
        ChatMessage roleless;
        roleless.content = QStringLiteral("no role");
        const Conversation conv{ChatMessage::system("A"), ChatMessage::user("u"), ChatMessage::system("B"),
                                ChatMessage::assistant("a"), roleless};
        const auto [system, rest] = HTTP::splitSystem(conv);
        QCOMPARE(system, QStringLiteral("A\n\nB"));
        QCOMPARE(rest, (Conversation{ChatMessage::user("u"), ChatMessage::assistant("a"), roleless}));
        QCOMPARE(HTTP::splitSystem({ChatMessage::user("u")}).first, QString());
    }

    void strict_data()
    {
        QTest::addColumn<QJsonObject>("schema");
        QTest::addColumn<QJsonObject>("expected");
        QTest::newRow("required becomes every property, sorted")
            << obj(R"({"type":"object","properties":{"voice":{"type":"integer"},"hook":{"type":"integer"},
                       "clarity":{"type":"integer"}},"required":["hook"]})")
            << obj(R"({"type":"object","properties":{"voice":{"type":"integer"},"hook":{"type":"integer"},
                       "clarity":{"type":"integer"}},"required":["clarity","hook","voice"],
                       "additionalProperties":false})");
        QTest::newRow("array items become strict")
            << obj(R"({"type":"object","properties":{"ideas":{"type":"array","items":{"type":"object",
                       "properties":{"b":{"type":"string"},"a":{"type":"string"}}}}}})")
            << obj(R"({"type":"object","additionalProperties":false,"required":["ideas"],
                       "properties":{"ideas":{"type":"array","items":{"type":"object","additionalProperties":false,
                       "required":["a","b"],"properties":{"b":{"type":"string"},"a":{"type":"string"}}}}}})");
        QTest::newRow("string enum unchanged") << obj(R"({"type":"string","enum":["a","b"]})")
                                               << obj(R"({"type":"string","enum":["a","b"]})");
        QTest::newRow("combinators and list types are not visited")
            << obj(R"({"type":["object","null"],"anyOf":[{"type":"object"}],"items":[{"type":"object"}]})")
            << obj(R"({"type":["object","null"],"anyOf":[{"type":"object"}],"items":[{"type":"object"}]})");
        QTest::newRow("object without properties")
            << obj(R"({"type":"object","additionalProperties":true})")
            << obj(R"({"type":"object","additionalProperties":false})");
    }
    void strict()
    {
        QFETCH(QJsonObject, schema);
        QFETCH(QJsonObject, expected);
        const QJsonObject before = schema;
        QCOMPARE(Schema::strict(schema), expected);
        QCOMPARE(schema, before); // the caller's schema is left alone
    }

    void ssePayload_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("payload"); // null: not a data line
        QTest::newRow("json with space") << "data: {\"a\":1}" << "{\"a\":1}";
        QTest::newRow("done") << "data:[DONE]" << "[DONE]";
        QTest::newRow("empty") << "data:" << "";
        QTest::newRow("tabs and spaces trimmed") << "data:\t x \t" << "x";
        QTest::newRow("leading space") << " data: x" << QString();
        QTest::newRow("upper case") << "DATA: x" << QString();
        QTest::newRow("event") << "event: ping" << QString();
        QTest::newRow("comment") << ": keep-alive" << QString();
        QTest::newRow("blank") << "" << QString();
    }
    void ssePayload()
    {
        QFETCH(QString, line);
        QFETCH(QString, payload);
        const auto got = HTTP::ssePayload(line);
        QCOMPARE(got.has_value(), !payload.isNull());
        if (got)
            QCOMPARE(*got, payload);
    }

    void lineReader_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("LF, CR and CRLF") << QList<QByteArray>{"a\nb\rc\r\nd"} << QStringList{"a", "b", "c", "d"};
        QTest::newRow("split inside a line") << QList<QByteArray>{"da", "ta: x\n"} << QStringList{"data: x"};
        QTest::newRow("CR | LF across chunks") << QList<QByteArray>{"a\r", "\nb\n"} << QStringList{"a", "b"};
        QTest::newRow("CR | next line") << QList<QByteArray>{"a\r", "b\n"} << QStringList{"a", "b"};
        QTest::newRow("blank lines kept") << QList<QByteArray>{"a\n\n\r\n", "b"} << QStringList{"a", "", "", "b"};
        // "é" is C3 A9 and "😀" F0 9F 98 80: cut inside each.
        QTest::newRow("split inside a UTF-8 character")
            << QList<QByteArray>{"caf\xC3", "\xA9 \xF0\x9F", "\x98", "\x80!\n"} << QStringList{QStringLiteral("café 😀!")};
        QTest::newRow("one byte at a time")
            << QList<QByteArray>{"x", "\r", "\n", "\xC3", "\xA9", "\n"} << QStringList{"x", QStringLiteral("é")};
        QTest::newRow("empty chunks") << QList<QByteArray>{"", "a", "", "\n", ""} << QStringList{"a"};
    }
    void lineReader()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QStringList, lines);
        LineReader reader;
        QStringList got;
        auto out = [&](const QString& l) {
            got.append(l);
            return true;
        };
        for (const QByteArray& c : chunks)
            QVERIFY(reader.feed(c, out));
        reader.finish(out);
        QCOMPARE(got, lines);
    }

    void lineReaderStops()
    {
        LineReader reader;
        QStringList got;
        QVERIFY(!reader.feed("a\nb\nc\n", [&](const QString& l) {
            got.append(l);
            return got.size() < 2;
        }));
        QCOMPARE(got, (QStringList{"a", "b"}));
    }

    void keyRules_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "sk-ant-api03-abc_DEF-123" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("CR LF injection") << "abc\r\nX-Injected: 1" << false;
        QTest::newRow("inner space") << "sk abc" << false;
        QTest::newRow("tab") << "sk\tabc" << false;
        QTest::newRow("NUL") << QString::fromUtf8("sk\0abc", 6) << false;
        QTest::newRow("DEL") << "sk\x7F" "abc" << false;
        QTest::newRow("line separator") << QStringLiteral("sk\u2028abc") << false;
    }
    void keyRules()
    {
        QFETCH(QString, key);
        QFETCH(bool, safe);
        QCOMPARE(HTTP::isHeaderSafe(key), safe);
    }

    void keyDestinations_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << QUrl("https://api.anthropic.com/v1/messages") << true;
        QTest::newRow("http loopback v4") << QUrl("http://127.0.0.1:4000/v1/") << true;
        QTest::newRow("http loopback v6") << QUrl("http://[::1]:4000/v1/") << true;
        QTest::newRow("http remote") << QUrl("http://api.openai.com/v1/") << false;
        QTest::newRow("http localhost name") << QUrl("http://localhost:4000/v1/") << false;
        QTest::newRow("ftp") << QUrl("ftp://127.0.0.1/") << false;
    }
    void keyDestinations()
    {
        QFETCH(QUrl, url);
        QFETCH(bool, allowed);
        QCOMPARE(HTTP::mayCarryKey(url), allowed);
    }
};

QTEST_GUILESS_MAIN(TestHttp)
#include "tst_Http.moc"
