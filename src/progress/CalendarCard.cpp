/*
 * Draws one month as a card: a header with paging arrows, a grid of day cells, a legend and, for a
 * selected day, the list of its posts. The state kept between builds is the month offset, counted
 * from the current month, and the selected day. Paging, selecting a day, and store or settings
 * changes lead to rebuild(), which throws the whole body away and makes it again from the store.
 * Paging and selecting reach it through queued clicks and outside changes through
 * scheduleRebuild(), because a rebuild deletes the buttons that were clicked.
 */
#include "progress/CalendarCard.h"

#include "store/AppSettings.h"
#include "store/Day.h"
#include "store/Format.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/PlainText.h"
#include "ui/Navigator.h"
#include "ui/Symbols.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kest {

namespace {

// Fill for a day cell. The switch has no default, so a compiler can warn when a new state is left
// out; none falls through to the faint tint below it, taken for the widget being painted.
QColor stateColor(CalendarCard::DayState s, const QWidget* w)
{
    switch (s) {
    case CalendarCard::DayState::published: return Brand::blue();
    case CalendarCard::DayState::scheduled: return Brand::gold();
    case CalendarCard::DayState::wrote: return Brand::sky();
    case CalendarCard::DayState::freeze: return Brand::ice();
    case CalendarCard::DayState::none: break;
    }
    return Colors::primaryAt(w, 0.04);
}

// Follows the order of stateColor(). A day without a state returns an empty string, and Qt shows
// no tooltip for that.
QString stateTip(CalendarCard::DayState s)
{
    switch (s) {
    case CalendarCard::DayState::published: return L(QStringLiteral("Published"));
    case CalendarCard::DayState::scheduled: return L(QStringLiteral("Scheduled"));
    case CalendarCard::DayState::wrote: return L(QStringLiteral("Wrote"));
    case CalendarCard::DayState::freeze: return L(QStringLiteral("Streak freeze"));
    case CalendarCard::DayState::none: break;
    }
    return {};
}

// One day of the grid: the state's fill, today's border, the number and a count badge.
class DayCell : public QAbstractButton {
public:
    // A cell is a snapshot: its values are set here and have no setters, so a changed day appears
    // as a new cell at the next rebuild. The height is fixed while the width may shrink to 10,
    // which lets seven columns fit a narrow card; paintEvent() deals with the tight cases.
    DayCell(const QString& day, int number, CalendarCard::DayState state, bool today, bool selected, bool past,
            int count, QWidget* parent = nullptr)
        : QAbstractButton(parent)
        , m_state(state)
        , m_today(today)
        , m_selected(selected)
        , m_past(past)
        , m_number(number)
        , m_count(count)
    {
        setObjectName(QStringLiteral("day-") + day);
        setFixedHeight(30);
        setMinimumWidth(10);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
        setToolTip(stateTip(state));
        setAccessibleName(QString::number(number));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1); // the stroke stays inside
        p.setPen(Qt::NoPen);
        p.setBrush(stateColor(m_state, this));
        p.drawRoundedRect(r, 8, 8);
        const bool none = m_state == CalendarCard::DayState::none;
        // Today's colour wins when the day is both today and selected. The outline is dashed just
        // for a today without any state, so it turns solid as soon as the day has a post, writing
        // or a freeze.
        if (m_today || m_selected) {
            QPen pen(m_today ? Brand::blue() : Colors::primaryAt(this, 0.5), 2);
            if (m_today && none)
                pen.setDashPattern({3.0 / 2, 3.0 / 2}); // 3 px on, 3 px off at a width of 2
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(r, 8, 8);
        }
        // White reads on the strong state colours; on the faint tint of a day without a state the
        // normal text colours are needed, dimmer for past days.
        QColor ink = Qt::white;
        if (none)
            ink = m_past ? Colors::secondary(this) : Colors::label(this);
        const QFont numberFont = Fonts::ui(12, m_today ? QFont::Bold : QFont::Medium);
        const QString number = QString::number(m_number);
        QRectF badge;
        // The badge starts at two posts, since the fill already tells of a single one. Its width
        // is at least its height, so one digit gives a circle and longer counts an ellipse: with a
        // font height of 10 the side is 14, and digits 11 wide make it 15 wide. It sits 2 px from
        // the top and right edges.
        if (m_count >= 2) {
            const QFont f = Fonts::ui(8, QFont::Bold);
            const qreal side = QFontMetricsF(f).height() + 4;
            const qreal w = std::max(side, QFontMetricsF(f).horizontalAdvance(QString::number(m_count)) + 4);
            badge = QRectF(width() - w - 2, 2, w, side);
        }
        p.setPen(ink);
        p.setFont(numberFont);
        // Centred, unless a narrow cell would put the badge over the number: then the number
        // stands just left of the badge, and low in the cell when even that is too tight.
        const qreal numberWidth = QFontMetricsF(numberFont).horizontalAdvance(number);
        // An unset badge is an invalid rectangle, so cells without one take the centred branch.
        // Example with a number 14 wide and a badge 14 wide: in a cell of 40 the badge starts at
        // 24, the centred number would end at 27, so it is right-aligned to end at 23. In a cell
        // of 30 the badge starts at 14 and leaves 13, too little: the number then starts at the
        // left edge, at the bottom.
        if (badge.isValid() && (width() + numberWidth) / 2 > badge.left() - 1) {
            const bool room = badge.left() - 1 >= numberWidth;
            p.drawText(QRectF(0, 0, std::max(badge.left() - 1, numberWidth), height() - (room ? 0 : 1)),
                       Qt::AlignRight | (room ? Qt::AlignVCenter : Qt::AlignBottom), number);
        } else {
            p.drawText(rect(), Qt::AlignCenter, number);
        }
        if (badge.isValid()) {
            const QFont f = Fonts::ui(8, QFont::Bold);
            const QString n = QString::number(m_count);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 64));
            p.drawEllipse(badge);
            p.setPen(Qt::white);
            p.setFont(f);
            p.drawText(badge, Qt::AlignCenter, n);
        }
    }

