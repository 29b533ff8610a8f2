#pragma once
// One month of the habit as a grid of days, each coloured by what happened on it; pages
// through months and lists a clicked day's posts, each of which opens in the editor. It only
// reads the store and the settings, and follows every change of either.
#include "ui/AppContext.h"
#include "ui/Card.h"

#include <QDate>
#include <QLocale>
#include <optional>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace kest {

class KestStore;

class CalendarCard : public Card {
    Q_OBJECT
public:
    enum class DayState { published, scheduled, wrote, freeze, none };

    explicit CalendarCard(const AppContext& ctx, QWidget* parent = nullptr);

    // The first rule that holds: a live post, then a post still waiting, then the goal met on
    // a day not ahead of today, then a freeze.
    static DayState state(const KestStore& store, const QString& day);
    // Empty cells before the first day of the month in a grid whose weeks start on `first`.
    static int leadingBlanks(const QDate& monthStart, Qt::DayOfWeek first);
    // The one-letter weekday headings, starting on `first`.
    static QStringList weekdayHeadings(const QLocale& locale, Qt::DayOfWeek first);
    // Each word's first letter upper case, the rest lower case ("Marzo De 2025").
    static QString capitalizeWords(const QString& text);

    int monthOffset() const { return m_monthOffset; }
    std::optional<QString> selected() const { return m_selected; }
    QDate monthStart() const;
    QString monthTitle() const;
    // Pages by `delta` months (0: back to the current one); the selection closes.
    void page(int delta);
    void select(const QString& day); // the same day again closes the detail

private:
    void rebuild();
    void scheduleRebuild();
    QLocale locale() const;
    QWidget* buildHeader();
    QWidget* buildGrid();
    QWidget* buildLegend();
    QWidget* buildDetail(const QString& day);

    AppContext m_ctx;
    int m_monthOffset = 0;
    std::optional<QString> m_selected;
    QWidget* m_body = nullptr;
    bool m_pending = false;
};

} // namespace kest
