#include "ui/GradientPanel.h"

#include "ui/Brand.h"
#include "ui/Fonts.h"

#include <QPainter>
#include <QPainterPath>

namespace kest {

GradientPanel::GradientPanel(QWidget* parent)
    : GradientPanel(Colors::withAlpha(Brand::sky(), 0.35f), Colors::withAlpha(Brand::blue(), 0.12f), parent)
{
}

GradientPanel::GradientPanel(const QColor& from, const QColor& to, QWidget* parent, qreal radius)
    : QWidget(parent), m_from(from), m_to(to), m_radius(radius)
{
}

void GradientPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 1, 1);
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, m_from);
    g.setColorAt(1, m_to);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), m_radius, m_radius);
    p.fillPath(path, g);
}

} // namespace kest
