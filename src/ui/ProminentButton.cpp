/*
 * Dresses a push button through a style sheet built from its kind, tint and enabled state.
 * restyle() alone sets the sheet and the icon; the constructor, setSymbol() and changeEvent() call
 * it, so a palette or enabled change is picked up. Compact mode leaves the sheet alone and moves
 * the title out of text() into m_title and back.
 */
#include "ui/ProminentButton.h"

#include "ui/Fonts.h"
#include "ui/Symbols.h"

#include <QEvent>

namespace kest {

ProminentButton::ProminentButton(const QString& title, const QString& symbol, Kind kind,
                                 const QColor& tint, QWidget* parent)
    : QPushButton(title, parent), m_symbol(symbol), m_kind(kind), m_tint(tint)
{
    setCursor(Qt::PointingHandCursor);
    setFont(Fonts::ui(13, QFont::DemiBold));
    setIconSize(QSize(14, 14));
    restyle();
}

void ProminentButton::setSymbol(const QString& symbol)
{
    m_symbol = symbol;
    restyle();
}

void ProminentButton::setDropsTitleWhenCompact(bool drops)
{
    m_dropsTitle = drops;
    const bool compact = m_compact;
    // Flipping the flag first gets past the early return in setCompact(), so the current form is
    // applied again under the new rule.
    m_compact = !compact;
    setCompact(compact);
}

void ProminentButton::setCompact(bool compact)
{
    if (compact == m_compact)
        return;
    m_compact = compact;
    const bool iconOnly = compact && m_dropsTitle && !m_symbol.isEmpty();
    if (iconOnly && !text().isEmpty()) {
        m_title = text();
        setText(QString());
        // Only an empty tooltip is filled, and only one equal to the title is cleared later, so a
        // different tooltip set by the caller survives both changes.
        if (toolTip().isEmpty())
            setToolTip(m_title);
    } else if (!iconOnly && text().isEmpty() && !m_title.isEmpty()) {
        if (toolTip() == m_title)
            setToolTip(QString());
        setText(m_title);
        m_title.clear();
    }
    updateGeometry();
}

void ProminentButton::changeEvent(QEvent* e)
{
    QPushButton::changeEvent(e);
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::EnabledChange)
        restyle();
}

void ProminentButton::restyle()
{
    // The style sheet changes this button's own palette, so colours come from the parent's
    // (or the application's), and a restyle never feeds itself.
    if (m_restyling)
        return;
    m_restyling = true;
    const QWidget* ref = parentWidget();
    auto rgba = [](const QColor& c, qreal a) {
        // The colour's own alpha is scaled, not replaced: 0.5 with a = 0.4 gives 0.2.
        return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF() * a);
    };
    QColor text;
    QString sheet;
    if (m_kind == Kind::prominent) {
        text = Qt::white;
        const qreal a = isEnabled() ? 1.0 : 0.4;
        sheet = QStringLiteral("QPushButton{background:%1;color:white;border:none;border-radius:8px;"
                               "padding:7px 10px;}QPushButton:hover{background:%2;}"
                               "QPushButton:pressed{background:%3;}")
                    .arg(rgba(m_tint, a), rgba(m_tint.lighter(108), a), rgba(m_tint.darker(112), a));
    } else {
        text = Colors::label(ref);
        const QColor fill = Colors::controlBackground(ref);
        // Padding of 6 and 9 plus the 1 px border equals the 7 and 10 of the borderless prominent
        // kind, so both take the same room around their title.
        sheet = QStringLiteral("QPushButton{background:%1;color:%2;border:1px solid %3;border-radius:8px;"
                               "padding:6px 9px;}QPushButton:hover{background:%4;}"
                               "QPushButton:disabled{color:%5;}")
                    .arg(rgba(fill, 1), rgba(text, 1), rgba(Colors::primaryAt(ref, 0.15), 1),
                         rgba(Colors::primaryAt(ref, 0.06), 1), rgba(Colors::tertiary(ref), 1));
    }
    // Setting the same sheet again would re-polish and re-enter changeEvent.
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
    // The icon is made in the text's colour, so it is rebuilt here along with the sheet.
    setIcon(m_symbol.isEmpty() ? QIcon() : Symbols::icon(m_symbol, isEnabled() ? text : Colors::tertiary(ref), 14));
    m_restyling = false;
}

} // namespace kest
