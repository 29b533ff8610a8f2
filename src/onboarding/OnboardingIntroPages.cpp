/*
 * Fills the first pages of the wizard, each method adding its widgets to the column it is given.
 * The welcome and loop pages are fixed, translated text made with the shared title, body and tip
 * helpers. The language page differs: it bypasses L, shows its request in every language at once,
 * and its rows write the choice to the settings.
 */
#include "onboarding/OnboardingView.h"

#include "onboarding/LanguageRow.h"
#include "store/AppSettings.h"
#include "store/Loc.h"
#include "ui/MarkdownBlock.h"
#include "ui/Fonts.h"
#include "ui/ToneLabel.h"

#include <QLabel>
#include <QVBoxLayout>

// The wizard's opening pages: the language, the welcome and how Kestrin works.

namespace kest {

namespace {

// The language page's request, in each language and never through the translation tables.
QString chooseLanguage(Lang lang)
{
    // There is no default case, so a compiler with switch warnings on can point out a language
    // added to Lang but not here. The empty string covers values outside the enum.
    switch (lang) {
    case Lang::en: return QStringLiteral("Choose your language");
    case Lang::es: return QStringLiteral("Elige tu idioma");
    case Lang::pt: return QStringLiteral("Escolha seu idioma");
    case Lang::fr: return QStringLiteral("Choisissez votre langue");
    case Lang::de: return QStringLiteral("Wähle deine Sprache");
    }
    return {};
}

} // namespace

void OnboardingView::addLanguagePage(QWidget* host, QVBoxLayout* col)
{
    const Lang current = m_settings.language();
    col->addWidget(title(chooseLanguage(current), host));
    // With German current, the title reads "Wähle deine Sprache" and this line holds the other
    // requests, so a reader who does not know the current language still finds their own.
    QStringList others;
    for (Lang l : allLangs()) {
        if (l != current)
            others << chooseLanguage(l);
    }
    auto* line = new ToneLabel(others.join(QStringLiteral(" · ")), Fonts::ui(12.5), ToneLabel::Tone::tertiary, host);
    line->setObjectName(QStringLiteral("otherLanguages"));
    line->setWordWrap(true);
    col->addWidget(line);

    auto* rows = new QVBoxLayout;
    rows->setContentsMargins(0, 6, 0, 0);
    rows->setSpacing(6);
    // The mark is worked out once, when the page is built. Each action holds its own copy of l,
    // since the loop variable is gone by the time of a click, and picking the current language
    // writes nothing.
    for (Lang l : allLangs()) {
        rows->addWidget(new LanguageRow(l, l == current, [this, l] {
            if (m_settings.language() != l)
                m_settings.setLanguage(l);
        }, host));
    }
    col->addLayout(rows);
}

void OnboardingView::addWelcomePage(QWidget* host, QVBoxLayout* col)
{
    // Titles are plain text, so Markdown marks belong only in the body and tip texts.
    col->addWidget(title(L(QStringLiteral("Meet Kestrin")), host));
    col->addWidget(body(L(QStringLiteral(
                            "Writing a LinkedIn post isn't the hard part. Hitting **Publish** is. Kestrin is a "
                            "notepad, a streak and a little paper plane that won't let you forget, so you actually "
                            "show up, day after day.")),
                        host));
    col->addWidget(body(L(QStringLiteral("Ready to make posting a habit? It takes one minute to set up.")), host));
}

void OnboardingView::addLoopPage(QWidget* host, QVBoxLayout* col)
{
    col->addWidget(title(L(QStringLiteral("How it works")), host));
    // The shortcut is written into the sentence rather than read from a setting, so it has to be
    // kept in step with the real one by hand.
    col->addWidget(tip(QStringLiteral("lightbulb.fill"),
                       L(QStringLiteral("**Capture** ideas the moment they show up with `Ctrl+Alt+I`, from any app.")),
                       host));
    col->addWidget(tip(QStringLiteral("pencil.line"),
                       L(QStringLiteral("**Write** in a calm editor with a live feed preview that shows where "
                                        "“…see more” cuts your hook.")),
                       host));
    col->addWidget(tip(QStringLiteral("paperplane.fill"),
                       L(QStringLiteral("**Publish** in one click: Kestrin opens LinkedIn with your post ready to go.")),
                       host));
    col->addWidget(tip(QStringLiteral("flame.fill"),
                       L(QStringLiteral("**Level up**: earn XP, grow your streak, climb from Paper Plane to In Orbit.")),
                       host));
}

} // namespace kest
