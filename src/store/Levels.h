#pragma once
// Level arithmetic and the named ranks.
#include <QList>
#include <QString>

namespace kest::Levels {

struct Info {
    qint64 level = 1;  // from 1
    qint64 into = 0;   // XP gathered inside the current level
    qint64 needed = 150; // XP the current level's step costs in total
    bool operator==(const Info&) const = default;
};

struct Rank {
    QString name;   // translation key; pass through L() where shown
    QString symbol; // symbol name
    qint64 minLevel = 1;
    bool operator==(const Rank&) const = default;
};

const QList<Rank>& ranks();
// Level L is reached at 50 * (L^2 - 1) XP; closed form, so any XP returns at once.
Info info(qint64 xp);
Rank rank(qint64 level); // the last rank whose minLevel <= level; the first for level < 1

} // namespace kest::Levels

// What each act of the habit earns.
namespace kest::XP {
inline constexpr qint64 publish = 100;          // a post going live (or being scheduled)
inline constexpr qint64 perStreakDay = 10;      // on top of a publish, per day of the streak
inline constexpr qint64 streakDaysCounted = 10; // ... up to this many days
inline constexpr qint64 dayComplete = 25;       // the day's goal met
inline constexpr qint64 promote = 10;           // an idea turned into a draft
inline constexpr qint64 idea = 5;               // an idea captured
inline constexpr qint64 ideasPerDay = 5;        // ideas that earn XP on one day
inline constexpr qint64 wordsPerXP = 10;        // words written for each XP
inline constexpr qint64 wordsXPPerDay = 60;     // XP that writing can earn on one day
} // namespace kest::XP
