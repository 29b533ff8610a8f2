// Markdown as the coach and the release notes write it: the line rules, the inline rules,
// and what never happens (HTML, images, links to anything but the web and mail, links whose
// address cannot be seen, text turned around, nesting or length that stalls the renderer).
#include "Shots.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/LinkedIn.h"
#include "ui/MarkdownBlock.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QToolTip>
#include <QVBoxLayout>

using namespace kest;
using namespace kest::test;

// Feeds Markdown strings to a MarkdownBlock and checks the QTextDocument that comes out of them.
// Most checks go through dump(), which flattens paragraphs and their formatting into short tagged
// strings; the rest measure heights, send clicks and help events, or watch the document's change
// signals. Where a test has a partner ending in _data, Qt Test runs it once per row that partner
// adds, and the fonts are installed once before the first test. Tests that need positions or
// heights show the widget and wait for it to be exposed, since these depend on a finished layout.
class Catcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl& u) { urls << u; }
};

namespace {

// Each block as "[kind]" and its text, the attributed runs marked up.
QStringList dump(const MarkdownBlock& m)
{
    // Works from formats alone, as the document holds no record of which Markdown rule made a
    // paragraph. A fixed line height marks a gap and is looked at before the left margin, which
    // marks a bullet; a paragraph with neither is "P" unless one of its runs has the heading look.
    QStringList out;
    for (QTextBlock b = m.document()->begin(); b.isValid(); b = b.next()) {
        QString kind = QStringLiteral("P");
        const QTextBlockFormat bf = b.blockFormat();
        if (bf.lineHeightType() == QTextBlockFormat::FixedHeight)
            kind = QStringLiteral("gap");
        else if (bf.leftMargin() > 0)
            kind = QStringLiteral("•");
        QString text;
        // A fragment is a run of text with one character format, so a change of format in
        // mid-sentence starts a new tag. An empty paragraph has no fragments and comes out as its
        // kind alone, as in "[gap]".
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat c = f.charFormat();
            QString t = f.text();
            if (t.isEmpty())
                continue;
            // The first match wins, so a run carries one tag at most: bold text inside a link
            // dumps as just the link, and bold italic text as <b>. The heading look changes the
            // kind of the whole paragraph and adds no tag, which is why "## Top *3* fixes" gives
            // "[H]Top 3 fixes".
            if (c.font().pixelSize() == 14 && c.font().bold() && c.foreground().color() == Brand::blue())
                kind = QStringLiteral("H");
            else if (c.isAnchor())
                t = QStringLiteral("<a ") + c.anchorHref() + u'>' + t + QStringLiteral("</a>");
            else if (c.font().styleHint() == QFont::Monospace)
                t = QStringLiteral("<c>") + t + QStringLiteral("</c>");
            else if (c.font().bold())
                t = QStringLiteral("<b>") + t + QStringLiteral("</b>");
            else if (c.font().italic())
                t = QStringLiteral("<i>") + t + QStringLiteral("</i>");
            text += t;
        }
        // A bullet's mark and the en space after it are real characters of the document. These two
        // are dropped, so a row can expect "[•]one" and not the mark twice.
        if (kind == u"•" && text.startsWith(QStringLiteral("•\u2002")))
            text = text.mid(2);
        out << u'[' + kind + u']' + text;
    }
    return out;
}

} // namespace

