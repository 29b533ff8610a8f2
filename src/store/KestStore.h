#pragma once
// The one store of all user content: the data file, the habit rules and every post operation.
// Main thread only; the file is written by one background writer from value snapshots.
#include "store/Clock.h"
#include "store/KestData.h"
#include "store/Levels.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUuid>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QThreadPool;

namespace kest {

class AppSettings;
class DataFile;

// Today's goal state.
struct TodayStatus {
    GoalMode goalMode = GoalMode::writeDaily;
    qint64 wordsToday = 0;
    qint64 wordGoal = 50;
    bool publishedToday = false;
    qint64 publishesThisWeek = 0;
    qint64 publishPerWeek = 3;
    qint64 daysLeftInWeek = 1; // at least 1
    bool mustPublishToday = false;

    // What the status item, Today screen and today's card show as "today's goal is done".
    bool goalMet() const;
    bool operator==(const TodayStatus&) const = default;
};

// A half-open span of time [start, end): a moment at exactly the next week's start belongs to
// the next week only.
struct DateInterval {
    QDateTime start;
    QDateTime end;
    bool contains(const QDateTime& t) const { return t >= start && t < end; }
};

struct KestStoreOptions {
    // Folder of data.json. Empty: the user's data folder (~/.local/share/Kestrin); when
    // the system gives none the store runs in memory and writes nothing.
    QString dataDir;
    Clock clock;                              // default: systemNow
    std::function<Qt::DayOfWeek()> weekStart; // default: the system locale's first day
    int debounceMs = 600;
    // Tests only: runs on the writer thread inside each background write, before the bytes
    // go to disk, so a test can hold a write under way.
    std::function<void()> insideBackgroundWrite;
    // While writes fail, the state is tried again after this long, doubling up to maxRetryMs.
    int retryMs = 15'000;
    int maxRetryMs = 300'000;
};

class KestStore : public QObject {
    Q_OBJECT
public:
    using Options = KestStoreOptions;

    static QString defaultDataDir(); // empty when the system has no data folder
    // Starts reading and decoding the data file of `dir` on a thread of its own, so the read
    // overlaps the rest of start-up; the next store made over the same folder takes the
    // result (waiting for it when needed). Call once, early in main().
    static void preload(const QString& dir);

    // Loads the file, publishes the strategy and voice profile, runs the rollover and
    // forwards every settings change as changed().
    explicit KestStore(AppSettings& settings, Options options = {}, QObject* parent = nullptr);
    ~KestStore() override; // waits for a write under way; writes nothing itself

    const KestData& data() const { return m_data; }
    QString today() const { return m_today; }
    AppSettings& settings() const { return m_settings; }
    QDateTime now() const { return m_clock(); }
    QString filePath() const; // empty when running in memory
    // Where an unreadable data file was moved before the first write (empty when none), so a
    // screen can tell the user.
    QString setAsideFile() const;
    bool loadFailed() const { return m_loadFailed; }
    // Moves an unreadable data file aside at once (instead of at the first write) and returns
    // where it is kept; empty when nothing was set aside. Only with the folder's
    // single-instance lock held.
    QString setAsideUnreadableFile();
    // Removes what a crash in the middle of a write left in the data folder. Only with the
    // folder's single-instance lock held.
    static void removeStaleCopies(const QString& dir);

    // True from a failed write until a write succeeds: the changes since are not on disk. The
    // settings file counts too: a failed save of it is shown the same way, and tried again.
    bool saveFailing() const;
    QString saveError() const; // the system's reason, while failing (the data file's first)
    QString saveFolder() const; // the folder that cannot be written, while failing
    QString dataDir() const; // the folder of the data file; empty when running in memory

    // Called on the main thread after a change that earned a reward was applied and saved;
    // a publish's once it is on disk.
    std::function<void(const Reward&)> onReward;

