/*
 * Paints two small pixmaps for the tactic views, a numbered circle and a symbol tile. Both work
 * the same way: the pixmap gets size times dpr real pixels and is told its ratio, so the drawing
 * below stays in logical units and comes out sharp on dense screens.
 */
#include "tactics/TacticPaint.h"

#include "ui/Fonts.h"
#include "ui/Symbols.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace kest::TacticPaint {

QPixmap numberCircle(int number, const QColor& color, int px, bool filled, qreal dpr)
{
    QPixmap pm(QSize(px, px) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = Fonts::ui(px * (filled ? 0.5 : 0.55), filled ? QFont::Black : QFont::Bold);
    p.setFont(f);
    const QRectF r(0, 0, px, px);
    if (filled) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(r);
        p.setPen(Qt::white);
    } else {
        // The pen is centred on its path, so the ring is inset by half its width plus 0.5 to keep
        // it off the pixmap's edge. At px 18 the width is 1.5 and the inset 1.25.
        const qreal w = qMax(1.2, px / 12.0);
        p.setPen(QPen(color, w));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r.adjusted(w / 2 + 0.5, w / 2 + 0.5, -w / 2 - 0.5, -w / 2 - 0.5));
        p.setPen(color);
    }
    p.drawText(r, Qt::AlignCenter, QString::number(number));
    return pm;
}

QPixmap symbolTile(const QString& symbol, const QColor& color, int side, int radius, int symbolPx, qreal dpr)
{
    QPixmap pm(QSize(side, side) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, side, side), radius, radius);
    p.fillPath(path, color);
    const qreal o = (side - symbolPx) / 2.0;
    Symbols::paint(p, QRectF(o, o, symbolPx, symbolPx), symbol, Qt::white);
    return pm;
}

} // namespace kest::TacticPaint
