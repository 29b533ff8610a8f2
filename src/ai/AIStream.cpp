#include "ai/AIStream.h"

#include "ai/HttpTransfer.h"

#include <QTimer>

namespace kest {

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

void AIJob::setTransfer(HttpTransfer* transfer) { m_transfer = transfer; }

void AIJob::fail(const CoachError& error)
{
    if (close())
        Q_EMIT failed(error);
}

void AIStream::emitChunk(const QString& text)
{
    if (!isDone())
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