    // Schedules the debounced background write of the current state: one delay after the
    // first change not yet written, however many follow.
    void save();
    // Writes the current state at once on the writer thread, without waiting for the debounce,
    // and calls `done` on this thread once it is on disk (true) or the write failed (false): for
    // what tells the user a thing is kept, which waits for it. Running in memory there is no
    // disk to wait for, and `done(true)` comes on the next turn of the event loop. Nothing is
    // called once `context` is gone.
    void saveAtOnce(QObject* context, std::function<void(bool written)> done);
    // Writes the current state at once on this thread (after any write under way); false
    // when it could not be written.
    bool saveNow();
    // Writes the current state on the writer thread and waits for it with the event loop
    // running, so a large file does not freeze the windows; changes made during that write
    // are written in one more, and later ones are left to the next save. False when the state
    // could not be written.
    bool saveAndWait();

    // --- Habit rules -------------------------------------------------------------------
    bool tick(); // true when the day changed (and the rollover ran)
    bool isDone(const QString& day) const;
    qint64 currentStreak() const;
    qint64 weekStreak() const;
    DateInterval weekInterval() const;
    // The day weeks start on, for the weekly goal and every grid of weeks.
    Qt::DayOfWeek firstDayOfWeek() const;
    qint64 publishesThisWeek() const;
    TodayStatus status() const;
    Levels::Info levelInfo() const { return Levels::info(m_data.xp); }

    // --- Queries -----------------------------------------------------------------------
    QList<Post> posts(PostStatus status) const; // list order: ready drafts first, newest first
    QList<Post> readyDrafts() const;
    // Published posts marked as scheduled, whatever their date: the few that can be scheduled
    // at any moment (Post::isScheduled), without a walk over every post.
    QList<Post> scheduledPosts() const;
    QList<Post> firstPosts(PostStatus status, qsizetype n) const; // posts(status).mid(0, n)
    qsizetype count(PostStatus status) const; // posts(status).size(), without the list
    // The ids of posts(status) in list order, without copying a post: a long list reads only
    // the rows it shows, through find().
    QList<QUuid> listIds(PostStatus status) const;
    // The post with this id, or null; valid until the next change of the posts.
    const Post* find(const QUuid& id) const;
    // The order of every post list: true when a stands before b in the list of `status`.
    static bool listsBefore(PostStatus status, const Post& a, const Post& b);
    QList<Post> postsOn(const QString& day) const; // published that day, earliest first
    qint64 publishedCount(const QString& day) const;
    qint64 words(const QString& day) const;
    std::optional<Post> post(const std::optional<QUuid>& id) const;
    MixActual mixActual(qint64 days) const;
    PostKind nextKind() const;
    // Published posts the voice profile learns from: not AI-drafted, 15 words or more,
    // newest first.
    QList<Post> voiceSamples() const;
    qint64 voiceSampleCount() const; // voiceSamples().size(), without the copies

    // --- Creating posts (each is appended and returned) ---------------------------------
    Post newDraft(const QString& text = {}, const std::optional<QString>& prompt = {});
    Post newDraft(const StrategyIdea& idea);
    Post addIdea(const QString& text);
    Post addDraft(const Post& post, const std::optional<QString>& ideaID = {});

    // --- Changing one post (an unknown id changes and writes nothing) --------------------
    void updateText(const QUuid& id, const QString& text); // counts new words
    void replaceText(const QUuid& id, const QString& text);
    void insertOutline(const QUuid& id, const QString& outline);
    void promote(const QUuid& id);
    // Written at once; its reward comes once it is on disk.
    void publish(const QUuid& id, const std::optional<QString>& url, const QDateTime& date,
                 bool scheduled);
    // Only for a published post (only those carry a publish date); others are left alone.
    void updatePublishDetails(const QUuid& id, const QDateTime& date, bool scheduled,
                              const QString& url);
    void moveBackToDraft(const QUuid& id);
    void deletePost(const QUuid& id); // writes even when no post has the id
    void setCoach(const QUuid& id, const std::optional<SavedCoach>& coach);
    void suggestKind(const QUuid& id, PostKind kind);
    void setKind(const QUuid& id, const std::optional<PostKind>& kind);
    void setPillar(const QUuid& id, const std::optional<QString>& pillar);
    void setVoice(const QUuid& id, const std::optional<Voice>& voice);
    void setReady(const QUuid& id, bool ready);
    void setTranslation(const QUuid& id, const QString& text, const QString& language);
    void clearTranslation(const QUuid& id);
    void setTactic(const QUuid& id, const std::optional<QString>& tactic);
    void toggleTacticStep(const QUuid& id, qint64 step);

