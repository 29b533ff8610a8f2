#include "ui/GradientPanel.h"

#include "ui/Brand.h"

#include <QPainter>
#include <QPainterPath>

namespace kest {

void GradientPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor from = Brand::sky();
    from.setAlphaF(0.35f);
    QColor to = Brand::blue();
    to.setAlphaF(0.12f);
    QLinearGradient g(0, 0, 1, 1);
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 22, 22);
    p.fillPath(path, g);
}

} // namespace kest
