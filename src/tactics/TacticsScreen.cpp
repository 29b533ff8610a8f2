/*
 * Builds a scrolling page with a heading and the tactic deck below it. The page does the scrolling
 * for heading and cards together, and the deck gets no post and no pick callback, so it serves for
 * browsing alone.
 */
#include "tactics/TacticsScreen.h"

#include "store/Loc.h"
#include "tactics/TacticDeck.h"
#include "tactics/TacticPaint.h"
#include "ui/Fonts.h"
#include "ui/PlainText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kest {

TacticsScreen::TacticsScreen(const AppContext&, QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("tacticsScreen"));
    setWindowTitle(L(QStringLiteral("Tactics")));
    setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width, which lets the texts wrap and the grid choose its
    // columns. The vertical bar stays on so that a change in content height, as when a category is
    // chosen, does not alter that width.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("tacticsContent"));
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(28, 28, 28, 28);
    v->setSpacing(12);

    auto* header = new QHBoxLayout;
    header->setSpacing(16);
    auto* emoji = new QLabel(QStringLiteral("\U0001F0CF"), content);
    emoji->setFont(Fonts::ui(44));
    header->addWidget(emoji, 0, Qt::AlignVCenter);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->addWidget(PlainText::newLabel(L(QStringLiteral("Copywriting tactics")), Fonts::ui(26, QFont::Bold),
        {.color = Colors::label(this), .alignment = Qt::AlignLeft | Qt::AlignTop}, content));
    titles->addWidget(PlainText::newLabel(
        L(QStringLiteral("Proven frameworks to hook readers, structure your ideas and end strong. Open a card to "
                         "learn it, then use it from Compose.")),
        Fonts::style(TextStyle::body),
        {.color = Colors::secondary(this), .wrap = true, .alignment = Qt::AlignLeft | Qt::AlignTop}, content));
    header->addLayout(titles, 1);
    v->addLayout(header);

    m_deck = new TacticDeck(std::nullopt, false, {}, content);
    v->addWidget(m_deck);
    // Takes up the height left over when few cards are shown.
    v->addStretch(1);
    setWidget(content);
}

} // namespace kest
