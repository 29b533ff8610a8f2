#include "ui/Card.h"

#include "ui/Fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace kest {

Card::Card(qreal padding, QWidget* parent) : QFrame(parent), m_layout(new QVBoxLayout(this))
{
    const int p = qRound(padding);
    m_layout->setContentsMargins(p, p, p, p);
    m_layout->setSpacing(8);
    m_layout->setAlignment(Qt::AlignTop);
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
