#pragma once
// The field for a setting kept as minutes after midnight (a reminder, the bubble's hour).
#include <QDateTime>
#include <QTimeEdit>
#include <functional>

namespace kest {

// Shows the minutes as a moment on now's day (inside a daylight-saving gap: the first minute
// that exists) in the display format given, and hands each picked time to `picked` as its
// time of day, seconds dropped; a time that today's clock change skips keeps its time of day.
QTimeEdit* timeOfDayEdit(int minutes, const QDateTime& now, const QString& displayFormat,
                         std::function<void(int)> picked, QWidget* parent = nullptr);

} // namespace kest
