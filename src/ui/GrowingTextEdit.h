#pragma once
// A plain-text field that grows with its text from a minimum to a maximum number of lines,
// then scrolls. Return submits (submitted()) and Shift+Return inserts a line break; with
// submitting switched off Return inserts a line break too. Transparent and frameless: the host
// paints the field's background.
#include <QPlainTextEdit>

namespace kest {

class GrowingTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit GrowingTextEdit(int minLines = 1, int maxLines = 5, QWidget* parent = nullptr);

    void setSubmitOnReturn(bool on) { m_submitOnReturn = on; }
    // The number of lines the text takes at the current width (at least 1).
    int visualLines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void submitted();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    int heightFor(int lines) const;
    void fit();
    int m_minLines;
    int m_maxLines;
    bool m_submitOnReturn = true;
    int m_lines = 1;
};

} // namespace kest
