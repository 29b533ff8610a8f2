/*
 * Restyles Qt's stock calendar in the app's colours and paints each day itself. restyle() covers
 * what Qt draws around the days, namely the header, the navigation bar and its arrows, and runs at
 * construction and on each palette change. paintCell() reads its colours while painting, so the
 * days need no restyling of their own. Both paths take the allowed range from the widget's minimum
 * and maximum dates.
 */
#include "ui/DatePickerCalendar.h"

#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/Symbols.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextCharFormat>
#include <QToolButton>

namespace kest {

DatePickerCalendar::DatePickerCalendar(QWidget* parent) : QCalendarWidget(parent)
{
    setObjectName(QStringLiteral("datePickerCalendar"));
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    setGridVisible(false);
    restyle();
}

bool DatePickerCalendar::isSelectable(QDate date) const
{
    return date.isValid() && date >= minimumDate() && date <= maximumDate();
}

void DatePickerCalendar::changeEvent(QEvent* e)
{
    QCalendarWidget::changeEvent(e);
    if (e->type() == QEvent::PaletteChange)
        restyle();
}

void DatePickerCalendar::restyle()
{
    // Setting the style sheet can send change events back to this widget while it is still being
    // styled; the flag ends such a nested call at once.
    if (m_restyling)
        return;
    m_restyling = true;
    const QColor ink = Colors::label(this);
    // Weekends like any other day; the week-day header small and secondary.
    QTextCharFormat day;
    day.setForeground(ink);
    // Qt gives Saturday and Sunday a red text format by default, so all seven days are set
    // explicitly.
    for (Qt::DayOfWeek d : {Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday, Qt::Saturday, Qt::Sunday})
        setWeekdayTextFormat(d, day);
    QTextCharFormat header;
    header.setForeground(Colors::secondary(this));
    header.setFont(Fonts::ui(11, QFont::DemiBold));
    header.setBackground(Qt::transparent);
    setHeaderTextFormat(header);

    const QColor base = Colors::controlBackground(this);
    // %1 is the background, %2 the hairline under the bar, %3 the text and %4 the hover wash. The
    // two faint colours are written as HexArgb because the plain name() would lose their alpha.
    // The selection background is transparent so that only the dot from paintCell() marks the
    // chosen day.
    const QString sheet =
        QStringLiteral("QWidget#qt_calendar_navigationbar{background:%1;border-bottom:1px solid %2;}"
                       "QToolButton#qt_calendar_monthbutton,QToolButton#qt_calendar_yearbutton{color:%3;"
                       "font-weight:600;background:transparent;border:none;padding:2px 6px;}"
                       "QToolButton#qt_calendar_monthbutton:hover,QToolButton#qt_calendar_yearbutton:hover,"
                       "QToolButton#qt_calendar_prevmonth:hover,QToolButton#qt_calendar_nextmonth:hover"
                       "{background:%4;border-radius:5px;}"
                       "QToolButton#qt_calendar_prevmonth,QToolButton#qt_calendar_nextmonth{background:transparent;"
                       "border:none;qproperty-iconSize:16px;}"
                       "QToolButton::menu-indicator{image:none;width:0px;}"
                       "QAbstractItemView{background:%1;selection-background-color:transparent;}")
            .arg(base.name(), Colors::primaryAt(this, 0.08).name(QColor::HexArgb), ink.name(),
                 Colors::primaryAt(this, 0.07).name(QColor::HexArgb));
    // Setting a style sheet makes Qt polish the widget and its children again, so an unchanged one
    // is skipped.
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
    // The arrows are found by the object names Qt gives them internally; if a name is not found,
    // that button just keeps its icon.
    if (auto* prev = findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")))
        prev->setIcon(Symbols::icon(QStringLiteral("chevron.left"), ink, 16));
    if (auto* next = findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")))
        next->setIcon(Symbols::icon(QStringLiteral("chevron.right"), ink, 16));
    m_restyling = false;
}

void DatePickerCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(rect, Colors::controlBackground(this));
    // The grid also shows days of the neighbouring months, so the month and the year are both
    // compared with the page shown.
    const bool inMonth = date.month() == monthShown() && date.year() == yearShown();
    const bool selectable = isSelectable(date);
    const bool selected = date == selectedDate();
    QFont f = Fonts::ui(12.5, selected ? QFont::DemiBold : QFont::Normal);
    if (selected && selectable) {
        // The dot is 4 px smaller than the cell's shorter side: a 40 by 30 cell gets a 26 px dot.
        const qreal d = qMin(rect.width(), rect.height()) - 4;
        QPainterPath dot;
        // QRect::center() is a whole pixel, and the added half moves to the middle of that pixel.
        // In a cell 31 px wide starting at 0 that is 15 + 0.5, the exact centre.
        dot.addEllipse(QRectF(rect.center().x() - d / 2 + 0.5, rect.center().y() - d / 2 + 0.5, d, d));
        painter->fillPath(dot, Brand::blue());
    }
    QColor ink = Colors::label(this);
    // The order decides when several cases hold. A selected day outside the range gets no dot and
    // falls through to the faded ink, since white would vanish on a light background. Today is
    // blue only in its own month and when it can be chosen.
    if (selected && selectable)
        ink = Qt::white;
    else if (!selectable)
        ink = Colors::primaryAt(this, 0.22); // cannot be chosen: faded, not just dimmed
    else if (!inMonth)
        ink = Colors::tertiary(this);
    else if (date == QDate::currentDate())
        ink = Brand::blue();
    painter->setFont(f);
    painter->setPen(ink);
    // The widget's locale writes the number, so it may use digits other than 0 to 9.
    painter->drawText(rect, Qt::AlignCenter, locale().toString(date.day()));
    painter->restore();
}

} // namespace kest
