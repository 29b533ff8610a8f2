/*
 * Turns chat, JSON and model-list calls into requests to the OpenAI API, each answered through a
 * reply object handed back to the caller. A call copies what it needs into a closure given to
 * startLater; when that runs, the key is checked against the URL first, then the request is built
 * and its transfer is attached to the reply. The transfer's callbacks read the server's JSON and
 * end the reply with either fail or complete. A chat reply also passes text on piece by piece
 * before it ends.
 */
#include "ai/OpenAIBackend.h"

#include "ai/AIStream.h"
#include "ai/CloudEndpoints.h"
#include "ai/Http.h"
#include "ai/HttpTransfer.h"
#include "store/Loc.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <algorithm>
#include <memory>

namespace kest::OpenAIBackend {
namespace {

// The key goes out in a header here, so the callers run HTTP::refuseKey on the same URL and key
// before they build the request.
QNetworkRequest baseRequest(const QUrl& url, int timeoutMs, const QString& key)
{
    QNetworkRequest r = HTTP::newRequest(url, timeoutMs);
    r.setRawHeader("Content-Type", "application/json");
    r.setRawHeader("Authorization", "Bearer " + key.toUtf8());
    return r;
}

// The path is joined as plain text, so openaiBase has to end with a slash: a base ending in "/v1/"
// gives "/v1/chat/completions", while "/v1" would give "/v1chat/completions".
QUrl completionsUrl(const CloudEndpoints& e) { return QUrl(e.openaiBase.toString() + QStringLiteral("chat/completions")); }

// The first choice of an answer, or an empty object.
QJsonObject firstChoice(const QJsonObject& o)
{
    // toArray() turns a missing or mistyped value into an empty array, so a stream event without
    // choices yields an empty delta and emits nothing.
    const QJsonArray choices = o.value(QStringLiteral("choices")).toArray();
    return choices.isEmpty() ? QJsonObject{} : choices.first().toObject();
}

} // namespace

AIStream* stream(QNetworkAccessManager& nam, const CloudEndpoints& endpoints, const Conversation& conversation,
                 const QString& model, const QString& key, QObject* parent)
{
    auto* s = new AIStream(parent);
    // A network manager can't be copied, so the closure holds its address and the manager must
    // still exist when the closure runs. The URL and timeout are taken out now, so the closure
    // doesn't depend on the endpoints reference.
    QNetworkAccessManager* n = &nam;
    const QUrl url = completionsUrl(endpoints);
    const int timeout = endpoints.chatTimeoutMs;
    s->startLater([s, n, url, timeout, conversation, model, key] {
        if (auto refused = HTTP::refuseKey(url, key))
            return s->fail(*refused);
        // The token limit is read inside the closure, so it is the value the reply holds when the
        // request is built, not when stream() was called.
        const QJsonObject body{{QStringLiteral("model"), model}, {QStringLiteral("stream"), true},
            {QStringLiteral("max_completion_tokens"), s->tokenLimit()},
            {QStringLiteral("messages"), toJson(conversation)}};
        // A refusal arrives as "refusal" deltas instead of content. Ending such a stream
        // normally would store an empty reply as a success, so it ends with the refusal text,
        // as a refused JSON answer does.
        auto refusal = std::make_shared<QString>();
        auto endWith = [s, refusal](const std::optional<CoachError>& error) {
            if (error)
                s->fail(*error);
            else if (!refusal->isEmpty())
                s->fail(CoachError::server(*refusal));
            else
                s->complete();
        };
        s->setTransfer(HTTP::sse(
            *n, baseRequest(url, timeout, key),
            QJsonDocument(body).toJson(QJsonDocument::Compact),
            [s, refusal](const QString& payload) {
                // The end marker is not JSON, so it is tested before parsing; otherwise the next
                // check would skip it as an unreadable event.
                if (payload == QLatin1String("[DONE]"))
                    return HTTP::SseStep::stop();
                const QJsonDocument doc = QJsonDocument::fromJson(payload.toUtf8());
                // An event that isn't a JSON object is passed over, so one odd payload doesn't end
                // a reply that is already arriving.
                if (!doc.isObject())
                    return HTTP::SseStep::next();
                const QJsonObject o = doc.object();
                const QJsonValue error = o.value(QStringLiteral("error"));
                // An error can arrive as an event inside a stream that began well. A null or
                // absent error is not an object and falls through to the delta.
                if (error.isObject()) {
                    const QJsonValue message = error.toObject().value(QStringLiteral("message"));
                    return HTTP::SseStep::fail(
                        CoachError::server(message.isString() ? message.toString() : QStringLiteral("OpenAI error")));
                }
                const QJsonObject delta = firstChoice(o).value(QStringLiteral("delta")).toObject();
                const QJsonValue content = delta.value(QStringLiteral("content"));
                // Content can be null or absent, as in a delta that carries only a role or a
                // refusal, so only real strings are passed on.
                if (content.isString())
                    s->emitChunk(content.toString());
                const QJsonValue refused = delta.value(QStringLiteral("refusal"));
                if (refused.isString())
                    *refusal += refused.toString();
                return HTTP::SseStep::next();
            },
            endWith));
    });
    return s;
}

// Asks for one whole answer shaped by the schema. The reply completes with the content as UTF-8
// bytes; the JSON inside it is not parsed here.
AIJsonReply* json(QNetworkAccessManager& nam, const CloudEndpoints& endpoints, const QString& system,
                  const QString& user, const JsonSchema& schema, const QString& model, const QString& key,
                  QObject* parent)
{
    auto* r = new AIJsonReply(parent);
    QNetworkAccessManager* n = &nam;
    const QUrl url = completionsUrl(endpoints);
    const int timeout = endpoints.chatTimeoutMs;
    r->startLater([r, n, url, timeout, system, user, schema, model, key] {
        if (auto refused = HTTP::refuseKey(url, key))
            return r->fail(*refused);
        // With strict set, the server takes only schemas of a restricted form, so the caller's
        // schema goes through Schema::strict first.
        const QJsonObject jsonSchema{{QStringLiteral("name"), QStringLiteral("result")},
                                     {QStringLiteral("strict"), true},
                                     {QStringLiteral("schema"), Schema::strict(schema)}};
        const QJsonObject body{{QStringLiteral("model"), model},
            {QStringLiteral("max_completion_tokens"), r->tokenLimit()},
            {QStringLiteral("messages"),
                QJsonArray{ChatMessage::system(system).toJson(), ChatMessage::user(user).toJson()}},
            {QStringLiteral("response_format"),
                QJsonObject{{QStringLiteral("type"), QStringLiteral("json_schema")},
                    {QStringLiteral("json_schema"), jsonSchema}}}};
        r->setTransfer(HTTP::fetchJson(
            *n, baseRequest(url, timeout, key), "POST", QJsonDocument(body).toJson(QJsonDocument::Compact),
            [r](const CoachError& error) { r->fail(error); },
            [r](const QJsonDocument& doc) {
                // Lookups on missing values give undefined or empty ones, so the whole chain can
                // be read first and judged in one test. With an empty choices array, first and
                // message are both undefined and the reply fails as a bad response.
                const QJsonArray choices = doc.object().value(QStringLiteral("choices")).toArray();
                const QJsonValue first = choices.isEmpty() ? QJsonValue() : choices.first();
                const QJsonValue message = first.toObject().value(QStringLiteral("message"));
                if (!doc.isObject() || !first.isObject() || !message.isObject())
                    return r->fail(CoachError::server(QStringLiteral("OpenAI: bad response")));
                const QJsonObject m = message.toObject();
                // A null or missing refusal reads as an empty string. It is tested before the
                // content so that the caller gets the server's own reason.
                const QString refusal = m.value(QStringLiteral("refusal")).toString();
                if (!refusal.isEmpty())
                    return r->fail(CoachError::server(refusal));
                // Missing, null and empty content all end up empty here and fail below, rather
                // than completing with bytes that hold no JSON.
                const QString content = m.value(QStringLiteral("content")).toString();
                if (!content.isEmpty())
                    return r->complete(content.toUtf8());
                r->fail(CoachError::server(L(QStringLiteral("The coach didn't answer. Try again."))));
            },
            r->wireLimit()));
    });
    return r;
}

AIModelsReply* models(QNetworkAccessManager& nam, const CloudEndpoints& endpoints, const QString& key, QObject* parent)
{
    auto* r = new AIModelsReply(parent);
    QNetworkAccessManager* n = &nam;
    const QUrl url(endpoints.openaiBase.toString() + QStringLiteral("models"));
    const int timeout = endpoints.modelsTimeoutMs;
    r->startLater([r, n, url, timeout, key] {
        if (auto refused = HTTP::refuseKey(url, key))
            return r->fail(*refused);
        r->setTransfer(HTTP::fetchJson(
            *n, baseRequest(url, timeout, key), "GET", {},
            [r](const CoachError& error) { r->fail(error); },
            [r](const QJsonDocument& doc) {
                // These are matched anywhere in the id and with case: "gpt-4o-audio-preview"
                // passes the prefix test and is dropped for "audio", while "gpt-4o" stays.
                static const char* const excluded[] = {"audio",     "realtime",  "image",      "tts",
                                                       "transcribe", "search",   "embedding",  "moderation",
                                                       "instruct",  "codex",     "dall-e",     "whisper"};
                struct Entry {
                    QString id;
                    qint64 created;
                };
                QList<Entry> kept;
                // A missing data array is read as empty, so the reply then completes with an empty
                // list instead of failing.
                for (const QJsonValue& v : doc.object().value(QStringLiteral("data")).toArray()) {
                    const QJsonObject e = v.toObject();
                    const QJsonValue id = e.value(QStringLiteral("id"));
                    if (!id.isString())
                        continue;
                    const QString s = id.toString();
                    // The bare "o" lets in ids such as "o1", but also "omni-moderation-latest",
                    // which the word list below then removes.
                    if (!s.startsWith(QLatin1String("gpt-")) && !s.startsWith(QLatin1Char('o')))
                        continue;
                    if (std::any_of(std::begin(excluded), std::end(excluded),
                                    [&](const char* kind) { return s.contains(QLatin1String(kind)); }))
                        continue;
                    const QJsonValue created = e.value(QStringLiteral("created"));
                    // An entry without a numeric creation time gets 0, which places it after the
                    // dated ones.
                    kept.append({s, created.isDouble() ? qint64(created.toDouble()) : 0});
                }
                // The sort is stable, so models with equal times keep the server's order: a, b and
                // c created at 5, 9 and 5 come out as b, a, c.
                std::stable_sort(kept.begin(), kept.end(),
                                 [](const Entry& a, const Entry& b) { return a.created > b.created; });
                QStringList ids;
                for (const Entry& e : kept)
                    ids.append(e.id);
                r->complete(ids);
            }));
    });
    return r;
}

} // namespace kest::OpenAIBackend
