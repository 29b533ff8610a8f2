#pragma once
// Where the user chooses who coaches them: the free local coach or a cloud provider with
// their own API key. Clicking a card makes that provider active at once; for a cloud
// provider the key form follows the cards. The picker keeps no state of its own: it shows
// what AI holds and follows its changes.
#include "ai/AIProvider.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace kest {

class AI;
struct EngineState;
class CloudKeyForm;
class ProviderCard;

class AIProviderPicker final : public QWidget {
    Q_OBJECT
public:
    explicit AIProviderPicker(AI& ai, QWidget* parent = nullptr);

    ProviderCard* card(AIProvider provider) const { return m_cards.value(provider); }
    // The form of the active cloud provider; none while the local coach is active.
    CloudKeyForm* form() const;

    // What the local card says about the engine: the text and whether it is good news, a
    // blocker, or neither.
    struct LocalStatus {
        enum class Tone { neutral, good, blocked };
        QString text;
        Tone tone = Tone::neutral;
    };
    static LocalStatus localStatus(const EngineState& state, bool archSupported);

    // Gives the keyboard focus to the choice someone who asked for a cloud provider wants: the
    // active card when it is a cloud one, else the first cloud card.
    void focusChoice();

private:
    void refresh();

    AI& m_ai;
    QHash<AIProvider, ProviderCard*> m_cards;
    QPointer<CloudKeyForm> m_form;
};

} // namespace kest
