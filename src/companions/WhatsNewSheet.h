#pragma once
// The release notes of the version just installed: the mascot, a title, the bundled notes
// rendered from Markdown in a scroll area, "Follow on LinkedIn" and Done (the default button).
#include <QDialog>
#include <functional>

class QTextBrowser;

namespace kest {

class WhatsNewSheet : public QDialog {
    Q_OBJECT
public:
    WhatsNewSheet(const QString& version, std::function<void()> onDone, QWidget* parent = nullptr);

    QTextBrowser* notes() const { return m_notes; }
    QPushButton* doneButton() const { return m_done; }

    // The notes as a read-only document: no raw HTML, no images from anywhere, and links
    // open only when they are http, https or mailto.
    static void renderMarkdown(QTextBrowser* view, const QString& markdown);

private:
    QTextBrowser* m_notes;
    QPushButton* m_done;
};

} // namespace kest
