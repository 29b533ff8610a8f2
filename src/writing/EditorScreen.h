#pragma once
// The editor of one post: toolbar with the status pill and formatting buttons, the prompt the
// post started from, the text, and the bar with counters and publishing. It keeps no copy of
// the text: every change goes to the store and every store change comes back through refresh().
#include "writing/BottomBar.h"
#include "store/Post.h"
#include "ui/AppContext.h"
#include "writing/PublishConfirmSheet.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>
#include <optional>

class QAction;
class QFrame;
class QHBoxLayout;
class QLabel;
class QMenu;
class QSplitter;
class QToolButton;
class QVBoxLayout;

class QTimer;

namespace kest {

class DraftTabs;
class EditorController;
class FitRow;
class PostEditor;
class SidePanel;

class EditorScreen : public QWidget {
    Q_OBJECT
public:
    EditorScreen(const AppContext& ctx, const QUuid& postID, QWidget* parent = nullptr);
    ~EditorScreen() override;

    QUuid postID() const { return m_postID; }
    // The stored post, or a copy whose text is the translation while that is shown.
    std::optional<Post> displayedPost() const;
    bool isTranslationDisplayed() const;

    bool showTranslation() const { return m_showTranslation; }
    void setShowTranslation(bool show);
    bool showPreview() const;
    void setShowPreview(bool show);
    bool isCopied() const { return m_copied; }
    // Puts the text on the clipboard and shows "Copied" for 1.5 s.
    void copy(const QString& text);

    PostEditor* textView() const { return m_text; }
    BottomBar* bottomBar(bool compact) const { return compact ? m_barCompact : m_bar; }
    QWidget* visibleBottomBar() const;
    FitRow* pillsRow() const { return m_pills; }
    DraftTabs* draftTabs() const { return m_tabs; }
    // The panel beside the text; none until "showPreview" was first on for this screen.
    SidePanel* sidePanel() const { return m_side; }
    QLabel* statusPill() const { return m_statusPill; }
    QMenu* moreMenu() const { return m_menu; }
    PublishConfirmSheet* sheet() const { return m_sheet; }

    // Fills the "…" menu for the current post; runs each time the menu opens.
    void populateMenu();

    // The label and colour of the status pill.
    struct Pill {
        QString label; // untranslated key
        QColor color;
    };
    static Pill pillFor(PostStatus status, bool ready);

Q_SIGNALS:
    void copiedChanged(bool copied);

private:
    void build();
    QWidget* buildToolbar();
    void addFormatButtons(QWidget* toolbar, QHBoxLayout* t);
    void buildPromptBanner();
    void buildBottomBar();
    void installScreenShortcuts();
    void buildPills(const Post& post);
    void updateSidePanel();
    void rebuildTextView();
    void refresh();
    void onTextEdited(const QString& text);
    void publishNow();
    void openSheet(bool editing, PublishConfirmSheet::Intro intro);
    void openLater(const QUuid& id); // Navigator::open once the current slot has returned

    AppContext m_ctx;
    QUuid m_postID;
    EditorController* m_controller;
    void sizeSidePanel();
    bool m_showTranslation = false;
    bool m_copied = false;
    QTimer* m_copiedReset = nullptr;
    bool m_textIsTranslation = false;
    std::optional<PostStatus> m_pillsFor;

    QWidget* m_body = nullptr;
    FitRow* m_pills = nullptr;
    QLabel* m_statusPill = nullptr;
    QString m_pillSource; // the pill's label before upper-casing, and after
    QString m_pillText;
    QToolButton* m_previewToggle = nullptr;
    QToolButton* m_more = nullptr;
    QMenu* m_menu = nullptr;
    QFrame* m_banner = nullptr;
    QLabel* m_bannerText = nullptr;
    QSplitter* m_split = nullptr;
    DraftTabs* m_tabs = nullptr;
    SidePanel* m_side = nullptr;
    PostEditor* m_text = nullptr;
    BottomBar* m_bar = nullptr;
    BottomBar* m_barCompact = nullptr;
    QWidget* m_barHolder = nullptr;
    QSize m_barHint; // the full bar's preferred size when the holder last fitted
    QPointer<PublishConfirmSheet> m_sheet;
    bool m_opening = false; // the composer was handed to the desktop; its answer is awaited
    // The counts of the last displayed text, so a change that is not an edit counts nothing.
    QString m_countedText;
    PostStatus m_countedStatus = PostStatus::idea;
    std::optional<BottomBar::Counts> m_counts;
};

} // namespace kest
