/*
 * Paints a circle with a centred number, choosing both colours at paint time from one flag. The
 * constructor fixes the size, so flipping the flag asks for a repaint and no new layout.
 */
#include "ui/StepBadge.h"

#include "ui/Brand.h"
#include "ui/Fonts.h"

#include <QPainter>

namespace kest {

StepBadge::StepBadge(int number, QWidget* parent, int diameter, qreal fontPx, bool highlighted)
    : QWidget(parent), m_number(number), m_diameter(diameter), m_fontPx(fontPx), m_highlighted(highlighted)
{
    setFixedSize(diameter, diameter);
}

void StepBadge::setHighlighted(bool on)
{
    // Setting the same state again costs no repaint.
    if (m_highlighted == on)
        return;
    m_highlighted = on;
    update();
}

void StepBadge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_highlighted ? Brand::blue() : Colors::primaryAt(this, 0.08));
    p.drawEllipse(QRectF(rect()));
    p.setPen(m_highlighted ? QColor(Qt::white) : Colors::secondary(this));
    p.setFont(Fonts::ui(m_fontPx, QFont::Bold));
    p.drawText(rect(), Qt::AlignCenter, QString::number(m_number));
}

} // namespace kest
