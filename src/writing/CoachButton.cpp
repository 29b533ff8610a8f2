/*
 * A click shows the side panel, selects the coach tab and then passes a row of guards, the last
 * step being the start of a review. The panel opens before the guards, so the user lands on the
 * coach tab even when no review can start.
 */
#include "writing/CoachButton.h"

#include "ai/AI.h"
#include "coach/CoachStore.h"
#include "store/Graphemes.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/SideTab.h"

namespace kest {

CoachButton::CoachButton(const AppContext& ctx, const QUuid& postID, std::function<void()> showPanel, QWidget* parent,
                         CoachStore* coach)
    : PillButton(L(QStringLiteral("AI Coach")), parent)
    , m_ctx(ctx)
    , m_postID(postID)
    , m_showPanel(std::move(showPanel))
    , m_coach(coach ? *coach : CoachStore::shared())
{
    setObjectName(QStringLiteral("coachButton"));
    setSymbol(QStringLiteral("sparkles"));
    setPadding(11, 6);
    QColor fill = Brand::gold();
    fill.setAlphaF(0.18f);
    QColor border = Brand::gold();
    border.setAlphaF(0.6f);
    setFill(fill);
    setBorder(border);
    setToolTip(L(QStringLiteral("Get feedback on this draft")));
    setPopupMode(QToolButton::DelayedPopup);
    connect(this, &QToolButton::clicked, this, &CoachButton::activate);
}

void CoachButton::activate()
{
    if (m_showPanel)
        m_showPanel();
    SideTabs::write(SideTab::coach);
    const std::optional<Post> post = m_ctx.store ? m_ctx.store->post(m_postID) : std::nullopt;
    if (!post)
        return;
    // Comes before the check of the AI, so it happens also when the AI is not ready.
    m_coach.hydrate(*post);
    AI* ai = AI::shared();
    if (!ai || !ai->isReady())
        return;
    if (m_coach.running() == m_postID)
        return;
    if (m_coach.hasReview(m_postID))
        return;
    // Counts trimmed graphemes: 19 letters padded with spaces to 30 stop here, 20 letters go on.
    if (Graphemes::count(post->text.trimmed()) < minReviewChars)
        return;
    if (m_ctx.settings)
        m_coach.review(*post, *m_ctx.settings);
}

} // namespace kest
