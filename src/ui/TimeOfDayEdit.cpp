#include "ui/TimeOfDayEdit.h"

#include "store/AppSettings.h"

namespace kest {

QTimeEdit* timeOfDayEdit(int minutes, const QDateTime& now, const QString& displayFormat,
                         std::function<void(int)> picked, QWidget* parent)
{
    auto* edit = new QTimeEdit(parent);
    edit->setDisplayFormat(displayFormat);
    edit->setTime(asTimeToday(minutes, now).time());
    QObject::connect(edit, &QTimeEdit::timeChanged, edit, [picked, now](const QTime& t) {
        // A time that today's clock change skips still means that time of day.
        const QDateTime moment(now.date(), t);
        picked(moment.isValid() && moment.time() == t ? minutesFrom(moment) : t.hour() * 60 + t.minute());
    });
    return edit;
}

} // namespace kest
