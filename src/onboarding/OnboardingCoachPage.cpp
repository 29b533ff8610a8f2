/*
 * Builds the coach page from top to bottom: title, explanation, three tips and, where an engine is
 * available, the activation panel. The AI and the engine come from optional service callbacks that
 * may be unset or return null, and the page still works as plain text without them.
 */
#include "onboarding/OnboardingView.h"

#include "ai/AI.h"
#include "ai/CoachEngine.h"
#include "onboarding/OnboardingCoachActivation.h"
#include "store/Loc.h"
#include "ui/MarkdownBlock.h"

#include <QLabel>
#include <QVBoxLayout>

// The wizard's page on the optional AI coach, with the local coach's activation.

namespace kest {

void OnboardingView::addCoachPage(QWidget* host, QVBoxLayout* col)
{
    col->addWidget(title(L(QStringLiteral("Meet your AI coach (optional)")), host));
    col->addWidget(body(L(QStringLiteral("When a draft is ready, the coach reads it and tells you what works, what to "
                                         "fix and how to make your hook stronger.")),
                        host));
    col->addWidget(tip(QStringLiteral("pencil.slash"),
                       L(QStringLiteral("**It never writes for you.** The coach only reviews and gives feedback. Every "
                                        "word of your post stays yours.")),
                       host));
    // The privacy promise holds only for the local coach; a cloud provider reads the drafts.
    QWidget* privacy = tip(QStringLiteral("lock.fill"),
                           L(QStringLiteral("**Free and private.** It runs on your computer. Your drafts never leave it.")),
                           host);
    // Replaces the general name that tip gives its rows, so this one can be found by itself.
    privacy->setObjectName(QStringLiteral("privacyTip"));
    AI* ai = m_services.ai ? m_services.ai() : nullptr;
    // Without an AI object there is no cloud provider to warn about, so the promise stays. Using
    // the tip as the connection's context ends the updates when the page is destroyed.
    privacy->setVisible(!ai || ai->provider() == AIProvider::local);
    if (ai) {
        connect(ai, &AI::providerChanged, privacy,
                [privacy](AIProvider provider) { privacy->setVisible(provider == AIProvider::local); });
    }
    col->addWidget(privacy);
    col->addWidget(tip(QStringLiteral("hand.raised.fill"),
                       L(QStringLiteral("**Your choice.** Activate it now, later from **AI Coach** in the sidebar, or "
                                        "never. Kestrin works great without it.")),
                       host));
    // The spacing belongs to the panel and is left out along with it.
    if (CoachEngine* engine = m_services.engine ? m_services.engine() : nullptr) {
        col->addSpacing(6);
        col->addWidget(new OnboardingCoachActivation(*engine, host));
    }
}

} // namespace kest
