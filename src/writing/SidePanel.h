#pragma once
// The panel beside the text, in the editor and in focus mode: a picker of three tabs (the feed
// preview, the coach, the post's tactic) over a scrolling page. The tab is one setting for the
// whole application ("sideTab"), so a coach entry point anywhere opens the panel on the coach.
//
// The panel is built from the shared objects and the post id alone; its host says whether its
// editor shows the translation, and the preview then shows that text. The coach always works on
// the post's own text. A draft's preview shows the text as it will be published, signature
// included.
#include "ui/AppContext.h"
#include "ui/SideTab.h"

#include <QUuid>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QScrollArea;
class QVBoxLayout;

namespace kest {

class CoachPanel;
class CoachStore;
class PostPreview;
class TacticPanel;

class SidePanel : public QWidget {
    Q_OBJECT
public:
    // topPadding: room the host keeps above the picker (the editor 0, focus mode 52).
    // coach: the application's when none is given.
    SidePanel(const AppContext& ctx, const QUuid& postID, int topPadding = 0, QWidget* parent = nullptr,
              CoachStore* coach = nullptr);

    QUuid postID() const { return m_postID; }
    void setShowTranslation(bool show);
    bool showTranslation() const { return m_showTranslation; }

    SideTab tab() const { return m_tab; }
    QAbstractButton* tabButton(SideTab tab) const;
    QScrollArea* scrollArea() const { return m_scroll; }
    // The pages, built the first time their tab is chosen (none before).
    PostPreview* preview() const { return m_preview; }
    CoachPanel* coachPanel() const { return m_coach; }
    TacticPanel* tacticPanel() const { return m_tactic; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void followTab();
    void refreshPreview();
    // A change seen: the preview follows once control is back in the event loop, so a burst of
    // changes (a paste, a streamed translation, keys faster than frames) lays it out once.
    void previewLater();
    AppContext m_ctx;
    QUuid m_postID;
    CoachStore* m_coachStore;
    bool m_showTranslation = false;
    SideTab m_tab = SideTab::preview;
    QButtonGroup* m_group;
    QScrollArea* m_scroll;
    QVBoxLayout* m_pages;
    PostPreview* m_preview = nullptr;
    CoachPanel* m_coach = nullptr;
    TacticPanel* m_tactic = nullptr;
    bool m_previewDue = false;
};

} // namespace kest