private:
    CalendarCard::DayState m_state;
    bool m_today;
    bool m_selected;
    bool m_past;
    int m_number;
    int m_count;
};

QWidget* legendItem(const QColor& color, const QString& text)
{
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    auto* swatch = new QLabel;
    const qreal dpr = w->devicePixelRatioF();
    // The pixmap is made in device pixels and then told its ratio, so the drawing below stays in 9
    // by 9 logical units: at a ratio of 2 it holds 18 by 18 pixels and looks sharp. The inner
    // block ends the painter before the label takes the pixmap.
    QPixmap px(QSize(9, 9) * dpr);
    px.setDevicePixelRatio(dpr);
    px.fill(Qt::transparent);
    {
        QPainter p(&px);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRoundedRect(QRectF(0, 0, 9, 9), 3, 3);
    }
    swatch->setPixmap(px);
    h->addWidget(swatch);
    auto* label = PlainText::newLabel(text, Fonts::ui(10.5));
    Colors::setText(label, Colors::secondary(label));
    h->addWidget(label);
    return w;
}

QToolButton* chevron(const QString& symbol, const QString& tip, const QString& name)
{
    auto* b = new QToolButton;
    b->setObjectName(name);
    b->setAutoRaise(true);
    b->setToolTip(tip);
    b->setCursor(Qt::PointingHandCursor);
    b->setIcon(Symbols::icon(symbol, Colors::secondary(b), 14));
    b->setIconSize(QSize(14, 14));
    return b;
}

} // namespace

// Store and settings may each be null. Both report changes through scheduleRebuild(), so a burst
// of them costs one rebuild, while the first build runs at once and the card has its content when
// the constructor returns.
CalendarCard::CalendarCard(const AppContext& ctx, QWidget* parent) : Card(18, parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("calendarCard"));
    content()->setSpacing(0);
    if (m_ctx.store)
        connect(m_ctx.store, &KestStore::changed, this, &CalendarCard::scheduleRebuild);
    if (m_ctx.settings)
        m_ctx.settings->whenChanged(this, [this] { scheduleRebuild(); });
    rebuild();
}

// The first match wins. One post that is no longer waiting makes the day published, even beside
// scheduled ones; scheduled therefore means that all its posts still wait. Writing counts up to
// today and comes before a freeze. Days are compared as key strings, which relies on keys that
// sort in date order.
CalendarCard::DayState CalendarCard::state(const KestStore& store, const QString& day)
{
    const QList<Post> posts = store.postsOn(day);
    const QDateTime now = store.now();
    for (const Post& p : posts)
        if (!p.isScheduled(now))
            return DayState::published;
    if (!posts.isEmpty())
        return DayState::scheduled;
    if (day <= store.today() && store.isDone(day))
        return DayState::wrote;
    if (store.data().frozenDays.contains(day))
        return DayState::freeze;
    return DayState::none;
}

