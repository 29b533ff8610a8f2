#include "coach/ScoreCard.h"

#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <algorithm>

namespace kest {
namespace {
constexpr int pad = 14;
constexpr int ring = 88;
constexpr int ringPen = 9;
constexpr int gap = 18;
constexpr int rowGap = 7;
constexpr int lineGap = 3;
constexpr int barHeight = 6;
constexpr int barsMin = 120; // a label and its figure beside each other
// Below this width the ring goes above the bars, which then take the whole width.
constexpr int sideBySideMin = pad + ring + gap + barsMin + pad;

QFont labelFont() { return Fonts::ui(11.5, QFont::Medium); }
QFont valueFont() { return Fonts::ui(11.5, QFont::Bold); }
} // namespace

ScoreCard::ScoreCard(const CoachScores& scores, QWidget* parent) : QWidget(parent), m_scores(scores)
{
    setObjectName(QStringLiteral("scoreCard"));
    // Its height follows its width (a layout caps a fixed one at its size hint's height).
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

bool ScoreCard::isStacked() const { return width() < sideBySideMin; }

void ScoreCard::setScores(const CoachScores& scores)
{
    if (scores == m_scores)
        return;
    m_scores = scores;
    update();
}

double ScoreCard::overall() const
{
    return double(m_scores.voice + m_scores.hook + m_scores.clarity + m_scores.length + m_scores.cta) / 5.0;
}

QString ScoreCard::overallText() const { return QString::number(overall(), 'f', 1); }

QColor ScoreCard::colorFor(double value)
{
    if (value < 5)
        return colorFromHex(QStringLiteral("E5484D"));
    if (value < 7)
        return Brand::flame();
    if (value < 9)
        return Brand::blue();
    return Brand::mint();
}

QRectF ScoreCard::ringBox() const
{
    if (isStacked())
        return QRectF((width() - ring) / 2.0, pad, ring, ring);
    return QRectF(pad, (height() - ring) / 2.0, ring, ring);
}

QPointF ScoreCard::barsOrigin() const
{
    if (isStacked())
        return QPointF(pad, pad + ring + gap);
    return QPointF(pad + ring + gap, (height() - barsHeight()) / 2.0);
}

QRectF ScoreCard::barTrack(int row) const
{
    const QPointF o = barsOrigin();
    const int line = qMax(QFontMetrics(labelFont()).height(), QFontMetrics(valueFont()).height());
    const qreal y = o.y() + row * (line + lineGap + barHeight + rowGap) + line + lineGap;
    return QRectF(o.x(), y, width() - o.x() - pad, barHeight);
}

int ScoreCard::barsHeight() const
{
    const int line = qMax(QFontMetrics(labelFont()).height(), QFontMetrics(valueFont()).height());
    return 5 * (line + lineGap + barHeight) + 4 * rowGap;
}

int ScoreCard::heightForWidth(int width) const
{
    if (width < sideBySideMin)
        return pad + ring + gap + barsHeight() + pad;
    return qMax(ring, barsHeight()) + 2 * pad;
}

QSize ScoreCard::sizeHint() const { return QSize(360, heightForWidth(360)); }

// As narrow as the bars allow: a narrow panel (the editor's at its narrowest, with its scroll
// bar shown) takes the card whole, the ring above the bars.
QSize ScoreCard::minimumSizeHint() const { return QSize(barsMin + 2 * pad, heightForWidth(sideBySideMin)); }

void ScoreCard::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_grow)
        return;
    m_grow = new QVariantAnimation(this);
    m_grow->setStartValue(0.0);
    m_grow->setEndValue(1.0);
    m_grow->setDuration(900);
    m_grow->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_grow, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_growth = v.toReal();
        update();
    });
    m_grow->start();
}

void ScoreCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath bg;
    bg.addRoundedRect(card, 16, 16);
    p.fillPath(bg, Colors::primaryAt(this, 0.04));
    p.setPen(QPen(Colors::primaryAt(this, 0.06), 1));
    p.drawPath(bg);

    // The ring: a faint track, the arc from twelve o'clock clockwise, the figure in the middle.
    const qreal inset = ringPen / 2.0;
    const QRectF ringBox = this->ringBox();
    const QRectF arcBox = ringBox.adjusted(inset, inset, -inset, -inset);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Colors::primaryAt(this, 0.08), ringPen, Qt::SolidLine, Qt::FlatCap));
    p.drawEllipse(arcBox);
    const double avg = overall();
    const qreal fraction = qBound(0.0, avg / 10.0, 1.0) * m_growth;
    if (fraction > 0) {
        p.setPen(QPen(colorFor(avg), ringPen, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(arcBox, 90 * 16, -int(std::lround(fraction * 360 * 16)));
    }
    QFont big = Fonts::ui(24, QFont::Black);
    QFont small = Fonts::ui(9.5, QFont::DemiBold);
    const QFontMetrics bfm(big), sfm(small);
    const qreal blockH = bfm.height() + sfm.height();
    const qreal top = ringBox.center().y() - blockH / 2;
    p.setFont(big);
    p.setPen(Colors::label(this));
    p.drawText(QRectF(ringBox.left(), top, ring, bfm.height()), Qt::AlignCenter, overallText());
    p.setFont(small);
    p.setPen(Colors::secondary(this));
    p.drawText(QRectF(ringBox.left(), top + bfm.height(), ring, sfm.height()), Qt::AlignCenter,
               L(QStringLiteral("Overall")));

    // The bars.
    const qreal x = barsOrigin().x();
    const qreal w = width() - x - pad;
    const int line = qMax(QFontMetrics(labelFont()).height(), QFontMetrics(valueFont()).height());
    qreal y = barsOrigin().y();
    for (const auto& [label, value] : m_scores.items()) {
        const QColor c = colorFor(double(value));
        const QString figure = QString::number(value) + QStringLiteral("/10");
        p.setFont(valueFont());
        const int fw = QFontMetrics(valueFont()).horizontalAdvance(figure);
        p.setPen(c);
        p.drawText(QRectF(x + w - fw - 1, y, fw + 1, line), Qt::AlignRight | Qt::AlignVCenter, figure);
        p.setFont(labelFont());
        p.setPen(Colors::label(this));
        const QString elided = QFontMetrics(labelFont()).elidedText(label, Qt::ElideRight, int(w - fw - 8));
        p.drawText(QRectF(x, y, w - fw - 8, line), Qt::AlignLeft | Qt::AlignVCenter, elided);
        y += line + lineGap;
        const QRectF track(x, y, w, barHeight);
        QPainterPath t;
        t.addRoundedRect(track, barHeight / 2.0, barHeight / 2.0);
        p.fillPath(t, Colors::primaryAt(this, 0.08));
        const qreal fill = w * double(std::clamp<qint64>(value, 0, 10)) / 10.0 * m_growth;
        if (fill > 0) {
            QPainterPath f;
            f.addRoundedRect(QRectF(x, y, fill, barHeight), qMin(barHeight / 2.0, fill / 2),
                             barHeight / 2.0);
            p.fillPath(f, c);
        }
        y += barHeight + rowGap;
    }
}

} // namespace kest
