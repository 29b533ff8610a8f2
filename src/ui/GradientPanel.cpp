/*
 * Paints a rounded, diagonal two-colour gradient as the widget's background and can fill the panel
 * with a header of a leading widget beside two texts. The colours and radius are fixed at
 * construction, and painting reads only those and the current size.
 */
#include "ui/GradientPanel.h"

#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/ToneLabel.h"

#include <QHBoxLayout>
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

// Installs the panel's own layout, so call it at most once and on a panel without a layout. The
// returned column lets the caller add more below the subtitle.
QVBoxLayout* GradientPanel::makeHeader(QWidget* leading, const QString& title, const QString& titleName,
                                       const QString& subtitle)
{
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(22, 22, 22, 22);
    h->setSpacing(18);
    h->addWidget(leading, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    auto* titleLabel = new ToneLabel(title, Fonts::ui(26, QFont::Bold), ToneLabel::Tone::primary, this);
    titleLabel->setObjectName(titleName);
    texts->addWidget(titleLabel);
    texts->addWidget(new ToneLabel(subtitle, Fonts::ui(14), ToneLabel::Tone::secondary, this));
    h->addLayout(texts, 1);
    return texts;
}

void GradientPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 1, 1);
    // The coordinates 0 to 1 span the filled shape's bounding box, so the gradient follows any
    // resize without being recomputed.
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, m_from);
    g.setColorAt(1, m_to);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), m_radius, m_radius);
    p.fillPath(path, g);
}

} // namespace kest
