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
QString format(const QDateTime& date, const QDateTime& now, const QString& lang);

} // namespace kest::RelativeDate