// Empty cells before day 1. Qt numbers Monday 1 to Sunday 7, and adding 7 keeps the remainder from
// going negative: a month starting on Wednesday has (3 - 7 + 7) % 7 = 3 blanks in a week that
// begins on Sunday, and 2 in one that begins on Monday.
int CalendarCard::leadingBlanks(const QDate& monthStart, Qt::DayOfWeek first)
{
    return (monthStart.dayOfWeek() - int(first) + 7) % 7;
}

QStringList CalendarCard::weekdayHeadings(const QLocale& locale, Qt::DayOfWeek first)
{
    QStringList out;
    // Shifts to a zero-based day for the wrap and back to Qt's 1 to 7: with Sunday (7) first, i =
    // 0 gives 7 and i = 1 gives 1, Monday. The order has to match leadingBlanks(), or the headings
    // stand over the wrong columns.
    for (int i = 0; i < 7; ++i)
        out << locale.standaloneDayName((int(first) - 1 + i) % 7 + 1, QLocale::NarrowFormat);
    return out;
}

// Raises the first letter of each word and lowers the rest, as many locales write month and day
// names in small letters. A new word begins after white space alone: a digit or hyphen does not
// start one, so "1st" stays "1st" and "ABC-DEF" becomes "Abc-def".
QString CalendarCard::capitalizeWords(const QString& text)
{
    QString out = text;
    bool start = true;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (c.isLetter()) {
            out[i] = start ? c.toUpper() : c.toLower();
            start = false;
        } else {
            start = c.isSpace();
        }
    }
    return out;
}

QLocale CalendarCard::locale() const
{
    return m_ctx.settings ? localeFor(m_ctx.settings->language()) : Loc::locale();
}

// The offset is applied to the first of the month, a day every month has, so addMonths() never has
// to shorten the date; it also crosses years, so -1 in January gives 1 December of the year
// before. Since the current month is read anew on each call, an offset of 0 follows the clock into
// the next month.
QDate CalendarCard::monthStart() const
{
    const QDate today = m_ctx.store ? m_ctx.store->now().toLocalTime().date() : QDate::currentDate();
    return QDate(today.year(), today.month(), 1).addMonths(m_monthOffset);
}

QString CalendarCard::monthTitle() const
{
    // The standalone name is the form used without a day number; some languages inflect the month
    // inside a full date, as in the heading of buildDetail().
    const QDate m = monthStart();
    return capitalizeWords(locale().standaloneMonthName(m.month(), QLocale::LongFormat) + u' '
                           + QString::number(m.year()));
}

// A delta of 0 means back to the current month, not "stay here". The selection is dropped because
// its day belongs to the month being left, and its detail would otherwise stay under another
// month's grid.
void CalendarCard::page(int delta)
{
    m_monthOffset = delta == 0 ? 0 : m_monthOffset + delta;
    m_selected.reset();
    rebuild();
}

// Choosing the selected day again closes its detail. This rebuilds at once and so deletes the cell
// that was clicked, which is why the cells connect to it with a queued connection.
void CalendarCard::select(const QString& day)
{
    if (m_selected == day)
        m_selected.reset();
    else
        m_selected = day;
    rebuild();
}

// Waits for the next turn of the event loop, so several changes in a row share one rebuild. The
// flag is cleared before rebuild() runs: a change that arrives during the build then queues
// another instead of being lost. With the card as the timer's context, nothing fires after the
// card is gone.
void CalendarCard::scheduleRebuild()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        m_pending = false;
        rebuild();
    });
}

// Deletes the old body immediately, with every widget in it, so it must not run inside a signal
// handler of one of those widgets. Deleting it also takes it out of the card's layout. Without a
// store the body stays empty, and the build functions rely on this check when they use the store
// pointer.
void CalendarCard::rebuild()
{
    delete m_body;
    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("calendarBody"));
    auto* v = new QVBoxLayout(m_body);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(10);
    if (m_ctx.store) {
        v->addWidget(buildHeader());
        v->addWidget(buildGrid());
        v->addWidget(buildLegend());
        if (m_selected)
            v->addWidget(buildDetail(*m_selected));
    }
    content()->addWidget(m_body);
}

