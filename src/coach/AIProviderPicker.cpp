#include "coach/AIProviderPicker.h"

#include "ai/AI.h"
#include "ai/CoachEngine.h"
#include "store/Format.h"
#include "ui/Brand.h"
#include "store/Loc.h"
#include "ui/Fonts.h"
#include "coach/CloudKeyForm.h"
#include "coach/KeyConnector.h"
#include "coach/ProviderCard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kest {

AIProviderPicker::AIProviderPicker(AI& ai, QWidget* parent) : QWidget(parent), m_ai(ai)
{
    setObjectName(QStringLiteral("aiProviderPicker"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(12);

    auto* title = new QLabel(L(QStringLiteral("Choose your coach")), this);
    title->setFont(Fonts::style(TextStyle::headline));
    v->addWidget(title);

    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    for (AIProvider p : allProviders()) {
        auto* card = new ProviderCard(p, this);
        m_cards.insert(p, card);
        row->addWidget(card, 1);
        connect(card, &ProviderCard::clicked, this, [this, p] { m_ai.setProvider(p); });
    }
    v->addLayout(row);
    v->addStretch(1);

    connect(&m_ai, &AI::changed, this, &AIProviderPicker::refresh);
    refresh();
    // The local card says what the engine can do here; until someone has asked, ask now.
    if (m_ai.engine().state().is(EngineState::Kind::unknown))
        m_ai.engine().check();
}

CloudKeyForm* AIProviderPicker::form() const { return m_form; }

void AIProviderPicker::focusChoice()
{
    AIProvider target = m_ai.provider();
    if (target == AIProvider::local) {
        for (AIProvider p : allProviders())
            if (p != AIProvider::local) {
                target = p;
                break;
            }
    }
    if (ProviderCard* card = m_cards.value(target))
        card->setFocus(Qt::TabFocusReason); // shown with its focus ring, as a keyboard focus is
}

AIProviderPicker::LocalStatus AIProviderPicker::localStatus(const EngineState& state, bool archSupported)
{
    using K = EngineState::Kind;
    using T = LocalStatus::Tone;
    switch (state.kind) {
    case K::unknown:
    case K::checking: return {L(QStringLiteral("Checking this computer…")), T::neutral};
    case K::unsupported:
        // The check says unsupported for a processor the server is not made for, and also when
        // the server program is nowhere to be found; the user can only act on the second.
        if (!archSupported)
            return {CoachError::unsupported(true).description(), T::blocked};
        return {L(QStringLiteral("Not available yet: install the free Ollama server on this computer to use it.")),
                T::blocked};
    case K::notInstalled:
        return {L(QStringLiteral("Not set up yet: the model is a one-time free download.")), T::neutral};
    case K::downloading:
        return {format(L(QStringLiteral("Downloading your coach… %d%%")), int(state.progress * 100)), T::neutral};
    case K::failed: return {state.message, T::blocked};
    case K::ready: return {L(QStringLiteral("Your coach is ready")), T::good};
    }
    return {};
}

void AIProviderPicker::refresh()
{
    const AIProvider active = m_ai.provider();
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it) {
        it.value()->setSelected(it.key() == active);
        it.value()->setKeyStored(!KeyConnector::storedKey(m_ai, it.key()).isEmpty());
    }

    if (ProviderCard* local = m_cards.value(AIProvider::local)) {
        const LocalStatus s = localStatus(m_ai.engine().state(), m_ai.engine().config().archSupported);
        local->setStatus(s.text, s.tone == LocalStatus::Tone::good ? Brand::mint()
                                 : s.tone == LocalStatus::Tone::blocked ? Brand::flame()
                                                                        : QColor());
    }

    const bool wantForm = active != AIProvider::local;
    if (m_form && (!wantForm || m_form->provider() != active)) {
        // A new provider gets a fresh form; whatever the old one showed (an error, a half
        // pasted key) goes with it. Deleted later: this may run inside the old form's own
        // signal handling.
        m_form->hide();
        m_form->deleteLater();
        m_form = nullptr;
    }
    if (wantForm && !m_form) {
        m_form = new CloudKeyForm(m_ai, active, this);
        auto* v = static_cast<QVBoxLayout*>(layout());
        v->insertWidget(v->count() - 1, m_form);
    }
}

} // namespace kest
