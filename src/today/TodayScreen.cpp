/*
 * Builds the Today page once and from then on only rewrites what it shows. The constructor lays
 * out the hero, the card column and the inbox, then wires the store, settings and navigator
 * signals to refresh(), while a timer that runs when the screen can be seen calls the cheaper
 * refreshHero(). Ideas travel the other way: the inbox field and the Write buttons change the
 * store, and the rows are built again from it on a refresh. The chip row and the scrolled page
 * both work out their height from the width they are given, which is what lets chips and texts
 * wrap without being cut.
 */
#include "today/TodayScreen.h"

#include "progress/CalendarCard.h"
#include "today/TodayPostCard.h"
#include "today/TodayCoachCard.h"
#include "store/AppSettings.h"
#include "store/Day.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Card.h"
#include "ui/ElidedLabel.h"
#include "ui/GradientPanel.h"
#include "ui/Fonts.h"
#include "ui/MascotView.h"
#include "ui/Navigator.h"
#include "ui/OnScreen.h"
#include "ui/Symbols.h"
#include "ui/WrappingLabel.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QResizeEvent>
#include <QPainterPath>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace kest {

namespace {

// capsules() measures with these and paintEvent() draws with them, so a change here moves both
// together. A capsule is as wide as both side pads, the icon, the icon gap and the text.
constexpr int chipPadX = 11;
constexpr int chipPadY = 6;
constexpr int chipGap = 8;
constexpr int chipIconGap = 6;

using Colors::withAlpha;

// The scrolled page. The scroll area sizes it for the width it has before a vertical scroll
// bar appears; once the bar takes its share, wrapped texts need more lines than that height
// holds. So the page asks for the height its content needs at the width it really got.
class TodayPage : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // A LayoutRequest arrives when something inside the page changes its size needs, such as a
    // longer headline or more inbox rows. The page's own width stays the same then, so
    // resizeEvent() alone would miss it.
    bool event(QEvent* e) override
    {
        const bool done = QWidget::event(e);
        if (e->type() == QEvent::LayoutRequest)
            fitHeight();
        return done;
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        fitHeight();
    }

private:
    // Sets the minimum height the scroll area has to respect. It may go down as well as up, so the
    // page shrinks again when its content does.
    void fitHeight()
    {
        if (!layout())
            return;
        // Without a height that depends on width this is -1, which the check below ignores. The
        // comparison with the current minimum also ends the cycle: setting a minimum asks for
        // another layout, which leads back here, and the second pass finds nothing to change.
        const int need = layout()->totalHeightForWidth(width());
        if (need > 0 && need != minimumHeight())
            setMinimumHeight(need);
    }
};

// The coach's banner; it hides itself while it has nothing to show.
QWidget* makeCoachCard(const AppContext& ctx) { return new TodayCoachCard(ctx); }

// Stand-in for the month calendar, which belongs to a feature still to come: it keeps its place
// in the right-hand column with the month it will show.

} // namespace

// --- TodayChipRow --------------------------------------------------------------------------

TodayChipRow::TodayChipRow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("todayChips"));
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Preferred);
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
}

// Measuring and painting both take the font from here; with two different fonts the texts would no
// longer fit their capsules.
QFont TodayChipRow::chipFont() const { return Fonts::ui(12.5, QFont::DemiBold); }

void TodayChipRow::setChips(const QList<TodayChip>& chips)
{
    // refreshHero() hands over a fresh list on each timer tick, mostly an equal one; stopping here
    // spares the page a new layout and a repaint.
    if (chips == m_chips)
        return;
    m_chips = chips;
    // The size hints and the height for a width all come from the chips, so the parent layout has
    // to ask again. The repaint is requested separately because new chips can leave the row at its
    // old size.
    updateGeometry();
    update();
}

QString TodayChipRow::iconName(const TodayChip& chip)
{
    return chip.done ? QStringLiteral("checkmark.circle.fill") : chip.icon;
}

