#pragma once
// Stand-in until the real screen lands (same constructor). The provider picker, which the
// real screen shows in a card, is already here so it can be used.
#include "ai/AI.h"
#include "ui/AppContext.h"
#include "ui/Card.h"
#include "ui/ai/AIProviderPicker.h"
#include "ui/placeholders/PlaceholderScreen.h"

#include <QVBoxLayout>

namespace kest {

class CoachScreen : public PlaceholderScreen {
public:
    explicit CoachScreen(const AppContext& ctx, QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("AI Coach"), QStringLiteral("sparkles"), parent)
    {
        Q_UNUSED(ctx);
        auto* card = new Card(16, this);
        card->content()->addWidget(new AIProviderPicker(*AI::shared(), card));
        auto* v = new QVBoxLayout(this);
        v->setContentsMargins(24, 24, 24, 24);
        v->addWidget(card);
        v->addStretch(1);
    }

protected:
    void paintEvent(QPaintEvent*) override {} // the picker takes the stand-in's place
};

} // namespace kest
