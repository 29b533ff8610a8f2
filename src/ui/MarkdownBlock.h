#pragma once
// Markdown from an AI answer or a release note, read line by line: a line starting with "#" is
// a heading, "- ", "* " or "• " a bullet, an empty line a small gap, anything else a paragraph.
// Within a line: emphasis, strong emphasis, code spans, links and backslash escapes. Nothing
// else is interpreted: HTML and image syntax show as the text they are, nothing is ever
// loaded, and a construct that is not closed stays literal. Every character of the source is
// inserted as text, never as HTML. Links open in the browser only for http, https and mailto;
// any other link shows as its text. A link's address shows when the pointer rests on it.
//
// An answer is outside input: parsing takes near-linear time in its length, constructs nest
// at most maxNesting deep, and direction overrides cannot turn text around. A block shows at
// most maxShownChars characters in at most maxShownLines lines, ending the rest with a note
// that it was left out, and a line longer than maxLineChars goes on in a paragraph of its own,
// so the time to lay it out (on every width change, and again for each streamed piece) stays
// bounded however long the text or its lines are.
//
// One read-only text view per block, sized to its text, so a selection can span lines.
#include <QTextBrowser>

namespace kest {

class MarkdownBlock : public QTextBrowser {
    Q_OBJECT
public:
    // Emphasis and links inside one another: deeper markers show as written.
    static constexpr int maxNesting = 16;
    // About 2,500 words: more than anyone reads in a side panel, and quick to lay out.
    static constexpr qsizetype maxShownChars = 16000;
    static constexpr int maxShownLines = 400;
    static constexpr qsizetype maxLineChars = 2000;

    explicit MarkdownBlock(const QString& text = {}, QWidget* parent = nullptr);

    // Replaces the whole text. A text that extends the one shown (a streamed answer) renders
    // only its last line again.
    void setMarkdown(const QString& text);
    QString markdown() const { return m_text; }
    // Whether part of the text is left out (see maxShownChars).
    bool isCut() const { return m_cut; }

    // Whether a link to this address may open (http, https, mailto).
    static bool opensLink(const QUrl& url);

    QVariant loadResource(int type, const QUrl& name) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The height follows the width: the block takes its text's height at each width it is given.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // Renders the lines of the text from `from` on as lines firstLine onwards; the document's
    // lines before firstLine stay.
    void render(int firstLine, qsizetype from);
    void fitHeight();
    QString m_text; // as given
    QString m_shown; // the part of it shown
    bool m_cut = false;
    QColor m_renderedWith;
};

} // namespace kest
