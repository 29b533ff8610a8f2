// The application-wide paste watch: see PasteGuard.h.
#include "ui/PasteGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace kest {
namespace {

constexpr const char* kGuardName = "kest_pasteGuard";

// A null widget means the event is not aimed at an editable box; rich says whether that box also
// takes HTML.
struct Box {
    QWidget* widget = nullptr;
    bool rich = false;
};

// The editable text box an event aimed at `o` reaches: the box itself (keys, a line's mouse)
// or the box whose viewport it is (a text box's mouse).
Box editableBox(QObject* o, bool viaViewport)
{
    auto* w = qobject_cast<QWidget*>(o);
    if (!w)
        return {};
    // Tested before viaViewport matters, since a line edit gets its mouse events itself.
    if (auto* line = qobject_cast<QLineEdit*>(w))
        return line->isReadOnly() ? Box{} : Box{line, false};
    QWidget* host = viaViewport ? w->parentWidget() : w;
    if (!host)
        return {};
    if (auto* plain = qobject_cast<QPlainTextEdit*>(host)) {
        // Another child of the text box, such as a scroll bar, must not pass for its text area.
        if (viaViewport && plain->viewport() != w)
            return {};
        return plain->textInteractionFlags() & Qt::TextEditable ? Box{plain, false} : Box{};
    }
    if (auto* rich = qobject_cast<QTextEdit*>(host)) {
        if (viaViewport && rich->viewport() != w)
            return {};
        return rich->textInteractionFlags() & Qt::TextEditable ? Box{rich, rich->acceptRichText()} : Box{};
    }
    return {};
}

bool isPasteKey(const QKeyEvent* e)
{
    if (e->matches(QKeySequence::Paste))
        return true;
    // Shift+Insert pastes on every desktop, whatever the key theme says.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    // The keypad flag is masked off, so the keypad's Insert counts too; any further modifier, such
    // as Ctrl, fails this exact comparison.
    return e->key() == Qt::Key_Insert && mods == Qt::ShiftModifier;
}

} // namespace

void PasteGuard::install()
{
    if (!qApp || isInstalled())
        return;
    // Owned by the application object. The name set next is what isInstalled() searches for, and
    // so what makes a second install() do nothing.
    auto* guard = new PasteGuard(qApp);
    guard->setObjectName(QString::fromLatin1(kGuardName));
    qApp->installEventFilter(guard);
}

bool PasteGuard::isInstalled()
{
    return qApp && qApp->findChild<PasteGuard*>(QString::fromLatin1(kGuardName), Qt::FindDirectChildrenOnly);
}

bool PasteGuard::hasPastable(QClipboard::Mode mode, bool rich)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // False makes eventFilter() swallow the paste, so a platform without a selection clipboard
    // gets no middle-click paste in editable boxes.
    if (!clipboard || (mode == QClipboard::Selection && !clipboard->supportsSelection()))
        return false;
    const QMimeData* data = clipboard->mimeData(mode);
    if (!data || data->formats().isEmpty())
        return false;
    // HTML without text counts only for a rich box; an image alone counts for neither.
    return data->hasText() || (rich && data->hasHtml());
}

// Swallows a paste only when an editable box would receive it and the clipboard holds nothing that
// box can use; everything else passes through.
bool PasteGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!isPasteKey(key))
            return false;
        const Box box = editableBox(watched, false);
        if (!box.widget || hasPastable(QClipboard::Clipboard, box.rich))
            return false;
        // Accepted as well as filtered, so the key isn't offered to the parent widgets next.
        event->accept();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::MiddleButton)
            return false;
        // The viewport is tried first, as a text box's clicks land there; the second attempt
        // covers a release delivered to the box itself.
        Box box = editableBox(watched, true);
        if (!box.widget)
            box = editableBox(watched, false);
        // A middle click pastes the selection, not the clipboard that the keys use, so that is the
        // one examined.
        if (!box.widget || hasPastable(QClipboard::Selection, box.rich))
            return false;
        event->accept();
        return true;
    }
    default: return false;
    }
}

} // namespace kest
