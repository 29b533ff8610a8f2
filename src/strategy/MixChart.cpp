/*
 * Draws the target mix and the published mix as one bar per post kind on a common scale. The
 * constructor builds the rows once, and setData then turns percentages into fractions of the bar
 * width and hands them to the bars, which just store and paint them. Bars and figures are held in
 * lists in the order of allPostKinds, and lookups by kind rely on that order.
 */
#include "strategy/MixChart.h"

#include "store/Format.h"
#include "strategy/StrategyLook.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace kest {

// With nothing above 50 the width stands for 55 percent. A share of 62 as the largest value gives
// 67. The five points on top keep the highest mark off the right edge, and the floor of 50 keeps
// small values from looking large.
qint64 MixChart::scale(const Strategy& strategy, const MixActual& actual)
{
    qint64 top = 50;
    for (PostKind k : allPostKinds()) {
        // Shares count only once there is a tagged post; until then the targets alone set the
        // scale.
        const qint64 share = actual.total() > 0 ? actual.share(k) : 0;
        top = std::max({top, strategy.target(k), share});
    }
    return top + 5;
}

MixChart::MixChart(const Strategy& strategy, const MixActual& actual, QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(9);
    grid->setColumnMinimumWidth(0, 110);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, 76);
    int row = 0;
    for (PostKind k : allPostKinds()) {
        auto* name = new QWidget(this);
        name->setFixedWidth(110);
        name->setToolTip(subtitle(k));
        auto* h = new QHBoxLayout(name);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(6);
        const QFont f = Fonts::ui(12.5, QFont::DemiBold);
        h->addWidget(PlainText::newLabel(emoji(k), f, name));
        h->addWidget(PlainText::newLabel(title(k), f, name), 1);
        grid->addWidget(name, row, 0);

        auto* bar = new MixBar(kindColor(k), this);
        bar->setObjectName(QStringLiteral("bar_") + rawValue(k));
        grid->addWidget(bar, row, 1);
        m_bars << bar;

        QFont digits = Fonts::ui(11.5);
        auto* fig = look::secondary({}, digits, this);
        fig->setObjectName(QStringLiteral("figures_") + rawValue(k));
        fig->setFixedWidth(76);
        fig->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(fig, row, 2);
        m_figures << fig;
        ++row;
    }
    setData(strategy, actual);
}

// Can be called again at any time without rebuilding the rows. With a scale of 55, a share of 30
// and a target of 40 fill the bar to about 0.55 and put the mark at about 0.73.
void MixChart::setData(const Strategy& strategy, const MixActual& actual)
{
    const qreal s = qreal(scale(strategy, actual));
    const bool tagged = actual.total() > 0;
    for (PostKind k : allPostKinds()) {
        const int i = int(allPostKinds().indexOf(k));
        const qint64 target = strategy.target(k);
        const qint64 shown = tagged ? actual.share(k) : target;
        // Negative values become 0; there is no upper limit here because the scale is above every
        // target and share.
        m_bars[i]->set(std::max<qreal>(0, shown / s), std::max<qreal>(0, target / s), tagged);
        m_figures[i]->setText(tagged ? format(QStringLiteral("%d%% / %d%%"), actual.share(k), target)
                                     : format(QStringLiteral("%d%%"), target));
    }
}

// A kind that isn't in the list has index -1, for which value() returns a null pointer.
MixBar* MixChart::bar(PostKind kind) const { return m_bars.value(allPostKinds().indexOf(kind)); }
QLabel* MixChart::figures(PostKind kind) const { return m_figures.value(allPostKinds().indexOf(kind)); }

MixBar::MixBar(const QColor& color, QWidget* parent) : QWidget(parent), m_color(color)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(16);
}

// Stores the fractions as given and schedules a repaint; the limits for the fill are applied when
// painting.
void MixBar::set(qreal fill, qreal mark, bool strong)
{
    m_fill = fill;
    m_mark = mark;
    m_strong = strong;
    update();
}

void MixBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width();
    const QRectF track(0, 2, w, 12);
    QPainterPath capsule;
    capsule.addRoundedRect(track, 6, 6);
    p.fillPath(capsule, Colors::primaryAt(this, 0.06));
    const qreal fw = std::clamp(w * m_fill, 0.0, w);
    if (fw > 0) {
        QPainterPath fill;
        // The horizontal radius shrinks with a narrow fill: at 4 pixels wide it is 2 instead of 6,
        // so the two rounded ends don't overlap.
        fill.addRoundedRect(QRectF(0, 2, fw, 12), std::min(6.0, fw / 2), 6);
        p.fillPath(fill, look::withAlpha(m_color, m_strong ? 0.85 : 0.25));
    }
    // Painted last so that it stays visible over the fill. It is 2 pixels wide, centred on the
    // target, and at 16 pixels it stands out above and below the 12 pixel track.
    p.fillRect(QRectF(w * m_mark - 1, 0, 2, 16), Colors::primaryAt(this, 0.75));
}

} // namespace kest
