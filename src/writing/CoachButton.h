#pragma once
// The "AI Coach" pill of the editor and the focus-mode bar: it opens the host's side panel on
// the coach tab and, when the coach is ready and the draft has no review yet, starts one. It
// works on the post as stored.
#include "ui/AppContext.h"
#include "ui/PillButton.h"

#include <QUuid>
#include <functional>

namespace kest {

class CoachStore;

class CoachButton : public PillButton {
    Q_OBJECT
public:
    // showPanel: the host shows its side panel. coach: the application's when none is given.
    CoachButton(const AppContext& ctx, const QUuid& postID, std::function<void()> showPanel,
                QWidget* parent = nullptr, CoachStore* coach = nullptr);

    // What a click does.
    void activate();

    static constexpr int minReviewChars = 20;

private:
    AppContext m_ctx;
    QUuid m_postID;
    std::function<void()> m_showPanel;
    CoachStore& m_coach;
};

} // namespace kest
