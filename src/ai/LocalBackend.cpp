/*
 * Talks to the local model server's chat endpoint, either as a stream of text chunks or as one
 * JSON answer. Both entry points return their reply object at once and do the work in a deferred
 * step: check that the engine is ready, have it make sure the server runs, then build the body and
 * send it. Failures on the way are reported through the reply object. The streaming path splits
 * the answer into lines, each a JSON object, and keeps its progress in a struct shared by the
 * transfer's callbacks; the other path leaves reading and parsing to fetchJson().
 */
#include "ai/LocalBackend.h"

#include "ai/AIStream.h"
#include "ai/CoachEngine.h"
#include "ai/Http.h"
#include "ai/HttpTransfer.h"
#include "ai/LineReader.h"
#include "store/Loc.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <memory>

namespace kest {
namespace LocalBackend {

namespace {

// Five minutes without new data, not a limit on the whole reply: a stream that keeps sending may
// run longer.
constexpr int chatTimeoutMs = 300 * 1000;
// The context window asked for in both kinds of request; prompt and answer share it.
constexpr int contextTokens = 8192;
// A fixed seed makes the same JSON request more repeatable. Streamed chat sends no seed, so its
// wording can vary.
constexpr int jsonSeed = 7;

QNetworkRequest chatRequest(const QUrl& endpoint)
{
    QUrl url = endpoint;
    QString path = endpoint.path();
    // An endpoint with an empty path gives "/api/chat", and one with the path "/base" or "/base/"
    // gives "/base/api/chat".
    if (!path.endsWith(u'/'))
        path += u'/';
    url.setPath(path + QStringLiteral("api/chat"));
    QNetworkRequest r = HTTP::newRequest(url, chatTimeoutMs);
    r.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    return r;
}

QJsonObject baseBody(const QString& model, bool stream)
{
    // Thinking is switched off for both kinds of request, and the model is kept loaded for five
    // minutes afterwards, so a follow-up needn't load it again.
    return {{QStringLiteral("model"), model},
            {QStringLiteral("stream"), stream},
            {QStringLiteral("think"), false},
            {QStringLiteral("keep_alive"), QStringLiteral("5m")}};
}

bool engineReady(const QPointer<CoachEngine>& engine)
{
    // A destroyed engine counts as not ready.
    return engine && engine->state().is(EngineState::Kind::ready);
}

} // namespace

AIStream* stream(CoachEngine& engine, const Conversation& conversation, double temperature, QObject* parent)
{
    auto* s = new AIStream(parent);
    // The engine may be gone by the time the deferred steps run, so they hold it weakly and test
    // it before use.
    QPointer<CoachEngine> eng = &engine;
    s->startLater([s, eng, conversation, temperature] {
        if (!engineReady(eng))
            return s->fail(CoachError::notInstalled());
        eng->ensureRunning(
            s,
            [s, eng, conversation, temperature](const std::optional<CoachError>& error) {
                if (error)
                    return s->fail(*error);
                // Tested again because this callback may run well after the check above.
                if (!eng)
                    return s->fail(CoachError::notInstalled());
                // Model, endpoint and token limit are read only now, once the server is up, rather
                // than when stream() was called.
                QJsonObject body = baseBody(eng->model(), true);
                body.insert(QStringLiteral("options"),
                    QJsonObject{{QStringLiteral("temperature"), temperature},
                        {QStringLiteral("num_ctx"), contextTokens}, {QStringLiteral("num_predict"), s->tokenLimit()}});
                body.insert(QStringLiteral("messages"), toJson(conversation));

                // The reply's progress, shared by the line handler and both transfer callbacks.
                // The transfer is held weakly because it deletes itself.
                struct Reading {
                    LineReader reader;
                    QPointer<HttpTransfer> transfer;
                    bool over = false; // "done" or an error line: the rest of the body is not ours
                    bool done = false;
                    std::optional<CoachError> error; // the server's, from an error line
                };
                auto st = std::make_shared<Reading>();
                // The consumer may destroy the stream while the transfer is still delivering, so
                // the callbacks go through this pointer and not through s.
                QPointer<AIStream> guard = s;
                // One line of the answer; false once the reply is over.
                auto line = [st, guard](const QString& text) {
                    // A typical line is {"message":{"content":"Hel"},"done":false}, which emits
                    // the chunk "Hel" and reads on.
                    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
                    if (!doc.isObject())
                        return true; // blank lines and stray text are not part of the reply
                    const QJsonObject o = doc.object();
                    const QJsonValue error = o.value(QStringLiteral("error"));
                    if (error.isString()) {
                        st->over = true;
                        // Stored as well as passed to fail(), because a last line delivered by
                        // finish() comes after the transfer has ended, when fail() does nothing.
                        // onEnd then reports the stored error.
                        st->error = CoachError::server(error.toString());
                        if (st->transfer)
                            st->transfer->fail(*st->error);
                        return false;
                    }
                    const QJsonValue content =
                        o.value(QStringLiteral("message")).toObject().value(QStringLiteral("content"));
                    // Comes before the "done" test, so text carried by the closing line isn't
                    // lost.
                    if (content.isString() && !content.toString().isEmpty() && guard)
                        guard->emitChunk(content.toString());
                    // The consumer may have let go of the reply inside its chunk slot.
                    if (!guard || guard->isDone())
                        return false;
                    if (o.value(QStringLiteral("done")).toBool(false)) {
                        // Both flags must be set before finishEarly(), which runs onEnd at once.
                        // "done" makes it complete the stream, and "over" keeps it from calling
                        // finish() on a reader that is still inside feed().
                        st->over = st->done = true;
                        if (st->transfer)
                            st->transfer->finishEarly();
                        return false;
                    }
                    return true;
                };
                auto onData = [st, line](QByteArrayView bytes) {
                    // Bytes that arrive after the closing or error line are ignored.
                    if (st->over)
                        return;
                    st->reader.feed(bytes, line);
                    if (st->reader.overflowed()) {
                        st->over = true;
                        if (st->transfer)
                            st->transfer->fail(CoachError::tooLarge());
                    }
                };
                auto onEnd = [st, guard, line](const std::optional<CoachError>& error) {
                    if (!guard)
                        return;
                    // Covers transport failures, other statuses and the errors passed to fail()
                    // above; the unfinished tail isn't read.
                    if (error)
                        return guard->fail(*error);
                    // The server closes every whole reply with a "done" line; a body that ends
                    // before it was cut off (the server stopped or crashed mid-answer).
                    if (!st->over)
                        st->reader.finish(line);
                    // The last line may have emitted a chunk, and its receiver may have destroyed
                    // the stream.
                    if (!guard)
                        return;
                    // Neither an error nor "done" means the body stopped early, even if text was
                    // already shown, so the stream fails instead of completing with half an
                    // answer.
                    if (st->error)
                        guard->fail(*st->error);
                    else if (st->done)
                        guard->complete();
                    else
                        guard->fail(HTTP::cutShort());
                };
                st->transfer = HttpTransfer::start(eng->network(), chatRequest(eng->endpoint()), "POST",
                                                   QJsonDocument(body).toJson(QJsonDocument::Compact),
                                                   std::move(onData), std::move(onEnd));
                s->setTransfer(st->transfer);
            },
            [s] { return !s->isDone(); });
    });
    return s;
}

AIJsonReply* json(CoachEngine& engine, const QString& system, const QString& user, const JsonSchema& schema,
                  double temperature, QObject* parent)
{
    // Unlike the stream, nothing is delivered until the whole body has arrived and parsed.
    auto* r = new AIJsonReply(parent);
    QPointer<CoachEngine> eng = &engine;
    r->startLater([r, eng, system, user, schema, temperature] {
        if (!engineReady(eng))
            return r->fail(CoachError::notInstalled());
        eng->ensureRunning(
            r,
            [r, eng, system, user, schema, temperature](const std::optional<CoachError>& error) {
                if (error)
                    return r->fail(*error);
                if (!eng)
                    return r->fail(CoachError::notInstalled());
                // Without streaming the server sends one JSON object, which fetchJson() can parse
                // as a whole.
                QJsonObject body = baseBody(eng->model(), false);
                // The local server takes the schema as it is: no strict rewriting.
                body.insert(QStringLiteral("format"), schema);
                body.insert(QStringLiteral("options"),
                    QJsonObject{{QStringLiteral("temperature"), temperature}, {QStringLiteral("seed"), jsonSeed},
                        {QStringLiteral("num_ctx"), contextTokens}, {QStringLiteral("num_predict"), r->tokenLimit()}});
                // There are always two messages, the system one included even when its text is
                // empty.
                body.insert(QStringLiteral("messages"),
                            QJsonArray{ChatMessage::system(system).toJson(), ChatMessage::user(user).toJson()});
                r->setTransfer(HTTP::fetchJson(
                    eng->network(), chatRequest(eng->endpoint()), "POST",
                    QJsonDocument(body).toJson(QJsonDocument::Compact),
                    [r](const CoachError& error) { r->fail(error); },
                    [r](const QJsonDocument& doc) {
                        // A document that isn't an object gives an empty one here, so it ends at
                        // the last line as no answer.
                        const QJsonObject o = doc.object();
                        // The server can report an error inside a 200 body, which the transfer
                        // takes for success.
                        const QJsonValue err = o.value(QStringLiteral("error"));
                        if (err.isString())
                            return r->fail(CoachError::server(err.toString()));
                        // A missing "message" or "content" yields a value that isn't a string
                        // rather than a crash, and so also counts as no answer.
                        const QJsonValue content =
                            o.value(QStringLiteral("message")).toObject().value(QStringLiteral("content"));
                        // The content is itself JSON text, handed on as UTF-8 bytes. It is neither
                        // parsed nor checked against the schema here, so the receiver must do
                        // that.
                        if (content.isString())
                            return r->complete(content.toString().toUtf8()); // possibly empty
                        r->fail(CoachError::server(L(QStringLiteral("The coach didn't answer. Try again."))));
                    },
                    r->wireLimit()));
            },
            [r] { return !r->isDone(); });
    });
    return r;
}

} // namespace LocalBackend
} // namespace kest
