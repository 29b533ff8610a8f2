/*
 * Lays out a flag, the language's own name and a check mark in one row, and turns a click into a
 * call of the action given to the constructor. The click handler leaves the selection alone; the
 * mark follows isSelected through restyle.
 */
#include "onboarding/LanguageRow.h"

#include "ui/Fonts.h"

#include <QHBoxLayout>
#include <QLabel>

namespace kest {

LanguageRow::LanguageRow(Lang lang, bool selected, std::function<void()> action, QWidget* parent)
    : SelectCard(Look{11, 0.10, 0.03, 0.55, 0.08}, parent), m_lang(lang)
{
    setObjectName(QStringLiteral("language-") + rawValue(lang));
    setAccessibleName(nativeName(lang));
    auto* flagLabel = new QLabel(languageFlag(lang), this);
    flagLabel->setTextFormat(Qt::PlainText);
    flagLabel->setFont(Fonts::ui(22));
    auto* name = new QLabel(nativeName(lang), this);
    name->setTextFormat(Qt::PlainText);
    name->setFont(Fonts::ui(15, QFont::DemiBold));
    m_check = new QLabel(this);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 7, 14, 7);
    row->setSpacing(12);
    row->addWidget(flagLabel, 0, Qt::AlignVCenter);
    row->addWidget(name, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(m_check, 0, Qt::AlignVCenter);

    // The mark label starts empty, so restyle is called outright, after setSelected so that it
    // reads the final state.
    setSelected(selected);
    restyle();
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action)
            action();
    });
}

void LanguageRow::restyle()
{
    showCheck(m_check, isSelected(), 18);
}

} // namespace kest
