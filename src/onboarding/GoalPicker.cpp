/*
 * Lets the user choose between two publishing goals and, for the second, set a weekly pace and a
 * daily word count. The choice lives in the shared AppSettings: clicks and edits write to it, and
 * refresh(), registered through whenChanged(), reads it back into the cards, the stepper and the
 * word menu. The handlers write only a value that differs from the stored one, and refresh()
 * blocks the signals of the stepper and the menu while it fills them, so showing a setting does
 * not write it back.
 */
#include "onboarding/GoalPicker.h"

#include "onboarding/SelectCard.h"
#include "store/AppSettings.h"
#include "store/Format.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/Symbols.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kest {

namespace {

// The card's symbol in a circle: white on the gradient when chosen, blue on a faint blue disc
// otherwise.
class GoalIcon : public QWidget {
public:
    GoalIcon(const QString& symbol, bool large, QWidget* parent)
        : QWidget(parent), m_symbol(symbol), m_diameter(large ? 42 : 34), m_glyph(large ? 20 : 16)
    {
        setFixedSize(m_diameter, m_diameter);
    }
    void setSelected(bool on)
    {
        m_selected = on;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        if (m_selected) {
            p.setBrush(Brand::gradient());
        } else {
            QColor c = Brand::blue();
            c.setAlphaF(0.1);
            p.setBrush(c);
        }
        p.drawEllipse(rect());
        // Centres the glyph in the circle: a glyph of 20 in 42 leaves 11 on each side, and one of
        // 16 in 34 leaves 9.
        const QRectF glyph((width() - m_glyph) / 2.0, (height() - m_glyph) / 2.0, m_glyph, m_glyph);
        Symbols::paint(p, glyph, m_symbol, m_selected ? QBrush(Qt::white) : QBrush(Brand::blue()));
    }

private:
    QString m_symbol;
    int m_diameter;
    int m_glyph;
    bool m_selected = false;
};

class GoalCard : public SelectCard {
public:
    GoalCard(const QString& symbol, bool large, QWidget* parent) : SelectCard(Look{}, parent)
    {
        m_icon = new GoalIcon(symbol, large, this);
        m_title = new QLabel(this);
        m_title->setObjectName(QStringLiteral("cardTitle"));
        m_title->setFont(Fonts::ui(large ? 15 : 13.5, QFont::DemiBold));
        m_title->setTextFormat(Qt::PlainText);
        m_title->setWordWrap(true);
        m_detail = new QLabel(this);
        m_detail->setFont(Fonts::ui(12));
        m_detail->setTextFormat(Qt::PlainText);
        m_detail->setWordWrap(true);
        m_check = new QLabel(this);

        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(m_title);
        texts->addWidget(m_detail);

        auto* row = new QHBoxLayout(this);
        const int pad = large ? 14 : 10;
        row->setContentsMargins(pad, pad, pad, pad);
        row->setSpacing(12);
        row->addWidget(m_icon, 0, Qt::AlignVCenter);
        row->addLayout(texts, 1);
        row->addWidget(m_check, 0, Qt::AlignVCenter);
        // Called by hand once the child widgets exist, because a virtual call made during
        // SelectCard's constructor could not reach this override.
        restyle();
    }
    void setTexts(const QString& title, const QString& detail)
    {
        m_title->setText(title);
        m_detail->setText(detail);
        // The visible words sit in child labels, so the card itself needs the title as the name
        // that assistive tools read out.
        setAccessibleName(title);
    }
    QLabel* titleLabel() const { return m_title; }

protected:
    // Brings the icon, the detail colour and the check mark in line with isSelected(). It uses the
    // child widgets without checking them, so it must not run before they are made.
    void restyle() override
    {
        m_icon->setSelected(isSelected());
        tint(m_detail, Colors::secondary(this));
        showCheck(m_check, isSelected(), 18);
    }

private:
    GoalIcon* m_icon;
    QLabel* m_title;
    QLabel* m_detail;
    QLabel* m_check;
};

} // namespace

// The goals the menu offers. refresh() also uses their number to tell whether the menu holds an
// extra entry.
const QList<int>& GoalPicker::wordChoices()
{
    static const QList<int> choices{25, 50, 100, 150, 250};
    return choices;
}

