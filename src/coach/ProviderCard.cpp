/*
 * Shows a provider as a clickable card: labels on a background that the button paints itself. The
 * setters store a state and, when it really changed, call restyle(), which recolours labels and
 * pixmaps and schedules a repaint; paintEvent() then draws fill, border and focus ring from the
 * same flags. A palette change goes through restyle() too. A click alters no selection here; that
 * changes only through setSelected().
 */
#include "coach/ProviderCard.h"

#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/Symbols.h"
#include "ui/WrappingLabel.h"
#include "coach/ProviderInfo.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace kest {

namespace {
// Returns its argument so that the constructor's initialisers can wrap each new label. The role
// set here is the one setTextColor() writes, so the two have to match.
QLabel* passive(QLabel* l)
{
    // Clicks on the texts belong to the card.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Inside a button a label would draw in the button's text colour; these take their own.
    l->setForegroundRole(QPalette::WindowText);
    return l;
}

void setTextColor(QLabel* l, const QColor& c)
{
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, c);
    l->setPalette(pal);
}
} // namespace

ProviderCard::ProviderCard(AIProvider provider, QWidget* parent)
    : QAbstractButton(parent)
    , m_provider(provider)
    , m_symbol(passive(new QLabel(this)))
    , m_badge(passive(new QLabel(this)))
    , m_title(passive(new QLabel(ProviderInfo::title(provider), this)))
    , m_subtitle(passive(new WrappingLabel(ProviderInfo::subtitle(provider), this)))
    , m_status(passive(new WrappingLabel(this)))
{
    setObjectName(QStringLiteral("card-") + rawValue(provider));
    setCursor(Qt::PointingHandCursor);
    // Focus comes by the Tab key and not by a click, which leaves it where it was.
    setFocusPolicy(Qt::TabFocus);
    setMinimumHeight(104);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAccessibleName(ProviderInfo::title(provider));

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(12, 12, 12, 12);
    v->setSpacing(6);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    m_symbol->setFixedSize(18, 18);
    m_badge->setFixedSize(16, 16);
    top->addWidget(m_symbol);
    top->addStretch(1);
    top->addWidget(m_badge);
    v->addLayout(top);
    m_title->setFont(Fonts::ui(13.5, QFont::DemiBold));
    v->addWidget(m_title);
    m_subtitle->setFont(Fonts::ui(11.5));
    m_subtitle->setWordWrap(true);
    m_subtitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    v->addWidget(m_subtitle);
    m_status->setObjectName(QStringLiteral("providerStatus"));
    m_status->setTextFormat(Qt::PlainText); // a failed engine's text comes from outside
    m_status->setFont(Fonts::ui(11.5, QFont::DemiBold));
    m_status->setWordWrap(true);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_status->hide();
    v->addWidget(m_status);
    v->addStretch(1);
    restyle();
}

void ProviderCard::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    restyle();
}

void ProviderCard::setKeyStored(bool stored)
{
    if (m_keyStored == stored)
        return;
    m_keyStored = stored;
    restyle();
}

// The colour is compared along with the text, since the same words may come back in another
// colour.
void ProviderCard::setStatus(const QString& text, const QColor& color)
{
    if (m_status->text() == text && m_statusColor == color)
        return;
    m_statusColor = color;
    m_status->setText(text);
    m_status->setVisible(!text.isEmpty());
    setAccessibleDescription(text);
    restyle();
}

QString ProviderCard::status() const { return m_status->text(); }

// Selection wins over the key: an active cloud provider with a stored key shows the check mark.
// The local provider gets no key badge even when the flag is set.
QString ProviderCard::badge() const
{
    if (m_selected)
        return QStringLiteral("checkmark.circle.fill");
    if (m_provider != AIProvider::local && m_keyStored)
        return QStringLiteral("key.fill");
    return {};
}

// Pixmaps and label palettes hold fixed colours, so a new palette means setting them again.
// restyle() sets palettes on the labels, not on the card, and so does not lead back here.
void ProviderCard::changeEvent(QEvent* e)
{
    QAbstractButton::changeEvent(e);
    if (e->type() == QEvent::PaletteChange)
        restyle();
}

// Focus that returns with the window has another reason and clears the flag. The base handler
// schedules the repaint that shows or drops the ring.
void ProviderCard::focusInEvent(QFocusEvent* e)
{
    m_keyboardFocus = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(e);
}

void ProviderCard::focusOutEvent(QFocusEvent* e)
{
    m_keyboardFocus = false;
    QAbstractButton::focusOutEvent(e);
}

void ProviderCard::restyle()
{
    const QColor secondary = Colors::secondary(this);
    m_symbol->setPixmap(Symbols::pixmap(ProviderInfo::symbol(m_provider), 16,
                                                   m_selected ? Brand::blue() : secondary));
    const QString b = badge();
    if (b.isEmpty())
        m_badge->clear();
    else if (m_selected)
        m_badge->setPixmap(Symbols::pixmap(b, 16, Brand::blue()));
    else
        m_badge->setPixmap(Symbols::pixmap(b, 11, secondary));
    m_badge->setAlignment(Qt::AlignCenter);
    setTextColor(m_title, Colors::label(this));
    setTextColor(m_subtitle, secondary);
    // Before the first setStatus() the colour is invalid, and the secondary one stands in.
    setTextColor(m_status, m_statusColor.isValid() ? m_statusColor : secondary);
    update();
}

void ProviderCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = m_selected ? 1.5 : 1.0;
    // The pen is centred on the path, so half its width is taken off each side: at 1.5 pixels, an
    // inset of 0.75 keeps the whole border inside the widget.
    const QRectF r = QRectF(rect()).adjusted(w / 2, w / 2, -w / 2, -w / 2);
    QPainterPath path;
    path.addRoundedRect(r, 12, 12);
    QColor fill = m_selected ? Brand::blue() : Colors::label(this);
    fill.setAlphaF(m_selected ? 0.08f : 0.03f);
    QColor border = m_selected ? Brand::blue() : Colors::label(this);
    border.setAlphaF(m_selected ? 0.6f : 0.10f);
    // A pressed card gets a stronger fill: 0.08 becomes 0.12 when selected, 0.03 becomes 0.07
    // otherwise.
    if (isDown())
        fill.setAlphaF(fill.alphaF() + 0.04f);
    p.fillPath(path, fill);
    p.setPen(QPen(border, w));
    p.drawPath(path);
    if (m_keyboardFocus && hasFocus()) {
        // Keyboard users see where they are; a click or a window coming up draws nothing.
        QColor ring = Brand::blue();
        ring.setAlphaF(0.45f);
        p.setPen(QPen(ring, 3));
        p.drawPath(path);
    }
}

} // namespace kest