    // --- Parts of the record owned by features ------------------------------------------
    void saveStrategy(const Strategy& strategy);
    void saveSecondBrain(const SecondBrain& brain);

    // While changed() is delivered for an edit of one post's text (or of its translation's
    // text): that post. Such an edit moves nothing but that post's text, its time of change and
    // what typing earns (today's words, XP, a completed day); every other change leaves this
    // empty. A view of many posts updates the one row instead of reading every post again.
    std::optional<QUuid> textEdit() const { return m_textEdit; }
    // How many times the derived data (counts, lists, published days) was gathered from every
    // post: what shows that an edit of one post walks none of the others.
    quint64 gatherings() const { return m_gatherings; }
    // How many posts were copied on this thread to give the writer its snapshots: what shows
    // that a save after a keystroke copies the one post, not every post.
    quint64 postsCopiedForWrites() const { return m_postsCopied; }
    // How many times the streak was counted day by day, back from yesterday.
    quint64 streakWalks() const { return m_streakWalks; }

Q_SIGNALS:
    void changed();      // after every change of data, today or the settings
    void saved();        // a write reached the disk
    void saveFailed();   // a write failed; the next change tries again
    void settingsSaveChanged(); // a save of the settings file failed, or succeeded again

private:
    void load();
    void writeSnapshot(); // the debounce timer's end
    void writeFinished(quint64 generation, int result); // on the main thread, after a write
    void tellWaiting(); // the saveAtOnce callers whose state has been written or failed
    void noteResult(bool written);
    void noteSettingsSave();
    void retryLater();
    void processRollover();
    class DoneDays;
    // What the rules and badges read from the posts on every refresh, computed once per
    // change of the posts, of today or of the time zone.
    struct Derived {
        bool valid = false;
        quint64 revision = 0;
        QString today;
        int offset = 0;
        QByteArray tz;
        QHash<QString, qint64> publishedPerDay; // posts with a publish date, by day key
        QHash<QString, QList<qsizetype>> publishedOn; // published posts' indices, by day key
        QList<qsizetype> scheduled; // published posts marked as scheduled
        qint64 voiceSamples = 0;
        std::array<qsizetype, 3> counts{}; // posts by status
        // Where each post is in the record: every listener of a change asks for its post by id,
        // so a keystroke is not a dozen walks over the posts.
        QHash<QUuid, qsizetype> indexOf;
        mutable std::optional<DateInterval> week; // the week publishesInWeek was counted for
        mutable qint64 publishesInWeek = 0;
        mutable std::array<std::optional<QList<Post>>, 3> lists; // by status, in list order
        mutable std::array<std::optional<QList<QUuid>>, 3> ids; // the same order, by id
        mutable std::optional<QList<Post>> readyDrafts;
    };
    const Derived& derived() const;
    // The same, for what follows the posts alone (where each post is, the counts by status):
    // while the posts are unchanged that stands whatever the day or the zone, so a lookup by id
    // does not ask the clock for the zone, as every listener of a keystroke does many times.
    const Derived& derivedPosts() const;
    QList<Post>& mutablePosts(); // every change of the posts goes through here
    Post& mutablePost(qsizetype i); // a change of one post's fields, the list left as it is
    // The posts for the writer's next snapshot, without sharing m_data.posts (whose next change
    // would then copy every post on this thread): a list of the store's own, brought up to date
    // post by post; while an earlier write still reads it, it stays as it is and the posts
    // changed since come along in `changed` (index, post), for the writer to put in place.
    QList<Post> postsToWrite(QList<std::pair<qsizetype, Post>>& changed);
    // An edit of one post's texts alone: the derived data follows that one post instead of
    // being gathered again from every post, and changed() carries the post as textEdit().
    template <typename Change>
    void editText(qsizetype i, Change&& change);
    void emitTextEdit(const QUuid& id);
    void announce(); // changed(), for any change but a text edit
    // The one path of the single-post mutators: finds the post, applies change (when the
    // post passes when), then saves and announces. A post that is gone is left alone.
    template <typename When, typename Change>
    void modifyIf(const QUuid& id, When&& when, Change&& change);
    template <typename Change>
    void modify(const QUuid& id, Change&& change);
    QList<Post> sortedPosts(PostStatus status) const;
    std::vector<const Post*> listOrder(PostStatus status) const;
    qint64 streak(const QString& from) const;
    void addWords(qint64 n);
    std::optional<Reward> checkDayComplete(Reward::Kind kind, std::optional<qint64> levelBefore);
    std::optional<qsizetype> index(const QUuid& id) const;
    void markIdeaUsed(const QString& ideaID);
    void applyPublishDate(Post& p, const QDateTime& date, bool scheduled) const;
    void emitReward(const Reward& r);

