#pragma once
// One language of the wizard's language page: its flag, its own name and a check circle. The
// whole row is one button that runs the action it was given.
#include "onboarding/SelectCard.h"
#include "store/Loc.h"

#include <functional>

class QLabel;

namespace kest {

class LanguageRow : public SelectCard {
    Q_OBJECT
public:
    LanguageRow(Lang lang, bool selected, std::function<void()> action, QWidget* parent = nullptr);

    Lang lang() const { return m_lang; }

protected:
    void restyle() override;

private:
    Lang m_lang;
    QLabel* m_check;
};

} // namespace kest