QColor TodayChipRow::iconColor(const TodayChip& chip) const
{
    if (chip.done)
        return Brand::mint();
    // Each tint has its own case and there is no default; the return after the switch covers a
    // value outside the enumeration.
    switch (chip.tint) {
    case TodayChip::Tint::secondary: return Colors::secondary(this);
    case TodayChip::Tint::flame: return Brand::flame();
    case TodayChip::Tint::blue: return Brand::blue();
    case TodayChip::Tint::gold: return Brand::gold();
    }
    return Brand::blue();
}

// Places the chips left to right and starts a new line when the next one would cross the right
// edge. With a font height of 16 and texts 60 wide, each capsule is 11 * 2 + 16 + 6 + 60 = 104 by
// 28. At width 220 the first starts at 0.5 and the second at 112.5, ending at 216.5, within 219.5.
// The third would start at 224.5, so it goes to x 0.5, y 36.5.
QList<QRectF> TodayChipRow::capsules(int width) const
{
    const QFontMetricsF fm(chipFont());
    const qreal icon = fm.height();
    const qreal h = fm.height() + chipPadY * 2;
    QList<QRectF> out;
    // The half pixel puts the centre of the 1 px outline in the middle of a pixel, so straight
    // edges stay sharp and the stroke is not clipped at the widget's border.
    qreal x = 0.5;
    qreal y = 0.5;
    for (const TodayChip& c : m_chips) {
        const qreal w = chipPadX * 2 + icon + chipIconGap + fm.horizontalAdvance(c.text);
        // The first chip of a line is never moved down, even when it is wider than the row;
        // otherwise it would leave an empty line above it and still not fit.
        if (x > 0.5 && x + w > width - 0.5) {
            x = 0.5;
            y += h + chipGap;
        }
        out << QRectF(x, y, w, h);
        x += w + chipGap;
    }
    return out;
}

QSize TodayChipRow::sizeHint() const
{
    // All chips on one line.
    const QList<QRectF> one = capsules(QWIDGETSIZE_MAX);
    // No chips means no rectangles, and last() must not be called on an empty list.
    if (one.isEmpty())
        return QSize(0, 0);
    return QSize(int(std::ceil(one.last().right())) + 1, int(std::ceil(one.last().bottom())) + 1);
}

QSize TodayChipRow::minimumSizeHint() const
{
    // The widest chip: one per line is the narrowest the row can be without cutting any.
    qreal w = 0;
    for (const QRectF& r : capsules(QWIDGETSIZE_MAX))
        w = qMax(w, r.width());
    // The two extra pixels hold the half-pixel inset on either side. The height is that of a
    // single line; the further lines a narrow row needs are reported by heightForWidth().
    return QSize(int(std::ceil(w)) + 2, sizeHint().height());
}

int TodayChipRow::heightForWidth(int width) const
{
    const QList<QRectF> placed = capsules(width);
    // The last capsule is on the lowest line, so its bottom edge gives the height. In the example
    // at capsules(), 36.5 + 28 = 64.5 rounds up to 65, plus 1 for the outline, makes 66.
    return placed.isEmpty() ? 0 : int(std::ceil(placed.last().bottom())) + 1;
}

void TodayChipRow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont font = chipFont();
    p.setFont(font);
    const QFontMetricsF fm(font);
    const qreal icon = fm.height();
    // Uses the same placement as heightForWidth(), so the lines painted match the height that was
    // asked for.
    const QList<QRectF> placed = capsules(width());
    for (int i = 0; i < m_chips.size() && i < placed.size(); ++i) {
        const TodayChip& c = m_chips.at(i);
        const QRectF capsule = placed.at(i);
        const qreal h = capsule.height();
        QPainterPath path;
        path.addRoundedRect(capsule, h / 2, h / 2);
        p.fillPath(path, withAlpha(Colors::controlBackground(this), 0.85));
        p.setPen(QPen(Colors::primaryAt(this, 0.07), 1));
        p.drawPath(path);
        const QRectF iconRect(capsule.left() + chipPadX, capsule.top() + chipPadY, icon, icon);
        Symbols::paint(p, iconRect.adjusted(1, 1, -1, -1), iconName(c), iconColor(c));
        p.setPen(Colors::label(this));
        // drawText() with a point takes the baseline, not the top of the text, hence the ascent.
        p.drawText(QPointF(iconRect.right() + chipIconGap, capsule.top() + chipPadY + fm.ascent()), c.text);
    }
}

