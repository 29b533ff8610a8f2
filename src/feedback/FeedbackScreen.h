#pragma once
// The feedback composer: a header from the maker, the kind of feedback, the message (kept in
// the settings as it is typed), and Send, which copies the message, opens the maker's
// LinkedIn page and shows the three steps that remain. A new screen is made each time the
// route opens, so the kind starts at "Idea" and the steps are hidden; the draft stays.
#include "feedback/Feedback.h"
#include "ui/AppContext.h"

#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kest {

class FeedbackScreen : public QWidget {
    Q_OBJECT
public:
    explicit FeedbackScreen(const AppContext& ctx, QWidget* parent = nullptr);

    QString title() const;
    Feedback::Kind kind() const { return m_kind; }
    void setKind(Feedback::Kind kind);
    bool isSent() const { return m_sent; }

    QPlainTextEdit* editor() const { return m_editor; }
    QAbstractButton* chip(Feedback::Kind kind) const;
    QPushButton* sendButton() const { return m_send; }
    QWidget* stepsCard() const { return m_steps; }
    QPushButton* openAgainButton() const { return m_openAgain; }
    QLabel* hint() const { return m_hint; }
    QPushButton* clearButton() const { return m_clear; }
    // The editor holds at most this much of a stored draft: a message pasted into a LinkedIn
    // chat is a few thousand characters, and a field holding megabytes in one paragraph keeps
    // the interface busy for many seconds. A longer stored draft stays as it is until the user
    // edits the message.
    static constexpr qsizetype draftChars = 100000;

    // The hint shown over the empty editor.
    QString placeholderText() const;
    bool placeholderShown() const;

    // Copies the message, opens the maker's page and, once it opened, shows the steps; with no
    // page configured, shows at once the steps that remain.
    void send();
    void clearMessage();

private:
    QWidget* makeHeader();
    QWidget* makeSteps();
    void textEdited();
    void updateSend(const QString& text);
    void refreshKind();
    void showSteps();

    AppContext m_ctx;
    Feedback::Kind m_kind = Feedback::Kind::idea;
    bool m_sent = false;
    QButtonGroup* m_chips = nullptr;
    QPlainTextEdit* m_editor = nullptr;
    QLabel* m_hint = nullptr;
    QPushButton* m_send = nullptr;
    QWidget* m_steps = nullptr;
    QPushButton* m_openAgain = nullptr;
    QPushButton* m_clear = nullptr;
};

} // namespace kest
