/*
 * Date arithmetic on arguments alone: the clock comes in as now, so equal inputs give equal
 * answers within one time zone. adjustDate moves a date to the side of now its choice needs, with
 * tomorrowMorning as the fallback for scheduling, and saveCall packs the final choice for the
 * store.
 */
#include "writing/PublishDates.h"

namespace kest::PublishDates {

QDateTime tomorrowMorning(const QDateTime& now)
{
    QDateTime t = now.addDays(1);
    if (!t.isValid())
        t = now;
    const QDate day = t.date();
    // A clock change can swallow 09:00; walk forward to the first minute the day has.
    for (int minutes = 0; minutes <= 3 * 60; ++minutes) {
        const QTime wanted = QTime(9, 0).addSecs(minutes * 60);
        const QDateTime candidate(day, wanted, Qt::LocalTime);
        // Qt may shift a time that falls in a clock-change gap instead of calling it invalid, so
        // the result must also match the day and time asked for.
        if (candidate.isValid() && candidate.date() == day && candidate.time() == wanted)
            return candidate;
    }
    return t;
}

QDateTime adjustDate(When newWhen, const QDateTime& date, const QDateTime& now)
{
    switch (newWhen) {
    case When::now:
        return now;
    case When::earlier:
        // A date equal to now stays here, but scheduling replaces it.
        return date > now ? now.addSecs(-3600) : date;
    case When::scheduled:
        return date <= now ? tomorrowMorning(now) : date;
    }
    return date;
}

SaveCall saveCall(bool editing, When when, const QDateTime& date, const QString& url,
                  const QDateTime& now)
{
    SaveCall call;
    call.date = when == When::now ? now : date;
    call.scheduled = when == When::scheduled;
    // Spaces and tabs at either end go; line breaks are the user's to keep.
    qsizetype start = 0, end = url.size();
    auto blank = [](QChar c) { return c.isSpace() && c != QLatin1Char('\n') && c != QLatin1Char('\r') && c != QChar(0x2028) && c != QChar(0x2029) && c != QChar(0x85); };
    while (start < end && blank(url.at(start)))
        ++start;
    while (end > start && blank(url.at(end - 1)))
        --end;
    const QString link = url.mid(start, end - start);
    // Editing passes even an empty link on, which lets the user clear a stored one.
    if (editing)
        call.url = link;
    else if (!call.scheduled && !link.isEmpty())
        call.url = link;
    return call;
}

} // namespace kest::PublishDates
