#include "store/Levels.h"

#include <cmath>

namespace kest::Levels {

const QList<Rank>& ranks()
{
    static const QList<Rank> all{
        {QStringLiteral("Paper Plane"), QStringLiteral("paperplane.fill"), 1},
        {QStringLiteral("Glider"), QStringLiteral("wind"), 3},
        {QStringLiteral("Propeller"), QStringLiteral("fanblades.fill"), 5},
        {QStringLiteral("Jet"), QStringLiteral("airplane"), 8},
        {QStringLiteral("Supersonic"), QStringLiteral("bolt.fill"), 12},
        {QStringLiteral("In Orbit"), QStringLiteral("sparkles"), 17},
    };
    return all;
}

namespace {
// floor(sqrt(n)) for n >= 0, exact for every 64-bit value.
qint64 isqrt(qint64 n)
{
    qint64 r = qint64(std::sqrt(double(n)));
    while (r > 0 && (__int128)r * r > n)
        --r;
    while ((__int128)(r + 1) * (r + 1) <= n)
        ++r;
    return r;
}
} // namespace

Info info(qint64 xp)
{
    // Leaving level L costs 100L + 50, so level L starts at 50(L^2 - 1) XP:
    // the level is the largest L with L^2 <= xp/50 + 1.
    if (xp < 150)
        return Info{1, xp, 150};
    const qint64 level = isqrt(xp / 50 + 1);
    const qint64 start = 50 * (level * level - 1);
    return Info{level, xp - start, 100 * level + 50};
}

Rank rank(qint64 level)
{
    const QList<Rank>& all = ranks();
    Rank r = all.first();
    for (const Rank& candidate : all)
        if (candidate.minLevel <= level)
            r = candidate;
    return r;
}

} // namespace kest::Levels
