/*
 * Paints a clickable text that wraps, with an optional symbol before its first line. The size
 * hints, heightForWidth and the painting all measure through textRect, so the height the layout
 * grants matches the lines drawn. Changing the padding or the symbol's size in one of them means
 * changing it in the others.
 */
#include "ui/WrapLink.h"

#include "ui/Symbols.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace kest {
namespace {

constexpr int pad = 2;      // around everything, room for the focus frame
constexpr int symbolGap = 5;

// Three quarters of the line height in whole pixels: 17 gives 12.
int symbolSize(const QFont& font) { return QFontMetrics(font).height() * 3 / 4; }

} // namespace

WrapLink::WrapLink(const QString& text, const QString& symbol, const QFont& font, const QColor& color, QWidget* parent)
    : QAbstractButton(parent), m_symbol(symbol), m_color(color)
{
    setText(text);
    setFont(font);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover); // repaints on entering and leaving, for the underline
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this a layout wouldn't call heightForWidth, and wrapped lines could be cut off.
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
}

int WrapLink::textFlags() const { return Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap; }

QRect WrapLink::textRect(int width) const
{
    const int left = pad + (m_symbol.isEmpty() ? 0 : symbolSize(font()) + symbolGap);
    // The room is far taller than any real text, so only the width limits it; at least 1 px is
    // kept when the symbol uses up the width.
    const QRect room(left, pad, qMax(1, width - left - pad), 1 << 20);
    return fontMetrics().boundingRect(room, textFlags(), text());
}

QSize WrapLink::sizeHint() const
{
    // One line when there is room for it.
    const int left = pad + (m_symbol.isEmpty() ? 0 : symbolSize(font()) + symbolGap);
    // The extra pixel is slack, so the text doesn't wrap at exactly its own width.
    const int w = left + fontMetrics().horizontalAdvance(text()) + pad + 1;
    return {w, heightForWidth(w)};
}

QSize WrapLink::minimumSizeHint() const
{
    // As narrow as its longest word.
    int longest = 0;
    for (const QString& word : text().split(u' ', Qt::SkipEmptyParts))
        longest = qMax(longest, fontMetrics().horizontalAdvance(word));
    const int left = pad + (m_symbol.isEmpty() ? 0 : symbolSize(font()) + symbolGap);
    const int w = left + longest + pad + 1;
    return {w, heightForWidth(w)};
}

int WrapLink::heightForWidth(int width) const
{
    const int lines = textRect(width).height();
    // The symbol counts when it is taller than the text: lines of 34 beside a symbol of 12 give 38
    // with the padding.
    return qMax(lines, m_symbol.isEmpty() ? 0 : symbolSize(font())) + 2 * pad;
}

void WrapLink::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor c = m_color;
    if (!isEnabled())
        c.setAlphaF(0.4f);
    // Darkens after the alpha is set, and darker() keeps that alpha.
    if (isDown())
        c = c.darker(130);
    if (!m_symbol.isEmpty()) {
        const int s = symbolSize(font());
        // Centred on the first line.
        const int y = pad + (fontMetrics().height() - s) / 2;
        Symbols::paint(p, QRectF(pad, y, s, s), m_symbol, c);
    }
    p.setPen(c);
    p.setFont(font());
    QFont f = font();
    if (underMouse()) {
        f.setUnderline(true);
        p.setFont(f);
    }
    // Measured without the underline, which doesn't change the line breaks.
    p.drawText(textRect(width()), textFlags(), text());
    if (hasFocus()) {
        QStyleOptionFocusRect o;
        o.initFrom(this);
        o.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
    }
}

} // namespace kest
