#pragma once
// Focus mode's full-window composer: one post in a large centred column, under a quiet top
// bar that fades out while the user types and back in when the pointer nears the top edge.
// It reads the post from the store on every change and writes every edit back, like the editor.
#include "ui/AppContext.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <optional>

class QGraphicsOpacityEffect;
class QLabel;
class QProgressBar;
class QPropertyAnimation;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace kest {

class DraftTabs;
class SidePanel;

class EditorController;
class FocusMusic;
class MusicButton;
class PostEditor;
class PublishConfirmSheet;
class SignaturePill;
class TacticsButton;
struct Post;
struct TodayStatus;

class FocusComposer : public QWidget {
    Q_OBJECT
public:
    static constexpr int bandHeight = 64;   // keeps the text clear of the top bar
    static constexpr int revealBand = 90;   // the pointer this close to the top brings the bar back
    static constexpr int fadeMs = 400;

    FocusComposer(const AppContext& ctx, const QUuid& postID, QWidget* parent = nullptr);
    // With a music player of its own (tests).
    FocusComposer(const AppContext& ctx, const QUuid& postID, FocusMusic& music, QWidget* parent = nullptr);
    ~FocusComposer() override;

    QUuid postID() const { return m_postID; }
    // The stored post, with the translation as its text while that is shown.
    std::optional<Post> displayedPost() const;
    bool isTranslationDisplayed() const;
    bool showTranslation() const { return m_showTranslation; }
    void setShowTranslation(bool show);

    bool isChromeVisible() const { return m_chromeVisible; }
    void setChromeVisible(bool visible);

    // The day's goal progress shows only while a write-daily goal is still open today.
    static bool showsGoalProgress(const TodayStatus& status);

    // For tests and screenshots.
    PostEditor* editor() const { return m_editor; }
    QWidget* topBar() const { return m_bar; }
    QToolButton* exitButton() const { return m_exit; }
    QLabel* wordCount() const { return m_words; }
    QProgressBar* goalProgress() const { return m_progress; }
    QLabel* promptLabel() const { return m_prompt; }
    QLabel* hint() const { return m_hint; }
    MusicButton* musicButton() const { return m_music; }
    TacticsButton* tacticsButton() const { return m_tactics; }
    SignaturePill* signaturePill() const { return m_signature; }
    QPushButton* publishButton() const { return m_publish; }
    PublishConfirmSheet* sheet() const;
    void publish();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void build();
    void buildTopBar();
    void rebuildEditor();
    void refresh();
    void fitTopBar();
    void onTextEdited(const QString& text);
    void leave();

    AppContext m_ctx;
    QUuid m_postID;
    FocusMusic& m_musicPlayer;
    EditorController* m_controller;
    bool m_showTranslation = false;
    bool m_chromeVisible = true;
    bool m_editorIsTranslation = false;
    bool m_appeared = false;
    bool m_leaving = false;

    QWidget* m_content = nullptr;
    QVBoxLayout* m_column = nullptr;
    QLabel* m_prompt = nullptr;
    QWidget* m_editorHost = nullptr;
    PostEditor* m_editor = nullptr;
    QLabel* m_hint = nullptr;

    QWidget* m_bar = nullptr;
    DraftTabs* m_tabs = nullptr;
    SidePanel* m_side = nullptr;
    QToolButton* m_previewToggle = nullptr;
    QGraphicsOpacityEffect* m_barOpacity = nullptr;
    QPropertyAnimation* m_barFade = nullptr;
    QToolButton* m_exit = nullptr;
    QLabel* m_words = nullptr;
    QProgressBar* m_progress = nullptr;
    MusicButton* m_music = nullptr;
    TacticsButton* m_tactics = nullptr;
    SignaturePill* m_signature = nullptr;
    QPushButton* m_publish = nullptr;
    QPointer<PublishConfirmSheet> m_sheet;
    bool m_opening = false; // the composer was handed to the desktop; its answer is awaited
};

} // namespace kest
