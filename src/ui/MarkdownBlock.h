#pragma once
// Markdown from an AI answer or a release note, read line by line: a line starting with "#" is
// a heading, "- ", "* " or "• " a bullet, an empty line a small gap, anything else a paragraph.
// Within a line: emphasis, strong emphasis, code spans, links and backslash escapes. Nothing
// else is interpreted: HTML and image syntax show as the text they are, nothing is ever
// loaded, and a construct that is not closed stays literal. Every character of the source is
// inserted as text, never as HTML. Links open in the browser only for http, https and mailto;
// any other link shows as its text.
//
// One read-only text view per block, sized to its text, so a selection can span lines.
#include <QTextBrowser>

namespace kest {

class MarkdownBlock : public QTextBrowser {
    Q_OBJECT
public:
    explicit MarkdownBlock(const QString& text = {}, QWidget* parent = nullptr);

    void setMarkdown(const QString& text); // replaces the whole text; cheap enough per streamed chunk
    QString markdown() const { return m_text; }

    // Whether a link to this address may open (http, https, mailto).
    static bool opensLink(const QUrl& url);

    QVariant loadResource(int type, const QUrl& name) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void render();
    void fitHeight();
    QString m_text;
    QColor m_renderedWith;
};

} // namespace kest
