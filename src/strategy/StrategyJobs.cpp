/*
 * Runs coach requests independently of the screen that started them and saves what comes back.
 * Each starter method creates a reply, files it under a new id and connects its outcome; the id
 * lets the caller cancel. On an answer the job is ended first, then the store is updated, then the
 * view is told. Store and view are held by QPointer, so either may vanish while the coach works.
 */
#include "strategy/StrategyJobs.h"

#include "store/KestStore.h"
#include "strategy/StrategyAI.h"

namespace kest {

namespace {

// A view's callback, called only while the view exists.
template<typename F, typename... Args>
void tell(const QPointer<QObject>& view, const F& f, Args&&... args)
{
    // Checked when the answer arrives, not when the request starts. A view closed in between is
    // skipped, while the save made before this call stands.
    if (view && f)
        f(std::forward<Args>(args)...);
}

} // namespace

StrategyJobs& StrategyJobs::shared()
{
    // Kept for the whole run on purpose: a request outlives the screen that started it.
    static auto* jobs = new StrategyJobs;
    return *jobs;
}

StrategyJobs::~StrategyJobs()
{
    for (const QPointer<StrategyReply>& r : std::as_const(m_jobs))
        if (r)
            r->cancel();
}

// Ids only count up, so a late cancel() with the id of an ended job can't hit a newer one.
quint64 StrategyJobs::track(StrategyReply* reply)
{
    const quint64 id = ++m_next;
    m_jobs.insert(id, reply);
    return id;
}

// Called from within the reply's own signal, so the reply is deleted later and not on the spot.
// The entry leaves the map before jobEnded goes out; a slot that then calls cancel() with this id
// finds nothing.
void StrategyJobs::end(quint64 job)
{
    const QPointer<StrategyReply> r = m_jobs.take(job);
    if (r)
        r->deleteLater();
    Q_EMIT jobEnded(job);
}

// An unknown or ended id does nothing, so jobEnded isn't sent a second time for it. No callback of
// the view runs after a cancel.
void StrategyJobs::cancel(quint64 job)
{
    const QPointer<StrategyReply> r = m_jobs.take(job);
    if (!r)
        return;
    r->cancel();
    r->deleteLater();
    Q_EMIT jobEnded(job);
}

quint64 StrategyJobs::buildAndSave(KestStore* store, const Strategy& strategy, Lang lang, QObject* view, Done done,
                                   Failed failed)
{
    StrategyReply* reply = StrategyAI::build(strategy, lang, this);
    const quint64 id = track(reply);
    const QPointer<KestStore> s(store);
    const QPointer<QObject> v(view);
    connect(reply, &StrategyReply::built, this, [=, this](const Strategy& built) {
        // jobEnded goes out here, before the save: its listeners still see the old strategy in the
        // store.
        end(id);
        if (s) {
            Strategy stamped = built;
            stamped.updated = s->now();
            s->saveStrategy(stamped);
        }
        tell(v, done);
    });
    connect(reply, &StrategyReply::failed, this, [=, this](const StrategyError& e) {
        end(id);
        tell(v, failed, e.buildMessage());
    });
    return id;
}

// Unlike buildAndSave(), which replaces the stored strategy, this adds the new plan to it.
quint64 StrategyJobs::generate(KestStore* store, const Strategy& shown, Lang lang, QObject* view, Done done,
                               Failed failed)
{
    StrategyReply* reply = StrategyAI::build(shown, lang, this);
    const quint64 id = track(reply);
    const QPointer<KestStore> s(store);
    const QPointer<QObject> v(view);
    connect(reply, &StrategyReply::built, this, [=, this](const Strategy& built) {
        end(id);
        // If the stored strategy was removed meanwhile, nothing is saved, yet done is still
        // called.
        if (s && s->data().strategy) {
            // Whatever changed while the coach worked (an idea added, a pillar deleted, the
            // mix adjusted) is in the stored strategy, so the answer goes into that one.
            Strategy merged = *s->data().strategy;
            merged.positioning = built.positioning;
            // New pillars go in front: three built and two stored give five, the built ones first.
            // Their ids are fresh, so the ideas of both halves stay with their own pillars.
            merged.pillars = built.pillars + merged.pillars;
            merged.ideas = built.ideas + merged.ideas;
            merged.updated = s->now();
            s->saveStrategy(merged);
        }
        tell(v, done);
    });
    connect(reply, &StrategyReply::failed, this, [=, this](const StrategyError& e) {
        end(id);
        tell(v, failed, e.buildMessage());
    });
    return id;
}

quint64 StrategyJobs::moreIdeas(KestStore* store, const Strategy& shown, const Pillar& pillar, Lang lang,
                                QObject* view, Done done, Failed failed)
{
    StrategyReply* reply = StrategyAI::moreIdeas(shown, pillar, lang, this);
    const quint64 id = track(reply);
    const QPointer<KestStore> s(store);
    const QPointer<QObject> v(view);
    const QString pillarID = pillar.id;
    connect(reply, &StrategyReply::ideasReady, this, [=, this](const QList<StrategyIdea>& ideas) {
        end(id);
        // Ideas of a deleted pillar would belong to nothing the user can see, yet other
        // features would still offer them.
        if (s && s->data().strategy && s->data().strategy->pillar(pillarID)) {
            Strategy stored = *s->data().strategy;
            // Appended to the stored list and not to the one shown at the start, so edits made
            // while waiting survive.
            stored.ideas += ideas;
            stored.updated = s->now();
            s->saveStrategy(stored);
        }
        tell(v, done);
    });
    connect(reply, &StrategyReply::failed, this, [=, this](const StrategyError& e) {
        end(id);
        // Uses the general message, since no strategy was being built here.
        tell(v, failed, e.description());
    });
    return id;
}

} // namespace kest
