#pragma once
// What the AI layer hands back: a streamed reply (AIStream), a JSON answer (AIJsonReply) and a
// model list (AIModelsReply). Each is a QObject owned by the caller (or by the parent it was
// given); the work starts on the next turn of the event loop, so the caller can connect first.
// Each ends exactly once, with its finished signal or with failed(error). cancel() or
// destroying the object stops the transfer and closes its connection; after that nothing more
// is emitted and no error is reported: cancellation is never an error.
//
// Each exchange is bounded as a whole, not only between two bytes: once its request is sent a
// job ends with CoachError::timeout() when it is still running after answerTimeLimitMs(), and a
// stream ends with CoachError::tooLarge() when its reply grows past answerSizeCap. A server
// that trickles or never stops can therefore neither keep the interface busy nor fill memory.
//
// Each job also carries the length of answer its place can show (setAnswerLimit): the backends
// ask the provider for no more tokens than that holds, a stream ends normally (wasCut()) once
// its text reaches it, and a JSON answer may be only so large. What is never shown is then
// neither waited for, nor kept, nor laid out.
#include "ai/CoachError.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class QTimer;

namespace kest {

class HttpTransfer;

class AIJob : public QObject {
    Q_OBJECT
public:
    ~AIJob() override;
    void cancel();
    bool isDone() const { return m_done; }

    // The longest a request may run from its sending to its end: ten minutes, well above the
    // slowest answer of a local model on a modest machine. Tests shorten it.
    static int answerTimeLimitMs();
    static void setAnswerTimeLimitMs(int ms);

    // For the backends: run work on the next turn unless cancelled by then, watch the transfer
    // it starts, and end the job with an error.
    void startLater(std::function<void()> work);

    // The longest answer the asking place shows, in characters; set before the work starts
    // (AI sets it for every request; without it only the size cap bounds the answer).
    void setAnswerLimit(qsizetype chars) { m_answerLimit = chars; }
    qsizetype answerLimit() const { return m_answerLimit; }
    // The most output tokens a provider is asked for: a token holds about four characters in
    // English and fewer in other scripts, so half the characters leaves room for every language.
    int tokenLimit() const;
    // The most bytes a whole (non-streamed) answer may have on the wire: its text, escaped in
    // the provider's envelope, with room for that envelope.
    qsizetype wireLimit() const;
    void setTransfer(HttpTransfer* transfer);
    void fail(const CoachError& error);

Q_SIGNALS:
    void failed(const kest::CoachError& error);

protected:
    explicit AIJob(QObject* parent);
    // Marks the job done and silences its transfer; false when it already was.
    bool close();

private:
    QPointer<HttpTransfer> m_transfer;
    QTimer* m_deadline = nullptr;
    qsizetype m_answerLimit;
    bool m_done = false;
};

class AIStream final : public AIJob {
    Q_OBJECT
public:
    explicit AIStream(QObject* parent = nullptr) : AIJob(parent) {}

    // The whole reply may be this large in UTF-8, like a fetched answer.
    static constexpr qsizetype answerSizeCap = 8 * 1024 * 1024;
    // Whether the stream ended because its text reached the answer limit.
    bool wasCut() const { return m_cut; }

    // For the backends.
    void emitChunk(const QString& text);
    void complete();

Q_SIGNALS:
    // The next piece of the reply, in order; their concatenation is the reply.
    void chunk(const QString& text);
    void finished();

private:
    qsizetype m_size = 0; // UTF-8 bytes handed on so far
    qsizetype m_chars = 0; // UTF-16 units handed on so far
    bool m_cut = false;
};

class AIJsonReply final : public AIJob {
    Q_OBJECT
public:
    explicit AIJsonReply(QObject* parent = nullptr) : AIJob(parent) {}
    void complete(const QByteArray& json); // for the backends

Q_SIGNALS:
    // The UTF-8 text of one JSON value shaped by the schema; the caller decodes it.
    void finished(const QByteArray& json);
};

class AIModelsReply final : public AIJob {
    Q_OBJECT
public:
    explicit AIModelsReply(QObject* parent = nullptr) : AIJob(parent) {}
    void complete(const QStringList& ids); // for the backends

Q_SIGNALS:
    // Model ids in display order.
    void finished(const QStringList& ids);
};

} // namespace kest
