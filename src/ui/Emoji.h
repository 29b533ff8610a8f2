#pragma once
// Emoji drawn in colour, each as one glyph. Qt picks a font per character: a text font that
// has a black-and-white ❤ or ☕ wins over the colour font, and the variation selector U+FE0F
// that asks for the colour form is taken from yet another font, which splits keycaps (1️⃣) and
// sequences (🚶‍♀️) apart. So every emoji cluster of a text is drawn with the colour emoji font
// alone, and the rest of the text with the font it had.
#include <QFont>
#include <QList>
#include <QString>
#include <QSyntaxHighlighter>
#include <QTextLayout>

class QPainter;

namespace kest::Emoji {

// The colour emoji font's family.
QString family();
// The font an emoji cluster is drawn with: the colour font only (no merging with others), at
// the size of `base`.
QFont font(const QFont& base);

struct Cluster {
    int start = 0;
    int length = 0;
    bool operator==(const Cluster&) const = default;
};
// The user-perceived characters of `text` that are emoji in their colour form: a character
// shown as emoji by default, or any character followed by U+FE0F, a keycap, a flag, and
// sequences joined by U+200D, each with its modifiers. Text-style requests (U+FE0E) stay text.
QList<Cluster> clusters(const QString& text);

// Format ranges that give every emoji cluster of `text` the emoji font at the size of `base`.
QList<QTextLayout::FormatRange> formats(const QString& text, const QFont& base);

// One line of text at `rect` (its top-left corner, vertically centred in its height), with its
// emoji in colour. Used by widgets that draw their own text.
void drawLine(QPainter& p, const QRectF& rect, const QString& text, const QFont& base, Qt::Alignment align = Qt::AlignLeft);

// Gives a text document's emoji the colour font as it is edited; the text itself is not touched.
class Highlighter : public QSyntaxHighlighter {
public:
    explicit Highlighter(QTextDocument* doc);

protected:
    void highlightBlock(const QString& text) override;
};

} // namespace kest::Emoji
