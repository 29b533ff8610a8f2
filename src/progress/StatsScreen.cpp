/*
 * Shows the habit's figures as a scrolling column of cards, built from a snapshot of the store.
 * Any change of the store or the settings goes to scheduleRebuild(), which merges a burst into one
 * rebuild() that makes a new page from the build functions and swaps it into the scroll area. No
 * card is updated in place, so the cards need no signals of their own and no pointers to them are
 * kept. The build functions dereference the store without a check, and rebuild() calls them only
 * when there is one.
 */
#include "progress/StatsScreen.h"

#include "progress/Heatmap.h"
#include "store/AppSettings.h"
#include "store/Format.h"
#include "store/KestStore.h"
#include "store/Levels.h"
#include "store/Loc.h"
#include "strategy/MixChart.h"
#include "ui/Brand.h"
#include "ui/Card.h"
#include "ui/Fonts.h"
#include "ui/PlainText.h"
#include "ui/MascotView.h"
#include "ui/Symbols.h"
#include "ui/XPBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace kest {

namespace {

// A symbol and a title in the tile's tint.
QWidget* symbolTitle(const QString& symbol, const QString& title, const QColor& tint, const QFont& font)
{
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(5);
    auto* icon = new QLabel;
    // The icon is as tall as the font's ascent, so it scales with whichever font the caller
    // passes.
    const int px = QFontMetrics(font).ascent();
    icon->setPixmap(Symbols::pixmap(symbol, px, tint, w->devicePixelRatioF()));
    h->addWidget(icon);
    auto* label = PlainText::newLabel(title, font);
    Colors::setText(label, tint);
    h->addWidget(label);
    h->addStretch(1);
    return w;
}

// Makes one number card without a parent; the row's layout takes ownership when it is added. Every
// tile names its labels "value" and "caption", so a lookup has to start from the card's own name,
// such as "tileStreak".
QWidget* tile(const QString& title, const QString& symbol, const QColor& tint, qint64 value, const QString& caption,
              const QString& name)
{
    auto* card = new Card(16);
    card->setObjectName(name);
    QVBoxLayout* v = card->content();
    v->setSpacing(6);
    QFont head = Fonts::style(TextStyle::caption);
    head.setBold(true);
    v->addWidget(symbolTitle(symbol, title, tint, head));
    QFont big = Fonts::ui(32, QFont::Bold);
    big.setStyleHint(QFont::SansSerif);
    auto* number = PlainText::newLabel(QString::number(value), big);
    number->setObjectName(QStringLiteral("value"));
    v->addWidget(number);
    auto* cap = PlainText::newLabel(caption, Fonts::style(TextStyle::caption), {.color = Colors::secondary(nullptr)});
    cap->setObjectName(QStringLiteral("caption"));
    v->addWidget(cap);
    return card;
}

// One step of the ladder: a circle with the rank's symbol (or a lock), its name and level.
class RankBadge : public QWidget {
public:
    // Whether the rank is reached is fixed at construction. A level change shows because the
    // screen's rebuild makes new badges.
    RankBadge(const QString& symbol, bool reached, QWidget* parent = nullptr)
        : QWidget(parent), m_symbol(symbol), m_reached(reached)
    {
        setFixedSize(42, 42);
    }
    bool reached() const { return m_reached; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const QRectF r = rect();
        if (m_reached) {
            p.setBrush(Brand::gradient());
        } else {
            QColor c = Colors::secondary(this);
            c.setAlphaF(0.12f);
            p.setBrush(c);
        }
        p.drawEllipse(r);
        // Insetting the 42 pixel circle by 11 on each side leaves a 20 pixel square for the
        // symbol.
        const QRectF glyph = r.adjusted(11, 11, -11, -11);
        Symbols::paint(p, glyph, m_reached ? m_symbol : QStringLiteral("lock.fill"),
                       m_reached ? QBrush(Qt::white) : QBrush(Colors::secondary(this)));
    }

private:
    QString m_symbol;
    bool m_reached;
};

QWidget* legendEntry(const QColor& color, const QString& label)
{
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(5);
    auto* swatch = new QLabel;
    // The pixmap is allocated in device pixels and then told its ratio, so the painting below can
    // use logical sizes. At a ratio of 2 it holds 22 by 22 pixels but is still drawn and laid out
    // as 11 by 11.
    QPixmap px(QSize(11, 11) * w->devicePixelRatioF());
    px.setDevicePixelRatio(w->devicePixelRatioF());
    px.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixmap is handed to the label; a pixmap
        // should not be copied while a painter is active on it.
        QPainter p(&px);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRoundedRect(QRectF(0, 0, 11, 11), 3, 3);
    }
    swatch->setPixmap(px);
    h->addWidget(swatch);
    h->addWidget(PlainText::newLabel(label, Fonts::style(TextStyle::caption), {.color = Colors::secondary(nullptr)}));
    return w;
}

} // namespace

