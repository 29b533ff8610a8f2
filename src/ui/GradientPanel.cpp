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

GradientPanel::GradientPanel(const QColor& from, const QColor& to, QWidget* parent)
    : QWidget(parent), m_from(from), m_to(to)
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
    path.addRoundedRect(QRectF(rect()), 22, 22);
    p.fillPath(path, g);
}

} // namespace kest
