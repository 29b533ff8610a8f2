#include "writing/PostEditor.h"

#include "ui/Emoji.h"
#include "ui/Fonts.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QAbstractTextDocumentLayout>
#include <QTextLayout>
#include <QTimer>
#include <utility>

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
    findBackdrop();
    // Emoji in colour and whole, as LinkedIn will show them; only the drawing changes.
    new Emoji::Highlighter(document());
    // A paragraph's layout lets go of its shaped text once laid out unless told to keep it; then
    // after each key the caret's place and the caret's drawing each shaped the paragraph again.
    // Kept, the paragraph is shaped once a key. (Laying it out again starts afresh.)
    connect(document(), &QTextDocument::contentsChange, this, [this](int from, int, int added) {
        // Announced before the paragraph is laid out again: its lines are still those on screen.
        m_linesBefore = {};
        if (const QTextBlock b = document()->findBlock(from); b.isValid() && b.layout()->lineCount() > 1) {
            m_linesBefore.block = b.blockNumber();
            m_linesBefore.from = from - b.position();
            for (int i = 0; i < b.layout()->lineCount(); ++i) {
                const QTextLine line = b.layout()->lineAt(i);
                m_linesBefore.lines.append({line.textStart(), line.textLength()});
            }
        }
        for (QTextBlock b = document()->findBlock(from); b.isValid() && b.position() <= from + added; b = b.next())
            b.layout()->setCacheEnabled(true);
    });
    // A change the layout did not pass on (a whole relayout) leaves nothing for a later one.
    connect(document(), &QTextDocument::contentsChanged, this, [this] { m_linesBefore = {}; });
    // The toolkit repaints the whole paragraph after each key, drawing every glyph of it again
    // and sending all of it to the display; typing at the end of a paragraph changes its last
    // line alone. The text control's own handler of a relaid paragraph gives way to ours, which
    // asks for the same repaint from the first line that changed.
    for (QObject* child : children()) {
        if (!child->inherits("QWidgetTextControl"))
            continue;
        m_textControl = child;
        if (QObject::disconnect(document()->documentLayout(), SIGNAL(updateBlock(QTextBlock)), child, nullptr))
            connect(document()->documentLayout(), &QAbstractTextDocumentLayout::updateBlock, this,
                    &PostEditor::repaintChangedLines);
        break;
    }
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_settingText)
            Q_EMIT textEdited(text());
    });
}

void PostEditor::repaintChangedLines(const QTextBlock& block)
{
    const LinesBefore before = std::exchange(m_linesBefore, {});
    // As the text control asks: the paragraph's area, to the right edge, as the paragraph may
    // have grown shorter.
    QRectF area = blockBoundingGeometry(block);
    area.setRight(qreal(INT_MAX));
    const QTextLayout* layout = block.layout();
    if (before.block == block.blockNumber() && layout && layout->lineCount() > 1) {
        // A line is drawn as before when it holds the same characters, all before the edit,
        // and ends in a space, so nothing after it shapes it differently.
        int same = 0;
        for (; same < layout->lineCount() - 1 && same < before.lines.size(); ++same) {
            const QTextLine line = layout->lineAt(same);
            const auto [start, length] = before.lines.at(same);
            const int end = start + length;
            if (line.textStart() != start || line.textLength() != length || end >= before.from || end < 1
                || end >= block.length() || !document()->characterAt(block.position() + end - 1).isSpace())
                break;
        }
        area.setTop(area.top() + layout->lineAt(same).y());
    }
    if (!m_textControl || !QMetaObject::invokeMethod(m_textControl, "updateRequest", Qt::DirectConnection, Q_ARG(QRectF, area)))
        viewport()->update();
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
    // Where it sits is settled once it shows: a screen is often built before it has a place.
    findBackdrop();
    // Take the keyboard once it is in a window: the editor is where the user writes.
    if (!m_focusRequested) {
        m_focusRequested = true;
        QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
    }
}

void PostEditor::changeEvent(QEvent* e)
{
    QPlainTextEdit::changeEvent(e);
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::FontChange) {
        m_placeholderCopy = {};
        if (e->type() == QEvent::PaletteChange)
            findBackdrop();
        viewport()->update();
    }
    if (e->type() == QEvent::ParentChange)
        findBackdrop();
}

void PostEditor::setPlaceholderText(const QString& text)
{
    if (text == m_placeholder)
        return;
    m_placeholder = text;
    m_placeholderCopy = {};
    viewport()->update();
}

// The colour behind the text area: that of the nearest ancestor that fills its background, else
// the window's. None when something between paints a background of its own in another way (a
// style sheet, a brush that is not one opaque colour): then the editor stays see-through.
void PostEditor::findBackdrop()
{
    std::optional<QColor> found;
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (w->testAttribute(Qt::WA_StyledBackground) || w->testAttribute(Qt::WA_TranslucentBackground)
            || w->testAttribute(Qt::WA_NoSystemBackground) || w->graphicsEffect())
            break;
        if (w->autoFillBackground() || w->isWindow()) {
            const QBrush brush = w->palette().brush(w->backgroundRole());
            if (brush.style() == Qt::SolidPattern && brush.color().alpha() == 255)
                found = brush.color();
            break;
        }
    }
    if (found == m_backdrop)
        return;
    m_backdrop = found;
    m_placeholderCopy = {};
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent, m_backdrop.has_value());
    viewport()->update();
}

void PostEditor::resizeEvent(QResizeEvent* e)
{
    QPlainTextEdit::resizeEvent(e);
    if (m_placeholderCopyFor != viewport()->size())
        m_placeholderCopy = {};
}

void PostEditor::paintEvent(QPaintEvent* e)
{
    const bool placeholder = !m_placeholder.isEmpty() && document()->isEmpty()
        && textCursor().block().layout()->preeditAreaText().isEmpty();
    if (m_backdrop || placeholder) {
        QPainter p(viewport());
        // Where the toolkit's own placeholder would be: the document's margin in, wrapped to
        // the width, in the placeholder colour.
        const auto drawPlaceholder = [this](QPainter& painter) {
            const int margin = int(document()->documentMargin());
            painter.setFont(viewport()->font());
            painter.setPen(palette().placeholderText().color());
            painter.drawText(QRectF(viewport()->rect()).adjusted(margin, margin, 0, 0), Qt::AlignTop | Qt::TextWordWrap,
                m_placeholder);
        };
        if (!m_backdrop) {
            p.setClipRect(e->rect());
            drawPlaceholder(p);
        } else if (!placeholder) {
            p.fillRect(e->rect(), *m_backdrop);
        } else {
            // Laid out once, on the backdrop, and copied from then on: a blink of the caret
            // beside it repaints a few pixels of it.
            const qreal ratio = devicePixelRatioF();
            if (m_placeholderCopy.isNull() || m_placeholderCopy.devicePixelRatio() != ratio) {
                m_placeholderCopyFor = viewport()->size();
                m_placeholderCopy = QPixmap(m_placeholderCopyFor * ratio);
                m_placeholderCopy.setDevicePixelRatio(ratio);
                m_placeholderCopy.fill(*m_backdrop);
                QPainter copy(&m_placeholderCopy);
                drawPlaceholder(copy);
            }
            const QRect r = e->rect();
            p.drawPixmap(r, m_placeholderCopy,
                QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio).toAlignedRect());
        }
    }
    QPlainTextEdit::paintEvent(e);
}

} // namespace kest
