/*
 * Stacks one left-aligned outlined pill button per text and turns a click on a button into chosen
 * with its text.
 */
#include "ui/FlowChips.h"

#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/PillButton.h"

#include <QVBoxLayout>

namespace kest {

FlowChips::FlowChips(const QStringList& items, QWidget* parent) : QWidget(parent), m_items(items)
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);
    QColor outline = Brand::blue();
    outline.setAlphaF(0.45f);
    for (const QString& text : items) {
        auto* chip = new PillButton(text, this);
        chip->setFont(Fonts::ui(12, QFont::Medium));
        chip->setPadding(10, 5);
        chip->setFill(Qt::transparent);
        chip->setBorder(outline);
        chip->setTextColor(Brand::blue());
        chip->setPopupMode(QToolButton::DelayedPopup);
        // The text is captured by value, since the loop's reference is gone by the time of a
        // click, and so stays independent of m_items.
        connect(chip, &QToolButton::clicked, this, [this, text] { Q_EMIT chosen(text); });
        v->addWidget(chip, 0, Qt::AlignLeft);
        m_chips << chip;
    }
}

} // namespace kest
