#pragma once
// Runs the strategy's AI requests for as long as the application runs, so a result lands in
// the stored strategy even when the screen that asked for it is gone: screens are rebuilt at
// every route change. Each result is applied to the strategy as stored when it arrives. The
// asking view hears back through its callbacks only while it still exists. Main thread only.
#include "store/Loc.h"
#include "store/Strategy.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

namespace kest {

class KestStore;
class StrategyReply;

class StrategyJobs final : public QObject {
    Q_OBJECT
public:
    static StrategyJobs& shared();
    explicit StrategyJobs(QObject* parent = nullptr) : QObject(parent) {}
    ~StrategyJobs() override;

    using Done = std::function<void()>;
    using Failed = std::function<void(const QString& message)>;

    // The wizard's build: the AI's strategy is saved as it is, replacing the stored one.
    quint64 buildAndSave(KestStore* store, const Strategy& strategy, Lang lang, QObject* view, Done done,
                         Failed failed);
    // The result page's build: the AI's positioning, then its pillars and ideas ahead of the
    // stored ones; everything else as stored.
    quint64 generate(KestStore* store, const Strategy& shown, Lang lang, QObject* view, Done done, Failed failed);
    // More ideas for a pillar, appended to the stored ones; dropped when the pillar was
    // deleted meanwhile.
    quint64 moreIdeas(KestStore* store, const Strategy& shown, const Pillar& pillar, Lang lang, QObject* view,
                      Done done, Failed failed);

    // Ends the job silently: no callback, nothing saved.
    void cancel(quint64 job);
    bool isRunning(quint64 job) const { return m_jobs.contains(job); }
    int runningCount() const { return int(m_jobs.size()); }

Q_SIGNALS:
    void jobEnded(quint64 job);

private:
    quint64 track(StrategyReply* reply);
    void end(quint64 job);

    quint64 m_next = 0;
    QHash<quint64, QPointer<StrategyReply>> m_jobs;
};

} // namespace kest
