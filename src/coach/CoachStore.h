#pragma once
// The coach's memory and engine: one conversation per post, a review (a scoring request, then
// a streamed written review), the author's replies, and each thread written into its post so
// a review survives a restart. Main thread only.
//
// One task runs at a time. Each task carries a generation number: a new review or reply
// cancels the running task, whose own clean-up then runs once, queued, and touches the
// `running` and `scoring` flags only while no newer task has started. The coach's answer is
// addressed by its message id, so a late clean-up can never remove a newer review's answer.
// A cancellation is never an error.
//
// A new review of a post that has one replaces it only once its written review is whole: until
// then the post keeps the old one stored, and a new review that fails, comes back empty or is
// stopped puts the old one back in memory as it was.
#include "coach/CoachMessage.h"
#include "store/Clock.h"
#include "store/SavedCoach.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUuid>
#include <optional>

namespace kest {

class AppSettings;
class KestStore;
struct Post;

class CoachStore : public QObject {
    Q_OBJECT
public:
    static CoachStore& shared();
    // Tests make their own, with a clock they move.
    explicit CoachStore(Clock clock = systemNow, QObject* parent = nullptr);
    ~CoachStore() override;

    // The one store; set by the application at launch. The coach reaches posts only through it.
    QPointer<KestStore> kestStore;

    // --- What the views read, per post -----------------------------------------------------
    QList<CoachMessage> thread(const QUuid& postID) const; // empty when there is none
    bool hasThread(const QUuid& postID) const;              // also when it is empty
    std::optional<QString> error(const QUuid& postID) const;
    std::optional<CoachScores> scores(const QUuid& postID) const;
    std::optional<QDateTime> savedAt(const QUuid& postID) const;
    std::optional<QUuid> running() const { return m_running; } // the post whose task runs
    std::optional<QUuid> scoring() const { return m_scoring; } // the post being scored

    // --- Operations --------------------------------------------------------------------------
    // Starts a fresh review of the post in the settings' language and the post's voice.
    void review(const Post& post, const AppSettings& settings);
    // Adds the author's reply and starts the coach's answer. False, taking nothing, when the
    // reply is blank, while any task runs, or when the post has no review to reply to.
    bool send(const QString& reply, const Post& post);
    // Stops whatever the coach is doing; what it already wrote stays and is stored, but for a
    // new review that was to replace one: the review before it comes back.
    void stop();
    // Rebuilds the post's thread from the review stored in it, unless one is in memory or runs.
    void hydrate(const Post& post);
    // The draft text the coach last saw for the post.
    std::optional<QString> draftSeen(const QUuid& postID) const;
    bool hasReview(const QUuid& postID) const;
    // Writes every thread held in memory into its post (at quit).
    void persistAll();

Q_SIGNALS:
    // The post's thread gained, lost or replaced messages.
    void threadChanged(const QUuid& postID);
    // The coach's answer grew by a streamed piece.
    void messageGrew(const QUuid& postID, const QUuid& messageID);
    // running, scoring, an error, the scores or a saved date changed.
    void changed();

private:
    struct Context {
        QString system;
        QString firstUser;
        QString draftSent;
    };
    struct Task {
        quint64 generation = 0;
        QUuid post;
        bool streaming = false;
        QUuid answer; // streaming: the coach's message being written
        QPointer<QObject> job;
    };

    // The review a new one is to replace, kept until the new one is whole.
    struct Replaced {
        QList<CoachMessage> thread;
        std::optional<CoachScores> scores;
        std::optional<Context> context;
        std::optional<QDateTime> savedAt;
        quint64 task = 0; // the generation of the new review's task under way
    };

    void run(const QUuid& postID);
    void persist(const QUuid& postID);
    void cancelTask();
    // Ends the replacement of the post's review when `task` is the replacing review's: a whole
    // new review takes the old one's place, anything else puts the old one back. True when it
    // was put back.
    bool settleReplacement(const QUuid& postID, quint64 task, bool whole);
    quint64 startTask(const QUuid& postID, bool streaming, const QUuid& answer, QObject* job);
    bool isCurrent(quint64 generation) const { return m_generation == generation; }

    void scored(quint64 generation, const QUuid& postID, const std::optional<CoachScores>& scores);
    void appendChunk(quint64 generation, const QUuid& postID, const QUuid& answer, const QString& text);
    void endStream(quint64 generation, const QUuid& postID, const QUuid& answer, const std::optional<QString>& error,
        bool cancelled = false);
    int indexOf(const QUuid& postID, const QUuid& messageID) const;

    Clock m_clock;
    QHash<QUuid, QList<CoachMessage>> m_threads;
    QList<QUuid> m_threadOrder; // the order threads were first made, for persistAll()
    QHash<QUuid, QString> m_errors;
    QHash<QUuid, CoachScores> m_scores;
    QHash<QUuid, QDateTime> m_savedAt;
    QHash<QUuid, Context> m_context;
    QHash<QUuid, Replaced> m_replaced;
    std::optional<QUuid> m_running;
    std::optional<QUuid> m_scoring;
    std::optional<Task> m_task;
    quint64 m_generation = 0; // of the newest task started
    QDateTime m_lastSave;     // of the streaming task
};

} // namespace kest