GoalPicker::GoalPicker(AppSettings& settings, bool large, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_large(large)
{
    setObjectName(QStringLiteral("GoalPicker"));
    // Both cards must be GoalCard objects, because refresh() casts them back to that type to set
    // their texts.
    m_daily = new GoalCard(QStringLiteral("flame.fill"), large, this);
    m_daily->setObjectName(QStringLiteral("goalPublishDaily"));
    m_write = new GoalCard(QStringLiteral("pencil.line"), large, this);
    m_write->setObjectName(QStringLiteral("goalWriteDaily"));
    // Choosing the card already chosen writes nothing.
    connect(m_daily, &QAbstractButton::clicked, this, [this] {
        if (m_settings.goalMode() != GoalMode::publishDaily)
            m_settings.setGoalMode(GoalMode::publishDaily);
    });
    connect(m_write, &QAbstractButton::clicked, this, [this] {
        if (m_settings.goalMode() != GoalMode::writeDaily)
            m_settings.setGoalMode(GoalMode::writeDaily);
    });

    m_row = new QWidget(this);
    m_row->setObjectName(QStringLiteral("goalPaceRow"));
    m_stepperLabel = new QLabel(m_row);
    m_stepperLabel->setTextFormat(Qt::PlainText);
    m_stepper = new QSpinBox(m_row);
    m_stepper->setRange(1, 6);
    m_stepper->setSingleStep(1);
    m_stepper->setObjectName(QStringLiteral("goalStepper"));
    m_wordsLabel = new QLabel(m_row);
    m_wordsLabel->setTextFormat(Qt::PlainText);
    m_words = new QComboBox(m_row);
    m_words->setObjectName(QStringLiteral("goalWords"));
    m_words->setMaximumWidth(200);
    m_words->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_stepperLabel->setBuddy(m_stepper);
    m_wordsLabel->setBuddy(m_words);

    // valueChanged also fires when code sets the value, which is why refresh() blocks the signals
    // of this box.
    connect(m_stepper, &QSpinBox::valueChanged, this, [this](int v) {
        if (v != m_settings.publishPerWeek())
            m_settings.setPublishPerWeek(v);
    });
    // activated: only the user's choice writes, never the menu being filled.
    connect(m_words, &QComboBox::activated, this, [this](int index) {
        // The number is read from the item's data, so the translated label never has to be parsed.
        const int v = m_words->itemData(index).toInt();
        if (v != m_settings.wordGoal())
            m_settings.setWordGoal(v);
    });

    auto* row = new QHBoxLayout(m_row);
    row->setContentsMargins(4, 0, 0, 0);
    row->setSpacing(20);
    auto* stepperBox = new QHBoxLayout;
    stepperBox->setSpacing(8);
    stepperBox->addWidget(m_stepperLabel);
    stepperBox->addWidget(m_stepper);
    auto* wordsBox = new QHBoxLayout;
    wordsBox->setSpacing(8);
    wordsBox->addWidget(m_wordsLabel);
    wordsBox->addWidget(m_words);
    row->addLayout(stepperBox);
    row->addLayout(wordsBox);
    row->addStretch(1);

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(12);
    col->addWidget(m_daily);
    col->addWidget(m_write);
    col->addWidget(m_row);

    // The cards and labels have no texts until refresh() runs, so it is called once here as well
    // as on later changes.
    m_settings.whenChanged(this, [this] { refresh(); });
    refresh();
}

SelectCard* GoalPicker::card(GoalMode mode) const
{
    // Any mode other than publishDaily gives the write card.
    return mode == GoalMode::publishDaily ? m_daily : m_write;
}

void GoalPicker::refresh()
{
    const GoalMode mode = m_settings.goalMode();
    const int perWeek = m_settings.publishPerWeek();
    static_cast<GoalCard*>(m_daily)->setTexts(L(QStringLiteral("Publish every day")),
                                              L(QStringLiteral("Hard mode. One post a day keeps the streak alive.")));
    static_cast<GoalCard*>(m_write)->setTexts(
        format(L(QStringLiteral("Write daily, publish %d× a week")), perWeek),
        L(QStringLiteral("Build the habit with a daily word goal, ship on your schedule.")));
    m_daily->setSelected(mode == GoalMode::publishDaily);
    m_write->setSelected(mode == GoalMode::writeDaily);

    // The row is still filled below while it is hidden, so it is up to date when the mode changes.
    m_row->setVisible(mode == GoalMode::writeDaily);
    m_stepperLabel->setText(format(L(QStringLiteral("Publish %d× a week")), perWeek));
    {
        // The box clamps a stored pace outside 1 to 6. With its signals blocked, the clamped
        // number is not written over the setting.
        const QSignalBlocker block(m_stepper);
        m_stepper->setLocale(Loc::locale());
        m_stepper->setValue(perWeek);
    }
    m_wordsLabel->setText(L(QStringLiteral("Daily words")));

    // A hand-edited goal outside the choices is shown as it is, first, and never rewritten
    // unless the user picks another entry.
    const int goal = m_settings.wordGoal();
    // Filled again only when what it lists changed, so an open menu survives other changes.
    const QString listed = format(Lp(QStringLiteral("%d word"), QStringLiteral("%d words"), goal), goal);
    // The menu is kept only when all three tests hold. The text catches a change of language, and
    // the count catches an extra entry that is no longer needed: with a goal of 80 there are 6
    // entries, and once 100 is picked the number and the text match, but 6 is not 5, so the menu
    // is filled again without 80. Anything added to this function after the return is skipped when
    // the menu is kept.
    if (m_words->currentData().toInt() == goal && m_words->currentText() == listed
        && m_words->count() == wordChoices().size() + (wordChoices().contains(goal) ? 0 : 1))
        return;
    const QSignalBlocker block(m_words);
    m_words->clear();
    // A goal of 80 lists 80, 25, 50, 100, 150, 250, while a goal of 100 adds nothing to the five
    // choices.
    if (!wordChoices().contains(goal))
        m_words->addItem(format(Lp(QStringLiteral("%d word"), QStringLiteral("%d words"), goal), goal), goal);
    for (int n : wordChoices())
        m_words->addItem(format(Lp(QStringLiteral("%d word"), QStringLiteral("%d words"), n), n), n);
    // The goal is always found, since it is either one of the choices or was added just above.
    m_words->setCurrentIndex(m_words->findData(goal));
}

} // namespace kest
