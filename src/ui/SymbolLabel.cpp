/*
 * Puts an icon label and a wrapping text label in one row and keeps them in the same colour. The
 * constructor, setColor and a palette change all end in restyle, which has to redraw the icon
 * because a pixmap doesn't follow the palette by itself.
 */
#include "ui/SymbolLabel.h"

#include "ui/Fonts.h"
#include "ui/PlainText.h"
#include "ui/Symbols.h"


#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

namespace kest {

SymbolLabel::SymbolLabel(const QString& symbol, const QString& text, const QFont& font, QWidget* parent)
    : QWidget(parent), m_symbol(symbol), m_icon(new QLabel(this)), m_text(PlainText::newLabel(text, this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    m_text->setFont(font);
    m_text->setWordWrap(true);
    m_icon->setFont(font);
    m_icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // The symbol sits on the first line of text, however many lines the text wraps to.
    const QFontMetrics fm(font);
    // Has to come before restyle(), which derives the pixmap size from this height.
    m_icon->setFixedSize(fm.height(), fm.height());
    row->addWidget(m_icon, 0, Qt::AlignTop);
    row->addWidget(m_text, 1);
    restyle();
}

void SymbolLabel::setText(const QString& text) { m_text->setText(text); }
QString SymbolLabel::text() const { return m_text->text(); }

void SymbolLabel::setColor(const QColor& color)
{
    m_color = color;
    restyle();
}

void SymbolLabel::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::PaletteChange)
        restyle();
}

void SymbolLabel::restyle()
{
    const QColor c = m_color.isValid() ? m_color : Colors::secondary(this);
    // Two pixels less than the icon's box: a 16 px line gives a 14 px symbol.
    const int px = qMax(8, m_icon->height() - 2);
    m_icon->setPixmap(Symbols::pixmap(m_symbol, px, c));
    QPalette pal = m_text->palette();
    pal.setColor(QPalette::WindowText, c);
    // Set on the child, so this widget gets no palette change of its own and restyle doesn't loop.
    m_text->setPalette(pal);
}

} // namespace kest