    AppSettings& m_settings;
    Clock m_clock;
    std::function<Qt::DayOfWeek()> m_weekStart;
    std::function<void()> m_insideWrite;
    KestData m_data;
    QString m_today;
    bool m_loadFailed = false;
    std::shared_ptr<DataFile> m_file; // null when running in memory
    std::unique_ptr<QThreadPool> m_writer; // one thread: writes land in order
    QTimer m_debounce;
    int m_debounceMs;
    QDateTime m_unsavedSince; // the first change the pending debounced write holds
    QTimer m_retry; // runs only while writes fail
    int m_settingsWatch = 0;
    int m_retryMs;
    int m_maxRetryMs;
    int m_nextRetryMs;
    bool m_failing = false;
    QString m_saveError;
    quint64 m_finished = 0; // the newest generation whose write has ended (written or failed)
    quint64 m_written = 0;  // the newest generation on disk
    quint64 m_generation = 0; // bumped by every save request
    struct Waiting {
        quint64 generation = 0; // the state the caller waits for, or a newer one
        std::function<void(bool)> done;
    };
    std::vector<Waiting> m_waiting;
    quint64 m_revision = 0;   // bumped by every change of the posts
    mutable Derived m_derived;
    // What the writer is given: m_data.posts as it was when last brought up to date. The posts
    // changed since (by index) are copied into it at a snapshot once no write reads it; a
    // change of the list itself (a post added, removed or moved) makes it copied whole.
    QList<Post> m_toWrite;
    std::vector<qsizetype> m_changedSinceWrite;
    bool m_toWriteStale = true;
    quint64 m_postsCopied = 0;
    std::optional<QUuid> m_textEdit; // set while changed() announces a text edit
    mutable quint64 m_gatherings = 0;
    // The streak of the days before today, with what it was counted from.
    struct PastStreak {
        struct Key {
            quint64 gathering = 0; // the derived data (publish days, zone) it read
            QString today;
            bool byWords = false;
            qint64 wordGoal = 0;
            qsizetype frozenDays = 0; // only ever added to
            bool operator==(const Key&) const = default;
        };
        Key key;
        qint64 days = 0;      // over the longest span a streak is counted
        qint64 daysButOne = 0; // over one day less, for a streak that includes today
    };
    mutable std::optional<PastStreak> m_pastStreak;
    mutable quint64 m_streakWalks = 0;
};

} // namespace kest
