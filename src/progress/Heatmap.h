#pragma once
// Sixteen weeks of activity, one cell a day: published, wrote, a freeze, or nothing.
#include <QColor>
#include <QDate>
#include <QLocale>
#include <QWidget>

namespace kest {

class KestStore;

namespace HeatmapRules {
enum class Fill { published, wroteGoal, wroteSome, freeze, nothing };
// The first rule that holds: a post beats words, enough words beat a few, words beat a freeze.
Fill fill(const KestStore& store, const QString& day);
// The hover text after the date ("published 2", "140 words", "freeze used", "nothing").
QString label(const KestStore& store, const QString& day);
QColor color(Fill fill, const QWidget* w);
// A date in the abbreviated style of `locale`: the month's short name, no weekday, no time
// ("Mar 10, 2026", "10. März 2026").
QString abbreviatedDate(const QDate& date, const QLocale& locale);
// The grid's first day: 15 weeks before the start of the week that holds today.
QDate firstDay(const QDate& today, Qt::DayOfWeek weekStart);
} // namespace HeatmapRules

class Heatmap : public QWidget {
    Q_OBJECT
public:
    static constexpr int weeks = 16;
    static constexpr int cell = 16;
    static constexpr int gap = 4;

    explicit Heatmap(const KestStore& store, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // The day a cell shows (w from the left, d from the top), and its hover text.
    QDate dateAt(int w, int d) const;
    QString toolTipAt(int w, int d) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;

private:
    QRect cellRect(int w, int d) const;
    const KestStore& m_store;
};

} // namespace kest
