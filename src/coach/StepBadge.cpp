/*
 * Paints a numbered disc whose colours hang on one flag; setHighlighted() changes the flag and
 * schedules the repaint that reads it.
 */
#include "coach/StepBadge.h"

#include "ui/Brand.h"
#include "ui/Fonts.h"

#include <QPainter>

namespace kest {

StepBadge::StepBadge(int number, QWidget* parent) : QWidget(parent), m_number(number)
{
    setFixedSize(18, 18);
}

void StepBadge::setHighlighted(bool on)
{
    if (m_highlighted == on)
        return;
    m_highlighted = on;
    update();
}

void StepBadge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The disc is fill only, without an outline; the number needs a pen again, which is set after
    // it.
    p.setPen(Qt::NoPen);
    p.setBrush(m_highlighted ? Brand::blue() : Colors::primaryAt(this, 0.08));
    p.drawEllipse(QRectF(rect()));
    p.setPen(m_highlighted ? QColor(Qt::white) : Colors::secondary(this));
    p.setFont(Fonts::ui(11, QFont::Bold));
    p.drawText(rect(), Qt::AlignCenter, QString::number(m_number));
}

} // namespace kest
