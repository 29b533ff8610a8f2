/*
 * Spreads a bar's compact flag through its widget tree and implements the button that obeys it.
 * applyCompact() finds the receivers by cast, and a CompactLabel answers by switching its button
 * style. The label keeps its text throughout, so leaving compact mode needs nothing restored.
 */
#include "ui/CompactAware.h"

#include "ui/Fonts.h"
#include "ui/Symbols.h"

#include <QEvent>

namespace kest {

void applyCompact(QWidget* root, bool compact)
{
    if (!root)
        return;
    // findChildren() does not return the root itself, so it is asked separately.
    if (auto* ca = dynamic_cast<CompactAware*>(root))
        ca->setCompact(compact);
    const auto children = root->findChildren<QWidget*>();
    for (QWidget* w : children)
        if (auto* ca = dynamic_cast<CompactAware*>(w))
            ca->setCompact(compact);
}

CompactLabel::CompactLabel(const QString& title, const QString& symbol, QWidget* parent)
    : QToolButton(parent), m_symbol(symbol)
{
    setText(title);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setAutoRaise(true);
    setIconSize(QSize(14, 14));
    setCursor(Qt::PointingHandCursor);
    refreshIcon();
}

void CompactLabel::setSymbol(const QString& symbol)
{
    m_symbol = symbol;
    refreshIcon();
}

void CompactLabel::setCompact(bool compact)
{
    // Bars may send the same flag repeatedly; only a real change costs a new layout.
    if (m_compact == compact)
        return;
    m_compact = compact;
    setToolButtonStyle(compact ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    updateGeometry();
}

void CompactLabel::changeEvent(QEvent* e)
{
    QToolButton::changeEvent(e);
    // The icon is made in the palette's button text colour, so it must be made again when that
    // changes.
    if (e->type() == QEvent::PaletteChange)
        refreshIcon();
}

void CompactLabel::refreshIcon()
{
    if (m_symbol.isEmpty())
        setIcon(QIcon());
    else
        setIcon(Symbols::icon(m_symbol, palette().color(QPalette::ButtonText), iconSize().height()));
}

} // namespace kest
