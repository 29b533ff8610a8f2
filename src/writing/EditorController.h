#pragma once
// The toolbar's handle on the live text view. Every edit is one ordinary text edit (one undo
// step) that reaches PostEditor::textEdited like typing. Without a view, everything is a no-op.
#include "writing/PostEditor.h"
#include "ui/TextRules.h"

#include <QObject>
#include <QPointer>

namespace kest {

class EditorController : public QObject {
    Q_OBJECT
public:
    explicit EditorController(QObject* parent = nullptr);
    void setTextView(PostEditor* view);
    PostEditor* textView() const { return m_view; }

    void bulletLines();
    void toggleBold();
    void toggleItalic();
    void insert(const QString& text); // replaces the selection, caret after it
    void showEmojiPalette();

    // Ctrl+B, Ctrl+I, Ctrl+L and Ctrl+; on the given widget and its children.
    void installShortcuts(QWidget* scope);

private:
    void replace(qsizetype start, qsizetype length, const QString& text, bool select);
    void apply(const TextEdit& edit);
    void toggle(UnicodeStyle::Style style);
    QPointer<PostEditor> m_view;
};

} // namespace kest
