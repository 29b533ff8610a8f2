#pragma once
// Stand-in for focus mode's full-window composer until focus mode lands: the post's text in a
// large editor, with a way out (the button and Esc both leave focus mode), and it still works
// when the post is gone.
#include "ui/AppContext.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>

class QPushButton;

namespace kest {

class EditorController;
class PostEditor;

class FocusComposer : public QWidget {
    Q_OBJECT
public:
    FocusComposer(const AppContext& ctx, const QUuid& postID, QWidget* parent = nullptr);
    PostEditor* editor() const { return m_editor; }
    QPushButton* exitButton() const { return m_exit; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void refresh();
    AppContext m_ctx;
    QUuid m_postID;
    PostEditor* m_editor;
    EditorController* m_controller;
    QPushButton* m_exit;
};

} // namespace kest
