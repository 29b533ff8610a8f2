#include "ui/MarkdownBlock.h"

#include "store/Loc.h"
#include "store/Post.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/OpenLink.h"
#include "ui/PlainText.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <vector>

namespace kest {
namespace {

constexpr qreal bodyPx = 13;
constexpr qreal headingPx = 14;
constexpr qreal lineGap = 6;     // between the lines of a block
constexpr qreal headingExtra = 6; // above a heading
constexpr qreal gapPx = 2;        // an empty line

// One piece of a line with its attributes.
struct Run {
    QString text;
    bool strong = false;
    bool emphasis = false;
    bool code = false;
    QString link; // an address that may open
};

bool isPunct(QChar c) { return c.unicode() < 128 && c.isPrint() && !c.isLetterOrNumber() && c != u' '; }

// Inline Markdown of one line, parsed by hand so that the only outcomes are text with
// attributes or text as written.
//
// AI answers are outside input, so neither time nor depth may follow what the text asks for:
// where every code span, emphasis closer and bracket could close is worked out once, in a few
// passes over the line, and each opener then finds its closer by a lookup instead of a scan to
// the line's end. Constructs nest at most MarkdownBlock::maxNesting deep; deeper markers show as
// written.
class Inline {
public:
    explicit Inline(const QString& s) : m_s(s) { index(); }

    QList<Run> parse()
    {
        m_out.clear();
        parse(0, m_s.size(), Run{}, 0);
        return m_out;
    }

private:
    enum Flag : quint8 { escaped = 1, inCode = 2 };
    enum Closer { star, starStar, under, underUnder };

    static Closer closerKind(QChar c, bool strong)
    {
        return c == u'*' ? (strong ? starStar : star) : (strong ? underUnder : under);
    }

    qsizetype tickRun(qsizetype i, qsizetype end) const
    {
        qsizetype n = 0;
        while (i + n < end && m_s[i + n] == u'`')
            ++n;
        return n;
    }

    void index()
    {
        const qsizetype n = m_s.size();
        m_flags.assign(size_t(n), 0);
        // Runs of backticks as written: a code span closes at the next run of its exact length.
        for (qsizetype i = 0; i < n;) {
            if (m_s[i] == u'`') {
                const qsizetype k = tickRun(i, n);
                m_runs[k].append(i);
                i += k;
            } else {
                ++i;
            }
        }
        // Escaped characters and code spans, left to right as the parse meets them: neither can
        // close an emphasis.
        for (qsizetype i = 0; i < n;) {
            const QChar c = m_s[i];
            if (c == u'\\' && i + 1 < n && isPunct(m_s[i + 1])) {
                m_flags[size_t(i + 1)] |= escaped;
                i += 2;
            } else if (c == u'`') {
                const qsizetype k = tickRun(i, n);
                const qsizetype close = codeClose(i + k, n, k);
                if (close < 0) {
                    i += k;
                    continue;
                }
                for (qsizetype j = i; j < close + k; ++j)
                    m_flags[size_t(j)] |= inCode;
                i = close + k;
            } else {
                ++i;
            }
        }
        // Where emphasis may close: a marker not escaped, not in code, not after white space. A
        // single marker followed by another of its kind, and "_" followed by a letter or digit,
        // cannot close either; closing() looks again at the last place of a range, where what
        // follows lies outside it.
        for (qsizetype j = 1; j < n; ++j) {
            const QChar c = m_s[j];
            if ((c != u'*' && c != u'_') || m_flags[size_t(j)] || m_s[j - 1].isSpace())
                continue;
            if (j + 1 < n && m_s[j + 1] == c)
                m_closers[closerKind(c, true)].append(j);
            else if (!(c == u'_' && j + 1 < n && m_s[j + 1].isLetterOrNumber()))
                m_closers[closerKind(c, false)].append(j);
        }
        // Brackets paired as the link text's own nesting pairs them; a backslash hides the next
        // character. Any ")" ends an address.
        QList<qsizetype> open; // indexes into m_brackets
        for (qsizetype j = 0; j < n; ++j) {
            const QChar c = m_s[j];
            if (c == u'\\') {
                ++j;
            } else if (c == u'[') {
                open.append(m_brackets.size());
                m_brackets.append(j);
                m_bracketEnds.append(-1);
            } else if (c == u']' && !open.isEmpty()) {
                m_bracketEnds[open.takeLast()] = j;
            }
        }
        for (qsizetype j = 0; j < n; ++j)
            if (m_s[j] == u')')
                m_parens.append(j);
    }

