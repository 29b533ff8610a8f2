#pragma once
// The root record of the data file and the small value types the store's rules hand out.
#include "store/Post.h"
#include "store/SecondBrain.h"
#include "store/Strategy.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <optional>

namespace kest {

enum class GoalMode { publishDaily, writeDaily };

const QList<GoalMode>& allGoalModes();
QString rawValue(GoalMode m);

// What a store change hands to the reward callback; never stored.
struct Reward {
    enum class Kind { published, dayComplete };
    Kind kind = Kind::published;
    qint64 xp = 0;
    qint64 streak = 0;
    bool freezeEarned = false;
    std::optional<qint64> newLevel;
    std::optional<QDateTime> scheduledFor;

    bool operator==(const Reward&) const = default;
};

struct KestData {
    QList<Post> posts; // creation order
    qint64 xp = 0;
    QMap<QString, qint64> dailyWords; // day key -> words
    QMap<QString, qint64> dailyIdeas; // day key -> ideas
    qint64 freezes = 0;
    QSet<QString> frozenDays;
    std::optional<QString> lastProcessedDay;
    qint64 bestStreak = 0;
    QSet<QString> completedDays;
    std::optional<Strategy> strategy;
    std::optional<SecondBrain> secondBrain;

    bool operator==(const KestData&) const = default;
    QJsonObject toJson() const;
};

// The outcome of reading a data file's bytes.
struct DecodedData {
    std::optional<KestData> data; // none: the file as a whole is unreadable
    QString error;                // why, when data is none
    // The JSON text of a "strategy" or "secondBrain" value that could not be read (and so
    // is absent from data); empty when there was none or it read fine.
    QByteArray unreadableStrategy;
    QByteArray unreadableSecondBrain;
    // Beside data's posts, each one's own text in the file (a comma in front but for the first),
    // where reading that text gives exactly the post; empty where it must be encoded anew, and
    // all empty for a file read as a whole. For DataEncoder::seed.
    QList<QByteArray> postTexts;
};

// From `parallelFrom` bytes on, the posts are read on several threads, with the same outcome.
DecodedData decodeData(const QByteArray& bytes, qsizetype parallelFrom = 4 * 1024 * 1024);
// Compact JSON: byte for byte the compact QJsonDocument of data.toJson().
QByteArray encodeData(const KestData& data);

// Encodes as encodeData does, keeping each post's text from one call to the next: a post equal
// to the one encoded last time under its id (and holding the same review) is not encoded again,
// so a save after one edit costs little more than writing the bytes. It keeps a copy of every
// post (sharing their strings) and its text: as much memory as the file. One user at a time:
// the caller serialises the calls.
//
// Seeded with the texts of the file just read, the first call after a load is as cheap as the
// later ones: an unchanged post is written back as the file had it, a text that reads as exactly
// that post (byte for byte the writer's own whenever the file is, as the store's files are).
class DataEncoder {
public:
    // The text in pieces, to be written one after the other: no copy of the whole is made.
    QList<QByteArray> pieces(const KestData& data);
    QByteArray encode(const KestData& data);
    // Takes each post's text as the file just read has it (DecodedData::postTexts), as if the
    // last call had encoded it. Call before the first call.
    void seed(const QList<Post>& posts, const QList<QByteArray>& texts);
    // How many posts the last call took from the previous one.
    qsizetype reused() const { return m_reused; }

private:
    struct Entry {
        Post post;
        QByteArray text; // its compact JSON, a comma in front unless it comes first
        quint64 call = 0; // the last call that wrote it
    };
    QHash<QUuid, Entry> m_posts;
    quint64 m_calls = 0;
    qsizetype m_reused = 0;
};

} // namespace kest