QWidget* CalendarCard::buildHeader()
{
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    auto* title = PlainText::newLabel(monthTitle(), Fonts::style(TextStyle::headline));
    title->setObjectName(QStringLiteral("monthTitle"));
    h->addWidget(title);
    h->addStretch(1);
    if (const qint64 freezes = m_ctx.store->data().freezes; freezes >= 1) {
        auto* frz = new QWidget;
        frz->setObjectName(QStringLiteral("freezes"));
        frz->setToolTip(L(QStringLiteral(
            "Streak freezes: they protect your streak if you miss a day. Earn one every 7-day streak.")));
        auto* fh = new QHBoxLayout(frz);
        fh->setContentsMargins(0, 0, 6, 0);
        fh->setSpacing(3);
        QFont f = Fonts::style(TextStyle::caption);
        f.setBold(true);
        auto* icon = new QLabel;
        // Sized to the ascent of the caption font, so the snowflake is about as tall as the digits
        // beside it.
        icon->setPixmap(Symbols::pixmap(QStringLiteral("snowflake"), QFontMetrics(f).ascent(), Brand::ice(),
                                        frz->devicePixelRatioF()));
        fh->addWidget(icon);
        auto* n = PlainText::newLabel(QString::number(freezes), f);
        Colors::setText(n, Brand::ice());
        fh->addWidget(n);
        h->addWidget(frz);
    }
    auto* prev = chevron(QStringLiteral("chevron.left"), L(QStringLiteral("Previous month")), QStringLiteral("previous"));
    // Every control of the card is queued: the card is made again, each button with it, once
    // the button's own click is over.
    connect(prev, &QToolButton::clicked, this, [this] { page(-1); }, Qt::QueuedConnection);
    h->addWidget(prev);
    // "Today" only away from the current month, but its place is kept in this month too, so
    // the arrows stay under the pointer whichever month is shown.
    auto* today = new QToolButton;
    today->setObjectName(QStringLiteral("today"));
    today->setAutoRaise(true);
    today->setCursor(Qt::PointingHandCursor);
    today->setText(L(QStringLiteral("Today")));
    today->setFont(Fonts::style(TextStyle::caption));
    connect(today, &QToolButton::clicked, this, [this] { page(0); }, Qt::QueuedConnection);
    QSizePolicy keep = today->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    today->setSizePolicy(keep);
    today->setVisible(m_monthOffset != 0);
    h->addWidget(today);
    auto* next = chevron(QStringLiteral("chevron.right"), L(QStringLiteral("Next month")), QStringLiteral("next"));
    connect(next, &QToolButton::clicked, this, [this] { page(1); }, Qt::QueuedConnection);
    h->addWidget(next);
    return row;
}

QWidget* CalendarCard::buildGrid()
{
    const KestStore& store = *m_ctx.store;
    auto* grid = new QWidget;
    grid->setObjectName(QStringLiteral("calendarGrid"));
    auto* g = new QGridLayout(grid);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(4);
    const Qt::DayOfWeek first = store.firstDayOfWeek();
    const QStringList heads = weekdayHeadings(locale(), first);
    for (int c = 0; c < 7; ++c) {
        auto* l = PlainText::newLabel(heads.at(c), Fonts::ui(10, QFont::DemiBold));
        l->setAlignment(Qt::AlignCenter);
        Colors::setText(l, Colors::secondary(l));
        g->addWidget(l, 0, c);
        g->setColumnStretch(c, 1);
    }
    const QDate start = monthStart();
    const int lead = leadingBlanks(start, first);
    const QString today = store.today();
    for (int i = 0; i < lead; ++i) {
        auto* blank = new QWidget;
        blank->setFixedHeight(30);
        g->addWidget(blank, 1, i);
    }
    // Row 0 holds the headings, so days start in row 1, after the blanks. With 3 blanks the 5th of
    // the month has i = 4 and pos = 7, which puts it in row 2, column 0. At most 6 blanks and 31
    // days give 37 places, or six rows of days.
    for (int i = 0; i < start.daysInMonth(); ++i) {
        const QDate date = start.addDays(i);
        const QString key = Day::key(date);
        const int pos = lead + i;
        auto* cell = new DayCell(key, date.day(), state(store, key), key == today, m_selected == key, key < today,
                                 int(store.postsOn(key).size()));
        // The key is captured by value: the queued call runs after this loop, and select() then
        // deletes the cell it came from.
        connect(cell, &QAbstractButton::clicked, this, [this, key] { select(key); }, Qt::QueuedConnection);
        g->addWidget(cell, 1 + pos / 7, pos % 7);
    }
    return grid;
}

