#pragma once
// The main window's tactic library: a header and the whole deck, for browsing and learning.
#include "ui/AppContext.h"

#include <QScrollArea>

namespace kest {

class TacticDeck;

class TacticsScreen : public QScrollArea {
    Q_OBJECT
public:
    explicit TacticsScreen(const AppContext& ctx, QWidget* parent = nullptr);
    TacticDeck* deck() const { return m_deck; }

private:
    TacticDeck* m_deck;
};

} // namespace kest