// --- TodayScreen ----------------------------------------------------------------------------

TodayScreen::TodayScreen(const AppContext& ctx, QWidget* parent) : QWidget(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("todayScreen"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea;
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(m_scroll);

    auto* page = new TodayPage;
    page->setObjectName(QStringLiteral("todayPage"));
    auto* centre = new QHBoxLayout(page);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->setSpacing(0);
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("todayColumn"));
    // The column's stretch of 1000 against 1 on either side gives it nearly all the width until it
    // reaches this cap; the rest is then shared by the two sides. A page 1200 wide leaves 220, so
    // 110 on each side.
    column->setMaximumWidth(980);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    centre->addStretch(1);
    centre->addWidget(column, 1000);
    centre->addStretch(1);

    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(28, 28, 28, 28);
    v->setSpacing(18);
    v->addWidget(buildHero());

    auto* below = new QHBoxLayout;
    below->setSpacing(18);
    auto* left = new QVBoxLayout;
    left->setSpacing(14);
    // The card reads the offset through the first function and moves it on through the second.
    // Shuffling refreshes the card alone, since nothing else on the screen depends on the offset.
    m_card = new TodayPostCard(
        m_ctx, [this] { return m_promptOffset; },
        [this] {
            ++m_promptOffset;
            m_card->refresh();
        });
    left->addWidget(m_card);
    if (QWidget* coach = makeCoachCard(m_ctx))
        left->addWidget(coach);
    left->addStretch(1);
    below->addLayout(left, 1);

    auto* right = new QWidget;
    right->setObjectName(QStringLiteral("todayRightColumn"));
    right->setFixedWidth(300);
    auto* rv = new QVBoxLayout(right);
    rv->setContentsMargins(0, 0, 0, 0);
    rv->setSpacing(18);
    rv->addWidget(new CalendarCard(m_ctx));
    rv->addWidget(buildInbox());
    rv->addStretch(1);
    // Aligned to the top, the right column keeps its own height instead of being stretched to that
    // of the left one.
    below->addWidget(right, 0, Qt::AlignTop);
    v->addLayout(below);
    v->addStretch(1);

    m_scroll->setWidget(page);

    // The store is required and is used without a check here and in the refreshes; settings and
    // navigator may be null, and the screen then works without their signals.
    connect(m_ctx.store, &KestStore::changed, this, &TodayScreen::refresh);
    if (m_ctx.settings)
        m_ctx.settings->whenChanged(this, [this] { refresh(); });
    if (m_ctx.nav) {
        connect(m_ctx.nav, &Navigator::sectionChanged, this, &TodayScreen::refresh);
        connect(m_ctx.nav, &Navigator::selectionChanged, this, &TodayScreen::refresh);
        connect(m_ctx.nav, &Navigator::focusPostChanged, this, &TodayScreen::refresh);
    }
    // Created stopped: it is started only when the watcher below reports the screen as seen.
    m_clockTick = new QTimer(this);
    m_clockTick->setInterval(30 * 1000);
    connect(m_clockTick, &QTimer::timeout, this, &TodayScreen::refreshHero);
    // The clock only matters to an eye on the screen: off screen nothing ticks, and the
    // greeting catches up the moment the screen is seen again.
    m_onScreen = new OnScreenWatcher(this);
    connect(m_onScreen, &OnScreenWatcher::onScreenChanged, this, [this](bool seen) {
        if (!seen) {
            m_clockTick->stop();
            return;
        }
        // The time shown may be long out of date after a pause, and the first tick is 30 seconds
        // away, so the hero is updated before the timer starts.
        refreshHero();
        m_clockTick->start();
    });
    // Has to come last, because it writes to the hero, card and inbox widgets created above.
    refresh();
}

TodayScreen::~TodayScreen()
{
    // Deleted here rather than with the other children in the QWidget destructor, so it goes while
    // the timer and the members its handler uses still exist.
    delete m_onScreen; // see OnScreenWatcher
}

