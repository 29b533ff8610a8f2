#include "writing/PostEditor.h"

#include "ui/Emoji.h"
#include "ui/Fonts.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>

namespace kest {

PostEditor::PostEditor(qreal fontSize, QSize inset, QWidget* parent)
    : QPlainTextEdit(parent), m_fontSize(fontSize), m_inset(inset)
{
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(false);
    setUndoRedoEnabled(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    applyLook();
    // Emoji in colour and whole, as LinkedIn will show them; only the drawing changes.
    new Emoji::Highlighter(document());
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_settingText)
            Q_EMIT textEdited(text());
    });
}

void PostEditor::applyLook()
{
    setFont(Fonts::ui(m_fontSize));
    setViewportMargins(m_inset.width(), m_inset.height(), m_inset.width(), m_inset.height());
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
}

QString PostEditor::rawText(const QTextDocument* doc)
{
    QString raw = doc->toRawText();
    raw.replace(QChar::ParagraphSeparator, u'\n');
    return raw;
}

QString PostEditor::text() const { return rawText(document()); }

void PostEditor::setText(const QString& text)
{
    if (text == this->text())
        return;
    m_settingText = true;
    setPlainText(text);
    m_settingText = false;
}

void PostEditor::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && m_onEscape) {
        e->accept();
        m_onEscape();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void PostEditor::showEvent(QShowEvent* e)
{
    QPlainTextEdit::showEvent(e);
    // Take the keyboard once it is in a window: the editor is where the user writes.
    if (!m_focusRequested) {
        m_focusRequested = true;
        QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
    }
}

void PostEditor::changeEvent(QEvent* e)
{
    QPlainTextEdit::changeEvent(e);
    if (e->type() == QEvent::PaletteChange)
        viewport()->update();
}

} // namespace kest
