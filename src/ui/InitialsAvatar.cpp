/*
 * Paints a short text in white, centred on a gradient-filled circle, in a widget whose size is
 * fixed at construction.
 */
#include "ui/InitialsAvatar.h"

#include "ui/Brand.h"
#include "ui/Fonts.h"

#include <QPainter>

namespace kest {

InitialsAvatar::InitialsAvatar(const QString& initials, qreal size, QWidget* parent)
    : QWidget(parent), m_initials(initials), m_size(size)
{
    // The widget takes whole pixels while the painting keeps the exact size: 25.6 gives a 26-pixel
    // widget with a 25.6-wide circle.
    setFixedSize(qRound(size), qRound(size));
}

void InitialsAvatar::setInitials(const QString& initials)
{
    if (m_initials == initials)
        return;
    m_initials = initials;
    update();
}

void InitialsAvatar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Brand::gradient());
    p.drawEllipse(QRectF(0, 0, m_size, m_size));
    p.setPen(Qt::white);
    p.setFont(Fonts::ui(0.38 * m_size, QFont::Bold));
    p.drawText(QRectF(0, 0, m_size, m_size), Qt::AlignCenter, m_initials);
}

} // namespace kest
