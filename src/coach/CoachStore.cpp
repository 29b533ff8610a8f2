/*
 * Holds one coach conversation per post and carries it forward with at most one running task. A
 * review empties the post's thread and asks for scores; success and failure both lead to scored()
 * and from there to run(), which streams the written answer, while a reply goes straight to run().
 * Hashes keyed by post id hold the thread, prompts, scores, error and save time, and persist()
 * copies all but the error into the post. A review being replaced waits in its own hash until
 * settleReplacement() drops it or puts it back.
 */
#include "coach/CoachStore.h"

#include "ai/AI.h"
#include "coach/CoachClient.h"
#include "store/AppSettings.h"
#include "store/Caps.h"
#include "store/KestStore.h"
#include "store/Post.h"
#include "tactics/Tactic.h"

namespace kest {

namespace {
// While an answer streams, its thread is written into the post at most this often.
constexpr qint64 streamSaveIntervalMs = 3000;
} // namespace

CoachStore& CoachStore::shared()
{
    // Created on first use and never deleted, so the destructor does not run for this instance at
    // exit.
    static CoachStore* s = new CoachStore;
    return *s;
}

CoachStore::CoachStore(Clock clock, QObject* parent) : QObject(parent), m_clock(std::move(clock)) {}

CoachStore::~CoachStore()
{
    if (m_task && m_task->job)
        delete m_task->job.data(); // silences it; nobody is left to clean up after it
}

QList<CoachMessage> CoachStore::thread(const QUuid& postID) const { return m_threads.value(postID); }

bool CoachStore::hasThread(const QUuid& postID) const { return m_threads.contains(postID); }

std::optional<QString> CoachStore::error(const QUuid& postID) const
{
    const auto it = m_errors.constFind(postID);
    return it == m_errors.cend() ? std::nullopt : std::optional<QString>(*it);
}

std::optional<CoachScores> CoachStore::scores(const QUuid& postID) const
{
    const auto it = m_scores.constFind(postID);
    return it == m_scores.cend() ? std::nullopt : std::optional<CoachScores>(*it);
}

std::optional<QDateTime> CoachStore::savedAt(const QUuid& postID) const
{
    const auto it = m_savedAt.constFind(postID);
    return it == m_savedAt.cend() ? std::nullopt : std::optional<QDateTime>(*it);
}

std::optional<QString> CoachStore::draftSeen(const QUuid& postID) const
{
    const auto it = m_context.constFind(postID);
    return it == m_context.cend() ? std::nullopt : std::optional<QString>(it->draftSent);
}

bool CoachStore::hasReview(const QUuid& postID) const
{
    const auto it = m_threads.constFind(postID);
    // A thread in memory outranks the stored copy: right after review() has emptied it this says
    // no, even though the post may still hold the old review. It also says no until the first
    // message has text.
    if (it != m_threads.cend())
        return !it->isEmpty() && !it->first().text.isEmpty();
    if (!kestStore)
        return false;
    const std::optional<Post> p = kestStore->post(postID);
    return p && p->coach;
}

int CoachStore::indexOf(const QUuid& postID, const QUuid& messageID) const
{
    const QList<CoachMessage> t = m_threads.value(postID);
    for (int i = 0; i < t.size(); ++i)
        if (t[i].id == messageID)
            return i;
    return -1;
}

// Overwrites m_task without stopping what was there, so callers run cancelTask() first. Numbers
// start at 1, which keeps 0 free for a replacement that has no task yet.
quint64 CoachStore::startTask(const QUuid& postID, bool streaming, const QUuid& answer, QObject* job)
{
    m_task = Task{++m_generation, postID, streaming, answer, job};
    return m_generation;
}

void CoachStore::cancelTask()
{
    if (!m_task)
        return;
    const Task t = *m_task;
    // Cleared before the job is told to cancel: a late chunk or score then fails the generation
    // check in appendChunk() or scored() and is dropped.
    m_task.reset();
    if (QObject* job = t.job.data()) {
        if (auto* s = qobject_cast<AIJob*>(job))
            s->cancel();
        else if (auto* c = qobject_cast<CoachScoresJob*>(job))
            c->cancel();
        job->deleteLater();
    }
    // The cancelled task's own clean-up, once, after the operation that cancelled it.
    QMetaObject::invokeMethod(
        this,
        [this, t] {
            if (t.streaming) {
                endStream(t.generation, t.post, t.answer, std::nullopt, true);
                return;
            }
            // If review() has already started task 5 when the clean-up of scoring task 4 runs, the
            // replacement is tagged 5 and the generation is 5, so neither the old review nor the
            // scoring flag is touched.
            const bool putBack = settleReplacement(t.post, t.generation, false);
            if (isCurrent(t.generation) && m_scoring == t.post) {
                m_scoring.reset();
                Q_EMIT changed();
            } else if (putBack) {
                Q_EMIT changed();
            }
        },
        Qt::QueuedConnection);
}

void CoachStore::review(const Post& post, const AppSettings& settings)
{
    const Lang lang = settings.language();
    const Voice voice = post.voice.value_or(settings.voice());
    const QString headline = settings.headline();

    QString system = CoachClient::systemPrompt(lang, voice) + CoachClient::chatAddendum(lang);
    if (const std::optional<Tactic> tactic = Tactic::find(post.tactic))
        system += QStringLiteral("\n- ") + tactic->coachNote();
    // The review the post has (stored or in memory) stays until the new one is whole. A review
    // started again before then keeps the first one's baseline.
    if (!m_replaced.contains(post.id)) {
        // Loads the stored review first, because the snapshot below is taken from memory; without
        // this a review that is only stored would leave nothing to put back.
        hydrate(post);
        if (hasReview(post.id) || m_scores.contains(post.id)) {
            Replaced r;
            r.thread = m_threads.value(post.id);
            r.scores = scores(post.id);
            if (const auto c = m_context.constFind(post.id); c != m_context.cend())
                r.context = *c;
            r.savedAt = savedAt(post.id);
            m_replaced.insert(post.id, r);
        }
    }
    m_context.insert(post.id, Context{system, CoachClient::userMessage(post, headline, voice), post.text});

    if (!m_threads.contains(post.id))
        m_threadOrder << post.id;
    m_threads.insert(post.id, {});
    m_scores.remove(post.id);
    m_errors.remove(post.id);

    cancelTask();
    m_running = post.id;
    m_scoring = post.id;

    CoachScoresJob* job = CoachClient::scores(post, voice, headline, this);
    const quint64 gen = startTask(post.id, false, {}, job);
    // Must happen before the cancelled task's queued clean-up runs. When a second review follows
    // task 7, the tag goes from 7 to 8 here, so that clean-up no longer matches and cannot put the
    // old review back over the new one.
    if (const auto r = m_replaced.find(post.id); r != m_replaced.end())
        r->task = gen;
    const QUuid id = post.id;
    connect(job, &CoachScoresJob::finished, this, [this, gen, id](const CoachScores& s) { scored(gen, id, s); });
    connect(job, &CoachScoresJob::failed, this, [this, gen, id](const CoachError&) {
        // A review whose scoring failed still gets its written review, without scores.
        scored(gen, id, std::nullopt);
    });
    Q_EMIT threadChanged(post.id);
    Q_EMIT changed();
}

void CoachStore::scored(quint64 generation, const QUuid& postID, const std::optional<CoachScores>& scores)
{
    if (!m_task || m_task->generation != generation)
        return;
    if (QObject* job = m_task->job.data())
        job->deleteLater();
    m_task.reset();

    if (scores) {
        m_scores.insert(postID, *scores);
        if (kestStore && scores->kind)
            if (const std::optional<PostKind> kind = postKindFromRaw(*scores->kind))
                kestStore->suggestKind(postID, *kind);
        // The scores become part of the first user message, which run() sends with each request,
        // so the written review and later answers take them into account.
        const auto ctx = m_context.find(postID);
        if (ctx != m_context.end())
            ctx->firstUser += scores->promptNote();
        persist(postID);
    }
    if (isCurrent(generation) && m_scoring == postID)
        m_scoring.reset();
    Q_EMIT changed();
    // run() returns silently without a context, so the running flag must be released here; left
    // set, it would make send() refuse replies on any post.
    if (!m_context.contains(postID)) {
        if (m_running == postID)
            m_running.reset();
        Q_EMIT changed();
        return;
    }
    run(postID);
}

void CoachStore::run(const QUuid& postID)
{
    const auto ctx = m_context.constFind(postID);
    if (ctx == m_context.cend())
        return;
    cancelTask();
    m_errors.remove(postID);

    // The whole conversation is rebuilt for each request: after a review and one reply it holds
    // the system prompt, first user message, review and reply. Empty messages are skipped, and a
    // reply goes out in its sent form, which may include the updated draft.
    Conversation messages{ChatMessage::system(ctx->system), ChatMessage::user(ctx->firstUser)};
    for (const CoachMessage& m : m_threads.value(postID))
        if (!m.text.isEmpty())
            messages << ChatMessage{CoachMessage::rawValue(m.role), m.sent.value_or(m.text)};

    CoachMessage answer;
    answer.role = CoachMessage::Role::assistant;
    if (!m_threads.contains(postID))
        m_threadOrder << postID;
    m_threads[postID].append(answer);
    m_running = postID;

    AIStream* stream = AI::shared()->stream(messages, 0.6, this);
    // Read before startTask() raises the number. If scoring was task 5 and this stream is 6, a
    // replacement tagged 5 moves on to 6; one with another tag is left as it is.
    const quint64 previous = m_generation;
    const quint64 gen = startTask(postID, true, answer.id, stream);
    // The written review of a review that replaces another: its stream carries the replacement on.
    if (const auto r = m_replaced.find(postID); r != m_replaced.end() && r->task == previous)
        r->task = gen;
    const QUuid answerID = answer.id;
    m_lastSave = m_clock();
    connect(stream, &AIStream::chunk, this,
            [this, gen, postID, answerID](const QString& text) { appendChunk(gen, postID, answerID, text); });
    connect(stream, &AIStream::finished, this, [this, gen, postID, answerID] {
        // An answer that ended without a word is a failure the user must see, not a review
        // that silently vanishes.
        const int i = indexOf(postID, answerID);
        const bool empty = i >= 0 && m_threads[postID][i].text.trimmed().isEmpty();
        endStream(gen, postID, answerID,
                  empty ? std::optional<QString>(L(QStringLiteral("The coach didn't answer. Try again.")))
                        : std::nullopt);
    });
    connect(stream, &AIStream::failed, this, [this, gen, postID, answerID](const CoachError& e) {
        endStream(gen, postID, answerID, e.isCancelled() ? std::nullopt : std::optional<QString>(e.description()));
    });
    Q_EMIT threadChanged(postID);
    Q_EMIT changed();
}

void CoachStore::appendChunk(quint64 generation, const QUuid& postID, const QUuid& answer, const QString& text)
{
    if (!m_task || m_task->generation != generation)
        return;
    const int i = indexOf(postID, answer);
    if (i >= 0) {
        m_threads[postID][i].text += text;
        Q_EMIT messageGrew(postID, answer);
    }
    const QDateTime now = m_clock();
    // Only an arriving chunk triggers this save: at exactly 3000 ms nothing is written, at 3001 ms
    // it is. Text that comes after the last save is left to endStream().
    if (m_lastSave.msecsTo(now) > streamSaveIntervalMs) {
        persist(postID);
        m_lastSave = now;
    }
}

void CoachStore::endStream(
    quint64 generation, const QUuid& postID, const QUuid& answer, const std::optional<QString>& error, bool cancelled)
{
    if (m_task && m_task->generation == generation) {
        if (QObject* job = m_task->job.data())
            job->deleteLater();
        m_task.reset();
    }
    if (error)
        m_errors.insert(postID, *error);
    // The thread put back is the one the post has stored: there is nothing to write.
    const bool putBack = settleReplacement(postID, generation, !error && !cancelled);
    // Looked up only after the replacement is settled: if the old thread came back, this answer is
    // no longer in it and nothing is removed. Otherwise a blank answer goes, while partial text
    // cut off by an error stays.
    const int i = indexOf(postID, answer);
    if (i >= 0 && m_threads[postID][i].text.trimmed().isEmpty()) {
        m_threads[postID].removeAt(i);
        Q_EMIT threadChanged(postID);
    }
    if (isCurrent(generation) && m_running == postID)
        m_running.reset();
    if (!putBack)
        persist(postID);
    Q_EMIT changed();
}

bool CoachStore::settleReplacement(const QUuid& postID, quint64 task, bool whole)
{
    const auto r = m_replaced.find(postID);
    // A tag that doesn't match means another task carries the replacement, which is left for that
    // task to settle. False, here and for a whole review alike, tells endStream() to go on and
    // persist.
    if (r == m_replaced.end() || r->task != task)
        return false;
    const Replaced old = *r;
    m_replaced.erase(r);
    if (whole)
        return false;
    m_threads.insert(postID, old.thread);
    // Values the old review lacked are removed, so that an old review without scores doesn't end
    // up beside the new one's scores.
    if (old.scores)
        m_scores.insert(postID, *old.scores);
    else
        m_scores.remove(postID);
    if (old.context)
        m_context.insert(postID, *old.context);
    else
        m_context.remove(postID);
    if (old.savedAt)
        m_savedAt.insert(postID, *old.savedAt);
    else
        m_savedAt.remove(postID);
    Q_EMIT threadChanged(postID);
    return true;
}

bool CoachStore::send(const QString& reply, const Post& post)
{
    const QString text = reply.trimmed();
    if (text.isEmpty() || m_running)
        return false;
    const auto ctx = m_context.find(post.id);
    if (ctx == m_context.end())
        return false;
    CoachMessage m;
    m.role = CoachMessage::Role::user;
    m.text = text;
    // Only a draft that differs from the last one sent is attached. After one edit, the first
    // reply carries the new text in m.sent and a second reply goes out bare; m.text keeps just the
    // author's words.
    if (post.text == ctx->draftSent) {
        m.sent = text;
    } else {
        m.sent = text + QStringLiteral("\n\n(My updated draft:\n\"\"\"\n") + post.text + QStringLiteral("\n\"\"\")");
        ctx->draftSent = post.text;
    }
    if (!m_threads.contains(post.id))
        m_threadOrder << post.id;
    m_threads[post.id].append(m);
    Q_EMIT threadChanged(post.id);
    run(post.id);
    return true;
}

void CoachStore::stop()
{
    // Saved before the cancel, so a partial answer is stored at once and not only by the queued
    // clean-up; while a replacement is pending persist() writes nothing.
    if (m_running)
        persist(*m_running);
    cancelTask();
    m_running.reset();
    m_scoring.reset();
    Q_EMIT changed();
}

void CoachStore::hydrate(const Post& post)
{
    // Even an empty thread in memory counts, so a review just started is not overwritten with the
    // stored one.
    if (m_threads.contains(post.id) || m_running == post.id || !post.coach)
        return;
    const SavedCoach& saved = *post.coach;
    QList<CoachMessage> t;
    for (const SavedCoach::Message& s : saved.messages) {
        CoachMessage m;
        m.role = s.role == QLatin1String("user") ? CoachMessage::Role::user : CoachMessage::Role::assistant;
        m.text = s.text;
        m.sent = s.sent;
        // A review kept whole by an older version is read as long as a new one may grow, so
        // neither the panel nor the next request pays for the rest; the next save keeps it so.
        Caps::text(m.text, Caps::answerChars, "a saved coach message");
        t << m;
    }
    m_threadOrder << post.id;
    m_threads.insert(post.id, t);
    if (saved.scores)
        m_scores.insert(post.id, *saved.scores);
    else
        m_scores.remove(post.id);
    // Restoring the prompts and the last draft lets send() continue a stored conversation, since
    // it refuses a post without a context.
    m_context.insert(post.id, Context{saved.system, saved.firstUser, saved.draftSent});
    m_savedAt.insert(post.id, saved.date);
    Q_EMIT threadChanged(post.id);
    Q_EMIT changed();
}

void CoachStore::persist(const QUuid& postID)
{
    // A new review that is to replace the stored one is written only once it is whole.
    if (m_replaced.contains(postID))
        return;
    const auto ctx = m_context.constFind(postID);
    const auto thread = m_threads.constFind(postID);
    if (ctx == m_context.cend() || thread == m_threads.cend())
        return;
    const bool anyText = std::any_of(thread->cbegin(), thread->cend(),
                                     [](const CoachMessage& m) { return !m.text.isEmpty(); });
    const std::optional<CoachScores> sc = scores(postID);
    // An empty review never overwrites the review stored in the post.
    if (!anyText && !sc)
        return;
    const QDateTime now = m_clock();
    m_savedAt.insert(postID, now);
    Q_EMIT changed();
    if (!kestStore)
        return;
    SavedCoach saved;
    // Leaves out the empty answer that run() adds, so a save in mid-request stores just the
    // messages with text.
    for (const CoachMessage& m : *thread)
        if (!m.text.isEmpty())
            saved.messages << SavedCoach::Message{CoachMessage::rawValue(m.role), m.text, m.sent};
    saved.scores = sc;
    saved.system = ctx->system;
    saved.firstUser = ctx->firstUser;
    saved.draftSent = ctx->draftSent;
    saved.date = now;
    kestStore->setCoach(postID, saved);
}

void CoachStore::persistAll()
{
    // Goes through persist(), so threads with neither text nor scores and pending replacements are
    // skipped.
    for (const QUuid& id : std::as_const(m_threadOrder))
        persist(id);
}

} // namespace kest
