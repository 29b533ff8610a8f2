/*
 * Paints a tool button by hand as a capsule and reports the size that drawing needs. The setters
 * store a value, then ask for a new layout, a repaint or both. sizeHint() and paintEvent() walk
 * the same sequence of symbol, title and menu indicator with the same iconPx(), padX() and gap, so
 * a change to one has to be made in the other or the content stops fitting. Compact mode acts
 * through showsTitle(), which both consult.
 */
#include "ui/PillButton.h"

#include "ui/Fonts.h"
#include "ui/Symbols.h"

#include <QPainter>
#include <QPainterPath>

namespace kest {
namespace {
constexpr int gap = 5;
// The width kept for the chevrons: they span 6 px plus a 1.3 px pen, which leaves a little room on
// both sides.
constexpr int indicatorPx = 9;
} // namespace

QPainterPath pillPath(const QRect& bounds)
{
    const QRectF r = QRectF(bounds).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath capsule;
    // Half the height as radius turns the ends into half circles: bounds of 80 x 26 give a 79 x 25
    // rectangle and a radius of 12.5.
    capsule.addRoundedRect(r, r.height() / 2, r.height() / 2);
    return capsule;
}

PillButton::PillButton(const QString& title, QWidget* parent) : QToolButton(parent)
{
    setText(title);
    setFont(Fonts::ui(12, QFont::DemiBold));
    setCursor(Qt::PointingHandCursor);
    setPopupMode(QToolButton::InstantPopup);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
}

void PillButton::setSymbol(const QString& symbol)
{
    if (m_symbol == symbol)
        return;
    m_symbol = symbol;
    updateGeometry();
    update();
}

void PillButton::setFill(const QColor& fill)
{
    if (m_fill == fill)
        return;
    m_fill = fill;
    update();
}

void PillButton::setBorder(const QColor& border)
{
    if (m_border == border)
        return;
    m_border = border;
    update();
}

void PillButton::setTextColor(const QColor& color)
{
    if (m_text == color)
        return;
    m_text = color;
    update();
}

void PillButton::setPadding(int horizontal, int vertical)
{
    m_padX = horizontal;
    m_padY = vertical;
    updateGeometry();
}

void PillButton::setShowsMenuIndicator(bool show)
{
    m_indicator = show;
    updateGeometry();
    update();
}

void PillButton::setCompact(bool compact)
{
    if (m_compact == compact)
        return;
    m_compact = compact;
    updateGeometry();
    update();
}

int PillButton::iconPx() const { return QFontMetrics(font()).height() - 2; }

// A symbol alone sits in a tighter capsule, close to a circle, so a compact row of them fits
// where the titled row did not.
int PillButton::padX() const { return showsTitle() ? m_padX : qMin(m_padX, 7); }

QSize PillButton::sizeHint() const
{
    const QFontMetrics fm(font());
    int w = 2 * padX();
    int parts = 0;
    if (!m_symbol.isEmpty()) {
        w += iconPx();
        ++parts;
    }
    if (showsTitle()) {
        w += fm.horizontalAdvance(text());
        ++parts;
    }
    if (m_indicator) {
        w += indicatorPx;
        ++parts;
    }
    // Gaps go only between parts, and qMax keeps an empty pill from losing width. With a font
    // height of 16 and the default padding, a symbol (14), a title of 40 and the indicator (9)
    // give 20 + 14 + 40 + 9 + 2 * 5 = 93 wide and 26 high.
    w += qMax(0, parts - 1) * gap;
    return QSize(w, fm.height() + 2 * m_padY);
}

void PillButton::enterEvent(QEnterEvent* e)
{
    QToolButton::enterEvent(e);
    update();
}

void PillButton::leaveEvent(QEvent* e)
{
    QToolButton::leaveEvent(e);
    update();
}

void PillButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath capsule = pillPath(rect());
    p.fillPath(capsule, m_fill.isValid() ? m_fill : Colors::primaryAt(this, 0.06));
    // The tint for hover or press is laid over the fill, so it shows on a custom fill too.
    if (isEnabled() && (isDown() || underMouse()))
        p.fillPath(capsule, Colors::primaryAt(this, isDown() ? 0.08 : 0.04));
    if (m_border.isValid()) {
        p.setPen(QPen(m_border, 1));
        p.drawPath(capsule);
    }
    QColor fg = m_text.isValid() ? m_text : Colors::label(this);
    // Being disabled wins over a text colour set by the caller.
    if (!isEnabled())
        fg = Colors::tertiary(this);
    // The content runs from the left edge and is not centred; the Fixed size policy is what keeps
    // the width at sizeHint().
    qreal x = padX();
    if (!m_symbol.isEmpty()) {
        const int px = iconPx();
        Symbols::paint(p, QRectF(x, (height() - px) / 2.0, px, px), m_symbol, fg);
        x += px + gap;
    }
    if (showsTitle()) {
        p.setPen(fg);
        p.setFont(font());
        const int tw = QFontMetrics(font()).horizontalAdvance(text());
        p.drawText(QRectF(x, 0, tw + 1, height()), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text());
        x += tw + gap;
    }
    if (m_indicator) {
        // Two small chevrons, up and down, as a pop-up menu shows.
        QColor c = fg;
        c.setAlphaF(c.alphaF() * 0.7f);
        p.setPen(QPen(c, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const qreal cx = x + indicatorPx / 2.0, cy = height() / 2.0, w = 3, h = 2.2;
        p.drawPolyline(QPolygonF({QPointF(cx - w, cy - 1.2), QPointF(cx, cy - 1.2 - h), QPointF(cx + w, cy - 1.2)}));
        p.drawPolyline(QPolygonF({QPointF(cx - w, cy + 1.2), QPointF(cx, cy + 1.2 + h), QPointF(cx + w, cy + 1.2)}));
    }
}

} // namespace kest
