#pragma once
// The coach's banner on the Today screen, below today's post card. It invites the user to set
// the coach up, shows the download while it runs, and once the coach is ready offers to review
// today's draft. Each of the two banners can be hidden for good; with nothing to show the card
// hides itself.
#include "ui/AppContext.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace kest {

class AI;
class CoachEngine;

class TodayCoachCard : public QWidget {
    Q_OBJECT
public:
    explicit TodayCoachCard(const AppContext& ctx, QWidget* parent = nullptr);

    // setupCloud: the set-up banner where the local coach cannot run (yet); it leads to the
    // provider choice, where a cloud key or the server program gets the coach going.
    enum class Shows { nothing, ready, download, setup, setupCloud };
    // The banner the current state calls for.
    Shows choice() const;
    Shows shown() const { return m_shown; }

    // The actions of the banners' buttons.
    void reviewTodaysDraft();
    void setUp();
    void setUpCloud();
    void dismissReady();
    void dismissSetup();

private:
    void refresh();
    QWidget* banner(const QString& title, const QString& detail, const QString& action, const char* name,
                    void (TodayCoachCard::*perform)(), void (TodayCoachCard::*dismiss)());
    AppContext m_ctx;
    QPointer<AI> m_ai;
    QPointer<CoachEngine> m_engine;
    QVBoxLayout* m_layout;
    QWidget* m_content = nullptr;
    Shows m_shown = Shows::nothing;
    bool m_built = false;
};

} // namespace kest