// Creates the hero's widgets without texts, mood or chips; refreshHero() fills them in and relies
// on all four being there.
QWidget* TodayScreen::buildHero()
{
    auto* hero = new GradientPanel;
    hero->setObjectName(QStringLiteral("todayHero"));
    auto* h = new QHBoxLayout(hero);
    h->setContentsMargins(22, 22, 22, 22);
    h->setSpacing(20);
    m_mascot = new MascotView(Mascot::nudge, 130, true);
    h->addWidget(m_mascot, 0, Qt::AlignVCenter);

    // Centred by stretches rather than by aligning the stack: an aligned stack would get only its
    // preferred height, too little once the chips need a second line.
    auto* v = new QVBoxLayout;
    v->setSpacing(6);
    v->addStretch(1);
    m_greeting = new WrappingLabel;
    m_greeting->setObjectName(QStringLiteral("greeting"));
    // The greeting contains the name from the settings. As plain text, a name with angle brackets
    // is shown as typed instead of being read as markup.
    m_greeting->setTextFormat(Qt::PlainText);
    m_greeting->setFont(Fonts::ui(28, QFont::Bold));
    m_greeting->setWordWrap(true); // a long name goes to a second line rather than out of the panel
    v->addWidget(m_greeting);
    m_headline = new WrappingLabel;
    m_headline->setObjectName(QStringLiteral("headline"));
    m_headline->setTextFormat(Qt::PlainText);
    m_headline->setWordWrap(true);
    m_headline->setFont(Fonts::ui(15));
    v->addWidget(m_headline);
    v->addSpacing(8);
    m_chips = new TodayChipRow;
    v->addWidget(m_chips);
    v->addStretch(1);
    h->addLayout(v, 1);
    return hero;
}

Card* TodayScreen::buildInbox()
{
    auto* card = new Card(18);
    card->setObjectName(QStringLiteral("ideaInbox"));
    QVBoxLayout* v = card->content();
    v->setSpacing(10);

    auto* head = new QHBoxLayout;
    head->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(L(QStringLiteral("Idea inbox")));
    title->setFont(Fonts::style(TextStyle::headline));
    head->addWidget(title);
    // The reminder is the first thing to give way in a narrow card: shortened, whole in its tooltip.
    auto* hotKey = new ElidedLabel(L(QStringLiteral("Ctrl+Alt+I anywhere")));
    hotKey->setObjectName(QStringLiteral("inboxHotKey"));
    hotKey->setFont(Fonts::style(TextStyle::caption));
    hotKey->setTextColor(Colors::secondary(this));
    hotKey->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hotKey->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    head->addWidget(hotKey, 1);
    v->addLayout(head);

    m_ideaField = new QLineEdit;
    m_ideaField->setObjectName(QStringLiteral("ideaField"));
    m_ideaField->setPlaceholderText(L(QStringLiteral("Jot an idea and press Return")));
    connect(m_ideaField, &QLineEdit::returnPressed, this, &TodayScreen::submitIdea);
    v->addWidget(m_ideaField);

    m_emptyInbox = new WrappingLabel(L(QStringLiteral("No ideas yet. Capture them the moment they show up.")));
    m_emptyInbox->setObjectName(QStringLiteral("emptyInbox"));
    m_emptyInbox->setWordWrap(true);
    m_emptyInbox->setFont(Fonts::style(TextStyle::caption));
    Colors::setText(m_emptyInbox, Colors::secondary(this));
    v->addWidget(m_emptyInbox);

    // The rows have a container of their own so that refreshInbox() can empty it and hide it
    // without touching the field or the empty-inbox text.
    m_inboxRows = new QWidget;
    m_inboxRowsLayout = new QVBoxLayout(m_inboxRows);
    m_inboxRowsLayout->setContentsMargins(0, 0, 0, 0);
    m_inboxRowsLayout->setSpacing(10);
    v->addWidget(m_inboxRows);
    return card;
}

void TodayScreen::refresh()
{
    refreshHero();
    m_card->refresh();
    refreshInbox();
}

