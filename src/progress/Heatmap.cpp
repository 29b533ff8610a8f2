/*
 * Draws sixteen weeks as a grid, one column per week and one row per weekday, with today in the
 * last column. The functions in HeatmapRules turn a day into a Fill, a colour and a hover text,
 * while the widget maps cells to dates and pixels. Painting and hovering both go through dateAt()
 * and cellRect(), so a cell and its tip agree on the day. Nothing is cached and no change signal
 * is watched here, so the owner has to repaint or replace the widget when the store changes.
 */
#include "progress/Heatmap.h"

#include "store/AppSettings.h"
#include "store/Day.h"
#include "store/Format.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QToolTip>

namespace kest {

namespace HeatmapRules {

Fill fill(const KestStore& store, const QString& day)
{
    if (store.publishedCount(day) >= 1)
        return Fill::published;
    const qint64 words = store.words(day);
    // With a goal of 300, a day of 300 words is wroteGoal and one of 299 is wroteSome; even a
    // single word hides a freeze on that day.
    if (words >= store.settings().wordGoal())
        return Fill::wroteGoal;
    if (words >= 1)
        return Fill::wroteSome;
    if (store.data().frozenDays.contains(day))
        return Fill::freeze;
    return Fill::nothing;
}

QString label(const KestStore& store, const QString& day)
{
    // Checks in the same order as fill(), but gives the word count without comparing it to the
    // goal.
    if (const qint64 n = store.publishedCount(day); n >= 1)
        return format(L(QStringLiteral("published %d")), n);
    if (const qint64 words = store.words(day); words >= 1)
        return format(Lp(QStringLiteral("%d word"), QStringLiteral("%d words"), words), words);
    // These two stay as they are in every language.
    if (store.data().frozenDays.contains(day))
        return QStringLiteral("freeze used");
    return QStringLiteral("nothing");
}

QString abbreviatedDate(const QDate& date, const QLocale& locale)
{
    // The locale's long date, with the weekday left out and the month's name shortened.
    QString pattern = locale.dateFormat(QLocale::LongFormat);
    // Three or more d's are a weekday name, so the day number (d or dd) survives. "dddd, d. MMMM
    // yyyy" becomes ", d. MMM yyyy", and the trim below, which has to come last, drops the leading
    // comma and space.
    static const QRegularExpression weekday(QStringLiteral("d{3,}"));
    pattern.remove(weekday);
    pattern.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    static const QRegularExpression ends(QStringLiteral("^[\\s,]+|[\\s,]+$"));
    pattern.remove(ends);
    return locale.toString(date, pattern);
}

QColor color(Fill fill, const QWidget* w)
{
    switch (fill) {
    case Fill::published: return Brand::blue();
    case Fill::wroteGoal: return Brand::sky();
    case Fill::wroteSome: {
        QColor c = Brand::sky();
        c.setAlphaF(0.45f);
        return c;
    }
    case Fill::freeze: return Brand::ice();
    case Fill::nothing: break;
    }
    QColor c = Colors::secondary(w);
    c.setAlphaF(0.12f);
    return c;
}

QDate firstDay(const QDate& today, Qt::DayOfWeek weekStart)
{
    // Adding 7 keeps the remainder from going negative. On a Wednesday (3) with weeks starting on
    // Sunday (7), back is 3, so the grid starts 108 days ago and its sixteenth column starts this
    // Sunday.
    const int back = (today.dayOfWeek() - int(weekStart) + 7) % 7;
    return today.addDays(-back - 105);
}

} // namespace HeatmapRules

Heatmap::Heatmap(const KestStore& store, QWidget* parent) : QWidget(parent), m_store(store)
{
    setObjectName(QStringLiteral("heatmap"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize Heatmap::sizeHint() const
{
    // Gaps lie only between cells: 316 by 136 pixels with the present constants.
    return {weeks * cell + (weeks - 1) * gap, 7 * cell + 6 * gap};
}

QDate Heatmap::dateAt(int w, int d) const
{
    const QDate today = m_store.now().toLocalTime().date();
    return HeatmapRules::firstDay(today, m_store.firstDayOfWeek()).addDays(7 * w + d);
}

QString Heatmap::toolTipAt(int w, int d) const
{
    const QDate date = dateAt(w, d);
    return HeatmapRules::abbreviatedDate(date, QLocale::system()) + QStringLiteral(": ")
         + HeatmapRules::label(m_store, Day::key(date));
}

QRect Heatmap::cellRect(int w, int d) const
{
    return {w * (cell + gap), d * (cell + gap), cell, cell};
}

void Heatmap::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QDate today = m_store.now().toLocalTime().date();
    for (int w = 0; w < weeks; ++w) {
        for (int d = 0; d < 7; ++d) {
            const QDate date = dateAt(w, d);
            if (date > today)
                continue; // the rest of this week stays clear
            p.setBrush(HeatmapRules::color(HeatmapRules::fill(m_store, Day::key(date)), this));
            p.drawRoundedRect(cellRect(w, d), 3, 3);
        }
    }
}

bool Heatmap::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        for (int w = 0; w < weeks; ++w)
            for (int d = 0; d < 7; ++d)
                if (cellRect(w, d).contains(help->pos())) {
                    // The cell's rectangle makes Qt drop the tip once the pointer leaves that
                    // cell.
                    QToolTip::showText(help->globalPos(), toolTipAt(w, d).toHtmlEscaped(), this, cellRect(w, d));
                    return true;
                }
        // The pointer is in a gap between cells, so a tip left from a neighbour is taken down.
        QToolTip::hideText();
        e->ignore();
        return true;
    }
    return QWidget::event(e);
}

} // namespace kest
