#pragma once
// One HTTP exchange of the AI layer, on the main thread, driven by QNetworkReply's signals.
//
// The answer is judged by its HTTP status, never by Qt's error code (Qt reports a 401 or 429
// as an error although the body is a perfectly readable answer): a 200 body is handed on as it
// arrives; any other status has its body collected (up to a cap) and ends as
// CoachError::server with the mapped text. Without a status, an error is a transport failure:
// a time-out when Qt cancelled the reply on its own, the platform's error otherwise.
//
// stop() ends the exchange quietly: it closes the connection and no callback runs afterwards,
// so a cancel is never reported as an error. The object deletes itself (later) once it has
// ended or been stopped; owners hold it by QPointer and never delete it themselves, which makes
// it safe for a callback to destroy the owner while the transfer is still on the stack.
#include "ai/CoachError.h"
#include "ai/Http.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class QJsonDocument;
class QNetworkAccessManager;
class QNetworkReply;

namespace kest {

class HttpTransfer final : public QObject {
    Q_OBJECT
public:
    using DataFn = std::function<void(QByteArrayView bytes)>;
    using EndFn = std::function<void(const std::optional<CoachError>& error)>;

    // verb "GET" (no body) or "POST".
    static HttpTransfer* start(QNetworkAccessManager& nam, const QNetworkRequest& request,
                               const QByteArray& verb, const QByteArray& body, DataFn onData, EndFn onEnd);

    // Ends the exchange without a word: closes the connection; no callback runs after this.
    // Also valid after the end: it then silences what an end callback still has to say.
    void stop();
    bool isQuiet() const { return m_quiet; }
    bool isStopped() const { return m_quiet || m_ended; }

    // Ends the exchange with this error (a caller's verdict on the body, e.g. a refusal).
    void fail(const CoachError& error);
    // Ends the exchange normally before the body is over (the caller has read enough).
    void finishEarly();

private:
    explicit HttpTransfer(QObject* parent) : QObject(parent) {}
    ~HttpTransfer() override;
    void onMetaData();
    void onReadyRead();
    void onFinished();
    void end(const std::optional<CoachError>& error);
    void detach();

    QPointer<QNetworkReply> m_reply;
    DataFn m_onData;
    EndFn m_onEnd;
    int m_status = -1; // -1: not known yet; 0: not an HTTP answer
    QByteArray m_errorBody;
    bool m_quiet = false;
    bool m_ended = false;
};

namespace HTTP {

// What a server-sent-event callback wants next.
struct SseStep {
    enum class Kind { next, stop, fail };
    Kind kind = Kind::next;
    CoachError error;
    static SseStep next() { return {}; }
    static SseStep stop() { return {Kind::stop, {}}; }
    static SseStep fail(const CoachError& e) { return {Kind::fail, e}; }
};

// Sends the request and hands the payload of every "data:" line (the prefix dropped, spaces and
// tabs trimmed) to onData as the lines arrive. Ends through onEnd: normally only when onData
// says stop, with an error for a status other than 200, a callback's failure or a transport
// failure. Every provider closes a whole answer with a last event of its own, so a body that
// ends before onData has seen it was cut off, and ends with cutShort(). Nothing is called
// after stop() on the returned transfer.
HttpTransfer* sse(QNetworkAccessManager& nam, const QNetworkRequest& request, const QByteArray& body,
                  std::function<SseStep(const QString& payload)> onData, HttpTransfer::EndFn onEnd);

// Sends the request and hands the whole 200 body to onDone, or the error.
using FetchFn = std::function<void(const std::optional<CoachError>& error, const QByteArray& body)>;
// A body larger than `cap` bytes ends the request with CoachError::tooLarge().
HttpTransfer* fetch(QNetworkAccessManager& nam, const QNetworkRequest& request, const QByteArray& verb,
    const QByteArray& body, FetchFn onDone, qsizetype cap = fetchBodyCap);

// Sends the request and hands the 200 body, parsed as JSON, to onJson; a transport failure,
// another status or a body that is no JSON goes to onFail instead.
HttpTransfer* fetchJson(QNetworkAccessManager& nam, const QNetworkRequest& request, const QByteArray& verb,
    const QByteArray& body, std::function<void(const CoachError& error)> onFail,
    std::function<void(const QJsonDocument& doc)> onJson, qsizetype cap = fetchBodyCap);

// A streamed answer whose body ended before its last event: the connection was closed in the
// middle of it. Qt may read a close inside a chunked body as the body's normal end, so the
// streams judge the end by the provider's last event and say what Qt says when it notices.
CoachError cutShort();

// The payload of one line, or nothing when it is not a "data:" line (case-sensitive, column 0).
std::optional<QString> ssePayload(const QString& line);

} // namespace HTTP
} // namespace kest
