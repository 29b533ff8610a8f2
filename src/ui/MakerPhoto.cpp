/*
 * Draws an SVG picture clipped to a circle with a translucent white ring on top, while a graphics
 * effect on the widget casts the shadow.
 */
#include "ui/MakerPhoto.h"

#include "ui/Mascot.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace kest {

MakerPhoto::MakerPhoto(qreal size, QWidget* parent) : QWidget(parent), m_size(size)
{
    ensureImageResources();
    m_renderer = new QSvgRenderer(QStringLiteral(":/images/makerPhoto.svg"), this);
    // A picture that is not square fills the circle and loses its overhang, rather than leaving
    // gaps.
    m_renderer->setAspectRatioMode(Qt::KeepAspectRatioByExpanding);
    setFixedSize(qRound(size), qRound(size));
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(0, 0, 0, 51));
    shadow->setOffset(0, 1);
    shadow->setBlurRadius(2 * shadowRadius(size));
    setGraphicsEffect(shadow);
}

void MakerPhoto::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF r(0, 0, m_size, m_size);
    QPainterPath circle;
    circle.addEllipse(r);
    p.save();
    p.setClipPath(circle);
    m_renderer->render(&p, r);
    p.restore();
    const qreal w = outlineWidth(m_size);
    p.setPen(QPen(QColor(255, 255, 255, 64), w));
    p.setBrush(Qt::NoBrush);
    // A pen straddles its path, so the ring moves in by half its width: at size 60 the 2-wide
    // stroke ends exactly on the circle's edge.
    p.drawEllipse(r.adjusted(w / 2, w / 2, -w / 2, -w / 2));
}

} // namespace kest
