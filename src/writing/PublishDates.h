#pragma once
// The date rules of the publish confirmation sheet, apart from its widgets so they can be
// checked against a fixed clock.
#include <QDateTime>
#include <QString>
#include <optional>

namespace kest::PublishDates {

// The sheet's segmented choice, in the order its segments are shown.
enum class When { now, earlier, scheduled };

// 09:00 on the calendar day after `now`, in local time; where 09:00 does not exist that day
// (a clock change) the next existing minute; `now` plus a day when no such time exists.
QDateTime tomorrowMorning(const QDateTime& now);

// The date after the user picked `newWhen`: the present moment for "now"; for "earlier" one
// hour before now when the date lay in the future, else unchanged; for "scheduled" tomorrow
// morning when the date was not in the future, else unchanged.
QDateTime adjustDate(When newWhen, const QDateTime& date, const QDateTime& now);

// What saving the sheet hands to the store.
struct SaveCall {
    QDateTime date;
    bool scheduled = false;
    // Publish mode: the trimmed link, none when empty or when scheduled. Edit mode: always
    // set (the store treats an empty link as none).
    std::optional<QString> url;
    bool operator==(const SaveCall&) const = default;
};
SaveCall saveCall(bool editing, When when, const QDateTime& date, const QString& url,
                  const QDateTime& now);

} // namespace kest::PublishDates
