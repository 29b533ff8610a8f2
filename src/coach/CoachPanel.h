#pragma once
// The coach tab of the editor's side panel: for one post it starts and stops reviews, shows
// the scores, streams the coach's written review and the chat that follows, offers suggested
// replies and takes the author's own. It holds no coach state: threads, scores, errors and the
// running flags live in CoachStore, and the panel shows them for its post. With no provider
// ready it shows only the activation card.
//
// The host puts the panel in a scroll area and hands it in, so the panel can follow a growing
// answer (at once) and a new message (animated).
#include "coach/CoachMessage.h"
#include "ui/AppContext.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QUuid>
#include <QWidget>
#include <optional>

class QLabel;
class QPropertyAnimation;
class QScrollArea;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace kest {

class AI;
class CoachActivateCard;
class CoachEngine;
class CoachStore;
class FlowChips;
class GrowingTextEdit;
class MarkdownBlock;
class ProminentButton;
class ScoreCard;
class SymbolLabel;
class VoiceMenu;
struct Post;

class CoachPanel : public QWidget {
    Q_OBJECT
public:
    // coach: the store the panel shows (the application's when none is given).
    CoachPanel(const AppContext& ctx, const QUuid& postID, QScrollArea* scroll = nullptr, QWidget* parent = nullptr,
               CoachStore* coach = nullptr);
    ~CoachPanel() override;

    QUuid postID() const { return m_postID; }
    void setPostID(const QUuid& postID);

    // The reply action of the send button and of Return in the field.
    void sendReply();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void followConversation();
    void buildReviewButtons(QVBoxLayout* v);
    void buildSavedLine(QVBoxLayout* v);
    void buildConversation(QVBoxLayout* v);
    void buildReplyArea(QVBoxLayout* v);
    void connectSources();
    struct Row;
    std::optional<Post> post() const;
    void refresh();
    void syncMessages();
    void renderGrown();
    void updateMessagesVisible();
    void updateRow(Row& row, const CoachMessage& m, int threadSize, bool hasScores);
    void scrollToBottom(bool animated);
    void followBottom(bool animated);
    Row* makeRow(const CoachMessage& m);

    AppContext m_ctx;
    QUuid m_postID;
    QPointer<QScrollArea> m_scroll;
    CoachStore& m_coach;
    QPointer<AI> m_ai;
    QPointer<CoachEngine> m_engine;

    CoachActivateCard* m_card = nullptr;
    QWidget* m_main = nullptr;
    VoiceMenu* m_voice = nullptr;
    QVBoxLayout* m_voiceSlot = nullptr;
    ProminentButton* m_review = nullptr;
    QToolButton* m_stop = nullptr;
    QLabel* m_intro = nullptr;
    QWidget* m_saved = nullptr;
    QLabel* m_savedText = nullptr;
    QLabel* m_tray = nullptr;
    QWidget* m_changed = nullptr;
    QWidget* m_scoringRow = nullptr;
    QLabel* m_scoringText = nullptr;
    QVBoxLayout* m_scoreSlot = nullptr;
    ScoreCard* m_scoreCard = nullptr;
    QWidget* m_messages = nullptr;
    QVBoxLayout* m_messageList = nullptr;
    SymbolLabel* m_error = nullptr;
    QWidget* m_reply = nullptr;
    FlowChips* m_chips = nullptr;
    GrowingTextEdit* m_field = nullptr;
    QToolButton* m_send = nullptr;
    QLabel* m_model = nullptr;

    QList<Row*> m_rows;
    QSet<QUuid> m_grown;      // answers that grew since the last render
    QTimer* m_renderTimer;    // coalesces streamed pieces
    int m_knownCount = -1;    // messages the scroll last followed (-1: not shown yet)
    bool m_following = false; // the view keeps to the bottom until the user scrolls
    bool m_followQueued = false;
    bool m_movingView = false; // the view's move is this panel's own
    QPointer<QPropertyAnimation> m_glide; // the running animated scroll, if any
};

} // namespace kest
