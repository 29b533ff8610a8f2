/*
 * Lays items out left to right, wrapping onto new lines, with the trailing items as one
 * right-aligned group at the end. Both the height query and the real placement go through place(),
 * so the height promised for a width matches the lines drawn at that width. m_items and m_trailing
 * are parallel lists, and addItem and takeAt change them together to keep the indices matched.
 */
#include "ui/FlowLayout.h"

#include <QWidget>

namespace kest {

FlowLayout::FlowLayout(int hSpacing, int vSpacing, QWidget* parent) : QLayout(parent), m_h(hSpacing), m_v(vSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // takeAt returns null once the list is empty, which ends the loop. The layout owns its items,
    // but the widgets in them belong to their parent.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

// Takes ownership of the item. It starts as a leading one, and addTrailingWidget flips the flag
// afterwards.
void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
    m_trailing.append(false);
}

void FlowLayout::addTrailingWidget(QWidget* w)
{
    // addWidget ends in addItem, which appends the new flag, so the last flag is the one for this
    // widget.
    addWidget(w);
    m_trailing.last() = true;
}

int FlowLayout::count() const { return int(m_items.size()); }

QLayoutItem* FlowLayout::itemAt(int index) const { return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr; }

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    m_trailing.removeAt(index);
    return m_items.takeAt(index);
}

Qt::Orientations FlowLayout::expandingDirections() const { return {}; }

int FlowLayout::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    // A dry run: margins come off the width before measuring and are added back to the height, and
    // no item is moved.
    return place(QRect(0, 0, width - m.left() - m.right(), 0), false) + m.top() + m.bottom();
}

QSize FlowLayout::minimumSize() const
{
    // Never narrower than its widest item: one item per line is the last resort.
    QSize s;
    for (QLayoutItem* item : m_items)
        if (!item->isEmpty())
            s = s.expandedTo(item->minimumSize().expandedTo(item->sizeHint()));
    const QMargins m = contentsMargins();
    return QSize(s.width() + m.left() + m.right(), s.height() + m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const
{
    // Everything on one line.
    int w = 0;
    int h = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize s = item->sizeHint();
        // The gap is counted only between items: widths 40 and 60 with a spacing of 8 give 108.
        w += (w > 0 ? m_h : 0) + s.width();
        h = qMax(h, s.height());
    }
    const QMargins m = contentsMargins();
    return QSize(w + m.left() + m.right(), h + m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect& rect)
{
    // The base class stores the rectangle that contentsRect() reads next, so this call has to come
    // first.
    QLayout::setGeometry(rect);
    place(contentsRect(), true);
}

// Returns the height used, without margins, and records the line count. Items get their geometry
// only when apply is true.
int FlowLayout::place(const QRect& rect, bool apply) const
{
    // Lines of the leading items first, then the trailing ones at the end of the last line.
    struct Placed {
        QLayoutItem* item;
        QSize size;
        int line;
        int x;
    };
    QList<Placed> placed;
    QList<int> lineHeights{0};
    int x = 0;
    int line = 0;
    auto put = [&](QLayoutItem* item) {
        // An item wider than the row is cut to the row's width.
        const QSize s = item->sizeHint().boundedTo(QSize(rect.width(), QWIDGETSIZE_MAX));
        // The first item of a line stays there whatever its width, or an empty line would precede
        // it. In a width of 200 with x at 120 and a spacing of 8, an item 80 wide needs 208 and
        // wraps.
        if (x > 0 && x + m_h + s.width() > rect.width()) {
            ++line;
            lineHeights.append(0);
            x = 0;
        }
        placed.append({item, s, line, x == 0 ? 0 : x + m_h});
        x = placed.last().x + s.width();
        lineHeights[line] = qMax(lineHeights[line], s.height());
    };
    for (int i = 0; i < m_items.size(); ++i)
        if (!m_trailing.at(i) && !m_items.at(i)->isEmpty())
            put(m_items.at(i));
    // Trailing items are right-aligned: measure them as one group.
    int trailingWidth = 0;
    int trailingHeight = 0;
    for (int i = 0; i < m_items.size(); ++i)
        if (m_trailing.at(i) && !m_items.at(i)->isEmpty()) {
            const QSize s = m_items.at(i)->sizeHint();
            trailingWidth += (trailingWidth > 0 ? m_h : 0) + s.width();
            trailingHeight = qMax(trailingHeight, s.height());
        }
    if (trailingWidth > 0) {
        // The group moves to a new line as a whole and is never split.
        if (x > 0 && x + m_h + trailingWidth > rect.width()) {
            ++line;
            lineHeights.append(0);
        }
        lineHeights[line] = qMax(lineHeights[line], trailingHeight);
        // A group 108 wide in a row of 300 starts at 192.
        int tx = qMax(0, rect.width() - trailingWidth);
        for (int i = 0; i < m_items.size(); ++i)
            if (m_trailing.at(i) && !m_items.at(i)->isEmpty()) {
                const QSize s = m_items.at(i)->sizeHint();
                placed.append({m_items.at(i), s, line, tx});
                tx += s.width() + m_h;
            }
    }
    QList<int> lineTops;
    int y = 0;
    for (int h : lineHeights) {
        lineTops.append(y);
        y += h + m_v;
    }
    // The loop added a gap after the last line too, so it comes off here: heights 20 and 30 with a
    // spacing of 6 give 62, less 6 is 56.
    const int total = placed.isEmpty() ? 0 : y - m_v;
    m_lines = placed.isEmpty() ? 0 : int(lineHeights.size());
    if (apply) {
        for (const Placed& p : placed) {
            // Centred on their line, as a row of buttons would be.
            const int top = lineTops.at(p.line) + (lineHeights.at(p.line) - p.size.height()) / 2;
            p.item->setGeometry(QRect(QPoint(rect.x() + p.x, rect.y() + top), p.size));
        }
    }
    return total;
}

} // namespace kest
