/*
 * Builds the small widgets the strategy views share and the scrolling column a page stands in. No
 * state is kept between calls: a widget comes back newly made and belongs to the parent passed in.
 * setTextColor differs in that it changes a widget that already exists.
 */
#include "strategy/StrategyLook.h"

#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/PlainText.h"
#include "ui/StepBadge.h"
#include "ui/Symbols.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kest::look {

void setTextColor(QWidget* w, const QColor& c)
{
    // Labels draw with WindowText and buttons with ButtonText, so setting both lets one call serve
    // either kind. No colour group is named, so the disabled state gets the colour too.
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::ButtonText, c);
    w->setPalette(pal);
}

ToneLabel* secondary(const QString& text, const QFont& font, QWidget* parent)
{
    auto* l = new ToneLabel(text, font, ToneLabel::Tone::secondary, parent);
    l->setWordWrap(false); // one line unless the caller asks for more
    return l;
}

ToneLabel* tertiary(const QString& text, const QFont& font, QWidget* parent)
{
    auto* l = new ToneLabel(text, font, ToneLabel::Tone::tertiary, parent);
    l->setWordWrap(false);
    return l;
}

QLabel* symbol(const QString& name, int px, const QColor& color, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setPixmap(Symbols::pixmap(name, px, color));
    l->setFixedSize(px, px);
    return l;
}

QVBoxLayout* scrollColumn(QWidget* host, int maxWidth, int spacing)
{
    auto* outer = new QVBoxLayout(host);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(host);
    scroll->setObjectName(QStringLiteral("scroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);
    auto* page = new QWidget;
    auto* centre = new QHBoxLayout(page);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->setSpacing(0);
    auto* column = new QWidget;
    column->setMaximumWidth(maxWidth);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Stretch 1000 against 1 and 1 gives the column nearly all the width until it reaches
    // maxWidth; after that the sides share the rest. With maxWidth 980 in a 1400 px viewport, 420
    // px are left over, 210 on each side.
    centre->addStretch(1);
    centre->addWidget(column, 1000);
    centre->addStretch(1);
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(28, 28, 28, 28);
    v->setSpacing(spacing);
    v->setAlignment(Qt::AlignTop);
    scroll->setWidget(page);
    return v;
}

QWidget* stepHeading(int number, const QString& title, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(10);
    h->addWidget(new StepBadge(number, w, 24, 13, true), 0, Qt::AlignVCenter);
    QLabel* t = PlainText::newLabel(title, Fonts::ui(17, QFont::Bold), w);
    h->addWidget(t, 1, Qt::AlignVCenter);
    return w;
}

} // namespace kest::look