    // The first entry of a sorted list at or after `from` and before `end`, or -1.
    static qsizetype firstIn(const QList<qsizetype>& sorted, qsizetype from, qsizetype end)
    {
        const auto it = std::lower_bound(sorted.cbegin(), sorted.cend(), from);
        return it != sorted.cend() && *it < end ? *it : -1;
    }

    // The start of a run of exactly n backticks at or after `from` and before `end`, or -1.
    qsizetype codeClose(qsizetype from, qsizetype end, qsizetype n) const
    {
        const auto runs = m_runs.constFind(n);
        return runs == m_runs.cend() ? -1 : firstIn(*runs, from, end);
    }

    // Where emphasis of `c` (doubled when strong) opened just before `from` closes within
    // [from, end), or -1. A closer does not sit right at `from`: the emphasis holds something.
    qsizetype closing(qsizetype from, qsizetype end, QChar c, bool strong) const
    {
        const qsizetype size = strong ? 2 : 1;
        const qsizetype j = firstIn(m_closers[closerKind(c, strong)], from + 1, end - size + 1);
        if (j >= 0 || strong)
            return j;
        const qsizetype last = end - 1;
        if (last > from && m_s[last] == c && !m_flags[size_t(last)] && !m_s[last - 1].isSpace())
            return last;
        return -1;
    }

    // A link "[text](address)" starting at i: the end of the text and of the whole, or false.
    bool linkAt(qsizetype i, qsizetype end, qsizetype* textEnd, qsizetype* whole, QString* address) const
    {
        if (m_s[i] != u'[')
            return false;
        const auto at = std::lower_bound(m_brackets.cbegin(), m_brackets.cend(), i);
        const qsizetype j = at != m_brackets.cend() && *at == i ? m_bracketEnds[at - m_brackets.cbegin()] : -1;
        if (j < 0 || j + 1 >= end || m_s[j + 1] != u'(')
            return false;
        const qsizetype close = firstIn(m_parens, j + 2, end);
        if (close < 0)
            return false;
        const QString target = m_s.mid(j + 2, close - j - 2).trimmed();
        if (target.isEmpty() || target.contains(u' ') || target.contains(u'\t'))
            return false;
        *textEnd = j;
        *whole = close + 1;
        *address = target;
        return true;
    }

    void parse(qsizetype i, qsizetype end, const Run& style, int depth)
    {
        const bool nests = depth < MarkdownBlock::maxNesting;
        QString text;
        auto flush = [&] {
            if (!text.isEmpty()) {
                Run r = style;
                r.text = text;
                m_out << r;
                text.clear();
            }
        };
        while (i < end) {
            const QChar c = m_s[i];
            if (c == u'\\' && i + 1 < end && isPunct(m_s[i + 1])) {
                text += m_s[i + 1];
                i += 2;
                continue;
            }
            if (c == u'`') {
                const qsizetype n = tickRun(i, end);
                const qsizetype close = codeClose(i + n, end, n);
                if (close < 0) {
                    text += QStringView(m_s).mid(i, n);
                    i += n;
                    continue;
                }
                flush();
                Run r = style;
                r.code = true;
                r.text = m_s.mid(i + n, close - i - n);
                if (r.text.size() >= 2 && r.text.startsWith(u' ') && r.text.endsWith(u' ') && !r.text.trimmed().isEmpty())
                    r.text = r.text.mid(1, r.text.size() - 2);
                m_out << r;
                i = close + n;
                continue;
            }
            if (c == u'*' || c == u'_') {
                const bool canOpen = nests && i + 1 < end && !m_s[i + 1].isSpace()
                    && !(c == u'_' && i > 0 && m_s[i - 1].isLetterOrNumber());
                if (canOpen && m_s[i + 1] == c && i + 2 < end && !m_s[i + 2].isSpace()) {
                    const qsizetype close = closing(i + 2, end, c, true);
                    if (close > i + 2) {
                        flush();
                        Run s = style;
                        s.strong = true;
                        parse(i + 2, close, s, depth + 1);
                        i = close + 2;
                        continue;
                    }
                }
                if (canOpen && m_s[i + 1] != c) {
                    const qsizetype close = closing(i + 1, end, c, false);
                    if (close > i + 1) {
                        flush();
                        Run s = style;
                        s.emphasis = true;
                        parse(i + 1, close, s, depth + 1);
                        i = close + 1;
                        continue;
                    }
                }
                // Unclosed (or nested too deep): the whole run of markers stays as written.
                qsizetype n = 1;
                while (i + n < end && m_s[i + n] == c)
                    ++n;
                text += QStringView(m_s).mid(i, n);
                i += n;
                continue;
            }
            qsizetype textEnd = 0, whole = 0;
            QString address;
            if (c == u'!' && i + 1 < end && linkAt(i + 1, end, &textEnd, &whole, &address)) {
                // An image stays the text it is; nothing is loaded.
                text += QStringView(m_s).mid(i, whole - i);
                i = whole;
                continue;
            }
            if (c == u'[' && nests && linkAt(i, end, &textEnd, &whole, &address)) {
                flush();
                Run s = style;
                const QUrl url(address);
                if (url.isValid() && MarkdownBlock::opensLink(url))
                    s.link = url.toString(QUrl::FullyEncoded);
                parse(i + 1, textEnd, s, depth + 1);
                i = whole;
                continue;
            }
            text += c;
            ++i;
        }
        flush();
    }

