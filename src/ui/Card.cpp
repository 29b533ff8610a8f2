#include "ui/Card.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace kest {

Card::Paint Card::Paint::role(QPalette::ColorRole role, qreal opacity)
{
    Paint p;
    p.m_role = role;
    p.m_opacity = opacity;
    return p;
}

QBrush Card::Paint::brush(const QWidget* w) const
{
    if (m_role == QPalette::NoRole)
        return m_brush;
    QColor c = w->palette().color(m_role);
    if (m_opacity != 1)
        c.setAlphaF(float(m_opacity));
    return c;
}

Card::Look Card::wash(qreal radius, qreal opacity) { return tint(radius, Paint::role(QPalette::Text, opacity)); }

Card::Look Card::tint(qreal radius, const Paint& fill)
{
    Look look;
    look.radius = radius;
    look.fill = fill;
    look.border = Paint();
    look.borderWidth = 0;
    return look;
}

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

Card::Card(const Look& look, QWidget* parent)
    : QFrame(parent)
{
    setLook(look);
}

void Card::setLook(const Look& look)
{
    m_look = look;
    if (m_look.shadow)
        setContentsMargins(0, 0, 0, 4);
    update();
}

void Card::setCornerRadius(qreal r)
{
    m_look.radius = r;
    update();
}

void Card::setFill(const Paint& fill)
{
    m_look.fill = fill;
    update();
}

void Card::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF shape(rect());
    const qreal r = m_look.radius;
    if (m_look.shadow) {
        shape.adjust(0, 0, 0, -4);
        // A few widening rounded rectangles, each faint.
        for (int i = 4; i >= 1; --i) {
            QPainterPath s;
            s.addRoundedRect(shape.translated(0, 3).adjusted(-i, -i + 1, i, i), r + i, r + i);
            p.fillPath(s, QColor(0, 0, 0, 3));
        }
    }
    const qreal in = m_look.borderWidth / 2;
    QPainterPath path;
    path.addRoundedRect(shape.adjusted(in, in, -in, -in), r, r);
    if (!m_look.fill.isNone())
        p.fillPath(path, m_look.fill.brush(this));
    if (!m_look.border.isNone() && m_look.borderWidth > 0) {
        p.setPen(QPen(m_look.border.brush(this), m_look.borderWidth));
        p.drawPath(path);
    }
}

} // namespace kest
