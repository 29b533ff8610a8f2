#include "ui/Card.h"

#include "ui/Fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace kest {

Card::Card(qreal padding, QWidget* parent) : QFrame(parent), m_layout(new QVBoxLayout)
{
    // The content sits at the top, any extra height below it. A stretch does that rather than
    // the layout's own top alignment, which would size the content by its preferred height and
    // squeeze wrapped texts that need more lines at the width the card really has.
    auto* outer = new QVBoxLayout(this);
    const int p = qRound(padding);
    outer->setContentsMargins(p, p, p, p);
    outer->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(8);
    outer->addLayout(m_layout);
    outer->addStretch(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void Card::setCornerRadius(qreal r)
{
    m_radius = r;
    update();
}

void Card::setFill(const QBrush& brush)
{
    m_fill = brush;
    update();
}

void Card::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(r, m_radius, m_radius);
    p.fillPath(path, m_fill.style() == Qt::NoBrush ? QBrush(Colors::controlBackground(this)) : m_fill);
    p.setPen(QPen(Colors::primaryAt(this, 0.06), 1));
    p.drawPath(path);
}

} // namespace kest