StatsScreen::StatsScreen(const AppContext& ctx, QWidget* parent) : QWidget(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("statsScreen"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    v->addWidget(m_scroll);
    // Store and settings may each be null. Without a store the page stays empty, and without
    // settings only store changes trigger a rebuild.
    if (m_ctx.store)
        connect(m_ctx.store, &KestStore::changed, this, &StatsScreen::scheduleRebuild);
    if (m_ctx.settings)
        m_ctx.settings->whenChanged(this, [this] { scheduleRebuild(); });
    // The first build runs at once, not through the timer, so the screen has its content as soon
    // as it is constructed.
    rebuild();
}

QString StatsScreen::title() const { return L(QStringLiteral("Progress")); }

void StatsScreen::scheduleRebuild()
{
    // A burst of changes rebuilds once, at the next turn of the event loop.
    if (m_pending)
        return;
    m_pending = true;
    // Passing this as the context cancels the call if the screen is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before rebuilding, so a change that arrives during rebuild() schedules another
        // pass and is not lost.
        m_pending = false;
        rebuild();
    });
}

// Builds the whole page off screen before touching the old one, then replaces it and puts the
// scroll position back.
void StatsScreen::rebuild()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("statsPage"));
    auto* outer = new QHBoxLayout(page);
    outer->setContentsMargins(28, 28, 28, 28);
    outer->addStretch(1);
    auto* column = new QWidget;
    column->setMaximumWidth(980);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(18);
    if (m_ctx.store) {
        v->addWidget(buildTiles());
        if (QWidget* mix = buildMix())
            v->addWidget(mix);
        v->addWidget(buildLevel());
        v->addWidget(buildHeatmap());
    }
    v->addStretch(1);
    // The stretch of 1000 against 1 on each side gives the column nearly all the width until it
    // reaches its maximum of 980; beyond that the two side stretches share the rest and keep it
    // centred.
    outer->addWidget(column, 1000);
    outer->addStretch(1);
    // Read before the old page goes, because removing it resets the scroll range.
    const int scrolled = m_scroll->verticalScrollBar() ? m_scroll->verticalScrollBar()->value() : 0;
    // takeWidget() hands ownership back to the caller, so the old page must be deleted here. On
    // the first run it returns null, which delete accepts.
    delete m_scroll->takeWidget();
    m_scroll->setWidget(page);
    m_scroll->verticalScrollBar()->setValue(scrolled);
}

