/*
 * Runs one HTTP exchange from request to a single end callback, and builds the event-stream,
 * whole-body and JSON readers on top of it. Bytes go from the reply through onReadyRead() to the
 * data callback, or into the error body when the status isn't 200. Endings that report go through
 * end(), which marks the transfer ended and lets go of the reply before it calls out, while stop()
 * skips the callback. The readers keep their state in a shared struct held by both callbacks; it
 * points back to the transfer only weakly, so there is no ownership cycle.
 */
#include "ai/HttpTransfer.h"

#include "ai/Http.h"
#include "ai/LineReader.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <memory>

namespace kest {

HttpTransfer* HttpTransfer::start(QNetworkAccessManager& nam, const QNetworkRequest& request,
                                  const QByteArray& verb, const QByteArray& body, DataFn onData, EndFn onEnd)
{
    // Parented to the manager so nothing outlives it; never deleted by its users (see header).
    auto* t = new HttpTransfer(&nam);
    t->m_onData = std::move(onData);
    t->m_onEnd = std::move(onEnd);
    // The body argument is ignored for GET; every other verb is sent with it.
    QNetworkReply* reply = verb == "GET" ? nam.get(request) : nam.sendCustomRequest(request, verb, body);
    t->m_reply = reply;
    reply->setReadBufferSize(HTTP::readBufferBytes);
    connect(reply, &QNetworkReply::metaDataChanged, t, &HttpTransfer::onMetaData);
    connect(reply, &QNetworkReply::readyRead, t, &HttpTransfer::onReadyRead);
    connect(reply, &QNetworkReply::finished, t, &HttpTransfer::onFinished);
    return t;
}

// Covers a transfer destroyed while still running, for instance together with its manager: the
// reply is closed and no callback runs.
HttpTransfer::~HttpTransfer() { detach(); }

void HttpTransfer::detach()
{
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    // Cleared before the abort, so a nested or repeated detach() finds nothing left to do.
    m_reply = nullptr;
    // Disconnect first: abort() emits finished() at once, and a closing exchange says nothing.
    disconnect(reply, nullptr, this, nullptr);
    if (reply->isRunning())
        reply->abort();
    // Deferred because this often runs inside one of the reply's own signals.
    reply->deleteLater();
}

void HttpTransfer::stop()
{
    // Set even when the exchange has already ended, because the end callback of sse() may still be
    // delivering a last line and checks isQuiet() afterwards.
    m_quiet = true;
    if (m_ended)
        return;
    m_ended = true;
    detach();
    deleteLater();
}

void HttpTransfer::fail(const CoachError& error)
{
    if (!isStopped())
        end(error);
}

void HttpTransfer::finishEarly()
{
    if (!isStopped())
        end(std::nullopt);
}

void HttpTransfer::end(const std::optional<CoachError>& error)
{
    // Set before the callback, so a stop(), fail() or finishEarly() made from inside it can't end
    // the exchange a second time.
    m_ended = true;
    detach();
    deleteLater();
    // Moved to a local so that the closure runs at most once and lives until it returns. m_onData
    // is left in place, because end() may have been called from inside it and clearing it would
    // destroy a running function.
    EndFn fn = std::move(m_onEnd);
    m_onEnd = nullptr;
    if (fn)
        fn(error);
}

void HttpTransfer::onMetaData()
{
    // The first valid status is kept; later calls change nothing.
    if (m_status >= 0 || !m_reply)
        return;
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid())
        m_status = status.toInt();
}

void HttpTransfer::onReadyRead()
{
    if (isStopped() || !m_reply)
        return;
    // The status decides where the bytes go, so it is read before them.
    onMetaData();
    const QByteArray bytes = m_reply->readAll();
    if (bytes.isEmpty())
        return;
    if (m_status == 200 || m_status < 0) {
        m_onData(bytes);
        return;
    }
    // A failed answer: keep the start of its body for the message, drop the rest.
    const qsizetype room = HTTP::errorBodyCap - m_errorBody.size();
    // With 1,000,000 bytes already held, room is 48,576 and the rest of the chunk is dropped. The
    // reply is still read after the cap, since its bounded buffer would otherwise fill up and
    // stall the exchange.
    if (room > 0)
        m_errorBody.append(bytes.left(room));
}

void HttpTransfer::onFinished()
{
    if (isStopped() || !m_reply)
        return;
    onMetaData();
    // Drains what is still buffered before judging the end. The data callback may end the transfer
    // here, hence the second check.
    if (m_reply->bytesAvailable() > 0) {
        onReadyRead();
        if (isStopped())
            return;
    }
    const QNetworkReply::NetworkError err = m_reply->error();
    // Our own aborts never get here (detach() disconnects first), so a cancelled reply is Qt's
    // transfer time-out at work.
    if (err == QNetworkReply::OperationCanceledError || err == QNetworkReply::TimeoutError)
        return end(CoachError::timeout());
    // Tested before Qt's error, which is also set for a 429. An unfollowed 302 ends here too, as
    // "HTTP 302" when its body holds no message.
    if (m_status > 0 && m_status != 200)
        return end(CoachError::server(HTTP::errorMessage(m_errorBody, m_status)));
    // Reached with status 200 or with none, for example when the connection breaks in the middle
    // of a good body.
    if (err != QNetworkReply::NoError)
        return end(CoachError::network(int(err), m_reply->errorString()));
    end(std::nullopt);
}

