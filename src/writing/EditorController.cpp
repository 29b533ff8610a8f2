/*
 * Turns toolbar clicks and shortcuts into edits of the current text view. A command reads the
 * view's text and selection, lets BulletRule or StyleToggle work out a TextEdit, and ends in
 * replace, which alone touches the document; insert goes there directly. The view is held weakly,
 * so whoever swaps it must call setTextView again.
 */
#include "writing/EditorController.h"

#include "ui/EmojiPopup.h"

#include <QShortcut>
#include <QTextCursor>

namespace kest {

EditorController::EditorController(QObject* parent) : QObject(parent) {}

void EditorController::setTextView(PostEditor* view) { m_view = view; }

// Positions count UTF-16 units, as QTextCursor does, and length 0 is a plain insertion. With start
// 4, length 3 and a text of 6 units, end is 10: select marks 4 to 10, otherwise the caret stands
// at 10.
void EditorController::replace(qsizetype start, qsizetype length, const QString& text, bool select)
{
    if (!m_view || m_view->isReadOnly())
        return;
    QTextCursor c(m_view->document());
    c.setPosition(int(start));
    c.setPosition(int(start + length), QTextCursor::KeepAnchor);
    // The block joins removal and insertion into one undo step.
    c.beginEditBlock();
    c.insertText(text);
    c.endEditBlock();
    const int end = int(start + text.size());
    if (select) {
        c.setPosition(int(start));
        c.setPosition(end, QTextCursor::KeepAnchor);
    } else {
        c.setPosition(end);
    }
    m_view->setTextCursor(c);
}

void EditorController::apply(const TextEdit& edit)
{
    replace(edit.start, edit.length, edit.replacement, edit.selectReplacement);
}

void EditorController::bulletLines()
{
    if (!m_view)
        return;
    const QTextCursor c = m_view->textCursor();
    const int s = c.selectionStart();
    apply(BulletRule::apply(m_view->text(), s, c.selectionEnd() - s));
}

void EditorController::toggle(UnicodeStyle::Style style)
{
    if (!m_view)
        return;
    const QTextCursor c = m_view->textCursor();
    const int s = c.selectionStart();
    // No edit from StyleToggle leaves text and selection as they are.
    if (const auto edit = StyleToggle::apply(m_view->text(), s, c.selectionEnd() - s, style))
        apply(*edit);
}

void EditorController::toggleBold() { toggle(UnicodeStyle::Style::bold); }
void EditorController::toggleItalic() { toggle(UnicodeStyle::Style::italic); }

void EditorController::insert(const QString& text)
{
    if (!m_view)
        return;
    const QTextCursor c = m_view->textCursor();
    const int s = c.selectionStart();
    replace(s, c.selectionEnd() - s, text, false);
    m_view->setFocus(Qt::OtherFocusReason);
}

void EditorController::showEmojiPalette()
{
    if (!m_view)
        return;
    m_view->setFocus(Qt::OtherFocusReason);
    auto* popup = new EmojiPopup(m_view);
    QPointer<EditorController> self(this);
    // The pick goes through insert, so it lands in the view that is current by then, at its
    // selection.
    connect(popup, &EmojiPopup::picked, this, [self](const QString& emoji) {
        if (self)
            self->insert(emoji);
    });
    const QRect caret = m_view->cursorRect();
    // cursorRect is in viewport coordinates, so the viewport maps it, not the view.
    popup->popUpAt(m_view->viewport()->mapToGlobal(caret.bottomLeft() + QPoint(0, 4)));
}

void EditorController::installShortcuts(QWidget* scope)
{
    auto add = [&](const QKeySequence& keys, void (EditorController::*fn)()) {
        auto* sc = new QShortcut(keys, scope);
        sc->setContext(Qt::WidgetWithChildrenShortcut);
        connect(sc, &QShortcut::activated, this, fn);
    };
    add(QKeySequence(Qt::CTRL | Qt::Key_B), &EditorController::toggleBold);
    add(QKeySequence(Qt::CTRL | Qt::Key_I), &EditorController::toggleItalic);
    add(QKeySequence(Qt::CTRL | Qt::Key_L), &EditorController::bulletLines);
    add(QKeySequence(Qt::CTRL | Qt::Key_Semicolon), &EditorController::showEmojiPalette);
}

} // namespace kest