// Each test builds its own block, but the URL opener and the tooltip belong to the whole
// application and outlast it, so the tests that set them also clear them.
class TestMarkdownBlock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Fonts::install(); }

    void lines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("blocks");
        QTest::newRow("hashtag heading") << "#tag" << QStringList{"[H]tag"};
        QTest::newRow("### heading, same style") << "### What works" << QStringList{"[H]What works"};
        QTest::newRow("numbered line is a paragraph") << "1. Fix the hook" << QStringList{"[P]1. Fix the hook"};
        QTest::newRow("bullets") << "- one\n* two\n• three" << QStringList{"[•]one", "[•]two", "[•]three"};
        QTest::newRow("bullet mark without space") << "•x" << QStringList{"[P]•x"};
        // Trimming comes before the bullet rule: the line is down to "-" when it is looked at,
        // with no space left after the hyphen, so it is a paragraph.
        QTest::newRow("hyphen and spaces") << "-   " << QStringList{"[P]-"};
        QTest::newRow("indented bullet, trimmed") << "  \t- item  " << QStringList{"[•]item"};
        QTest::newRow("blank line is a gap") << "a\n\nb" << QStringList{"[P]a", "[gap]", "[P]b"};
        QTest::newRow("CR LF lines") << "# a\r\nb\r" << QStringList{"[H]a", "[P]b"};
        // The CR does not show, yet it keeps the hyphen from standing first on the line, so the
        // hyphen stays in the text.
        QTest::newRow("a leading CR is no bullet") << "\r- x" << QStringList{"[P]- x"};
        QTest::newRow("strong, emphasis, code") << "**a** and *b* and `c`"
                                                << QStringList{"[P]<b>a</b> and <i>b</i> and <c>c</c>"};
        // An underscore between two letters is no marker, so names such as snake_case_name keep
        // theirs.
        QTest::newRow("underscores") << "__a__ _b_ snake_case_name" << QStringList{"[P]<b>a</b> <i>b</i> snake_case_name"};
        QTest::newRow("unclosed strong stays literal") << "**a" << QStringList{"[P]**a"};
        QTest::newRow("unclosed code stays literal") << "`a" << QStringList{"[P]`a"};
        QTest::newRow("escapes") << R"(\*not\* \`x\`)" << QStringList{"[P]*not* `x`"};
        QTest::newRow("HTML is text") << "<b>x</b>" << QStringList{"[P]<b>x</b>"};
        // The address here is one a link could open, so it is the image syntax that keeps the
        // whole piece as written.
        QTest::newRow("image is text") << "![i](http://example.com/a.png)"
                                       << QStringList{"[P]![i](http://example.com/a.png)"};
        QTest::newRow("https link") << "See [the guide](https://example.com/g) now"
                                    << QStringList{"[P]See <a https://example.com/g>the guide</a> now"};
        QTest::newRow("mailto link") << "[mail](mailto:a@b.c)" << QStringList{"[P]<a mailto:a@b.c>mail</a>"};
        // The address ends at the first closing parenthesis, so it is "javascript:alert(1" and is
        // refused. Its text "x" stays, and the second parenthesis is left over as plain text,
        // giving "x)".
        QTest::newRow("javascript link is text") << "[x](javascript:alert(1))" << QStringList{"[P]x)"};
        QTest::newRow("file link is text") << "[x](file:///etc/passwd)" << QStringList{"[P]x"};
        QTest::newRow("data link is text") << "[x](data:text/html,hi)" << QStringList{"[P]x"};
        QTest::newRow("emphasis inside heading") << "## Top *3* fixes" << QStringList{"[H]Top 3 fixes"};
        QTest::newRow("code keeps stars") << "`**a**`" << QStringList{"[P]<c>**a**</c>"};
    }
    void lines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, blocks);
        MarkdownBlock m(text);
        QCOMPARE(dump(m), blocks);
        // dump() writes bold text and a literal "<b>" the same way, so comparing dumps cannot tell
        // "**a**" from "<b>a</b>". The document's own text can: it holds a "<" just when the
        // Markdown did.
        QCOMPARE(m.document()->toPlainText().contains(u'<') , text.contains(u'<') && !text.contains(u'['));
    }

    // Only web and mail links reach the browser, by a real click on the link.
    void clicks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "[open](https://example.com/x)" << true;
        QTest::newRow("http") << "[open](http://example.com/x)" << true;
        QTest::newRow("javascript") << "[open](javascript:void)" << false;
        QTest::newRow("file") << "[open](file:///tmp/x)" << false;
        QTest::newRow("data") << "[open](data:text/plain,x)" << false;
    }
    void clicks()
    {
        QFETCH(QString, text);
        QFETCH(bool, opens);
        Catcher catcher;
        // Takes the place of the real opener, so a click is recorded here and no browser starts.
        // Returning true reports the address as handled.
        LinkedIn::setUrlOpener([&](const QUrl& u) {
            catcher.urls << u;
            return true;
        });
        MarkdownBlock m(text);
        m.resize(300, 40);
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        QTextCursor c(m.document());
        // Position 2 lies in the middle of "open". A refused link still shows its text, so the
        // click lands on the same word in every row.
        c.setPosition(2);
        const QPoint at = m.cursorRect(c).center();
        QTest::mouseClick(m.viewport(), Qt::LeftButton, {}, at);
        QTRY_COMPARE(catcher.urls.size(), opens ? 1 : 0);
        if (opens)
            QCOMPARE(catcher.urls.first().toString(), text.mid(7, text.size() - 8));
        // The opener holds a reference to catcher, so it has to be gone before this function
        // returns.
        LinkedIn::setUrlOpener({});
    }

    void nothingLoads()
    {
        MarkdownBlock m;
        // Calls the loading hook directly, because image syntax becomes plain text and would not
        // lead to it. An invalid QVariant means there is nothing to show for the address.
        QCOMPARE(m.loadResource(QTextDocument::ImageResource, QUrl("http://example.com/a.png")), QVariant());
    }

    void sizedToText()
    {
        MarkdownBlock m(QStringLiteral("### Hook\n- one\n- two\n\nA paragraph that is long enough to wrap over "
                                       "more than one line at this width, so the block grows."));
        // A height of 10 is far too small for this text and no layout is there to correct it, so
        // the height checked below is one the block gave itself.
        m.resize(240, 10);
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        const int h = m.height();
        QVERIFY(h > 80);
        // The document's height can be a fraction of a pixel; rounding down would cut off the
        // bottom of the last line.
        QCOMPARE(h, int(std::ceil(m.document()->size().height())));
        m.setMarkdown(m.markdown() + QStringLiteral("\nOne more line."));
        QVERIFY(m.height() > h);
    }

    // AI answers are outside input: however deep the nesting or long the line of markers, the
    // block renders, every character that is not markup shows, and deeper nesting than the
    // block follows stays as written.
    void hostileNesting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("visible"); // null: the characters other than markup, in order
        const int n = 100000;
        // The block follows the outer maxNesting levels and takes their markers away. The levels
        // inside them keep their brackets, so this many show on either side of the x in the first
        // row.
        const int kept = n - MarkdownBlock::maxNesting;
        const QString x = QStringLiteral("x");
        // The address "-" is neither web nor mail, so a level that is followed leaves just its
        // text, with no bracket or address showing.
        QTest::newRow("nested links") << QString(n, u'[') + x + QStringLiteral("](-)").repeated(n)
                                      << QString(kept, u'[') + x + QStringLiteral("](-)").repeated(kept);
        QTest::newRow("unclosed brackets") << QString(n, u'[') + x << QString(n, u'[') + x;
        QTest::newRow("brackets, no address") << QString(n, u'[') + x + QString(n, u']')
                                              << QString(n, u'[') + x + QString(n, u']');
        QTest::newRow("stars") << QString(n, u'*') + x + QString(n, u'*') << QString();
        QTest::newRow("unclosed stars") << QStringLiteral("*a ").repeated(n).trimmed()
                                        << QStringLiteral("*a ").repeated(n).trimmed();
        QTest::newRow("underscores") << QString(n, u'_') + x + QString(n, u'_') << QString();
        QTest::newRow("unclosed underscores") << QStringLiteral("_a ").repeated(n).trimmed()
                                              << QStringLiteral("_a ").repeated(n).trimmed();
        QTest::newRow("backticks") << QString(n, u'`') + x + QString(n, u'`') << x;
        QString runs; // a run of every length once: none closes another
        // A run of backticks is closed by another of the same length, and here no length comes
        // twice. Run k adds k + 1 characters, so the loop ends after k = 446 with 100,127 of them.
        // A renderer that searched the rest of the line anew for every run would slow down badly
        // on this row.
        for (int k = 1; runs.size() < n; ++k)
            runs += QString(k, u'`') + u'a';
        QTest::newRow("backtick runs of every length") << runs << runs;
        QTest::newRow("mixed nesting") << QStringLiteral("[**_`*").repeated(n / 6) + x
                                              + QStringLiteral("*`_**](-)").repeated(n / 6)
                                       << QString();
        QTest::newRow("links in emphasis") << QStringLiteral("*[_[").repeated(n / 4) + x
                                                  + QStringLiteral("](-)_](-)*").repeated(n / 4)
                                           << QString();
    }
    void hostileNesting()
    {
        QFETCH(QString, text);
        QFETCH(QString, visible);
        MarkdownBlock m(text);
        QString shown = m.document()->toPlainText();
        // These are the characters that may be used up as markers or stay as text, depending on
        // how they pair. The hyphen is among them because it is the address in the rows above.
        // They are removed from both sides before comparing, so the pairing does not matter.
        static const QRegularExpression markup(QStringLiteral("[\\[\\]()*_`-]"));
        // A cut document ends with a note that is not in the input, so its last line is dropped
        // before comparing. What remains must be a beginning of the input, with line breaks and
        // blanks ignored since a long line may have been broken at either.
        if (m.isCut()) {
            // Longer than a block shows: its beginning, each character as the rules give it.
            shown.truncate(shown.lastIndexOf(u'\n'));
            QVERIFY(QString(shown).remove(u'\n').size() <= MarkdownBlock::maxShownChars);
            // A line too long for one paragraph goes on in the next, at a blank if there is one.
            QVERIFY(QString(text).remove(markup).remove(u' ').startsWith(
                QString(shown).remove(markup).remove(u'\n').remove(u' ')));
            return;
        }
        // Null and empty differ here: a null QString marks a row whose exact leftover markers are
        // not spelled out, and such a row compares the other characters alone.
        if (!visible.isNull()) {
            QCOMPARE(shown, visible);
        } else {
            QCOMPARE(QString(shown).remove(markup), QString(text).remove(markup));
        }
    }

    // Within the nesting the block follows, a link inside emphasis inside a link still works;
    // one level deeper the markers show as written.
    void nestingLimit()
    {
        const int d = MarkdownBlock::maxNesting;
        const QString open = QStringLiteral("[").repeated(d + 1);
        const QString close = QStringLiteral("](https://e.example)").repeated(d + 1);
        MarkdownBlock m(open + QStringLiteral("x") + close);
        QCOMPARE(m.document()->toPlainText(), QStringLiteral("[x](https://e.example)"));
        // The first fragment begins with the literal bracket and is still a link, which shows that
        // the level left as written is the inner one and lies within the links around it.
        const QTextFragment f = m.document()->begin().begin().fragment();
        QVERIFY(f.charFormat().isAnchor());
        QCOMPARE(f.charFormat().anchorHref(), QStringLiteral("https://e.example"));
        // The italic "b" splits the link into three runs, each of which must keep the address. The
        // bold and the italic do not appear, as dump() names a link before either.
        QCOMPARE(dump(MarkdownBlock(QStringLiteral("**[a *b* c](https://e.example)**"))),
                 QStringList{"[P]<a https://e.example>a </a><a https://e.example>b</a><a https://e.example> c</a>"});
    }

    // The address a link opens shows when the pointer rests on it, whatever its text claims.
    void linkShowsAddress()
    {
        MarkdownBlock m(QStringLiteral("Open [linkedin.com/settings](https://elsewhere.example/a?b=1) now"));
        m.resize(400, 40);
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        QTextCursor c(m.document());
        // "Open " takes 5 characters, so position 8 is inside the link's text, and charFormat()
        // there gives the format of the letter before the cursor.
        c.setPosition(8);
        QCOMPARE(c.charFormat().toolTip(), QStringLiteral("https://elsewhere.example/a?b=1"));
        const QPoint at = m.cursorRect(c).center();
        // A help event is what Qt sends when the pointer rests on a widget. Sending it by hand
        // needs no real pointer and no hover delay; it goes to the viewport, with the position
        // given in the viewport's coordinates and on the screen.
        QHelpEvent help(QEvent::ToolTip, at, m.viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(m.viewport(), &help);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("https://elsewhere.example/a?b=1"));
        // The tooltip is shared by the application, so it is taken down before another test can
        // find this text in it.
        QToolTip::hideText();
    }

    // Direction controls in an answer cannot turn what follows them around: overrides and
    // embeddings go, an isolate stays only where it closes within its piece of text.
    void directionStaysPut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("visible");
        QTest::newRow("right-to-left override") << QStringLiteral("Open \u202Emoc.elpmaxe and more")
                                                << QStringLiteral("Open moc.elpmaxe and more");
        QTest::newRow("override in a link's text")
            << QStringLiteral("[\u202Emoc.elpmaxe](https://other.example) and more")
            << QStringLiteral("moc.elpmaxe and more");
        // The five characters from U+202A to U+202E include U+202C, the one that ends an embedding
        // or override; it goes with the rest.
        QTest::newRow("every override and embedding")
            << QStringLiteral("a\u202Ab\u202Bc\u202Cd\u202De\u202Ef") << QStringLiteral("abcdef");
        QTest::newRow("unclosed isolate") << QStringLiteral("a \u2067bc de") << QStringLiteral("a bc de");
        QTest::newRow("stray isolate end") << QStringLiteral("a \u2069bc") << QStringLiteral("a bc");
        // The isolate opens in the plain piece and closes in the bold one. Neither piece holds a
        // complete pair, so both marks go.
        QTest::newRow("isolate split by bold") << QStringLiteral("\u2067**a\u2069** b") << QStringLiteral("a b");
        QTest::newRow("closed isolate stays") << QStringLiteral("a \u2068bc\u2069 de")
                                              << QStringLiteral("a \u2068bc\u2069 de");
    }
    void directionStaysPut()
    {
        QFETCH(QString, text);
        QFETCH(QString, visible);
        MarkdownBlock m(text);
        // Wide enough for every row to fit on one line. The x positions below can be compared only
        // within a single line.
        m.resize(1200, 40);
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        const QTextBlock b = m.document()->begin();
        QCOMPARE(b.text(), visible);
        // Left to right, character after character, as the Latin letters read.
        const QTextLayout* layout = b.layout();
        QCOMPARE(layout->lineCount(), 1);
        const QTextLine line = layout->lineAt(0);
        // In a run turned right to left, x falls as the index grows. Only neighbouring letters are
        // compared, because the marks of an isolate that stays may take no width.
        for (int i = 0; i + 1 < visible.size(); ++i)
            if (visible[i].isLetter() && visible[i + 1].isLetter())
                QVERIFY2(line.cursorToX(i + 1) > line.cursorToX(i), qPrintable(QString::number(i)));
    }

    // A long paragraph of formatted pieces renders in one edit, and a streamed answer renders
    // only its last line again; either way the document is the one the whole text gives.
    void streamsAsRenderedAtOnce_data()
    {
        QTest::addColumn<QString>("text");
        QString bold;
        for (int i = 0; i < 1500; ++i)
            bold += QStringLiteral("**w%1** ").arg(i);
        QTest::newRow("1,500 bold words") << bold.trimmed();
        QString answer;
        // Ten rounds of a heading, ten bullets and an empty line. Headings end in CR LF and
        // bullets hold many markers, so the streamed pieces can end between CR and LF or inside a
        // marker whose partner has not come yet.
        for (int i = 0; i < 120; ++i) {
            if (i % 12 == 0)
                answer += QStringLiteral("### Part %1\r\n").arg(i / 12);
            else if (i % 12 == 11)
                answer += u'\n';
            else
                answer += QStringLiteral("- Your **hook** is *specific*, `short` and [linked](https://e.example/%1) "
                                         "with ***both*** and \u202Eturned\n")
                              .arg(i);
        }
        QTest::newRow("answer of headings and bullets") << answer + QStringLiteral("The end, *unclosed");
    }
    void streamsAsRenderedAtOnce()
    {
        QFETCH(QString, text);
        MarkdownBlock whole;
        // contentsChange carries the position, the characters removed and the characters added.
        // Counting signals with a third value above 0 leaves out the step that merely empties the
        // document.
        QSignalSpy edits(whole.document(), &QTextDocument::contentsChange);
        whole.setMarkdown(text);
        const int filled = int(std::count_if(edits.cbegin(), edits.cend(),
                                             [](const QList<QVariant>& e) { return e.at(2).toInt() > 0; }));
        // Emptied, then filled in one edit: not a change (and a layout) per formatted piece.
        QVERIFY2(filled <= 2, qPrintable(QString::number(filled)));
        if (text.startsWith(QStringLiteral("**"))) {
            // One paragraph, past the longest a block lays out at once: it goes on in the next.
            const QStringList blocks = dump(whole);
            // The text has 13,889 characters, and no paragraph may take more than maxLineChars of
            // them, which sets the least number of paragraphs. The 200 in the upper bound allows
            // for lines that end early, at a blank before the limit.
            QVERIFY(blocks.size() > int(text.size() / MarkdownBlock::maxLineChars));
            QVERIFY(blocks.size() <= int(text.size() / (MarkdownBlock::maxLineChars - 200)) + 1);
            // A bold word broken across two paragraphs would be tagged twice, so exactly 1500 tags
            // mean that none was split or lost.
            QCOMPARE(blocks.join(QString()).count(QStringLiteral("<b>")), 1500);
            QVERIFY(blocks.first().startsWith(QStringLiteral("[P]<b>w0</b> <b>w1</b> ")));
        }

        MarkdownBlock streamed;
        streamed.resize(380, 40);
        streamed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&streamed));
        // Pieces of 3 to 39 characters, larger for a longer text so the test stays short.
        const qsizetype scale = text.size() / 4000 + 1;
        // In units of scale the pieces run 1, 4, 7 and so on to 37, then 3, 6 and on, so the cuts
        // keep moving through the markers. The bold text has a scale of 4 and comes in pieces of
        // 4, 16, 28 characters. The last piece may reach past the end, where left() returns the
        // whole text.
        for (qsizetype at = 0, piece = scale; at < text.size(); at += piece, piece = (piece / scale % 37 + 3) * scale) {
            QTextDocument* doc = streamed.document();
            // Taken before the update, since this position is where the unfinished line starts and
            // everything in front of it must stay untouched.
            const int lastLine = doc->lastBlock().position();
            const bool grows = doc->blockCount() > 1;
            QSignalSpy changes(doc, &QTextDocument::contentsChange);
            streamed.setMarkdown(text.left(at + piece));
            // With one paragraph there is no finished line to protect. The 1 taken off lastLine
            // allows a change to begin at the separator in front of the last paragraph.
            if (grows)
                for (const QList<QVariant>& c : std::as_const(changes))
                    QVERIFY2(c.at(0).toInt() >= lastLine - 1, "a finished line was rendered again");
        }
        // The HTML also holds what dump() leaves out, such as margins and text that is bold and
        // italic at once. The dumps are the readable form of the same comparison.
        QCOMPARE(streamed.document()->toHtml(), whole.document()->toHtml());
        QCOMPARE(dump(streamed), dump(whole));
    }

    // An answer longer than anyone reads in a panel shows its beginning and a note that the rest
    // is left out, so laying it out costs what the beginning costs; streamed on past that, it
    // changes nothing, and a text that fits again shows whole.
    void longAnswerShowsItsBeginning_data()
    {
        QTest::addColumn<QString>("text");
        const qsizetype big = 5 * 1024 * 1024;
        const QString words = QStringLiteral("The hook works, the middle drags. ");
        // The sentence has 34 characters and fits 120 times into 4096, so a block is 4,080
        // characters long and big / block.size() gives 1,285 of them.
        const QString block = words.repeated(4096 / words.size());
        QTest::newRow("5 MB in 4 KB lines") << QString(block.trimmed() + u'\n').repeated(big / block.size());
        QTest::newRow("5 MB on one line") << QString(block + u' ').repeated(big / block.size());
        QTest::newRow("100,000 lines") << QStringLiteral("- a point\n").repeated(100000);
        QTest::newRow("100,000 empty lines") << QString(100000, u'\n') + QStringLiteral("end");
        QTest::newRow("100,000 levels") << QStringLiteral("*_[").repeated(100000) + QStringLiteral("deep")
                + QStringLiteral("](https://e.example)_*").repeated(100000);
        // Each emoji takes two UTF-16 units, and the first starts on the last unit that fits. A
        // cut made exactly at the limit would leave half a character.
        QTest::newRow("a wide character at the edge")
            << QString(MarkdownBlock::maxShownChars - 1, u'x') + QStringLiteral("\U0001F600").repeated(10);
    }
    void longAnswerShowsItsBeginning()
    {
        QFETCH(QString, text);
        const QString note = QStringLiteral("The rest of this answer is left out: it was too long to show here.");
        MarkdownBlock m;
        m.resize(380, 40);
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        m.setMarkdown(text);
        QVERIFY(m.isCut());
        // Cutting affects only what is shown; the block still returns the full text it was given.
        QCOMPARE(m.markdown(), text);
        QTextDocument* doc = m.document();
        QCOMPARE(doc->lastBlock().text(), note);
        QVERIFY2(doc->blockCount() <= MarkdownBlock::maxShownLines + 1, qPrintable(QString::number(doc->blockCount())));
        // characterCount() includes one separator per paragraph, so the bound adds the number of
        // lines to the characters of the text and the note.
        QVERIFY(doc->characterCount() <= MarkdownBlock::maxShownChars + note.size() + MarkdownBlock::maxShownLines + 2);
        // Takes off the note and the line break before it. What is left may be empty only if the
        // text opens with an empty line.
        const QString shown = doc->toPlainText().chopped(note.size() + 1);
        QVERIFY(!shown.isEmpty() || text.startsWith(u'\n'));
        QVERIFY(shown.isEmpty() || !shown.back().isHighSurrogate());
        // Its beginning as written, whatever paragraphs a long line was broken into.
        const auto squash = [](QString s) {
            // A bullet is shown with its mark and an en space where the source has a hyphen and a
            // blank, so it is turned back before comparing.
            return s.replace(QStringLiteral("•\u2002"), QStringLiteral("- ")).remove(u'\n').remove(u' ');
        };
        // The row with stars has its markers used up by the rendering, so what it shows is no
        // plain beginning of its source.
        if (!text.contains(u'*'))
            QVERIFY2(squash(text).startsWith(squash(shown)), qPrintable(shown.right(40)));
        // length() counts the paragraph's separator, and a bullet line also carries its mark and
        // en space; the 3 leaves room for these.
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            QVERIFY(b.length() <= MarkdownBlock::maxLineChars + 3);
        QVERIFY(m.height() > 0);

        // More of the same answer streamed in changes nothing on screen.
        QSignalSpy changes(doc, &QTextDocument::contentsChange);
        // The spy watches the same document as before, and a count of 0 shows that the beginning
        // was not laid out again for text that stays hidden.
        m.setMarkdown(text + QStringLiteral("more"));
        QCOMPARE(changes.size(), 0);
        QVERIFY(m.isCut());

        // A short text after it shows whole, without the note.
        m.setMarkdown(QStringLiteral("**Short.**"));
        QVERIFY(!m.isCut());
        QCOMPARE(doc->toPlainText(), QStringLiteral("Short."));
    }

    // The block takes its text's height at whatever width its layout gives it.
    void heightFollowsWidth()
    {
        QWidget host;
        auto* lay = new QVBoxLayout(&host);
        auto* m = new MarkdownBlock(QStringLiteral("A paragraph long enough to wrap over a few lines when the block "
                                                   "is narrow, and over fewer when it is wide."));
        lay->addWidget(m);
        lay->addStretch(1);
        host.resize(400, 300);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const int wide = m->height();
        QCOMPARE(wide, int(std::ceil(m->document()->size().height())));
        QCOMPARE(m->heightForWidth(m->width()), wide);
        // The new width reaches the block through its layout, which can take a turn of the event
        // loop, so the height is waited for. Going back to 400 must restore the first height,
        // which a block that only ever grew would fail.
        host.resize(140, 300);
        QTRY_VERIFY(m->height() > wide);
        QCOMPARE(m->document()->textWidth(), qreal(m->viewport()->width()));
        QCOMPARE(m->height(), int(std::ceil(m->document()->size().height())));
        host.resize(400, 300);
        QTRY_COMPARE(m->height(), wide);
    }

    // Makes pictures for a person to look at; apart from isCut(), nothing about the result is
    // checked.
    void render()
    {
        const QString text = QStringLiteral(
            "### What works\n- Your **first line** is specific: \"I hired 40 engineers\".\n- *Short* paragraphs.\n\n"
            "### Top 3 fixes\n1. Move the number into the hook.\n2. Cut `synergy`.\n3. End with a question.\n"
            "See [the guide](https://example.com) or <b>this</b> ![img](http://x/y.png)");
        for (bool dark : {false, true}) {
            QWidget host;
            if (dark)
                host.setPalette(darkPalette());
            host.setAutoFillBackground(true);
            auto* lay = new QVBoxLayout(&host);
            lay->setContentsMargins(18, 18, 18, 18);
            auto* m = new MarkdownBlock(text);
            lay->addWidget(m);
            lay->addStretch(1);
            host.resize(380, 360);
            host.show();
            QVERIFY(QTest::qWaitForWindowExposed(&host));
            shoot(&host, dark ? "markdown-dark" : "markdown-light");
        }
        // The end of an answer longer than a block shows: its last lines and the note.
        QScrollArea area;
        // The scroll area gives the block its own width, and with no horizontal bar the text has
        // to wrap. The height stays the block's own and is what gets scrolled.
        area.setWidgetResizable(true);
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* cut
            = new MarkdownBlock(QStringLiteral("- A point the coach makes, and **why** it matters.\n").repeated(1000));
        area.setWidget(cut);
        area.resize(380, 200);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QVERIFY(cut->isCut());
        // The note is the last paragraph, so it comes into view only at the very bottom. The short
        // wait lets the scrolled content be painted before the picture is taken.
        area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
        QTest::qWait(50);
        shoot(&area, "markdown-cut");
    }
};

QTEST_MAIN(TestMarkdownBlock)
#include "tst_MarkdownBlock.moc"
