/*
 * Test helpers that turn a job's signals into a plain Outcome. record connects to the signals,
 * waitFor keeps the event loop turning so they can arrive, and run joins the two and deletes the
 * job.
 */
#pragma once
// Collects what an AI job says, and waits (on real events) until it has ended.
#include "ai/AIStream.h"

#include <QDeadlineTimer>
#include <QTest>
#include <optional>

namespace kest::test {

struct Outcome {
    QStringList chunks;
    QByteArray json;
    QStringList models;
    bool finished = false;
    std::optional<CoachError> error;
    int ends = 0; // finished + failed emissions: must never exceed one

    bool ended() const { return ends > 0; }
    QString errorText() const { return error ? error->description() : QString(); }
};

template<typename Job>
std::shared_ptr<Outcome> record(Job* job)
{
    // Shared with the lambdas, so the outcome lives as long as either the caller or a connection
    // holds it.
    auto out = std::make_shared<Outcome>();
    QObject::connect(job, &AIJob::failed, job, [out](const CoachError& e) {
        out->error = e;
        ++out->ends;
    });
    // The job type picks the branch at compile time, since the finished signals carry different
    // arguments.
    if constexpr (std::is_same_v<Job, AIStream>) {
        QObject::connect(job, &AIStream::chunk, job, [out](const QString& c) { out->chunks.append(c); });
        QObject::connect(job, &AIStream::finished, job, [out] {
            out->finished = true;
            ++out->ends;
        });
    } else if constexpr (std::is_same_v<Job, AIJsonReply>) {
        QObject::connect(job, &AIJsonReply::finished, job, [out](const QByteArray& j) {
            out->json = j;
            out->finished = true;
            ++out->ends;
        });
    } else {
        QObject::connect(job, &AIModelsReply::finished, job, [out](const QStringList& m) {
            out->models = m;
            out->finished = true;
            ++out->ends;
        });
    }
    return out;
}

inline bool waitFor(const std::function<bool()>& cond, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!cond() && !deadline.hasExpired())
        QTest::qWait(5);
    // Asked once more, so a condition met during the last wait still counts.
    return cond();
}

// Runs a job to its end and hands back what it said.
template<typename Job>
Outcome run(Job* job, int timeoutMs = 5000)
{
    auto out = record(job);
    waitFor([&] { return out->ended(); }, timeoutMs);
    // After a timeout ends is 0 and error is unset.
    Outcome copy = *out;
    // run takes ownership: the caller's pointer is dangling afterwards, even after a timeout.
    delete job;
    return copy;
}

} // namespace kest::test
