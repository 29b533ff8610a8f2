#pragma once
// The plain-text writing surface: no frame, no background of its own, the UI font at the
// asked size. What the user typed is what text() gives back, no-break spaces and line
// separators included, so a round trip through the store never changes a post.
#include <QColor>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QList>
#include <QSize>
#include <functional>
#include <optional>

namespace kest {

class PostEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PostEditor(qreal fontSize = 15, QSize inset = QSize(22, 20), QWidget* parent = nullptr);

    // The raw text: paragraph breaks as '\n', every other character as typed.
    QString text() const;
    // Shows text unless it is already what is shown, so a store echo of the user's own typing
    // never resets the caret, the selection or the undo history.
    void setText(const QString& text);
    // Run on Esc instead of the default handling (none: the text view handles Esc itself).
    void setOnEscape(std::function<void()> onEscape) { m_onEscape = std::move(onEscape); }
    qreal fontSize() const { return m_fontSize; }
    QSize inset() const { return m_inset; }

    // The raw text of any document, the way text() reads it.
    static QString rawText(const QTextDocument* doc);

    // The text shown while the editor is empty. Drawn by the editor from a copy made once,
    // not laid out again at every blink of the caret beside it.
    void setPlaceholderText(const QString& text);
    QString placeholderText() const { return m_placeholder; }
    // Whether the text area paints its backdrop itself: a blink of the caret then repaints the
    // caret alone, not every widget behind the editor. Only where what lies behind is one
    // plain colour; elsewhere the editor stays see-through.
    bool paintsOwnBackdrop() const { return m_backdrop.has_value(); }

Q_SIGNALS:
    // Every change of the text that did not come from setText(): typing and toolbar edits.
    void textEdited(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Asks for the repaint of a paragraph whose layout changed, from its first line that did.
    void repaintChangedLines(const QTextBlock& block);
    void applyLook();
    void findBackdrop();
    std::optional<QColor> m_backdrop;
    QString m_placeholder;
    QPixmap m_placeholderCopy; // the placeholder as last drawn, on the backdrop
    QSize m_placeholderCopyFor;
    qreal m_fontSize;
    QSize m_inset;
    std::function<void()> m_onEscape;
    // The lines of the paragraph being edited as they were laid out before the edit, and where
    // in it the edit starts: taken as the document announces a change, used once by the repaint.
    struct LinesBefore {
        int block = -1;
        int from = 0;
        QList<std::pair<int, int>> lines; // start and length of each line
    };
    LinesBefore m_linesBefore;
    QObject* m_textControl = nullptr; // the toolkit's text control inside this editor
    bool m_settingText = false;
    bool m_focusRequested = false;
};

} // namespace kest
