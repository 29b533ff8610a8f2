/*
 * Finds the emoji in a text and gives them the colour emoji font, leaving the rest in the base
 * font. clusters() splits the text into graphemes and joins neighbouring emoji into ranges, and
 * formats() turns those into layout formats. drawLine() uses them for a painted line and
 * Highlighter for the blocks of a document. When the emoji font is not installed, formats() is
 * empty and both fall back to ordinary text.
 */
#include "ui/Emoji.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextDocument>

namespace kest::Emoji {
namespace {

// Characters shown as emoji without asking (Emoji_Presentation) below the supplementary
// planes, where text fonts also have many symbols.
bool emojiByDefaultBmp(char32_t c)
{
    // Each pair is a range with both ends included.
    static constexpr char32_t ranges[][2] = {
        {0x231A, 0x231B}, {0x23E9, 0x23EC}, {0x23F0, 0x23F0}, {0x23F3, 0x23F3}, {0x25FD, 0x25FE},
        {0x2614, 0x2615}, {0x2648, 0x2653}, {0x267F, 0x267F}, {0x2693, 0x2693}, {0x26A1, 0x26A1},
        {0x26AA, 0x26AB}, {0x26BD, 0x26BE}, {0x26C4, 0x26C5}, {0x26CE, 0x26CE}, {0x26D4, 0x26D4},
        {0x26EA, 0x26EA}, {0x26F2, 0x26F3}, {0x26F5, 0x26F5}, {0x26FA, 0x26FA}, {0x26FD, 0x26FD},
        {0x2705, 0x2705}, {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274C}, {0x274E, 0x274E},
        {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2795, 0x2797}, {0x27B0, 0x27B0}, {0x27BF, 0x27BF},
        {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55},
    };
    for (const auto& r : ranges)
        if (c >= r[0] && c <= r[1])
            return true;
    return false;
}

bool isRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

bool isClusterEmoji(const QString& cluster)
{
    // UCS-4 joins surrogate pairs, so each entry is a whole character.
    const QList<uint> cps = cluster.toUcs4();
    if (cps.isEmpty())
        return false;
    bool vs16 = false;
    // Every code point is looked at before deciding, so a text selector (U+FE0E) wins wherever it
    // stands in the cluster.
    for (uint c : cps) {
        if (c == 0xFE0E)
            return false; // the writer asked for the text form
        // The emoji selector, or the enclosing keycap, makes an emoji of a character that is
        // otherwise plain text, such as the digit in a keycap "1".
        if (c == 0xFE0F || c == 0x20E3)
            vs16 = true;
    }
    const char32_t first = cps.first();
    if (vs16 || isRegionalIndicator(first))
        return true;
    // Pictographs of the supplementary planes (faces, people, objects, symbols, skin tones).
    if (first >= 0x1F000 && first <= 0x1FAFF && !(first >= 0x1F100 && first <= 0x1F1E5))
        return true;
    return emojiByDefaultBmp(first);
}

bool fontAvailable()
{
    // Looked up once per run, as listing the families is slow; a font installed later is not
    // noticed.
    static const bool available = QFontDatabase::families().contains(family());
    return available;
}

} // namespace

QString family() { return QStringLiteral("Noto Color Emoji"); }

QFont font(const QFont& base)
{
    QFont f(family());
    // A font set in points reports a pixel size of -1, so the size is copied in whichever unit the
    // base uses.
    if (base.pixelSize() > 0)
        f.setPixelSize(base.pixelSize());
    else
        f.setPointSizeF(base.pointSizeF());
    // Without merging, the selector and the joiners stay with the emoji instead of being taken
    // from another font, and the font's own ligatures make one glyph of the cluster.
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

QList<Cluster> clusters(const QString& text)
{
    QList<Cluster> out;
    if (text.isEmpty())
        return out;
    // Only texts with something beyond Latin-1 can hold an emoji; most lines end here.
    bool wide = false;
    // Supplementary characters pass this test too, since their UTF-16 surrogates start at 0xD800.
    // A hit only means the full scan is worth doing.
    for (QChar ch : text)
        if (ch.unicode() >= 0x2000) {
            wide = true;
            break;
        }
    if (!wide)
        return out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int start = 0;
    // toNextBoundary() returns -1 past the end, which ends the loop. Positions are UTF-16 units,
    // as QTextLayout and setFormat() expect.
    for (int end = int(finder.toNextBoundary()); end > 0; end = int(finder.toNextBoundary())) {
        const QStringView piece = QStringView(text).mid(start, end - start);
        if (isClusterEmoji(piece.toString())) {
            // For "a" followed by two faces of two units each, the first gives {1, 2}; the second
            // starts at 3, where that range ends, and makes it {1, 4}.
            if (!out.isEmpty() && out.last().start + out.last().length == start)
                out.last().length += end - start; // neighbours share one range
            else
                out.append({start, end - start});
        }
        start = end;
    }
    return out;
}

QList<QTextLayout::FormatRange> formats(const QString& text, const QFont& base)
{
    QList<QTextLayout::FormatRange> out;
    if (!fontAvailable())
        return out;
    const QList<Cluster> found = clusters(text);
    if (found.isEmpty())
        return out;
    QTextCharFormat f;
    // FontPropertiesAll carries the whole font over, including the no-merging strategy, not just
    // the properties set explicitly.
    f.setFont(font(base), QTextCharFormat::FontPropertiesAll);
    for (const Cluster& c : found)
        out.append({c.start, c.length, f});
    return out;
}

void drawLine(QPainter& p, const QRectF& rect, const QString& text, const QFont& base, Qt::Alignment align)
{
    const QList<QTextLayout::FormatRange> ranges = formats(text, base);
    if (ranges.isEmpty()) {
        p.save();
        p.setFont(base);
        // Only the horizontal part of the alignment is used; the line is centred vertically
        // whatever the caller passes, as in the layout path below.
        p.drawText(rect, int(align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine, text);
        p.restore();
        return;
    }
    QTextLayout layout(text, base);
    layout.setFormats(ranges);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    // Only one line is created, and with wrapping off it takes the text up to any line separator.
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return;
    // Left is the default. Centring a 120 px line in a 200 px rectangle starts it 40 px in.
    qreal x = rect.left();
    if (align & Qt::AlignRight)
        x = rect.right() - line.naturalTextWidth();
    else if (align & Qt::AlignHCenter)
        x = rect.left() + (rect.width() - line.naturalTextWidth()) / 2;
    const qreal y = rect.top() + (rect.height() - line.height()) / 2;
    p.save();
    // QTextLayout does not clip to the rectangle by itself; intersecting keeps a clip the painter
    // already has.
    p.setClipRect(rect, Qt::IntersectClip);
    layout.draw(&p, QPointF(x, y));
    p.restore();
}

Highlighter::Highlighter(QTextDocument* doc) : QSyntaxHighlighter(doc) {}

void Highlighter::highlightBlock(const QString& text)
{
    // Emoji take their size from the document's default font, so text given another size in its
    // own format does not change them.
    const QFont base = document()->defaultFont();
    for (const QTextLayout::FormatRange& r : formats(text, base))
        setFormat(r.start, r.length, r.format);
}

} // namespace kest::Emoji