// Lays out four tiles, or five when the goal is to write daily. The goal mode also picks the
// streak's caption, so the same number reads as days writing or days publishing.
QWidget* StatsScreen::buildTiles()
{
    const KestStore& store = *m_ctx.store;
    const bool writeDaily = store.settings().goalMode() == GoalMode::writeDaily;
    const qint64 streak = store.currentStreak();
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("tiles"));
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(14);
    h->addWidget(tile(L(QStringLiteral("Current streak")), QStringLiteral("flame.fill"), Brand::flame(), streak,
                      writeDaily ? L(QStringLiteral("days writing")) : L(QStringLiteral("days publishing")),
                      QStringLiteral("tileStreak")));
    // The larger of the stored record and the running streak, so the best is never shown below the
    // current one: a record of 9 with a streak of 10 shows 10.
    h->addWidget(tile(L(QStringLiteral("Best streak")), QStringLiteral("trophy.fill"), Brand::gold(),
                      std::max(store.data().bestStreak, streak), L(QStringLiteral("days")), QStringLiteral("tileBest")));
    h->addWidget(tile(L(QStringLiteral("Published")), QStringLiteral("paperplane.fill"), Brand::blue(),
                      store.count(PostStatus::published), L(QStringLiteral("posts")),
                      QStringLiteral("tilePublished")));
    if (writeDaily)
        h->addWidget(tile(L(QStringLiteral("Weekly goal")), QStringLiteral("calendar"), Brand::mint(),
                          store.weekStreak(), L(QStringLiteral("weeks in a row")), QStringLiteral("tileWeekly")));
    h->addWidget(tile(L(QStringLiteral("Freezes")), QStringLiteral("snowflake"), Brand::ice(), store.data().freezes,
                      L(QStringLiteral("of 2 saved")), QStringLiteral("tileFreezes")));
    return row;
}

QWidget* StatsScreen::buildMix()
{
    const KestStore& store = *m_ctx.store;
    // Without a strategy there is no target to compare with. The null return tells rebuild() to
    // leave the card out, so no gap remains between its neighbours.
    if (!store.data().strategy)
        return nullptr;
    auto* card = new Card(18);
    card->setObjectName(QStringLiteral("mixCard"));
    QVBoxLayout* v = card->content();
    v->setSpacing(12);
    auto* head = new QHBoxLayout;
    head->setContentsMargins(0, 0, 0, 0);
    head->addWidget(symbolTitle(QStringLiteral("scope"), L(QStringLiteral("Your content mix")), Colors::label(card),
                                Fonts::style(TextStyle::headline)));
    head->addStretch(1);
    head->addWidget(PlainText::newLabel(
        L(QStringLiteral("Last 30 days")), Fonts::style(TextStyle::caption), {.color = Colors::secondary(nullptr)}));
    v->addLayout(head);
    // The 30 passed here has to stay in step with the "Last 30 days" heading above. The chart is
    // given the strategy's data and the measured mix, and a later change reaches the screen
    // through a new chart.
    v->addWidget(new MixChart(*store.data().strategy, store.mixActual(30)));
    return card;
}

