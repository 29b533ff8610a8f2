/*
 * Shows the voices as a grid of cards of which the current one is selected. The picker keeps no
 * choice of its own: a click writes through m_set, then refresh() reads m_get back and updates
 * every card, so the display follows the stored value. forSettings binds the two functions to
 * AppSettings and refreshes on its changes as well.
 */
#include "onboarding/VoicePicker.h"

#include "onboarding/SelectCard.h"
#include "store/AppSettings.h"
#include "ui/Fonts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kest {

namespace {

class VoiceCard : public SelectCard {
public:
    // The Look values go by position: radius 12, fill 0.09 selected and 0.03 not, border 0.55
    // selected and 0.08 not.
    VoiceCard(Voice voice, QWidget* parent) : SelectCard(Look{12, 0.09, 0.03, 0.55, 0.08}, parent), m_voice(voice)
    {
        setObjectName(QStringLiteral("voice-") + rawValue(voice));
        m_emoji = new QLabel(emoji(voice), this);
        m_emoji->setFont(Fonts::ui(22));
        m_emoji->setTextFormat(Qt::PlainText);
        m_title = new QLabel(this);
        m_title->setObjectName(QStringLiteral("cardTitle"));
        m_title->setFont(Fonts::ui(13.5, QFont::DemiBold));
        m_title->setTextFormat(Qt::PlainText);
        m_subtitle = new QLabel(this);
        m_subtitle->setFont(Fonts::ui(11.5));
        m_subtitle->setTextFormat(Qt::PlainText);
        m_subtitle->setWordWrap(true);
        m_check = new QLabel(this);

        // The check sits at the end of the title's line, so the subtitle below runs the whole
        // width: in the longer languages it then takes two lines rather than three, and the
        // six cards fit the first-run wizard's window.
        auto* titleRow = new QHBoxLayout;
        titleRow->setSpacing(10);
        titleRow->addWidget(m_title, 1);
        titleRow->addWidget(m_check, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addLayout(titleRow);
        texts->addWidget(m_subtitle);
        texts->addStretch(1);

        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(11, 11, 11, 11);
        row->setSpacing(10);
        row->addWidget(m_emoji, 0, Qt::AlignTop);
        row->addLayout(texts, 1);
        setMinimumHeight(66);
        // Both calls need the labels made above. The base constructor does neither, and without
        // them the card would stay without texts and check mark until a later refresh or
        // selection.
        retranslate();
        restyle();
    }
    void retranslate()
    {
        m_title->setText(title(m_voice));
        m_subtitle->setText(subtitle(m_voice));
        setAccessibleName(title(m_voice));
    }

protected:
    // Runs on selection and palette changes, so the colours are taken afresh from the card's
    // current palette.
    void restyle() override
    {
        tint(m_subtitle, Colors::secondary(this));
        showCheck(m_check, isSelected(), 16);
    }

private:
    Voice m_voice;
    QLabel* m_emoji;
    QLabel* m_title;
    QLabel* m_subtitle;
    QLabel* m_check;
};

} // namespace

VoicePicker::VoicePicker(std::function<Voice()> get, std::function<void(Voice)> set, int columns, QWidget* parent)
    : QWidget(parent), m_get(std::move(get)), m_set(std::move(set))
{
    setObjectName(QStringLiteral("VoicePicker"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    // The column count is a divisor below, so zero or less becomes one column.
    columns = std::max(1, columns);
    int i = 0;
    for (Voice v : allVoices()) {
        auto* card = new VoiceCard(v, this);
        connect(card, &QAbstractButton::clicked, this, [this, v] {
            // Clicking the voice already chosen writes nothing.
            if (m_get() != v)
                m_set(v);
            refresh();
        });
        m_cards.insert(v, card);
        // Fills row by row: with 2 columns, card 3 (counting from 0) lands in row 1, column 1.
        grid->addWidget(card, i / columns, i % columns);
        ++i;
    }
    // Equal stretch shares the spare width evenly, whatever the lengths of the texts.
    for (int c = 0; c < columns; ++c)
        grid->setColumnStretch(c, 1);
    refresh();
}

VoicePicker* VoicePicker::forSettings(AppSettings& settings, int columns, QWidget* parent)
{
    // The lambdas hold the settings by reference, so the settings must outlive the picker.
    auto* picker = new VoicePicker([&settings] { return settings.voice(); },
                                   [&settings](Voice v) { settings.setVoice(v); }, columns, parent);
    settings.whenChanged(picker, [picker] { picker->refresh(); });
    return picker;
}

// Also sets the texts again, which lets a change of language reach cards that already exist.
void VoicePicker::refresh()
{
    const Voice chosen = m_get();
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it) {
        // The cast holds because the constructor puts nothing but VoiceCard objects into m_cards.
        auto* card = static_cast<VoiceCard*>(it.value());
        card->retranslate();
        card->setSelected(it.key() == chosen);
    }
}

} // namespace kest
