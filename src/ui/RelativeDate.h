#pragma once
// "2 hours ago", "yesterday", "in 3 days": a moment relative to now, in words of one language.
#include <QDateTime>
#include <QString>

namespace kest::RelativeDate {

// The calendar components between two moments (all of the same sign), the way the rows pick
// their unit: the largest non-zero one wins.
struct Parts {
    int years = 0, months = 0, weeks = 0, days = 0, hours = 0, minutes = 0, seconds = 0;
};
Parts between(const QDateTime& from, const QDateTime& to);

// `date` relative to `now` in the language `lang` ("en", "es", ...): named days where the
// language has them (yesterday, tomorrow, last week) and wide units otherwise.
// With `sameUntil`, also the moment (ms since the epoch) before which the text reads the same as
// the clock moves on from `now`; `now` itself where that is not known (a date to come).
QString format(const QDateTime& date, const QDateTime& now, const QString& lang, qint64* sameUntil = nullptr);

} // namespace kest::RelativeDate