void TodayScreen::refreshHero()
{
    const KestStore& store = *m_ctx.store;
    const TodayStatus status = store.status();
    const qint64 streak = store.currentStreak();
    // One reading of the store's clock serves mood, greeting and chips, so they cannot disagree
    // around a change of hour. It is converted to local time because the greeting uses its hour.
    const QDateTime now = store.now().toLocalTime();
    const int evening = m_ctx.settings ? m_ctx.settings->eveningMinutes() : 1230;
    const QString name = m_ctx.settings ? m_ctx.settings->name() : QString();

    m_mascot->setMood(TodayLogic::mood(status, Day::minutesNow(now), evening));
    m_greeting->setText(TodayLogic::greeting(now.time().hour(), name));
    m_headline->setText(TodayLogic::headline(status, !store.readyDrafts().isEmpty(), streak));
    Colors::setText(m_headline, Colors::secondary(this));
    m_chips->setChips(TodayLogic::chips(status, streak, TodayLogic::scheduledCount(store.scheduledPosts(), now)));
}

// Rebuilds all rows instead of comparing them with the old ones. The field is left alone, so a
// half-typed idea survives a refresh.
void TodayScreen::refreshInbox()
{
    const QList<Post> ideas = m_ctx.store->firstPosts(PostStatus::idea, TodayLogic::inboxRows);
    m_emptyInbox->setVisible(ideas.isEmpty());

    // A row's "Write" click leads here through the store, so old rows go after it returns.
    while (QLayoutItem* item = m_inboxRowsLayout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // Deletion waits for the event loop, so without hiding them the old rows could still
            // be seen among the new ones. Deleting at once would destroy a Write button while its
            // own click is still being handled.
            w->hide();
            w->deleteLater();
        }
        // takeAt() hands over the layout item, and deleting it does not delete the widget it held.
        delete item;
    }
    // Both lists are refilled in row order, so an index means the same row in either of them.
    m_writeButtons.clear();
    m_inboxIds.clear();

    const QFont titleFont = Fonts::ui(12.5);
    QFont writeFont = Fonts::style(TextStyle::caption);
    writeFont.setBold(true);
    for (const Post& idea : ideas.mid(0, TodayLogic::inboxRows)) {
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("inboxRow"));
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(8);
        auto* title = new ElidedLabel(idea.title());
        title->setFont(titleFont);
        h->addWidget(title, 1);
        auto* write = new QToolButton;
        write->setObjectName(QStringLiteral("inboxWrite"));
        write->setText(L(QStringLiteral("Write")));
        write->setFont(writeFont);
        write->setAutoRaise(true);
        write->setCursor(Qt::PointingHandCursor);
        QPalette pal = write->palette();
        pal.setColor(QPalette::ButtonText, Brand::blue());
        write->setPalette(pal);
        // The handler keeps its own copy of the id, as the list being looped over is gone by the
        // time of a click.
        const QUuid id = idea.id;
        connect(write, &QToolButton::clicked, this, [this, id] { writeIdea(id); });
        h->addWidget(write);
        m_inboxRowsLayout->addWidget(row);
        m_writeButtons.append(write);
        m_inboxIds.append(id);
    }
    m_inboxRows->setVisible(!m_inboxIds.isEmpty());
}

// Gives null for a row out of range and also for a button that has since been deleted, as the list
// holds guarded pointers.
QToolButton* TodayScreen::inboxWriteButton(int row) const
{
    return row >= 0 && row < m_writeButtons.size() ? m_writeButtons.at(row).data() : nullptr;
}

bool TodayScreen::submitIdea()
{
    const QString text = m_ideaField->text();
    if (TodayLogic::isBlankIdea(text))
        return false;
    // The text is passed on as typed; the blank test above only decides whether it is added.
    m_ctx.store->addIdea(text);
    m_ideaField->clear();
    return true;
}

void TodayScreen::writeIdea(const QUuid& id)
{
    m_ctx.store->promote(id);
    // The post is read again after the promotion, so the navigator gets its new state rather than
    // the old idea. If the store no longer has it, nothing opens; without a navigator the
    // promotion still takes place.
    if (const auto post = m_ctx.store->post(id); post && m_ctx.nav)
        m_ctx.nav->open(*post);
}

} // namespace kest
