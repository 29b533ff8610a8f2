// Emoji the way a LinkedIn writer uses them: each one whole (one glyph per cluster, never a
// digit beside an empty keycap or a person beside a sign) and in colour, in the editor, in the
// labels and rows that draw their own text, and in the emoji picker.
#include "ui/ElidedLabel.h"
#include "ui/Emoji.h"
#include "ui/EmojiPopup.h"
#include "ui/Fonts.h"
#include "writing/PostEditor.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextBlock>
#include <QToolButton>
#include <QtTest>

using namespace kest;

namespace {

// Pixels away from grey: a glyph drawn in black on white has none (anti-aliasing stays grey).
int colouredPixels(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            const int spread = qMax(qMax(c.red(), c.green()), c.blue()) - qMin(qMin(c.red(), c.green()), c.blue());
            if (c.alpha() > 128 && spread > 30)
                ++n;
        }
    return n;
}

// The glyphs drawn for `text` with the emoji formats, per font family.
QMap<QString, int> glyphsByFamily(const QString& text, const QFont& base)
{
    QTextLayout layout(text, base);
    layout.setFormats(Emoji::formats(text, base));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QMap<QString, int> out;
    for (const QGlyphRun& run : layout.glyphRuns())
        out[run.rawFont().familyName()] += int(run.glyphIndexes().size());
    return out;
}

// A black-and-white glyph takes the pen's colour; a colour one is drawn the same with any pen.
bool followsPen(const QString& text, const QFont& base)
{
    auto draw = [&](const QColor& pen) {
        QImage img(120, 40, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setPen(pen);
        Emoji::drawLine(p, QRectF(4, 0, 112, 40), text, base);
        p.end();
        return img;
    };
    return draw(Qt::black) != draw(QColor(0, 160, 0));
}

QImage drawn(const QString& text, const QFont& base)
{
    QImage img(120, 40, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::black);
    Emoji::drawLine(p, QRectF(4, 0, 112, 40), text, base);
    p.end();
    return img;
}

} // namespace

class TestEmoji : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        Fonts::install();
        if (!QFontDatabase::families().contains(Emoji::family()))
            QSKIP("the colour emoji font is not installed");
    }

    void clusters_data()
    {
        using C = QList<Emoji::Cluster>;
        QTest::addColumn<QString>("text");
        QTest::addColumn<C>("expected");
        QTest::newRow("plain text") << QStringLiteral("Ship it 123") << C{};
        QTest::newRow("heart with selector") << QStringLiteral("I ❤️ it") << C{{2, 2}};
        QTest::newRow("coffee by default") << QStringLiteral("☕ time") << C{{0, 1}};
        QTest::newRow("keycap") << QStringLiteral("Step 1️⃣") << C{{5, 3}};
        QTest::newRow("woman walking, one cluster") << QStringLiteral("🚶‍♀️ go") << C{{0, 5}};
        QTest::newRow("skin tone") << QStringLiteral("👍🏽") << C{{0, 4}};
        QTest::newRow("flag") << QStringLiteral("🇩🇪") << C{{0, 4}};
        QTest::newRow("text form asked for") << QStringLiteral("❤︎ and ☕︎") << C{};
        QTest::newRow("arrow without selector stays text") << QStringLiteral("a → b") << C{};
        QTest::newRow("neighbours share a range") << QStringLiteral("🔥🚀") << C{{0, 4}};
        QTest::newRow("unicode bold is not emoji") << QStringLiteral("\U0001D5D5\U0001D5FC\U0001D5F9\U0001D5F1") << C{};
    }
    void clusters()
    {
        QFETCH(QString, text);
        QFETCH(QList<Emoji::Cluster>, expected);
        QCOMPARE(Emoji::clusters(text), expected);
    }

    // Every emoji of the picker and of the texts Kestrin ships, on a line of UI text: one
    // glyph from the colour font, drawn in colour.
    void oneColourGlyph_data()
    {
        QTest::addColumn<QString>("emoji");
        for (const QString& e : EmojiPopup::emojis())
            QTest::newRow(qPrintable(e)) << e;
        for (const QString& e : {QStringLiteral("☕"), QStringLiteral("🚶‍♀️"), QStringLiteral("👍🏽"), QStringLiteral("#️⃣"),
                                 QStringLiteral("💌"), QStringLiteral("🎁")})
            QTest::newRow(qPrintable(QStringLiteral("shipped ") + e)) << e;
    }
    void oneColourGlyph()
    {
        QFETCH(QString, emoji);
        const QFont base = Fonts::ui(20);
        QVERIFY(followsPen(QStringLiteral("A \u2764\uFE0E"), base)); // the check tells text from colour
        const QMap<QString, int> glyphs = glyphsByFamily(emoji, base);
        QCOMPARE(glyphs, (QMap<QString, int>{{Emoji::family(), 1}}));
        QVERIFY2(!followsPen(emoji, base), qPrintable(emoji));
        QVERIFY(drawn(emoji, base) != drawn(QString(), base)); // and something is drawn
        // In running text the words keep the UI font.
        const QMap<QString, int> mixed = glyphsByFamily(QStringLiteral("Go ") + emoji + QStringLiteral(" now"), base);
        QCOMPARE(mixed.value(Emoji::family()), 1);
        QCOMPARE(mixed.value(Fonts::uiFamily()), 7); // "Go", "now" and the two spaces
    }

    // The editor shows the emoji of what is typed with the colour font, and only those.
    void editorColoursEmoji()
    {
        PostEditor e;
        e.resize(400, 200);
        e.setText(QStringLiteral("Day 1️⃣: I ❤️ ☕"));
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        const QTextBlock block = e.document()->firstBlock();
        QList<QPair<int, int>> ranges;
        for (const QTextLayout::FormatRange& r : block.layout()->formats()) {
            QCOMPARE(r.format.fontFamilies().toStringList(), QStringList{Emoji::family()});
            ranges.append({r.start, r.length});
        }
        QCOMPARE(ranges, (QList<QPair<int, int>>{{4, 3}, {11, 2}, {14, 1}}));
        QCOMPARE(e.text(), QStringLiteral("Day 1️⃣: I ❤️ ☕")); // the text itself is untouched
        QVERIFY(colouredPixels(e.viewport()->grab().toImage()) > 60);
    }

    // A label that draws its own line (list rows, inbox rows, the card's title) does the same.
    void labelColoursEmoji()
    {
        ElidedLabel l(QStringLiteral("Thanks ❤️"));
        l.setFont(Fonts::ui(16));
        l.resize(200, 30);
        QCOMPARE(colouredPixels(l.grab().toImage()) > 20, true);
    }

    // The picker shows all its emoji whole, none cut at the edge.
    void pickerShowsEveryEmojiWhole()
    {
        auto* popup = new EmojiPopup; // deletes itself on close
        popup->popUpAt(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        const auto buttons = popup->findChildren<QToolButton*>();
        QCOMPARE(buttons.size(), EmojiPopup::emojis().size());
        for (QToolButton* b : buttons) {
            QVERIFY2(popup->contentsRect().contains(b->geometry()),
                     qPrintable(QStringLiteral("%1 at %2,%3 in %4x%5").arg(b->text()).arg(b->x()).arg(b->y())
                                    .arg(popup->width()).arg(popup->height())));
            QCOMPARE(b->font().family(), Emoji::family());
            QVERIFY(QFontMetrics(b->font()).horizontalAdvance(b->text()) <= b->width());
        }
        popup->close();
    }
};

QTEST_MAIN(TestEmoji)
#include "tst_Emoji.moc"
