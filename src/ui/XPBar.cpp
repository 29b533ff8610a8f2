#include "ui/XPBar.h"

#include "ui/Brand.h"
#include "ui/Fonts.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace kest {

XPBar::XPBar(int into, int needed, qreal height, QWidget* parent)
    : QWidget(parent), m_into(into), m_needed(needed), m_height(height)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(qRound(height));
}

void XPBar::setProgress(int into, int needed)
{
    if (into == m_into && needed == m_needed)
        return;
    m_into = into;
    m_needed = needed;
    update();
}

qreal XPBar::fillWidth(qreal trackWidth, int into, int needed, qreal height)
{
    return std::max(trackWidth * double(into) / double(std::max(needed, 1)), height);
}

qreal XPBar::fillWidth() const { return fillWidth(width(), m_into, m_needed, m_height); }

QSize XPBar::sizeHint() const { return QSize(120, qRound(m_height)); }

void XPBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = m_height;
    const qreal r = h / 2;
    QPainterPath track;
    track.addRoundedRect(QRectF(0, 0, width(), h), r, r);
    p.fillPath(track, Colors::primaryAt(this, 0.55 * 0.18));
    QPainterPath fill;
    fill.addRoundedRect(QRectF(0, 0, fillWidth(), h), r, r);
    p.fillPath(fill, Brand::gradient());
}

} // namespace kest
