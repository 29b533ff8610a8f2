#include "ui/RelativeDate.h"

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <map>
#include <memory>

namespace kest::RelativeDate {

Parts between(const QDateTime& from, const QDateTime& to)
{
    Parts p;
    if (!from.isValid() || !to.isValid() || from == to)
        return p;
    const bool forward = from < to;
    const QDateTime a = forward ? from : to;
    const QDateTime b = forward ? to : from;

    // Whole years, then months, counted on the calendar from the earlier moment.
    int years = b.date().year() - a.date().year();
    while (years > 0 && a.addYears(years) > b)
        --years;
    QDateTime cur = a.addYears(years);
    int months = 0;
    while (cur.addMonths(months + 1) <= b)
        ++months;
    cur = cur.addMonths(months);
    int days = static_cast<int>(cur.daysTo(b));
    while (days > 0 && cur.addDays(days) > b)
        --days;
    cur = cur.addDays(days);
    qint64 secs = cur.secsTo(b);

    const int sign = forward ? 1 : -1;
    p.years = sign * years;
    p.months = sign * months;
    p.weeks = sign * (days / 7);
    p.days = sign * (days % 7);
    p.hours = sign * static_cast<int>(secs / 3600);
    p.minutes = sign * static_cast<int>((secs % 3600) / 60);
    p.seconds = sign * static_cast<int>(secs % 60);
    return p;
}

namespace {

// A date gone by only counts up as the clock moves on, and its largest unit, the one shown, next
// changes when it or a larger one gains one. The moments are the ones between() compares with.
qint64 sameUntilOf(const QDateTime& date, const QDateTime& now, const Parts& p)
{
    if (!date.isValid() || !now.isValid() || date > now)
        return now.toMSecsSinceEpoch();
    QDateTime at;
    if (p.years)
        at = date.addYears(-p.years + 1);
    else if (p.months)
        at = std::min(date.addYears(1), date.addMonths(-p.months + 1));
    else if (p.weeks || p.days)
        at = std::min(date.addMonths(1), date.addDays(p.weeks ? 7 * (-p.weeks + 1) : -p.days + 1));
    else if (p.hours)
        at = std::min(date.addDays(1), date.addSecs(3600 * (-p.hours + 1)));
    else if (p.minutes)
        at = std::min(date.addDays(1), date.addSecs(60 * (-p.minutes + 1)));
    else
        at = std::min(date.addDays(1), date.addSecs(-p.seconds + 1));
    return at.toMSecsSinceEpoch();
}

} // namespace

QString format(const QDateTime& date, const QDateTime& now, const QString& lang, qint64* sameUntil)
{
    const Parts p = between(now, date);
    if (sameUntil)
        *sameUntil = sameUntilOf(date, now, p);
    struct Pick {
        int value;
        URelativeDateTimeUnit unit;
    };
    const Pick picks[] = {
        {p.years, UDAT_REL_UNIT_YEAR},   {p.months, UDAT_REL_UNIT_MONTH},
        {p.weeks, UDAT_REL_UNIT_WEEK},   {p.days, UDAT_REL_UNIT_DAY},
        {p.hours, UDAT_REL_UNIT_HOUR},   {p.minutes, UDAT_REL_UNIT_MINUTE},
        {p.seconds, UDAT_REL_UNIT_SECOND},
    };
    Pick chosen{0, UDAT_REL_UNIT_SECOND};
    for (const Pick& pick : picks) {
        if (pick.value != 0) {
            chosen = pick;
            break;
        }
    }

    // Building a formatter loads locale data; a list formats many rows, so keep one per
    // language (the lists live on the main thread).
    static std::map<QString, std::unique_ptr<icu::RelativeDateTimeFormatter>> cache;
    auto& formatter = cache[lang];
    UErrorCode status = U_ZERO_ERROR;
    if (!formatter) {
        const icu::Locale locale(lang.toLatin1().constData());
        auto made = std::make_unique<icu::RelativeDateTimeFormatter>(
            locale, nullptr, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE, status);
        if (U_FAILURE(status))
            return {};
        formatter = std::move(made);
    }
    icu::UnicodeString out;
    // format() uses the named forms ("yesterday", "now") where the language has one.
    formatter->format(static_cast<double>(chosen.value), chosen.unit, out, status);
    if (U_FAILURE(status))
        return {};
    return QString(reinterpret_cast<const QChar*>(out.getBuffer()), out.length());
}

} // namespace kest::RelativeDate