    const QString& m_s;
    std::vector<quint8> m_flags;                        // Flag bits per character
    QHash<qsizetype, QList<qsizetype>> m_runs;          // backtick runs by length, in order
    QList<qsizetype> m_closers[4];                      // possible emphasis closers per Closer, in order
    QList<qsizetype> m_brackets;                        // every "[" not escaped, in order
    QList<qsizetype> m_bracketEnds;                     // the "]" of each, or -1
    QList<qsizetype> m_parens;                          // every ")", in order
    QList<Run> m_out;
};

bool isOverride(char16_t u) { return u >= 0x202A && u <= 0x202E; } // LRE RLE PDF LRO RLO
bool opensIsolate(char16_t u) { return u >= 0x2066 && u <= 0x2068; } // LRI RLI FSI
constexpr char16_t closesIsolate = 0x2069;                           // PDI

// A piece of text whose direction cannot reach beyond it. An override or embedding would turn
// what follows it around ("moc.elpmaxe" reading as "example.com", up to the end of the line),
// so they go; an isolate stays only when it closes within the piece.
QString ownDirection(const QString& text)
{
    const auto control = [](QChar c) {
        const char16_t u = c.unicode();
        return isOverride(u) || opensIsolate(u) || u == closesIsolate;
    };
    if (std::none_of(text.cbegin(), text.cend(), control))
        return text;
    std::vector<bool> keep(size_t(text.size()), true);
    QList<qsizetype> open;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (isOverride(u)) {
            keep[size_t(i)] = false;
        } else if (opensIsolate(u)) {
            open.append(i);
        } else if (u == closesIsolate) {
            if (open.isEmpty())
                keep[size_t(i)] = false;
            else
                open.removeLast();
        }
    }
    for (qsizetype i : std::as_const(open))
        keep[size_t(i)] = false;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i)
        if (keep[size_t(i)])
            out += text[i];
    return out;
}

// The part of the text a block shows: at most maxShownChars characters in maxShownLines lines,
// ending where a line or a word ends when it is cut. Reads no further into the text than that.
QString shownPart(const QString& text, bool* cut)
{
    qsizetype end = std::min(text.size(), MarkdownBlock::maxShownChars);
    int lines = 1;
    for (qsizetype i = 0; i < end; ++i)
        if (text[i] == u'\n' && ++lines > MarkdownBlock::maxShownLines) {
            end = i;
            break;
        }
    *cut = end < text.size();
    if (!*cut)
        return text;
    // Back to the last line break or blank close by, so no word is shown half.
    constexpr qsizetype lookBack = 200;
    for (qsizetype i = end; i > 0 && i > end - lookBack; --i)
        if (text[i - 1] == u'\n' || text[i - 1] == u' ') {
            end = i - 1;
            break;
        }
    if (end > 0 && text[end - 1].isHighSurrogate())
        --end;
    return text.first(end);
}

// The text with each line longer than maxLineChars broken into several: at the last blank
// close to the limit, else at the limit (a word that long is no word). The toolkit lays a
// paragraph out whole, and one without a break opportunity in time that grows faster than
// its length.
QString folded(const QString& text)
{
    const qsizetype max = MarkdownBlock::maxLineChars;
    constexpr qsizetype unbrokenChars = 400;
    qsizetype lineStart = 0;
    bool folding = false;
    QString out;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\n')
            continue;
        QStringView line = QStringView(text).mid(lineStart, i - lineStart);
        if (line.size() > max && !folding) {
            folding = true;
            out = text.first(lineStart);
        }
        if (folding) {
            while (line.size() > max) {
                // A run this long without a blank costs the most to lay out: it goes on in
                // short pieces.
                qsizetype cut = unbrokenChars;
                qsizetype skip = 0;
                for (qsizetype k = max; k > max - 200; --k)
                    if (line[k] == u' ') {
                        cut = k;
                        skip = 1;
                        break;
                    }
                if (!skip && line[cut - 1].isHighSurrogate())
                    --cut;
                out += line.first(cut);
                out += u'\n';
                line = line.mid(cut + skip);
            }
            out += line;
            if (i < text.size())
                out += u'\n';
        }
        lineStart = i + 1;
    }
    return folding ? out : text;
}

} // namespace