// Builds the level card from one levelInfo() result, so the title, the XP line, the bar and the
// ladder all describe the same moment.
QWidget* StatsScreen::buildLevel()
{
    const KestStore& store = *m_ctx.store;
    const Levels::Info info = store.levelInfo();
    auto* card = new Card(18);
    card->setObjectName(QStringLiteral("levelCard"));
    QVBoxLayout* v = card->content();
    v->setSpacing(14);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(14);
    auto* mascot = new MascotView(Mascot::celebrate, 90, false);
    mascot->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    top->addWidget(mascot);
    auto* infoBox = new QWidget;
    infoBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* col = new QVBoxLayout(infoBox);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(4);
    auto* title = PlainText::newLabel(format(L(QStringLiteral("Level %d · %@")), info.level, L(Levels::rank(info.level).name)),
                       Fonts::style(TextStyle::title2));
    // The style's font is copied, made bold and set again, which keeps its size and family.
    QFont tf = title->font();
    tf.setBold(true);
    title->setFont(tf);
    title->setObjectName(QStringLiteral("levelTitle"));
    col->addWidget(title);
    // What is left is the level's full span minus the part already earned: with needed at 500 and
    // into at 120, the line says 380 XP to the next level.
    auto* xp = PlainText::newLabel(format(L(QStringLiteral("%d XP total · %d XP to level %d")), store.data().xp,
                                       info.needed - info.into, info.level + 1),
        Fonts::style(TextStyle::body), {.color = Colors::secondary(nullptr)});
    xp->setObjectName(QStringLiteral("levelXP"));
    col->addWidget(xp);
    auto* bar = new XPBar(info, 10);
    bar->setMaximumWidth(360);
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* barRow = new QHBoxLayout;
    barRow->setContentsMargins(0, 4, 0, 0);
    // The bar takes the row's width up to its maximum of 360.
    barRow->addWidget(bar, 1);
    barRow->addStretch(0);
    col->addLayout(barRow);
    top->addWidget(infoBox, 1, Qt::AlignVCenter);
    v->addLayout(top);

    auto* ladder = new QHBoxLayout;
    ladder->setContentsMargins(0, 0, 0, 0);
    ladder->setSpacing(8);
    for (const Levels::Rank& rank : Levels::ranks()) {
        auto* item = new QWidget;
        item->setObjectName(QStringLiteral("rank"));
        auto* iv = new QVBoxLayout(item);
        iv->setContentsMargins(0, 0, 0, 0);
        iv->setSpacing(5);
        // The bound is inclusive: a rank with minLevel 5 is reached at level 5 and locked at 4.
        // The object name below repeats the same test, so the two conditions must change together.
        auto* badge = new RankBadge(rank.symbol, info.level >= rank.minLevel);
        badge->setObjectName(info.level >= rank.minLevel ? QStringLiteral("reached") : QStringLiteral("locked"));
        iv->addWidget(badge, 0, Qt::AlignHCenter);
        auto* name = PlainText::newLabel(L(rank.name), Fonts::ui(11, QFont::DemiBold));
        name->setAlignment(Qt::AlignHCenter);
        iv->addWidget(name);
        auto* lv = PlainText::newLabel(
            format(L(QStringLiteral("Lv %d")), rank.minLevel), Fonts::ui(10), {.color = Colors::secondary(nullptr)});
        lv->setAlignment(Qt::AlignHCenter);
        iv->addWidget(lv);
        // Equal stretch spaces the ranks evenly, whatever the length of their names.
        ladder->addWidget(item, 1);
    }
    v->addLayout(ladder);

    // The amounts are written into the sentence, not read from the code that awards them, so a
    // changed award means a changed text, which is also the translation key. As worded, publishing
    // on a 7 day streak earns 170 XP, and from 10 days on it earns 200.
    auto* rules = PlainText::newLabel(
        L(QStringLiteral("How you earn XP: +1 per 10 words written (up to 60 a day) · +5 per idea · +10 when an "
                         "idea becomes a draft · +25 for completing your daily goal · +100 for publishing, plus "
                         "10 per streak day (up to +100).")),
        Fonts::style(TextStyle::caption), {.color = Colors::secondary(nullptr)});
    rules->setWordWrap(true);
    v->addWidget(rules);
    return card;
}

QWidget* StatsScreen::buildHeatmap()
{
    auto* card = new Card(18);
    card->setObjectName(QStringLiteral("heatmapCard"));
    QVBoxLayout* v = card->content();
    v->setSpacing(12);
    v->addWidget(PlainText::newLabel(L(QStringLiteral("Last 16 weeks")), Fonts::style(TextStyle::headline)));
    // The widget keeps a reference to the store, so the store has to outlive the page.
    v->addWidget(new Heatmap(*m_ctx.store));
    auto* legend = new QHBoxLayout;
    legend->setContentsMargins(0, 0, 0, 0);
    legend->setSpacing(14);
    using HeatmapRules::Fill;
    // Swatches take their colours from the same function that paints the cells, so the legend
    // follows any change of palette. The paler wroteSome tint has no entry of its own beside
    // "Wrote".
    legend->addWidget(legendEntry(HeatmapRules::color(Fill::published, card), L(QStringLiteral("Published"))));
    legend->addWidget(legendEntry(HeatmapRules::color(Fill::wroteGoal, card), L(QStringLiteral("Wrote"))));
    legend->addWidget(legendEntry(HeatmapRules::color(Fill::freeze, card), L(QStringLiteral("Freeze used"))));
    legend->addWidget(legendEntry(HeatmapRules::color(Fill::nothing, card), L(QStringLiteral("Nothing"))));
    legend->addStretch(1);
    v->addLayout(legend);
    return card;
}

} // namespace kest
