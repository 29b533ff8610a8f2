#include "ui/MarkdownBlock.h"

#include "store/Post.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/OpenLink.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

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
class Inline {
public:
    explicit Inline(const QString& s) : m_s(s) {}

    QList<Run> parse() { return parse(0, m_s.size(), Run{}); }

private:
    // Where the run of `marker` starting at i closes within [i, end), or -1.
    qsizetype closing(qsizetype from, qsizetype end, const QString& marker) const
    {
        for (qsizetype j = from; j + marker.size() <= end; ++j) {
            const QChar c = m_s[j];
            if (c == u'\\' && j + 1 < end) {
                ++j;
                continue;
            }
            if (c == u'`' && marker != QLatin1String("`")) {
                const qsizetype n = tickRun(j, end);
                const qsizetype close = codeClose(j + n, end, n);
                if (close >= 0) {
                    j = close + n - 1;
                    continue;
                }
            }
            if (QStringView(m_s).mid(j, marker.size()) == marker) {
                // A closer is not preceded by white space and is not part of a longer run.
                if (j == from || m_s[j - 1].isSpace())
                    continue;
                const qsizetype after = j + marker.size();
                if (after < end && m_s[after] == marker[0] && marker.size() == 1)
                    continue;
                if (marker == QLatin1String("_") && after < end && m_s[after].isLetterOrNumber())
                    continue;
                return j;
            }
        }
        return -1;
    }
    qsizetype tickRun(qsizetype i, qsizetype end) const
    {
        qsizetype n = 0;
        while (i + n < end && m_s[i + n] == u'`')
            ++n;
        return n;
    }
    // The start of a run of exactly n backticks after `from`, or -1.
    qsizetype codeClose(qsizetype from, qsizetype end, qsizetype n) const
    {
        for (qsizetype j = from; j < end;) {
            if (m_s[j] == u'`') {
                const qsizetype k = tickRun(j, end);
                if (k == n)
                    return j;
                j += k;
            } else {
                ++j;
            }
        }
        return -1;
    }
    // A link "[text](address)" starting at i: the end of the text and of the whole, or false.
    bool linkAt(qsizetype i, qsizetype end, qsizetype* textEnd, qsizetype* whole, QString* address) const
    {
        if (m_s[i] != u'[')
            return false;
        int depth = 0;
        qsizetype j = i;
        for (; j < end; ++j) {
            const QChar c = m_s[j];
            if (c == u'\\') {
                ++j;
                continue;
            }
            if (c == u'[')
                ++depth;
            else if (c == u']' && --depth == 0)
                break;
        }
        if (j >= end || j + 1 >= end || m_s[j + 1] != u'(')
            return false;
        const qsizetype close = m_s.indexOf(u')', j + 2);
        if (close < 0 || close >= end)
            return false;
        const QString target = m_s.mid(j + 2, close - j - 2).trimmed();
        if (target.isEmpty() || target.contains(u' ') || target.contains(u'\t'))
            return false;
        *textEnd = j;
        *whole = close + 1;
        *address = target;
        return true;
    }

    QList<Run> parse(qsizetype i, qsizetype end, Run style)
    {
        QList<Run> out;
        QString text;
        auto flush = [&] {
            if (!text.isEmpty()) {
                Run r = style;
                r.text = text;
                out << r;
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
                    text += m_s.mid(i, n);
                    i += n;
                    continue;
                }
                flush();
                Run r = style;
                r.code = true;
                r.text = m_s.mid(i + n, close - i - n);
                if (r.text.size() >= 2 && r.text.startsWith(u' ') && r.text.endsWith(u' ') && !r.text.trimmed().isEmpty())
                    r.text = r.text.mid(1, r.text.size() - 2);
                out << r;
                i = close + n;
                continue;
            }
            if (c == u'*' || c == u'_') {
                const bool canOpen = i + 1 < end && !m_s[i + 1].isSpace()
                    && !(c == u'_' && i > 0 && m_s[i - 1].isLetterOrNumber());
                const QString strong(2, c);
                if (canOpen && QStringView(m_s).mid(i, 2) == strong && i + 2 < end && !m_s[i + 2].isSpace()) {
                    const qsizetype close = closing(i + 2, end, strong);
                    if (close > i + 2) {
                        flush();
                        Run s = style;
                        s.strong = true;
                        out << parse(i + 2, close, s);
                        i = close + 2;
                        continue;
                    }
                }
                if (canOpen && m_s[i + 1] != c) {
                    const qsizetype close = closing(i + 1, end, QString(c));
                    if (close > i + 1) {
                        flush();
                        Run s = style;
                        s.emphasis = true;
                        out << parse(i + 1, close, s);
                        i = close + 1;
                        continue;
                    }
                }
                // Unclosed: the whole run of markers stays as written.
                qsizetype n = 1;
                while (i + n < end && m_s[i + n] == c)
                    ++n;
                text += m_s.mid(i, n);
                i += n;
                continue;
            }
            qsizetype textEnd = 0, whole = 0;
            QString address;
            if (c == u'!' && i + 1 < end && linkAt(i + 1, end, &textEnd, &whole, &address)) {
                // An image stays the text it is; nothing is loaded.
                text += m_s.mid(i, whole - i);
                i = whole;
                continue;
            }
            if (c == u'[' && linkAt(i, end, &textEnd, &whole, &address)) {
                flush();
                Run s = style;
                const QUrl url(address);
                if (url.isValid() && MarkdownBlock::opensLink(url))
                    s.link = url.toString(QUrl::FullyEncoded);
                out << parse(i + 1, textEnd, s);
                i = whole;
                continue;
            }
            text += c;
            ++i;
        }
        flush();
        return out;
    }

    const QString& m_s;
};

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
    render();
}

void MarkdownBlock::render()
{
    QTextDocument* doc = document();
    doc->clear();
    doc->setDefaultFont(Fonts::ui(bodyPx));
    QTextCursor cur(doc);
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
                f.setToolTip(QString());
            }
            // A carriage return would start a paragraph of its own; it shows as nothing.
            QString t = r.text;
            t.remove(u'\r');
            cur.insertText(t, f);
        }
    };

    const QStringList lines = m_text.split(u'\n');
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = trimHorizontal(lines[n]);
        QTextBlockFormat bf;
        bf.setTopMargin(n == 0 ? 0 : lineGap);
        QTextCharFormat plain;
        plain.setFont(body);
        plain.setForeground(label);
        if (n > 0)
            cur.insertBlock(bf, plain);
        else
            cur.setBlockFormat(bf);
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
    fitHeight();
}

int MarkdownBlock::heightForWidth(int width) const
{
    QTextDocument* doc = document()->clone();
    doc->setTextWidth(width);
    const int h = int(std::ceil(doc->size().height()));
    delete doc;
    return h;
}

void MarkdownBlock::fitHeight()
{
    document()->setTextWidth(viewport()->width() > 0 ? viewport()->width() : 300);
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
        render();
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
        render();
}

} // namespace kest
