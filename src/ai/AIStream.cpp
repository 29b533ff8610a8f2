#include "ai/AIStream.h"

#include "ai/HttpTransfer.h"

#include "ai/Http.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <QtGlobal>

namespace kest {

namespace {
int s_answerTimeLimitMs = 10 * 60 * 1000;

qsizetype utf8Size(const QString& text)
{
    qsizetype n = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        n += u < 0x80 ? 1 : (u < 0x800 || c.isSurrogate()) ? 2 : 3; // a surrogate pair makes 4
    }
    return n;
}
} // namespace

static_assert(AIStream::answerSizeCap == HTTP::fetchBodyCap, "a streamed and a fetched answer share one cap");

// Without a place's limit, a job is bounded only by the size cap.
AIJob::AIJob(QObject* parent)
    : QObject(parent)
    , m_answerLimit(HTTP::fetchBodyCap)
{
}

int AIJob::tokenLimit() const { return int(std::clamp<qsizetype>(m_answerLimit / 2, 256, 16000)); }

qsizetype AIJob::wireLimit() const
{
    // A character takes up to three bytes in UTF-8, and escaping in a JSON string at most doubles it.
    return std::min(HTTP::fetchBodyCap, 6 * m_answerLimit + 64 * 1024);
}

int AIJob::answerTimeLimitMs() { return s_answerTimeLimitMs; }

void AIJob::setAnswerTimeLimitMs(int ms) { s_answerTimeLimitMs = ms; }

AIJob::~AIJob()
{
    // Destroying a job is cancelling it.
    close();
}

void AIJob::cancel() { close(); }

bool AIJob::close()
{
    if (m_done)
        return false;
    m_done = true;
    if (m_deadline)
        m_deadline->stop();
    if (m_transfer)
        m_transfer->stop();
    return true;
}

void AIJob::startLater(std::function<void()> work)
{
    QTimer::singleShot(0, this, [this, work = std::move(work)] {
        if (!m_done)
            work();
    });
}

void AIJob::setTransfer(HttpTransfer* transfer)
{
    m_transfer = transfer;
    if (m_done || m_deadline)
        return;
    // Qt's transfer time-out starts again with every byte, so a server that sends a little now
    // and then would hold the job for ever; this bounds the whole exchange.
    m_deadline = new QTimer(this);
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, [this] {
        qWarning("AI: the answer was still arriving after %d ms; the request was ended", answerTimeLimitMs());
        fail(CoachError::timeout());
    });
    m_deadline->start(answerTimeLimitMs());
}

void AIJob::fail(const CoachError& error)
{
    if (close())
        Q_EMIT failed(error);
}

void AIStream::emitChunk(const QString& text)
{
    if (isDone())
        return;
    m_size += utf8Size(text);
    if (m_size > answerSizeCap) {
        qWarning("AI: the streamed answer passed %lld MB; the request was ended", qlonglong(answerSizeCap >> 20));
        return fail(CoachError::tooLarge());
    }
    if (m_chars + text.size() > answerLimit()) {
        // More than the place shows: the answer ends here, as if the model had stopped.
        QString head = text.first(std::max<qsizetype>(0, answerLimit() - m_chars));
        if (!head.isEmpty() && head.back().isHighSurrogate())
            head.chop(1);
        m_chars += head.size();
        m_cut = true;
        QPointer<AIStream> self(this);
        if (!head.isEmpty())
            Q_EMIT chunk(head);
        if (self)
            complete();
        return;
    }
    m_chars += text.size();
    Q_EMIT chunk(text);
}

void AIStream::complete()
{
    if (close())
        Q_EMIT finished();
}

void AIJsonReply::complete(const QByteArray& json)
{
    if (close())
        Q_EMIT finished(json);
}

void AIModelsReply::complete(const QStringList& ids)
{
    if (close())
        Q_EMIT finished(ids);
}

} // namespace kest
