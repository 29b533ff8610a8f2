/*
 * Draws the card and carries its state, leaving the content to a subclass. setSelected and palette
 * changes both call restyle(), where the subclass recolours its labels with tint and showCheck,
 * while paintEvent draws fill, border and focus ring from the Look. Size questions are passed on
 * to the subclass's layout.
 */
#include "onboarding/SelectCard.h"

#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/Symbols.h"

#include <QChildEvent>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>

namespace kest {

SelectCard::SelectCard(const Look& look, QWidget* parent) : QAbstractButton(parent), m_look(look)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// An unchanged state returns early and the constructor does not call restyle(), so a subclass has
// to style its labels once itself.
void SelectCard::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    restyle();
    update();
}

QSize SelectCard::sizeHint() const
{
    return layout() ? layout()->totalSizeHint() : QSize(100, 40);
}

QSize SelectCard::minimumSizeHint() const
{
    return layout() ? layout()->totalMinimumSize() : QSize(40, 20);
}

bool SelectCard::hasHeightForWidth() const
{
    return layout() && layout()->hasHeightForWidth();
}

// Wrapped text grows taller as the card narrows; -1 means no preference, for a card without a
// layout.
int SelectCard::heightForWidth(int width) const
{
    return layout() ? layout()->totalHeightForWidth(width) : -1;
}

void SelectCard::showCheck(QLabel* label, bool selected, int px)
{
    const QColor color = selected ? Brand::blue() : Colors::secondary(label);
    label->setPixmap(Symbols::pixmap(selected ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"), px,
                                     color, label->devicePixelRatioF()));
    // Both symbols get the same square, so toggling does not shift the neighbouring text.
    label->setFixedSize(px, px);
}

void SelectCard::tint(QWidget* label, const QColor& color)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::ButtonText, color);
    label->setPalette(pal);
}

void SelectCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Centres the 1 px pen inside the edge pixels: on a card 100 wide the line runs from 0.5 to
    // 99.5 and covers pixels 0 and 99 fully.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill = m_selected ? Brand::blue() : Colors::label(this);
    fill.setAlphaF(m_selected ? m_look.fillOn : m_look.fillOff);
    QColor border = m_selected ? Brand::blue() : Colors::label(this);
    border.setAlphaF(m_selected ? m_look.borderOn : m_look.borderOff);
    // Pressing deepens the fill, for instance from 0.08 to 0.13.
    if (isDown())
        fill.setAlphaF(std::min(1.0, fill.alphaF() + 0.05));
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, m_look.radius, m_look.radius);
    if (hasFocus()) {
        QColor ring = Brand::blue();
        ring.setAlphaF(0.8);
        p.setPen(QPen(ring, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), m_look.radius - 1, m_look.radius - 1);
    }
}

// Layouts are children too, hence the widget test. The attribute also covers a child's own
// descendants.
void SelectCard::childEvent(QChildEvent* e)
{
    // The texts and icons inside only show; the card takes every click.
    if (e->added() && e->child()->isWidgetType())
        static_cast<QWidget*>(e->child())->setAttribute(Qt::WA_TransparentForMouseEvents);
    QAbstractButton::childEvent(e);
}

void SelectCard::changeEvent(QEvent* e)
{
    QAbstractButton::changeEvent(e);
    if (e->type() == QEvent::PaletteChange)
        restyle();
}

} // namespace kest
