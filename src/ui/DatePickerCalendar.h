#pragma once
// The month shown by the date pickers, in the app's own colours: no stock blue header, no red
// weekends, and days that cannot be chosen (outside the picker's range) drawn faded so they
// do not look clickable.
#include <QCalendarWidget>

namespace kest {

class DatePickerCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    explicit DatePickerCalendar(QWidget* parent = nullptr);
    // Whether a day can be chosen: within the minimum and maximum dates.
    bool isSelectable(QDate date) const;

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
    void changeEvent(QEvent* e) override;

private:
    void restyle();
    bool m_restyling = false;
};

} // namespace kest
