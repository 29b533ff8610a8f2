#pragma once
// The guided draft: a window-modal dialog that asks about what really happened, streams a
// draft in the user's voice, has it checked, and opens it in the editor. Its requests live in
// a DraftController; however the dialog closes (Cancel, Esc, the window), they are cancelled
// and no late answer reaches it.
#include "brain/DraftRequest.h"
#include "ui/AppContext.h"

#include <QDialog>
#include <QList>
#include <functional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace kest {

class DraftController;
class GrowingTextEdit;
class ProminentButton;
class Spinner;
class SymbolLabel;

class DraftSheet final : public QDialog {
    Q_OBJECT
public:
    // onClose: what closing means to the presenter (it forgets its request).
    DraftSheet(const DraftRequest& request, const AppContext& ctx, std::function<void()> onClose,
               QWidget* parent = nullptr);
    ~DraftSheet() override;

    DraftController* controller() const { return m_controller; }

protected:
    void showEvent(QShowEvent* e) override;
    void done(int result) override;

private:
    void buildHeader(QVBoxLayout* v, const QString& topicText);
    void buildQuestionsView(QVBoxLayout* v);
    void buildDraftView(QVBoxLayout* v);
    void buildFooter(QVBoxLayout* v);
    void render();
    void rebuildQuestions();
    void submitDefault();
    void openInCompose();

    AppContext m_ctx;
    std::function<void()> m_onClose;
    DraftController* m_controller;
    bool m_started = false;
    bool m_closed = false;

    QLabel* m_title;
    QComboBox* m_language;
    QWidget* m_questionsView;
    QWidget* m_askingRow;
    QVBoxLayout* m_questionsSlot;
    QList<GrowingTextEdit*> m_answerFields;
    QStringList m_shownQuestions;
    QWidget* m_draftView;
    QPlainTextEdit* m_text;
    QWidget* m_checkingRow;
    QWidget* m_fixesBox;
    QLabel* m_fixesList;
    SymbolLabel* m_checkedClean;
    SymbolLabel* m_bracketHint;
    SymbolLabel* m_localHint;
    SymbolLabel* m_error;
    QPushButton* m_opinion;
    ProminentButton* m_write;
    QPushButton* m_editAnswers;
    QPushButton* m_tryAgain;
    ProminentButton* m_open;
};

} // namespace kest
