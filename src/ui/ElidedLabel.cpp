/*
 * Draws one line of text at the largest pixel size that fits, and elides it when even the smallest
 * allowed size does not. The fit is worked out again from the current width on each paint, so a
 * resize needs no handling of its own. The size hints use the unshrunk font, which keeps the
 * layout independent of the shrinking.
 */
#include "ui/ElidedLabel.h"

#include "ui/Emoji.h"
#include "ui/PlainText.h"

#include <QPainter>

#include <cmath>

namespace kest {

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QFrame(parent), m_text(text)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ElidedLabel::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    // The preferred width depends on the text, so the layout must ask again; the setters below
    // change only the painting.
    updateGeometry();
    update();
}

void ElidedLabel::setMinimumScale(qreal scale)
{
    m_minScale = qBound(0.1, scale, 1.0);
    update();
}

void ElidedLabel::setElideMode(Qt::TextElideMode mode)
{
    m_mode = mode;
    update();
}

void ElidedLabel::setTextColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
}

void ElidedLabel::setAlignment(Qt::Alignment a)
{
    m_align = a;
    update();
}

QFont ElidedLabel::fittedFont() const
{
    QFont f = font();
    // pixelSize() is -1 for a font set in points; QFontInfo then gives the size really used.
    const int base = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
    // Rounded up so the text never goes below the scale: 13 px at 0.75 is 9.75, so 13, 12, 11 and
    // 10 are tried.
    const int floor = qMax(1, int(std::ceil(base * m_minScale)));
    const int w = contentsRect().width();
    for (int px = base; px >= floor; --px) {
        f.setPixelSize(px);
        // The same test the drawing makes: a text that "fits" by its advance can still be
        // elided once the last glyph's overhang counts.
        if (QFontMetrics(f).elidedText(m_text, m_mode, w) == m_text || px == floor)
            return f;
    }
    return f;
}

QString ElidedLabel::shownText() const
{
    const QFont f = fittedFont();
    return QFontMetrics(f).elidedText(m_text, m_mode, contentsRect().width());
}

QSize ElidedLabel::sizeHint() const
{
    const QFontMetrics fm(font());
    const QMargins m = contentsMargins();
    return QSize(fm.horizontalAdvance(m_text) + m.left() + m.right() + 1, fm.height() + m.top() + m.bottom());
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QFontMetrics fm(font());
    const QMargins m = contentsMargins();
    // Room for the ellipsis alone, so a layout may squeeze the label far below its text's width.
    return QSize(fm.horizontalAdvance(QStringLiteral("…")) + m.left() + m.right(), fm.height() + m.top() + m.bottom());
}

void ElidedLabel::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    QPainter p(this);
    const QFont f = fittedFont();
    p.setFont(f);
    p.setPen(m_color.isValid() ? m_color : palette().color(QPalette::WindowText));
    const QString shown = QFontMetrics(f).elidedText(m_text, m_mode, contentsRect().width());
    Emoji::drawLine(p, contentsRect(), shown, f, m_align);
    // Set while painting because only here is it known whether the text was cut; a text shown
    // whole clears the tooltip.
    PlainText::setToolTip(this, shown == m_text ? QString() : m_text);
}

} // namespace kest
