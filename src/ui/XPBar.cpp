#include "ui/XPBar.h"

#include "ui/Brand.h"
#include "ui/Fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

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
    const qreal from = m_shown >= 0 ? m_shown : double(m_into) / double(std::max(m_needed, 1));
    m_into = into;
    m_needed = needed;
    const qreal to = double(into) / double(std::max(needed, 1));
    if (!isVisible()) {
        m_shown = -1;
        update();
        return;
    }
    if (!m_anim) {
        m_anim = new QVariantAnimation(this);
        m_anim->setDuration(350);
        m_anim->setEasingCurve(QEasingCurve::OutCubic);
        connect(m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            m_shown = v.toReal();
            update();
        });
        connect(m_anim, &QVariantAnimation::finished, this, [this] {
            m_shown = -1;
            update();
        });
    }
    m_anim->stop();
    m_anim->setStartValue(from);
    m_anim->setEndValue(to);
    m_anim->start();
}

void XPBar::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    if (m_anim)
        m_anim->stop();
    m_shown = -1;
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
    const qreal w = m_shown >= 0 ? std::max(width() * m_shown, h) : fillWidth();
    fill.addRoundedRect(QRectF(0, 0, w, h), r, r);
    p.fillPath(fill, Brand::gradient());
}

} // namespace kest