namespace HTTP {

CoachError cutShort()
{
    // Qt's own words for a connection that closed while an answer was being read.
    return CoachError::network(
        int(QNetworkReply::RemoteHostClosedError), QCoreApplication::translate("QHttp", "Connection closed"));
}

std::optional<QString> ssePayload(const QString& line)
{
    if (!line.startsWith(QLatin1String("data:")))
        return std::nullopt;
    // Starts after the five characters of "data:". The line "data:  {} " gives "{}", and a bare
    // "data:" gives an empty payload rather than nothing.
    qsizetype b = 5, e = line.size();
    while (b < e && (line[b] == u' ' || line[b] == u'\t'))
        ++b;
    while (e > b && (line[e - 1] == u' ' || line[e - 1] == u'\t'))
        --e;
    return line.mid(b, e - b);
}

HttpTransfer* sse(QNetworkAccessManager& nam, const QNetworkRequest& request, const QByteArray& body,
                  std::function<SseStep(const QString& payload)> onData, HttpTransfer::EndFn onEnd)
{
    struct State {
        LineReader reader;
        std::function<SseStep(const QString&)> onData;
        HttpTransfer::EndFn onEnd;
        QPointer<HttpTransfer> transfer;
        bool stopped = false; // onData said stop: the answer is whole
    };
    auto st = std::make_shared<State>();
    st->onData = std::move(onData);
    st->onEnd = std::move(onEnd);

    auto data = [st](QByteArrayView bytes) {
        HttpTransfer* t = st->transfer;
        // The verdict is only noted inside feed() and acted on after it returns, because
        // finishEarly() runs the end callback at once and that calls finish() on the same reader.
        std::optional<SseStep> verdict;
        st->reader.feed(bytes, [&](const QString& line) {
            const std::optional<QString> payload = ssePayload(line);
            if (!payload)
                return true;
            SseStep step = st->onData(*payload);
            if (t->isStopped())
                return false; // the consumer went away while we were talking to it
            if (step.kind == SseStep::Kind::next)
                return true;
            verdict = step;
            return false;
        });
        // Lines completed earlier in the same chunk have already been delivered by now.
        if (st->reader.overflowed() && !t->isStopped())
            return t->fail(CoachError::tooLarge());
        if (!verdict || t->isStopped())
            return;
        if (verdict->kind == SseStep::Kind::stop) {
            // Must come before finishEarly(): the end callback runs inside that call and would
            // otherwise report the answer as cut short.
            st->stopped = true;
            t->finishEarly();
        } else {
            t->fail(verdict->error);
        }
    };
    auto end = [st](const std::optional<CoachError>& error) {
        HttpTransfer* t = st->transfer;
        // After an error the unfinished tail is dropped, not delivered.
        if (error) {
            st->onEnd(error);
            return;
        }
        // The body is over: its last line may have come without a line end.
        std::optional<CoachError> result;
        st->reader.finish([&](const QString& line) {
            const std::optional<QString> payload = ssePayload(line);
            if (!payload || st->stopped || result)
                return true;
            SseStep step = st->onData(*payload);
            if (step.kind == SseStep::Kind::fail)
                result = step.error;
            else if (step.kind == SseStep::Kind::stop)
                st->stopped = true;
            return true;
        });
        // isStopped() would be no use here, as the transfer has already ended. Only isQuiet()
        // tells that the consumer called stop() while handling the last line.
        if (t && t->isQuiet())
            return;
        // A last line answered with "next" lands here as well: the body is over and no closing
        // event was seen.
        if (!result && !st->stopped)
            result = cutShort();
        st->onEnd(result);
    };
    st->transfer = HttpTransfer::start(nam, request, "POST", body, std::move(data), std::move(end));
    return st->transfer;
}

HttpTransfer* fetch(QNetworkAccessManager& nam, const QNetworkRequest& request, const QByteArray& verb,
    const QByteArray& body, FetchFn onDone, qsizetype cap)
{
    struct State {
        QByteArray buffer;
        QPointer<HttpTransfer> transfer;
    };
    auto st = std::make_shared<State>();
    // A caller can lower the limit but not raise it above fetchBodyCap.
    st->transfer = HttpTransfer::start(
        nam, request, verb, body,
        [st, cap = std::min(cap, fetchBodyCap)](QByteArrayView bytes) {
            // Checked before appending, so the buffer never grows past the cap; a body of exactly
            // cap bytes is accepted.
            if (st->buffer.size() + bytes.size() > cap) {
                // Emptied first because fail() calls onDone at once, which then gets tooLarge()
                // with an empty body. After a connection lost midway onDone gets the partial body,
                // so the error must be looked at first.
                st->buffer = QByteArray();
                if (st->transfer)
                    st->transfer->fail(CoachError::tooLarge());
                return;
            }
            st->buffer.append(bytes);
        },
        [st, onDone = std::move(onDone)](const std::optional<CoachError>& error) { onDone(error, st->buffer); });
    return st->transfer;
}

HttpTransfer* fetchJson(QNetworkAccessManager& nam, const QNetworkRequest& request, const QByteArray& verb,
    const QByteArray& body, std::function<void(const CoachError& error)> onFail,
    std::function<void(const QJsonDocument& doc)> onJson, qsizetype cap)
{
    return fetch(
        nam, request, verb, body,
        [onFail = std::move(onFail), onJson = std::move(onJson)](
            const std::optional<CoachError>& error, const QByteArray& answer) {
            if (error)
                return onFail(*error);
            QJsonParseError pe;
            const QJsonDocument doc = QJsonDocument::fromJson(answer, &pe);
            // Only the syntax is checked. An array is passed on like an object, so onJson has to
            // test the shape itself.
            if (pe.error != QJsonParseError::NoError)
                return onFail(CoachError::parse(pe.errorString()));
            onJson(doc);
        },
        cap);
}

} // namespace HTTP
} // namespace kest
