/*
 * A plain text editor whose height follows its wrapped text between a minimum and a maximum number
 * of lines, and which scrolls beyond that. Text, width and font changes all lead to fit(), which
 * counts lines with visualLines() and fixes the height from heightFor(). Return either submits or
 * inserts a line feed, depending on m_submitOnReturn and Shift.
 */
#include "ui/GrowingTextEdit.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextLayout>

namespace kest {

// The minimum is raised to 1 and the maximum to at least the minimum, so 0 and -3 become 1 and 1.
// The qBound in fit() relies on this order.
GrowingTextEdit::GrowingTextEdit(int minLines, int maxLines, QWidget* parent)
    : QPlainTextEdit(parent), m_minLines(qMax(1, minLines)), m_maxLines(qMax(qMax(1, minLines), maxLines))
{
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTabChangesFocus(true);
    // heightFor() does not count a document margin, so it has to be zero.
    document()->setDocumentMargin(0);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setBackgroundVisible(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    setPalette(pal);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QPlainTextEdit::textChanged, this, &GrowingTextEdit::fit);
    m_lines = m_minLines;
    setFixedHeight(heightFor(m_lines));
}

int GrowingTextEdit::visualLines() const
{
    // Laid out here rather than read from the editor's layout, which lays out blocks lazily.
    const qreal width = qMax(1, viewport()->width() - 2);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    int lines = 0;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        QTextLayout layout(b.text(), font());
        layout.setTextOption(option);
        layout.beginLayout();
        int n = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            ++n;
        }
        layout.endLayout();
        lines += qMax(1, n);
        // The result is therefore exact only up to the maximum; above it, it just says the text is
        // too long.
        if (lines > m_maxLines)
            break; // enough to know it scrolls
    }
    return qMax(1, lines);
}

int GrowingTextEdit::heightFor(int lines) const
{
    const QMargins m = contentsMargins();
    const QMargins vm = viewportMargins();
    // Three lines with a spacing of 17 and no margins give 53.
    return lines * fontMetrics().lineSpacing() + m.top() + m.bottom() + vm.top() + vm.bottom() + 2;
}

void GrowingTextEdit::fit()
{
    // With limits of 1 and 6, a text of nine lines gets the height of six and scrolls.
    const int lines = qBound(m_minLines, visualLines(), m_maxLines);
    // The height is compared too, because a font change can alter it while the line count stays
    // the same. This also ends the recursion when setFixedHeight causes another resize event.
    if (lines == m_lines && height() == heightFor(lines))
        return;
    m_lines = lines;
    setFixedHeight(heightFor(lines));
    updateGeometry();
}

QSize GrowingTextEdit::sizeHint() const { return QSize(QPlainTextEdit::sizeHint().width(), heightFor(m_lines)); }

QSize GrowingTextEdit::minimumSizeHint() const { return QSize(40, heightFor(m_lines)); }

void GrowingTextEdit::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Shift+Return still makes a new line when Return submits.
        if (m_submitOnReturn && !(e->modifiers() & Qt::ShiftModifier)) {
            e->accept();
            Q_EMIT submitted();
            return;
        }
        // A real line feed, not the line separator a Shift+Return would otherwise insert.
        insertPlainText(QStringLiteral("\n"));
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void GrowingTextEdit::resizeEvent(QResizeEvent* e)
{
    // The base class updates the viewport first, whose width visualLines() wraps to.
    QPlainTextEdit::resizeEvent(e);
    fit();
}

void GrowingTextEdit::changeEvent(QEvent* e)
{
    QPlainTextEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        fit();
}

} // namespace kest
