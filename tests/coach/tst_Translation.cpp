// Draft translation against the loopback provider: the request, one run at a time, Stop, Remove,
// answers of every kind against what the post had (only a whole answer replaces it), the strip
// above the editor and the Translate menu.
#include "CoachFixture.h"
#include "IsolatedSettings.h"
#include "Shots.h"
#include "coach/CoachClient.h"
#include "writing/DraftTabs.h"
#include "writing/TranslateButton.h"
#include "coach/TranslationJobs.h"
#include "store/Caps.h"
#include "store/KestData.h"
#include "store/UnicodeStyle.h"
#include "ui/Fonts.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

Q_DECLARE_METATYPE(kest::test::Reply)

using namespace kest;
using namespace kest::test;

namespace {

TranslateTarget target(const char* id) { return *TranslateTarget::find(QString::fromLatin1(id)); }

TranslationJobs& ts() { return TranslationJobs::shared(); }

QJsonArray messagesOf(const Request& r) { return r.json().value(QStringLiteral("messages")).toArray(); }

bool idle() { return !ts().running(); }

// The post as the views show it: a running translation in place of the stored one.
Post shownPost(CoachFixture& f, const QUuid& id) { return ts().shown(f.store->post(id)).value_or(Post{}); }

// The post as the data file holds it after a save; nothing when the file cannot be written or
// read, or lacks the post.
std::optional<Post> savedPost(CoachFixture& f, const QUuid& id)
{
    if (!f.store->saveNow())
        return std::nullopt;
    QFile file(f.store->filePath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const DecodedData onDisk = decodeData(file.readAll());
    if (!onDisk.data)
        return std::nullopt;
    for (const Post& q : onDisk.data->posts)
        if (q.id == id)
            return q;
    return std::nullopt;
}

// A post whose translation is of an ordinary length.
Post ordinaryTranslation()
{
    Post p;
    p.id = QUuid(QStringLiteral("{6c1b3a52-3f0e-4a8e-9d6f-2b7c1e0a9f11}"));
    p.created = p.updated = QDateTime(QDate(2026, 3, 10), QTime(9, 0));
    p.text = QStringLiteral("Hola");
    p.translation = QString(2000, u'h');
    p.translationLang = QStringLiteral("en");
    return p;
}

struct Strip {
    DraftTabs tabs;
    Strip(CoachFixture& f, const QUuid& id) : tabs(AppContext{f.store.get(), f.settings.get(), nullptr, nullptr}, id)
    {
        QObject::connect(&tabs, &DraftTabs::showTranslationRequested, &tabs, &DraftTabs::setShowTranslation);
        tabs.resize(760, 40);
        tabs.show();
    }
};

} // namespace

class TestTranslation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        isolateSettings();
        Fonts::install();
    }
    void cleanup() { ts().stop(); }

    void targetsAndRequest()
    {
        QCOMPARE(TranslateTarget::all().size(), 6);
        QCOMPARE(TranslateTarget::all().at(5).name, QStringLiteral("Italiano"));
        QVERIFY(!TranslateTarget::find(QStringLiteral("nl")));
        QVERIFY(!TranslateTarget::find(std::nullopt));

        // Bold letters go out plain; the text is neither trimmed nor signed.
        const QString draft = QStringLiteral("  ") + UnicodeStyle::bold(QStringLiteral("Big news")) + QStringLiteral(" today\n");
        const Conversation c = CoachClient::translationMessages(draft, QStringLiteral("Español"));
        QCOMPARE(c.size(), 2);
        QCOMPARE(c[0].role, QStringLiteral("system"));
        QVERIFY(c[0].content.startsWith(
            "You are a professional translator for LinkedIn posts. Translate the user's post into Español.\nRules:\n"));
        QVERIFY(c[0].content.endsWith("- If a line is already in Español, keep it as it is."));
        QCOMPARE(c[1].content, QStringLiteral("  Big news today\n"));
    }

    // The request on the wire, each piece shown as it arrives, the whole answer stored trimmed.
    void streamsIntoThePostAndTrims()
    {
        CoachFixture f;
        Post p = f.draft(QStringLiteral("Hola a todos, un borrador."));
        f.ai.queueStream(ReadyAI::streamAnswer({"Hello ", "everyone,", " a draft.\n\n  "}, false, 30));
        QList<QString> seen, stored;
        QObject listening;
        connect(&ts(), &TranslationJobs::changed, &listening, [&] {
            seen << shownPost(f, p.id).translation.value_or(QString());
            stored << f.post(p.id).translation.value_or(QString());
        });
        ts().translate(p, target("en"), *f.store);
        QCOMPARE(ts().running(), std::optional<QUuid>(p.id));
        QCOMPARE(f.post(p.id).translation, std::optional<QString>(QString()));
        QCOMPARE(f.post(p.id).translationLang, std::optional<QString>("en"));
        QTRY_VERIFY(idle());
        QCOMPARE(f.post(p.id).translation, std::optional<QString>("Hello everyone, a draft."));
        QVERIFY(seen.contains(QStringLiteral("Hello everyone, a draft.\n\n  "))); // untrimmed while streaming
        // Stored only once it was whole.
        QCOMPARE(stored.last(), QStringLiteral("Hello everyone, a draft."));
        stored.removeLast();
        QCOMPARE(stored, QList<QString>(stored.size(), QString()));
        QVERIFY(!ts().error(p.id));
        const Request r = f.ai.streamRequests().last();
        QCOMPARE(messagesOf(r).at(1).toObject().value("content").toString(), p.text);
        QVERIFY(messagesOf(r).at(0).toObject().value("content").toString().contains("into English."));
    }

    // A translation that never ends is stopped once it is far longer than its post: nothing of
    // it is kept, the failure is said, and the model's connection is closed.
    void aRunawayTranslationIsStopped()
    {
        CoachFixture f;
        Post p = f.draft(QStringLiteral("Hola a todos, un borrador."));
        const QJsonObject delta{{"content", QString(64 * 1024, u'x')}};
        const QJsonObject event{{"choices", QJsonArray{QJsonObject{{"delta", delta}}}}};
        f.ai.queueStream(Reply::endlessStream({"data: " + QJsonDocument(event).toJson(QJsonDocument::Compact) + "\n\n"}, 1));
        ts().translate(p, target("en"), *f.store);
        QTRY_VERIFY_WITH_TIMEOUT(idle(), 120000); // a bound for a loaded machine, not a wait
        const Post after = f.post(p.id);
        QCOMPARE(after.text, p.text);
        QCOMPARE(after.translation, std::optional<QString>(QString()));
        QCOMPARE(ts().error(p.id), std::optional<QString>(CoachError::tooLarge().description()));
        QVERIFY(f.ai.server.waitForDisconnects(1));
    }

    // A stored translation of megabytes (an older version's runaway answer) is cut where it is
    // read; the post's own text, however long, is the user's and stays whole.
    void aHugeStoredTranslationIsCutWhenRead()
    {
        Post p;
        p.id = QUuid::createUuid();
        p.created = p.updated = QDateTime(QDate(2026, 3, 10), QTime(9, 0));
        p.text = QString(QStringLiteral("mine ")).repeated(20000);
        p.translation = QString(QStringLiteral("suyo ")).repeated(1024 * 1024);
        p.translationLang = QStringLiteral("es");
        const std::optional<Post> read = Post::fromJson(p.toJson());
        QVERIFY(read);
        QCOMPARE(read->text, p.text);
        QCOMPARE(read->translation->size(), Caps::translationChars(p.text));
        QVERIFY(p.translation->startsWith(*read->translation));
        const std::optional<Post> small = Post::fromJson(ordinaryTranslation().toJson());
        QCOMPARE(small->translation, ordinaryTranslation().translation);
    }

    // French while Spanish streams: relabelled at once, only French text lands.
    void frenchWhileSpanishStreams()
    {
        CoachFixture f;
        Post p = f.draft(QStringLiteral("A draft to translate twice."));
        f.ai.queueStream(ReadyAI::streamAnswer({"Un borrador"}, true));
        f.ai.queueStream(ReadyAI::streamAnswer({"Un brouillon", " à traduire."}, false, 200));
        Strip s(f, p.id);
        s.tabs.setShowTranslation(true);
        ts().translate(p, target("es"), *f.store);
        QTRY_COMPARE(shownPost(f, p.id).translation, std::optional<QString>("Un borrador"));
        ts().translate(f.post(p.id), target("fr"), *f.store);
        QCOMPARE(shownPost(f, p.id).translationLang, std::optional<QString>("fr"));
        QCOMPARE(shownPost(f, p.id).translation, std::optional<QString>(QString()));
        QCOMPARE(f.post(p.id).translation, std::optional<QString>(QString())); // no Spanish landed
        QCOMPARE(s.tabs.translationTitle(), QStringLiteral("🇫🇷 Français"));
        QVERIFY(s.tabs.isSpinning());
        QVERIFY(s.tabs.stopButton()->isVisibleTo(&s.tabs));
        QTRY_VERIFY(idle());
        QCOMPARE(f.post(p.id).translation, std::optional<QString>("Un brouillon à traduire."));
        QCOMPARE(f.post(p.id).translationLang, std::optional<QString>("fr"));
        QVERIFY(!s.tabs.isSpinning());
        QVERIFY(s.tabs.againButton()->isVisibleTo(&s.tabs));
        QVERIFY(!s.tabs.stopButton()->isVisibleTo(&s.tabs));
    }

    // Stop before the first piece: the translation there was, with Translate again.
    void stopBeforeTheFirstChunk()
    {
        CoachFixture f;
        Post p = f.draft(QStringLiteral("Stop me before I start."));
        f.store->setTranslation(p.id, QStringLiteral("An older translation"), QStringLiteral("de"));
        p = f.post(p.id);
        Reply never = ReadyAI::streamAnswer({}, true);
        f.ai.queueStream(never);
        Strip s(f, p.id);
        s.tabs.setShowTranslation(true);
        ts().translate(p, target("es"), *f.store);
        QTRY_COMPARE(f.ai.streamRequests().size(), 1);
        QCOMPARE(s.tabs.translationTitle(), QStringLiteral("🇪🇸 Español"));
        QTest::mouseClick(s.tabs.stopButton(), Qt::LeftButton);
        QVERIFY(idle());
        QCOMPARE(f.post(p.id).translation, std::optional<QString>("An older translation"));
        QCOMPARE(f.post(p.id).translationLang, std::optional<QString>("de"));
        QCOMPARE(s.tabs.translationTitle(), QStringLiteral("🇩🇪 Deutsch"));
        QVERIFY(s.tabs.againButton()->isVisibleTo(&s.tabs));
        QVERIFY(!s.tabs.isSpinning());
        QVERIFY(s.tabs.errorText().isEmpty()); // a cancel is never an error
    }

    // Remove while streaming: the strip goes and no late piece comes back.
    void removeWhileStreaming()
    {
        CoachFixture f;
        Post p = f.draft(QStringLiteral("Remove me while I stream."));
        // The stream stays open after its first piece: the run is certainly still going when
        // Remove is pressed.
        f.ai.queueStream(ReadyAI::streamAnswer({"Primera "}, true));
        Strip s(f, p.id);
        ts().translate(p, target("es"), *f.store);
        QTRY_COMPARE(shownPost(f, p.id).translation, std::optional<QString>("Primera "));
        QTest::mouseClick(s.tabs.removeButton(), Qt::LeftButton);
        QVERIFY(idle());
        QVERIFY(!f.post(p.id).translationLang);
        QVERIFY(!s.tabs.isVisible());
        // The run let go of its connection: nothing more can come from it.
        QTRY_COMPARE(f.ai.server.openConnections(), 0);
        QCoreApplication::processEvents();
        QVERIFY(!f.post(p.id).translation);
        QVERIFY(!f.post(p.id).translationLang);
    }

    // Remove on one post cancels another post's run, whose post keeps what it had.
    void removeOnAnotherPost()
    {
        CoachFixture f;
        Post a = f.draft(QStringLiteral("First post to translate."));
        Post b = f.draft(QStringLiteral("Second post, translated before."));
        f.store->setTranslation(b.id, QStringLiteral("Zweiter Beitrag"), QStringLiteral("de"));
        f.ai.queueStream(ReadyAI::streamAnswer({"Premier "}, true));
        Strip s(f, b.id);
        ts().translate(a, target("fr"), *f.store);
        QTRY_COMPARE(shownPost(f, a.id).translation, std::optional<QString>("Premier "));
        s.tabs.remove();
        QVERIFY(idle());
        QVERIFY(!f.post(b.id).translationLang);
        QTRY_COMPARE(f.ai.server.openConnections(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(f.post(a.id).translation, std::optional<QString>(QString()));
        QCOMPARE(f.post(a.id).translationLang, std::optional<QString>("fr"));
    }

    // A failure before or after the first piece leaves the translation there was; the error
    // shows until the next start.
    void failuresKeepTheTranslation()
    {
        CoachFixture f;
        Post p = f.draft(QStringLiteral("A draft whose translation fails."));
        f.store->setTranslation(p.id, QStringLiteral("Hand-edited Deutsch"), QStringLiteral("de"));
        f.ai.queueStream(ReadyAI::errorAnswer(500, QStringLiteral("The model is overloaded")));
        Strip s(f, p.id);
        s.tabs.setShowTranslation(true);
        ts().translate(f.post(p.id), target("es"), *f.store);
        QTRY_VERIFY(idle());
        QCOMPARE(f.post(p.id).translation, std::optional<QString>("Hand-edited Deutsch"));
        QCOMPARE(f.post(p.id).translationLang, std::optional<QString>("de"));
        QCOMPARE(ts().error(p.id), std::optional<QString>("The model is overloaded"));
        QTRY_COMPARE(s.tabs.errorText(), QStringLiteral("The model is overloaded"));
        shoot(&s.tabs, "translation-strip-error");

        // The next start clears the error at once.
        f.ai.queueStream(ReadyAI::streamAnswer({"Hola"}, true));
        ts().translate(f.post(p.id), target("es"), *f.store);
        QVERIFY(!ts().error(p.id));
        QVERIFY(s.tabs.errorText().isEmpty());
        QTRY_COMPARE(shownPost(f, p.id).translation, std::optional<QString>("Hola"));
        ts().stop();
        QCOMPARE(f.post(p.id).translation, std::optional<QString>("Hand-edited Deutsch"));

        // A broken stream after its first piece keeps nothing of it. It breaks with the
        // provider's error in the stream (cut connections: aCutAnswerKeepsTheTranslation).
        Reply broken = ReadyAI::streamAnswer({"Medio "}, true);
        broken.part("data: {\"error\":{\"message\":\"The stream broke\"}}\n\n");
        f.ai.queueStream(broken);
        ts().translate(f.post(p.id), target("es"), *f.store);
        QTRY_VERIFY(idle());
        QCOMPARE(f.post(p.id).translation, std::optional<QString>("Hand-edited Deutsch"));
        QCOMPARE(f.post(p.id).translationLang, std::optional<QString>("de"));
        QVERIFY(ts().error(p.id));
    }

    // Every kind of answer against what the post had: nothing, a translation into another
    // language (the menu's road), or the user's own edit of a German one (Translate again). Only
    // a whole answer with words replaces what was there; anything else leaves it exactly as it
    // was, on screen and in the data file, and says what happened (a stop says nothing). While
    // the answer comes, the strip shows it and the post keeps what it had.
    void answersAgainstWhatWasThere_data()
    {
        QTest::addColumn<Reply>("answer");
        QTest::addColumn<bool>("stop"); // the user presses Stop after the first piece
        QTest::addColumn<int>("prior"); // 0 nothing, 1 a translation, 2 an edited translation
        QTest::addColumn<bool>("whole"); // the answer replaces what was there
        QTest::addColumn<QString>("told"); // "*": an error of the transport's own words
        auto sse = [](const QList<QByteArray>& events) {
            QList<QByteArray> parts;
            for (const QByteArray& e : events)
                parts << "data: " + e + "\n\n";
            return Reply::sse(parts);
        };
        const QString noAnswer = QStringLiteral("The coach didn't answer. Try again.");
        const QString cut
            = QStringLiteral("Kestrin can't reach the server. Check your internet connection. (Connection closed)");
        // The server fails after the first piece with the provider's error event (a cut
        // connection has a table of its own below).
        Reply gone = ReadyAI::streamAnswer({"Hallo "}, true);
        gone.part(R"(data: {"error":{"message":"The server went away"}})" "\n\n");
        const QJsonObject huge{
            {"choices", QJsonArray{QJsonObject{{"delta", QJsonObject{{"content", QString(64 * 1024, u'x')}}}}}}};
        const Reply endless
            = Reply::endlessStream({"data: " + QJsonDocument(huge).toJson(QJsonDocument::Compact) + "\n\n"}, 1);
        struct Kind {
            const char* name;
            Reply answer;
            bool stop;
            bool whole;
            QString told;
        };
        const QList<Kind> kinds{
            {"empty body", sse({}), false, false, cut},
            {"only done", ReadyAI::streamAnswer({}), false, false, noAnswer},
            {"only white space", ReadyAI::streamAnswer({" \n", "\t "}), false, false, noAnswer},
            {"wrong types",
                sse({R"({"choices":[{"delta":{"content":42}}]})", R"({"choices":[{"delta":{"content":["Hallo"]}}]})",
                    R"({"choices":[{"delta":{"content":{"text":"Hallo"}}}]})", "[DONE]"}),
                false, false, noAnswer},
            {"cut at the cap", endless, false, false, CoachError::tooLarge().description()},
            {"stopped by the user", ReadyAI::streamAnswer({"Hallo "}, true), true, false, QString()},
            {"server fails midway", gone, false, false, QStringLiteral("The server went away")},
            {"provider error", ReadyAI::errorAnswer(500, QStringLiteral("The model is overloaded")), false, false,
                QStringLiteral("The model is overloaded")},
            {"whole answer", ReadyAI::streamAnswer({"Hallo ", "zusammen.\n"}), false, true, QString()},
        };
        const char* priors[] = {"nothing", "a translation", "an edited translation"};
        for (const Kind& k : kinds)
            for (int prior = 0; prior < 3; ++prior)
                QTest::addRow("%s, %s before", k.name, priors[prior])
                    << k.answer << k.stop << prior << k.whole << k.told;
    }
    void answersAgainstWhatWasThere()
    {
        QFETCH(Reply, answer);
        QFETCH(bool, stop);
        QFETCH(int, prior);
        QFETCH(bool, whole);
        QFETCH(QString, told);
        CoachFixture f;
        const Post p = f.draft(QStringLiteral("Hallo zusammen, say it in German."));
        if (prior == 1)
            f.store->setTranslation(p.id, QStringLiteral("Hola a todos"), QStringLiteral("es"));
        if (prior == 2) {
            f.store->setTranslation(p.id, QStringLiteral("Hallo alle"), QStringLiteral("de"));
            // What the editor stores while the user types into the German tab.
            f.store->setTranslation(p.id, QStringLiteral("Hallo alle, von mir verbessert"), QStringLiteral("de"));
        }
        const Post before = f.post(p.id);
        // Nothing there: the new language's place, still empty.
        const std::optional<QString> keptText = prior ? before.translation : std::optional<QString>(QString());
        const std::optional<QString> keptLang = prior ? before.translationLang : std::optional<QString>("de");
        f.ai.queueStream(answer);
        Strip s(f, p.id);
        s.tabs.setShowTranslation(true);
        if (prior == 2)
            QTest::mouseClick(s.tabs.againButton(), Qt::LeftButton); // in the language it has
        else
            ts().translate(before, target("de"), *f.store);
        QCOMPARE(s.tabs.translationTitle(), QStringLiteral("🇩🇪 Deutsch"));
        if (stop) {
            QTRY_COMPARE(shownPost(f, p.id).translation, std::optional<QString>("Hallo "));
            QVERIFY(s.tabs.isSpinning());
            QCOMPARE(f.post(p.id).translation, keptText); // what comes is shown, not stored
            QTest::mouseClick(s.tabs.stopButton(), Qt::LeftButton);
        }
        QTRY_VERIFY_WITH_TIMEOUT(idle(), 120000); // a bound for a loaded machine, not a wait

        const Post after = f.post(p.id);
        QCOMPARE(after.text, p.text);
        QCOMPARE(after.translation, whole ? std::optional<QString>("Hallo zusammen.") : keptText);
        QCOMPARE(after.translationLang, whole ? std::optional<QString>("de") : keptLang);
        QCOMPARE(shownPost(f, p.id), after);
        if (told == QLatin1String("*")) {
            QVERIFY(ts().error(p.id));
            QVERIFY(!ts().error(p.id)->isEmpty());
        } else {
            QCOMPARE(ts().error(p.id).value_or(QString()), told);
        }
        QCOMPARE(s.tabs.errorText(), ts().error(p.id).value_or(QString()));
        QVERIFY(s.tabs.againButton()->isVisibleTo(&s.tabs));

        // The data file holds the same.
        const std::optional<Post> saved = savedPost(f, p.id);
        QVERIFY(saved);
        QCOMPARE(saved->translation, after.translation);
        QCOMPARE(saved->translationLang, after.translationLang);
    }

    // An answer cut before the provider's closing event, by either provider, at any point,
    // however the connection ends, is a dropped connection: the error says so and the user's
    // translation stays exactly as it was, on screen and in the data file. The server closes the
    // connection itself: "closed" ends the body there (Connection: close), which the client
    // always reads as the body's end, as Qt may read a close inside a chunked body; "closed
    // inside chunks" closes a chunked body midway, which Qt mostly reports as a failure.
    void aCutAnswerKeepsTheTranslation_data()
    {
        QTest::addColumn<AIProvider>("provider");
        QTest::addColumn<Reply>("answer");
        for (AIProvider provider : {AIProvider::openai, AIProvider::anthropic}) {
            // The opening with the first piece, a piece a chunk, the closing events last.
            const QList<QByteArray> whole = wire::answer(provider, {"Hallo ", "zusammen", ", alle."});
            const QByteArray closing = whole.last();
            struct Cut {
                const char* name;
                QList<QByteArray> sent;
            };
            const QList<Cut> cuts{
                {"no content at all", {}},
                {"after the first piece", whole.mid(0, 1)},
                {"between pieces", whole.mid(0, 2)},
                {"inside an event", {whole[0], whole[1].left(whole[1].size() / 2)}},
                {"before the closing event", whole.mid(0, 3)},
                {"inside the closing event", whole.mid(0, 3) << closing.left(closing.size() - 4)},
            };
            for (const Cut& c : cuts) {
                Reply closed = Reply::sse(c.sent);
                closed.framing = Reply::Framing::close;
                Reply inside = Reply::sse(c.sent);
                inside.failure = Reply::Failure::closeInsideBody;
                const QByteArray name = rawValue(provider).toUtf8();
                QTest::addRow("%s, %s, closed", name.constData(), c.name) << provider << closed;
                QTest::addRow("%s, %s, closed inside chunks", name.constData(), c.name) << provider << inside;
            }
        }
    }
    void aCutAnswerKeepsTheTranslation()
    {
        QFETCH(AIProvider, provider);
        QFETCH(Reply, answer);
        CoachFixture f;
        f.ai.useProvider(provider);
        const Post p = f.draft(QStringLiteral("Hallo zusammen, say it in German."));
        f.store->setTranslation(p.id, QStringLiteral("Hallo alle, von mir verbessert"), QStringLiteral("de"));
        const Post before = f.post(p.id);
        f.ai.queueStream(answer);
        Strip s(f, p.id);
        s.tabs.setShowTranslation(true);
        QTest::mouseClick(s.tabs.againButton(), Qt::LeftButton);
        QTRY_VERIFY(idle());

        QCOMPARE(f.ai.streamRequests().size(), 1);
        QCOMPARE(f.ai.streamRequests().constFirst().target,
            QByteArray(provider == AIProvider::anthropic ? "/v1/messages" : "/v1/chat/completions"));
        QCOMPARE(ts().error(p.id),
            std::optional<QString>(
                "Kestrin can't reach the server. Check your internet connection. (Connection closed)"));
        QCOMPARE(s.tabs.errorText(), *ts().error(p.id));
        QCOMPARE(f.post(p.id), before);
        QCOMPARE(shownPost(f, p.id), before);
        const std::optional<Post> saved = savedPost(f, p.id);
        QVERIFY(saved);
        QCOMPARE(saved->translation, before.translation);
        QCOMPARE(saved->translationLang, before.translationLang);

        // The same provider's whole answer then replaces it.
        f.ai.queueStream(ReadyAI::streamAnswer(provider, {"Hallo ", "zusammen."}));
        QTest::mouseClick(s.tabs.againButton(), Qt::LeftButton);
        QTRY_VERIFY(idle());
        QVERIFY(!ts().error(p.id));
        QCOMPARE(f.post(p.id).translation, std::optional<QString>("Hallo zusammen."));
    }

    // Translate again with nothing ready: the error, and the translation stays.
    void againWithoutAI()
    {
        CoachFixture f;
        Post p = f.draft(QStringLiteral("A draft, translated already."));
        f.store->setTranslation(p.id, QStringLiteral("Ya traducido"), QStringLiteral("es"));
        f.ai.setReady(false);
        Strip s(f, p.id);
        s.tabs.setShowTranslation(true);
        QTest::mouseClick(s.tabs.againButton(), Qt::LeftButton);
        QVERIFY(idle());
        QCOMPARE(f.post(p.id).translation, std::optional<QString>("Ya traducido"));
        QCOMPARE(s.tabs.errorText(), QStringLiteral("Activate the AI coach first."));
        QVERIFY(f.ai.streamRequests().isEmpty());
    }

    // Starting with nothing ready still ends another post's run, as every start does.
    void startWithoutAIEndsAnotherRun()
    {
        CoachFixture f;
        Post a = f.draft(QStringLiteral("The first draft."));
        Post b = f.draft(QStringLiteral("The second draft."));
        Reply never = ReadyAI::streamAnswer({}, true);
        f.ai.queueStream(never);
        ts().translate(a, target("es"), *f.store);
        QTRY_COMPARE(f.ai.streamRequests().size(), 1);
        QCOMPARE(ts().running(), std::optional<QUuid>(a.id));
        f.ai.setReady(false);
        ts().translate(b, target("fr"), *f.store);
        QVERIFY(idle());
        QCOMPARE(f.post(a.id).translation, std::optional<QString>(QString()));
        QVERIFY(!ts().error(a.id)); // a cancel is never an error
        QCOMPARE(ts().error(b.id), std::optional<QString>("Activate the AI coach first."));
        // The failed start leaves the second post its slot, where the error shows.
        QCOMPARE(f.post(b.id).translationLang, std::optional<QString>("fr"));
        Strip s(f, b.id);
        s.tabs.setShowTranslation(true);
        QCOMPARE(s.tabs.errorText(), QStringLiteral("Activate the AI coach first."));
    }

    // An unknown code: the globe and the code, no Translate again; Remove works.
    void unknownCode()
    {
        CoachFixture f;
        Post p = f.draft(QStringLiteral("A draft in Dutch."));
        f.store->setTranslation(p.id, QStringLiteral("Een concept"), QStringLiteral("nl"));
        Strip s(f, p.id);
        QVERIFY(s.tabs.isVisible());
        QCOMPARE(s.tabs.translationTitle(), QStringLiteral("🌐 nl"));
        QTest::mouseClick(s.tabs.translationTab(), Qt::LeftButton);
        QVERIFY(s.tabs.showTranslation());
        QVERIFY(!s.tabs.againButton()->isVisibleTo(&s.tabs));
        QVERIFY(!s.tabs.stopButton()->isVisibleTo(&s.tabs));
        shoot(&s.tabs, "translation-strip-unknown");
        QTest::mouseClick(s.tabs.removeButton(), Qt::LeftButton);
        QVERIFY(!f.post(p.id).translationLang);
        QVERIFY(!s.tabs.showTranslation());
        QVERIFY(!s.tabs.isVisible());
    }

    // The menu: disabled on a blank draft; the sheet when nothing is ready; else a run.
    void translateMenu()
    {
        CoachFixture f;
        Post p = f.draft(QStringLiteral(" \n "));
        QWidget host;
        bool shown = false;
        auto* b = new TranslateButton(AppContext{f.store.get(), f.settings.get(), nullptr, nullptr}, p.id,
                                      [&] { shown = true; }, &host);
        host.show();
        QVERIFY(!b->isEnabled());
        QCOMPARE(b->targetMenu()->actions().size(), 7);
        QVERIFY(!b->targetMenu()->actions().first()->isEnabled());
        QCOMPARE(b->targetMenu()->actions().at(2)->text(), QStringLiteral("🇪🇸  Español"));
        f.store->updateText(p.id, QStringLiteral("Now there is text."));
        QVERIFY(b->isEnabled());

        f.ai.setReady(false);
        b->choose(QStringLiteral("es"));
        QVERIFY(b->activationSheet());
        QCOMPARE(b->activationSheet()->width(), 520);
        QVERIFY(!shown);
        QVERIFY(!f.post(p.id).translationLang);
        QVERIFY(f.ai.streamRequests().isEmpty());
        QTest::keyClick(b->activationSheet(), Qt::Key_Return);
        QTRY_VERIFY(!b->activationSheet());

        f.ai.setReady(true);
        f.ai.queueStream(ReadyAI::streamAnswer({"Ahora hay texto."}));
        b->choose(QStringLiteral("es"));
        QVERIFY(shown);
        QCOMPARE(ts().running(), std::optional<QUuid>(p.id));
        QTRY_VERIFY(idle());
        QCOMPARE(f.post(p.id).translation, std::optional<QString>("Ahora hay texto."));
    }

    void renderStrip()
    {
        CoachFixture f;
        Post p = f.draft(QStringLiteral("A draft that streams."));
        f.ai.queueStream(ReadyAI::streamAnswer({"Un "}, true));
        for (bool dark : {false, true}) {
            Strip s(f, p.id);
            if (dark)
                s.tabs.setPalette(darkPalette());
            s.tabs.setShowTranslation(true);
            if (!dark) {
                ts().translate(p, target("pt"), *f.store);
                QTRY_COMPARE(shownPost(f, p.id).translation, std::optional<QString>("Un "));
            }
            shoot(&s.tabs, dark ? "translation-strip-dark" : "translation-strip-streaming");
        }
    }
};

QTEST_MAIN(TestTranslation)
#include "tst_Translation.moc"