MarkdownBlock::MarkdownBlock(const QString& text, QWidget* parent) : QTextBrowser(parent)
{
    setFrameShape(QFrame::NoFrame);
    setReadOnly(true);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setUndoRedoEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    viewport()->setAutoFillBackground(false);
    // Transparent over whatever hosts it; only the base role is set, so the text colours still
    // follow the host's palette.
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    setPalette(pal);
    document()->setDocumentMargin(0);
    QSizePolicy sp(QSizePolicy::Expanding, QSizePolicy::Preferred);
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (opensLink(url))
            openLink(url, this);
    });
    setMarkdown(text);
}

bool MarkdownBlock::opensLink(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

QVariant MarkdownBlock::loadResource(int, const QUrl&) { return {}; }

void MarkdownBlock::setMarkdown(const QString& text)
{
    if (text == m_text && !document()->isEmpty())
        return;
    m_text = text;
    bool cut = false;
    const QString shown = folded(shownPart(text, &cut));
    // A streamed answer past what a block shows changes nothing on screen.
    if (shown == m_shown && cut == m_cut && !document()->isEmpty())
        return;
    // A streamed answer only grows, and only its last line can still change (or be broken in
    // two when it gets too long): the lines before it stay as they are rendered.
    const QTextDocument* doc = document();
    const int lines = doc->blockCount();
    const qsizetype lastLine = m_shown.lastIndexOf(u'\n') + 1;
    const bool grown = !m_cut && lines > 1 && shown.size() >= lastLine
        && QStringView(shown).first(lastLine) == QStringView(m_shown).first(lastLine)
        && m_shown.count(u'\n') == lines - 1 && Colors::label(this) == m_renderedWith;
    m_shown = shown;
    m_cut = cut;
    if (grown)
        render(lines - 1, lastLine);
    else
        render(0, 0);
}

void MarkdownBlock::render(int firstLine, qsizetype from)
{
    QTextDocument* doc = document();
    if (firstLine == 0) {
        doc->clear();
        doc->setDefaultFont(Fonts::ui(bodyPx));
    }
    QTextCursor cur(doc);
    // One edit: the document is laid out once, when it is complete, not after every piece.
    cur.beginEditBlock();
    if (firstLine > 0) {
        // The line rendered again keeps its block, emptied; each format is set again below.
        cur.setPosition(doc->findBlockByNumber(firstLine).position());
        cur.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cur.removeSelectedText();
    }
    const QColor label = Colors::label(this);
    m_renderedWith = label;
    const QColor secondary = Colors::secondary(this);
    const QFont body = Fonts::ui(bodyPx);
    const QFont heading = Fonts::ui(headingPx, QFont::Bold);
    const QString bullet = QStringLiteral("•");
    const qreal hang = QFontMetricsF(body).horizontalAdvance(bullet) + 6;

    auto insertRuns = [&](const QList<Run>& runs, const QFont& base, const QColor& color) {
        for (const Run& r : runs) {
            QTextCharFormat f;
            QFont font = base;
            if (r.strong)
                font.setWeight(QFont::Bold);
            if (r.emphasis)
                font.setItalic(true);
            if (r.code) {
                font.setFamilies({QStringLiteral("monospace")});
                font.setStyleHint(QFont::Monospace);
                font.setPixelSize(qRound(base.pixelSize() * 0.95));
                QColor bg = label;
                bg.setAlphaF(0.07f);
                f.setBackground(bg);
            }
            f.setFont(font);
            f.setForeground(color);
            if (!r.link.isEmpty()) {
                f.setAnchor(true);
                f.setAnchorHref(r.link);
                f.setForeground(Brand::blue());
                f.setFontUnderline(true);
                // The address that opens, whatever the link's text claims.
                f.setToolTip(PlainText::toolTip(r.link));
            }
            // A carriage return would start a paragraph of its own; it shows as nothing.
            QString t = ownDirection(r.text);
            t.remove(u'\r');
            cur.insertText(t, f);
        }
    };

    const QList<QStringView> lines = QStringView(m_shown).mid(from).split(u'\n');
    for (int k = 0; k < lines.size(); ++k) {
        const int n = firstLine + k;
        const QString line = trimHorizontal(lines[k].toString());
        QTextBlockFormat bf;
        bf.setTopMargin(n == 0 ? 0 : lineGap);
        QTextCharFormat plain;
        plain.setFont(body);
        plain.setForeground(label);
        if (k > 0) {
            cur.insertBlock(bf, plain);
        } else {
            cur.setBlockFormat(bf);
            if (n > 0)
                cur.setBlockCharFormat(plain);
        }
        if (line.isEmpty()) {
            bf.setLineHeight(gapPx, QTextBlockFormat::FixedHeight);
            cur.setBlockFormat(bf);
            QTextCharFormat tiny;
            QFont f = body;
            f.setPixelSize(1);
            tiny.setFont(f);
            cur.setBlockCharFormat(tiny);
            continue;
        }
        if (line.startsWith(u'#')) {
            qsizetype i = 0;
            while (i < line.size() && line[i] == u'#')
                ++i;
            bf.setTopMargin(bf.topMargin() + headingExtra);
            cur.setBlockFormat(bf);
            insertRuns(Inline(trimHorizontal(line.mid(i))).parse(), heading, Brand::blue());
            continue;
        }
        if (line.startsWith(QLatin1String("- ")) || line.startsWith(QLatin1String("* "))
            || line.startsWith(QStringLiteral("• "))) {
            bf.setLeftMargin(hang);
            bf.setTextIndent(-hang);
            cur.setBlockFormat(bf);
            QTextCharFormat marker;
            marker.setFont(body);
            marker.setForeground(secondary);
            cur.insertText(bullet, marker);
            // A fixed-width gap after the marker, so wrapped lines line up with the text.
            QTextCharFormat gap = marker;
            QFont gf = body;
            gf.setLetterSpacing(QFont::AbsoluteSpacing, 0);
            gap.setFont(gf);
            cur.insertText(QStringLiteral("\u2002"), gap);
            insertRuns(Inline(line.mid(2)).parse(), body, label);
            continue;
        }
        insertRuns(Inline(line).parse(), body, label);
    }
    if (m_cut) {
        QTextBlockFormat bf;
        bf.setTopMargin(lineGap + headingExtra);
        QTextCharFormat note;
        QFont f = body;
        f.setItalic(true);
        note.setFont(f);
        note.setForeground(secondary);
        cur.insertBlock(bf, note);
        cur.insertText(L(QStringLiteral("The rest of this answer is left out: it was too long to show here.")), note);
    }
    cur.endEditBlock();
    fitHeight();
}

int MarkdownBlock::heightForWidth(int) const
{
    // The block's height is its text's height at its own width, held as its fixed height and set
    // again whenever its width changes (fitHeight), and a layout clamps every answer to it. So an
    // answer for another width would be laid out only to be discarded: layouts ask for several
    // widths on every change, and laying out (or copying) the whole document for each would make
    // a streamed answer cost more with every piece.
    return height();
}

void MarkdownBlock::fitHeight()
{
    const int width = viewport()->width() > 0 ? viewport()->width() : 300;
    // Setting a width lays the whole document out again, even the same width.
    if (document()->textWidth() != width)
        document()->setTextWidth(width);
    const int h = int(std::ceil(document()->size().height()));
    if (h != height()) {
        setFixedHeight(h);
        updateGeometry();
    }
}

QSize MarkdownBlock::sizeHint() const
{
    return QSize(int(std::ceil(document()->idealWidth())), height());
}

QSize MarkdownBlock::minimumSizeHint() const { return QSize(60, height()); }

void MarkdownBlock::showEvent(QShowEvent* e)
{
    QTextBrowser::showEvent(e);
    if (Colors::label(this) != m_renderedWith)
        render(0, 0);
}

void MarkdownBlock::resizeEvent(QResizeEvent* e)
{
    QTextBrowser::resizeEvent(e);
    fitHeight();
}

void MarkdownBlock::changeEvent(QEvent* e)
{
    QTextBrowser::changeEvent(e);
    // The text's colours come from the palette the block has once it is in its window.
    if (e->type() == QEvent::PaletteChange && Colors::label(this) != m_renderedWith)
        render(0, 0);
}

} // namespace kest
