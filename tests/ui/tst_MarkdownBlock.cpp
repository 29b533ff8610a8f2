// Markdown as the coach and the release notes write it: the line rules, the inline rules,
// and what never happens (HTML, images, links to anything but the web and mail).
#include "Shots.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/LinkedIn.h"
#include "ui/MarkdownBlock.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>

using namespace kest;
using namespace kest::test;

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
    QStringList out;
    for (QTextBlock b = m.document()->begin(); b.isValid(); b = b.next()) {
        QString kind = QStringLiteral("P");
        const QTextBlockFormat bf = b.blockFormat();
        if (bf.lineHeightType() == QTextBlockFormat::FixedHeight)
            kind = QStringLiteral("gap");
        else if (bf.leftMargin() > 0)
            kind = QStringLiteral("•");
        QString text;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat c = f.charFormat();
            QString t = f.text();
            if (t.isEmpty())
                continue;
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
        if (kind == u"•" && text.startsWith(QStringLiteral("•\u2002")))
            text = text.mid(2);
        out << u'[' + kind + u']' + text;
    }
    return out;
}

} // namespace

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
        QTest::newRow("hyphen and spaces") << "-   " << QStringList{"[P]-"};
        QTest::newRow("indented bullet, trimmed") << "  \t- item  " << QStringList{"[•]item"};
        QTest::newRow("blank line is a gap") << "a\n\nb" << QStringList{"[P]a", "[gap]", "[P]b"};
        QTest::newRow("CR LF lines") << "# a\r\nb\r" << QStringList{"[H]a", "[P]b"};
        QTest::newRow("a leading CR is no bullet") << "\r- x" << QStringList{"[P]- x"};
        QTest::newRow("strong, emphasis, code") << "**a** and *b* and `c`"
                                                << QStringList{"[P]<b>a</b> and <i>b</i> and <c>c</c>"};
        QTest::newRow("underscores") << "__a__ _b_ snake_case_name" << QStringList{"[P]<b>a</b> <i>b</i> snake_case_name"};
        QTest::newRow("unclosed strong stays literal") << "**a" << QStringList{"[P]**a"};
        QTest::newRow("unclosed code stays literal") << "`a" << QStringList{"[P]`a"};
        QTest::newRow("escapes") << R"(\*not\* \`x\`)" << QStringList{"[P]*not* `x`"};
        QTest::newRow("HTML is text") << "<b>x</b>" << QStringList{"[P]<b>x</b>"};
        QTest::newRow("image is text") << "![i](http://example.com/a.png)"
                                       << QStringList{"[P]![i](http://example.com/a.png)"};
        QTest::newRow("https link") << "See [the guide](https://example.com/g) now"
                                    << QStringList{"[P]See <a https://example.com/g>the guide</a> now"};
        QTest::newRow("mailto link") << "[mail](mailto:a@b.c)" << QStringList{"[P]<a mailto:a@b.c>mail</a>"};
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
        LinkedIn::setUrlOpener([&](const QUrl& u) {
            catcher.urls << u;
            return true;
        });
        MarkdownBlock m(text);
        m.resize(300, 40);
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        QTextCursor c(m.document());
        c.setPosition(2);
        const QPoint at = m.cursorRect(c).center();
        QTest::mouseClick(m.viewport(), Qt::LeftButton, {}, at);
        QTRY_COMPARE(catcher.urls.size(), opens ? 1 : 0);
        if (opens)
            QCOMPARE(catcher.urls.first().toString(), text.mid(7, text.size() - 8));
        LinkedIn::setUrlOpener({});
    }

    void nothingLoads()
    {
        MarkdownBlock m;
        QCOMPARE(m.loadResource(QTextDocument::ImageResource, QUrl("http://example.com/a.png")), QVariant());
    }

    void sizedToText()
    {
        MarkdownBlock m(QStringLiteral("### Hook\n- one\n- two\n\nA paragraph that is long enough to wrap over "
                                       "more than one line at this width, so the block grows."));
        m.resize(240, 10);
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        const int h = m.height();
        QVERIFY(h > 80);
        QCOMPARE(h, int(std::ceil(m.document()->size().height())));
        m.setMarkdown(m.markdown() + QStringLiteral("\nOne more line."));
        QVERIFY(m.height() > h);
    }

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
    }
};

QTEST_MAIN(TestMarkdownBlock)
#include "tst_MarkdownBlock.moc"
