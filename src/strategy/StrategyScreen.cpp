#include "strategy/StrategyScreen.h"

#include "store/KestStore.h"
#include "strategy/StrategyResult.h"
#include "strategy/StrategyWizard.h"

#include <QStackedLayout>

namespace kest {

StrategyScreen::StrategyScreen(const AppContext& ctx, QWidget* parent)
    : QWidget(parent), m_ctx(ctx), m_stack(new QStackedLayout(this))
{
    setObjectName(QStringLiteral("strategyScreen"));
    m_stack->setContentsMargins(0, 0, 0, 0);
    switchPage();
    connect(m_ctx.store, &KestStore::changed, this, [this] { switchPage(); });
}

void StrategyScreen::setEditing(bool editing)
{
    m_editing = editing;
    switchPage();
}

void StrategyScreen::switchPage()
{
    // The result follows the store by itself; the wizard keeps what the user typed.
    const Mode want = m_ctx.store->data().strategy && !m_editing ? Mode::result : Mode::wizard;
    if (want == m_mode)
        return;
    m_mode = want;
    QWidget* old = m_page;
    if (want == Mode::result)
        m_page = new StrategyResult(m_ctx, [this] { setEditing(true); }, this);
    else
        m_page = new StrategyWizard(m_ctx, m_ctx.store->data().strategy, [this] { setEditing(false); }, this);
    m_stack->addWidget(m_page);
    m_stack->setCurrentWidget(m_page);
    // The switch may come from inside the old page's own handler.
    if (old) {
        m_stack->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
}

} // namespace kest
