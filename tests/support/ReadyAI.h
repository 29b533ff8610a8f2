#pragma once
// A ready AI facade in one line, for feature tests: an OpenAI-compatible provider with a key in
// a memory key store, pointed at a loopback server, and put in place of AI::shared() for the
// life of the object (useProvider() switches to Anthropic's, on the same server). The provider's
// answers are scripted in order, one queue for structured (JSON) answers and one for streamed
// replies; a request with nothing queued gets a server error, so an unexpected request shows up
// as a failure.
#include "LoopbackEndpoints.h"
#include "LoopbackServer.h"
#include "ProviderStreams.h"
#include "ai/AI.h"
#include "ai/CoachEngine.h"
#include "platform/KeyStore.h"
#include "store/Prefs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQueue>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace kest::test {

class ReadyAI {
public:
    // config: the local engine's (by default one that finds nothing on this machine).
    explicit ReadyAI(bool ready = true, std::optional<EngineConfig> config = std::nullopt)
        : settings(dir.filePath(QStringLiteral("ai.ini")), QSettings::IniFormat)
        , engine(config ? *config : engineConfig(dir.path()))
    {
        auto answer = [this](const Request& r) {
            QQueue<Reply>& q = isJson(r) ? jsonAnswers : streamAnswers;
            if (q.isEmpty())
                return Reply::json(500, R"({"error":{"message":"nothing scripted"}})");
            return q.dequeue();
        };
        server.route("POST", "/v1/chat/completions", answer);
        server.route("POST", "/v1/messages", answer);
        ai = std::make_unique<AI>(loopbackEndpoints(server.port()), keys, prefs, engine);
        ai->setOpenaiModel(QStringLiteral("gpt-test"));
        ai->setProvider(AIProvider::openai);
        if (ready)
            setReady(true);
        AI::setShared(ai.get());
        CoachEngine::setShared(&engine);
    }
    ~ReadyAI()
    {
        AI::setShared(nullptr);
        CoachEngine::setShared(nullptr);
    }

    // A local engine that finds nothing on this machine: no server program, nothing listening
    // where a user's own server would be, 16 GiB of memory.
    static EngineConfig engineConfig(const QString& folder)
    {
        EngineConfig c;
        c.port = 1;
        c.dataFolder = folder + QStringLiteral("/engine");
        c.externalURL = QUrl(QStringLiteral("http://127.0.0.1:1/"));
        c.archSupported = true;
        c.physicalMemory = [] { return quint64(16) << 30; };
        c.freeBytes = [](const QString&) { return std::optional<qint64>(qint64(100'000'000'000)); };
        c.trustListener = [](quint16) { return true; };
        return c;
    }
    ReadyAI(const ReadyAI&) = delete;
    ReadyAI& operator=(const ReadyAI&) = delete;

    // The cloud provider that answers (OpenAI unless told), ready with a key.
    void useProvider(AIProvider provider)
    {
        if (provider == AIProvider::anthropic) {
            ai->saveKey(QStringLiteral("sk-ant-") + QString(40, QLatin1Char('t')), provider);
            ai->setAnthropicModel(QStringLiteral("claude-test"));
        } else {
            setReady(true);
        }
        ai->setProvider(provider);
    }

    void setReady(bool ready)
    {
        if (ready)
            ai->saveKey(QStringLiteral("sk-proj-") + QString(40, QLatin1Char('t')), AIProvider::openai);
        else {
            ai->removeKey(AIProvider::openai); // makes the local coach active
            ai->setProvider(AIProvider::openai);
        }
    }

    // The provider's structured answer whose content is this JSON text.
    static Reply jsonAnswer(const QByteArray& json)
    {
        const QJsonObject message{{QStringLiteral("role"), QStringLiteral("assistant")},
                                  {QStringLiteral("content"), QString::fromUtf8(json)}};
        const QJsonObject body{{QStringLiteral("choices"), QJsonArray{QJsonObject{{QStringLiteral("message"), message}}}}};
        return Reply::json(200, QJsonDocument(body).toJson(QJsonDocument::Compact));
    }
    // A streamed reply in these pieces, ended as the provider ends a whole answer. `hang`: the
    // stream stays open after them, as a slow model's does, until the client gives up or the
    // test ends it.
    static Reply streamAnswer(const QStringList& chunks, bool hang = false, int delayMs = 0)
    {
        return streamAnswer(AIProvider::openai, chunks, hang, delayMs);
    }
    static Reply streamAnswer(AIProvider provider, const QStringList& chunks, bool hang = false, int delayMs = 0)
    {
        Reply r = Reply::sse(wire::answer(provider, chunks, !hang), delayMs);
        if (hang)
            r.failure = Reply::Failure::hangAfterHeaders;
        return r;
    }
    // A provider error with this message.
    static Reply errorAnswer(int status, const QString& message)
    {
        const QJsonObject body{{QStringLiteral("error"), QJsonObject{{QStringLiteral("message"), message}}}};
        return Reply::json(status, QJsonDocument(body).toJson(QJsonDocument::Compact));
    }

    void queueJson(const Reply& r) { jsonAnswers.enqueue(r); }
    void queueStream(const Reply& r) { streamAnswers.enqueue(r); }

    // The requests the provider received, of one kind.
    QList<Request> jsonRequests() const { return requestsOf(true); }
    QList<Request> streamRequests() const { return requestsOf(false); }

    QTemporaryDir dir;
    LoopbackServer server;
    MemoryKeyStore keys;
    QSettings settings;
    Prefs prefs{settings};
    CoachEngine engine;
    std::unique_ptr<AI> ai;

private:
    QList<Request> requestsOf(bool json) const
    {
        QList<Request> out;
        for (const Request& r : server.requests())
            if (isJson(r) == json)
                out << r;
        return out;
    }
    // A request for a structured answer, in either provider's form.
    static bool isJson(const Request& r)
    {
        const QJsonObject o = r.json();
        return o.contains(QStringLiteral("response_format")) || o.contains(QStringLiteral("output_config"));
    }
    QQueue<Reply> jsonAnswers;
    QQueue<Reply> streamAnswers;
};

} // namespace kest::test
