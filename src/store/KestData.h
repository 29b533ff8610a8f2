#pragma once
// The root record of the data file and the small value types the store's rules hand out.
#include "store/Post.h"
#include "store/SecondBrain.h"
#include "store/Strategy.h"

#include <QByteArray>
#include <QDateTime>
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
};

// From `parallelFrom` bytes on, the posts are read on several threads, with the same outcome.
DecodedData decodeData(const QByteArray& bytes, qsizetype parallelFrom = 4 * 1024 * 1024);
QByteArray encodeData(const KestData& data); // compact JSON

} // namespace kest