QWidget* CalendarCard::buildLegend()
{
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(10);
    h->addWidget(legendItem(Brand::blue(), L(QStringLiteral("Published"))));
    h->addWidget(legendItem(Brand::gold(), L(QStringLiteral("Scheduled"))));
    h->addWidget(legendItem(Brand::sky(), L(QStringLiteral("Wrote"))));
    h->addStretch(1);
    return row;
}

QWidget* CalendarCard::buildDetail(const QString& day)
{
    const KestStore& store = *m_ctx.store;
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("dayDetail"));
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    QPalette lp = line->palette();
    // A plain QFrame line is drawn in the WindowText colour, so the palette sets its tint.
    lp.setColor(QPalette::WindowText, Colors::primaryAt(line, 0.12));
    line->setPalette(lp);
    v->addWidget(line);
    const QDate date = Day::parse(day);
    auto* heading = PlainText::newLabel(capitalizeWords(locale().toString(date, QStringLiteral("dddd d MMMM"))),
                          Fonts::ui(12, QFont::DemiBold));
    heading->setObjectName(QStringLiteral("detailHeading"));
    v->addWidget(heading);
    const QList<Post> posts = store.postsOn(day);
    // The text depends on posts alone: a day that counts as written or frozen shows it too. Today
    // is treated like a coming day and gets the hint about planning.
    if (posts.isEmpty()) {
        auto* empty = PlainText::newLabel(day < store.today()
                                ? L(QStringLiteral("No posts this day."))
                                : L(QStringLiteral("Nothing planned yet. Schedule a post on LinkedIn and tell Kestrin "
                                                   "when it goes live.")),
                            Fonts::style(TextStyle::caption));
        empty->setObjectName(QStringLiteral("detailEmpty"));
        empty->setWordWrap(true);
        Colors::setText(empty, Colors::secondary(empty));
        v->addWidget(empty);
    }
    // Read once for the whole list, so all rows judge "scheduled" against the same moment.
    const QDateTime now = store.now();
    for (const Post& post : posts) {
        auto* row = new QPushButton;
        row->setObjectName(QStringLiteral("detailRow"));
        row->setFlat(true);
        row->setCursor(Qt::PointingHandCursor);
        row->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; padding: 0; }"));
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 2, 0, 2);
        h->setSpacing(6);
        const bool waiting = post.isScheduled(now);
        auto* icon = new QLabel;
        icon->setPixmap(Symbols::pixmap(waiting ? QStringLiteral("calendar") : QStringLiteral("paperplane.fill"), 10,
                                        waiting ? Brand::gold() : Brand::blue(), row->devicePixelRatioF()));
        h->addWidget(icon);
        auto* title = PlainText::newLabel(post.title(), Fonts::ui(12));
        title->setObjectName(QStringLiteral("detailTitle"));
        // Ignored keeps a long title from widening the card: the label asks for no width of its
        // own and takes what the icon and the time leave over.
        title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        h->addWidget(title, 1);
        h->addSpacing(4);
        const QDateTime when = post.published.value_or(now).toLocalTime();
        // The clock format comes from the system's locale, while the headings follow the language
        // chosen in the settings.
        auto* time = PlainText::newLabel(QLocale::system().toString(when.time(), QLocale::ShortFormat), Fonts::ui(11));
        Colors::setText(time, Colors::secondary(time));
        h->addWidget(time);
        // A push button works out its size from its own text and icon, and this one has neither;
        // without the height of the inner layout the labels would be cut off.
        row->setMinimumHeight(h->sizeHint().height());
        // The row keeps the id, not the post, and looks it up on the click: an edited post opens
        // in its present form, and one deleted in the meantime opens nothing.
        const QUuid id = post.id;
        connect(row, &QPushButton::clicked, this, [this, id] {
            if (!m_ctx.nav || !m_ctx.store)
                return;
            if (const auto p = m_ctx.store->post(id))
                m_ctx.nav->open(*p);
        });
        v->addWidget(row);
    }
    return box;
}

} // namespace kest
