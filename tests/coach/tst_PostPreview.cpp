// The feed's fold: three lines or 210 characters, cut back to a space with more than 120
// characters before it; characters are grapheme clusters and a line break is a lone LF.
#include "IsolatedSettings.h"
#include "Shots.h"
#include "coach/PostPreview.h"
#include "store/Graphemes.h"
#include "ui/ElidedLabel.h"
#include "ui/Fonts.h"

#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

using namespace kest;

namespace {
QString rep(const QString& s, int n) { return s.repeated(n); }
// n characters of 'x' with a space at each given index.
QString withSpaces(int n, std::initializer_list<int> at)
{
    // A space replaces an 'x', so the length stays n: withSpaces(210, {50, 100}) has 210
    // characters, two of them spaces. Each index must be below n.
    QString s(n, QLatin1Char('x'));
    for (int i : at)
        s[i] = u' ';
    return s;
}
// Two regional indicators, so four UTF-16 units but one grapheme cluster. Code that counts QChars
// where it should count clusters gets four times the expected number.
const QString flag = QStringLiteral("🇩🇪");
} // namespace

using Tip = HookMeter::Tip;
using namespace kest::test;
// Names the type in full at global scope, where the macro has to stand, so that lists of tips can
// travel through the data table's columns.
Q_DECLARE_METATYPE(kest::HookMeter::Tip)

class TestPostPreview : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        isolateSettings();
        Fonts::install();
    }

    // The tips for a post as the card shows it.
    void tips_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<Tip>>("expected");
        const QString line = QStringLiteral("text.line.first.and.arrowtriangle.forward");
        const QString len = QStringLiteral("character.cursor.ibeam");
        const Tip fits{true, "eye", "The whole post fits above the fold."};
        // The caller passes the verdict, so a row states on which side of the limit it lies: 3000
        // is still fine, 3001 is not.
        auto length = [&](int n, bool ok) { return Tip{ok, len, QStringLiteral("%1 / 3000 characters").arg(n)}; };
        // Takes the length of the first line only, in clusters. The bound is inclusive: 120 is
        // punchy, 121 is long.
        auto opening = [&](int n) {
            return n <= 120 ? Tip{true, line, QStringLiteral("Opening line is punchy (%1 chars).").arg(n)}
                            : Tip{false, line, QStringLiteral("Opening line is long (%1 chars). Try breaking it up.").arg(n)};
        };
        // Shares its icon and its ok state with the "fits" tip, so only the text tells the two
        // apart.
        auto foldTip = [](int n) {
            return Tip{true, "eye", QStringLiteral("First %1 characters show before “…see more”. Make them count.").arg(n)};
        };
        // 61 characters with its line break. 49 copies make 2989, and 12 more reach the 3001 of
        // the row below; its first three lines are 60 + 1 + 60 + 1 + 60 = 182 characters, which is
        // the fold.
        const QString many = QString(60, u'x') + u'\n';

        // With no text there is only the length tip: no fold and no opening line to judge.
        QTest::newRow("empty") << QString() << QList<Tip>{length(0, true)};
        QTest::newRow("short") << "Hello world" << QList<Tip>{length(11, true), fits, opening(11)};
        QTest::newRow("first line 120") << QString(120, u'x') << QList<Tip>{length(120, true), fits, opening(120)};
        QTest::newRow("first line 121") << QString(121, u'x') << QList<Tip>{length(121, true), fits, opening(121)};
        // Seven characters in all. The blank line is the second of the three lines, so the fold is
        // "a.", two breaks and "b": five characters, with the breaks counted.
        QTest::newRow("fold counted untrimmed")
            << "a.\n\nb\nc" << QList<Tip>{length(7, true), foldTip(5), opening(2)};
        // A fold exists from 210 characters on even when nothing is left behind it, so this post
        // gets the fold tip and not "fits".
        QTest::newRow("210 on one line") << withSpaces(210, {50, 100}) << QList<Tip>{length(210, true), foldTip(210), Tip{false, line, "Opening line is long (210 chars). Try breaking it up."}};
        // The prepended line break is taken off again by mid(1), which leaves 2999 'x' and one
        // 'y': a single line of 3000 characters without a space, folded at 210.
        QTest::newRow("3000") << QString(2999, u'x').prepend(u'\n').mid(1) + u'y'
                              << QList<Tip>{length(3000, true), foldTip(210), opening(3000)};
        QTest::newRow("3001") << many.repeated(49) + QString(12, u'x') << QList<Tip>{length(3001, false), foldTip(182), opening(60)};
        QTest::newRow("flags count once") << rep(flag, 5) << QList<Tip>{length(5, true), fits, opening(5)};
        // CR LF is one cluster, so the count is 5 and not 6, and the opening line runs through it
        // to the end of the text.
        QTest::newRow("CR LF is no line break") << "ab\r\ncd" << QList<Tip>{length(5, true), fits, opening(5)};
        QTest::newRow("lone LF ends the line") << "ab\ncd" << QList<Tip>{length(5, true), fits, opening(2)};
        QTest::newRow("lone CR is no line break") << "ab\rcd" << QList<Tip>{length(5, true), fits, opening(5)};
    }
    void tips()
    {
        QFETCH(QString, text);
        QFETCH(QList<Tip>, expected);
        PostPreview p(text, "Ada", "", "AL");
        QList<Tip> got = p.meter()->currentTips();
        // Comes before the loop because a failed QCOMPARE leaves the function: the loop indexes
        // expected by the size of got.
        QCOMPARE(got.size(), expected.size());
        for (qsizetype i = 0; i < got.size(); ++i) {
            QCOMPARE(got[i].text, expected[i].text);
            QCOMPARE(got[i].ok, expected[i].ok);
            QCOMPARE(got[i].icon, expected[i].icon);
        }
    }

    // What the card shows, collapsed.
    void card_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("expand");
        const QString placeholder = QStringLiteral(
            "Your post will appear here. Start with a strong first line: it's all people see before they decide to click.");
        QTest::newRow("empty") << QString() << placeholder << false;
        // Text of white space alone counts as no post, since the card works on the trimmed text.
        QTest::newRow("blank") << " \n\n  " << placeholder << false;
        QTest::newRow("short, trimmed") << "\n\n  Hello.  \n" << "Hello." << false;
        // The whole post is already visible here, yet the suffix and the button appear, because
        // the fold starts at 210 characters and not after them.
        QTest::newRow("210, one line") << withSpaces(210, {50, 100}) << withSpaces(210, {50, 100}) + "… see more" << true;
        // Dots at the end of the fold give way to the ellipsis, so that "Three..." does not become
        // "Three...…". Dots ending earlier lines stay.
        QTest::newRow("fold ends in dots") << "One...\nTwo...\nThree...\nFour" << "One...\nTwo...\nThree… see more" << true;
        QTest::newRow("fold ends in a stop and a break") << "One.\nTwo.\nThree.\nFour" << "One.\nTwo.\nThree… see more" << true;
        // Collapsed text also loses its leading dots; the click in card() checks that they come
        // back once expanded.
        QTest::newRow("leading dots collapsed") << "...Wait\nfor\nit\nnow" << "Wait\nfor\nit… see more" << true;
        // The tags and the entity must come out letter for letter, which fails if the view takes
        // the post for rich text.
        QTest::newRow("markup shown as text") << "<b>x</b> &amp;" << "<b>x</b> &amp;" << false;
    }
    void card()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(bool, expand);
        PostPreview p(text, "Ada", "", "AL");
        QCOMPARE(p.shownText(), shown);
        QCOMPARE(p.hasExpandButton(), expand);
        // Only a folded post has a button to click, so this branch must stay behind the check of
        // hasExpandButton().
        if (expand) {
            QCOMPARE(p.expandButton()->text(), QStringLiteral("Expand"));
            QTest::mouseClick(p.expandButton(), Qt::LeftButton);
            QCOMPARE(p.shownText(), text.trimmed()); // leading dots come back expanded
            QCOMPARE(p.expandButton()->text(), QStringLiteral("Collapse"));
        }
    }

    // Typing changes the card in place (the changed characters, the tips' texts); what it then
    // shows must be what a card made for the new text shows, down to each run's colour.
    void editsMatchAFreshCard_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("expanded");
        // Of these spaces, 150 is the last within the first 210 characters and has more than 120
        // before it, so the collapsed card cuts there and 230 and 300 lie under the fold.
        const QString longText = withSpaces(400, {40, 90, 150, 230, 300});
        QTest::newRow("a key at the end") << "Hello" << "Hello!" << false;
        QTest::newRow("a key in the middle") << "Hello world" << "Hello, world" << false;
        QTest::newRow("a line break typed") << "One two" << "One\ntwo" << false;
        QTest::newRow("a line break deleted") << "One\ntwo\nthree" << "Onetwo\nthree" << false;
        // Both emoji begin with the same high surrogate, so comparing the old and new text by
        // UTF-16 unit finds the first difference inside a pair. An edit made at that point would
        // split a character.
        QTest::newRow("an emoji before an emoji") << "Up 📈 now" << "Up 📉📈 now" << false;
        // Here just the low surrogate of the first emoji changes; the replaced range has to be
        // widened to the whole pair.
        QTest::newRow("an emoji replaced by its neighbour") << "a 📈📉 b" << "a 📉📉 b" << false;
        // CR LF is two units in the string, and offsets there need not match positions in the
        // view's document.
        QTest::newRow("carriage returns") << "One\r\ntwo" << "One\r\ntwo!" << false;
        // Goes from 200 characters, which have no fold, to 230. The space at 120 has exactly 120
        // characters before it, which is not enough, so the fold takes the full 210.
        QTest::newRow("the fold appears") << withSpaces(200, {50}) << withSpaces(230, {50, 120}) << false;
        // The visible part stays the same while the length tip must move from 400 to 401.
        QTest::newRow("under the fold") << longText << longText + "x" << false;
        QTest::newRow("expanded, at the start") << longText << "A " + longText << true;
        // This row and the next swap between the post's text and the placeholder, so the colours
        // of the runs matter as much as the words.
        QTest::newRow("to empty") << "Hello" << "" << false;
        QTest::newRow("from empty") << "" << "H" << false;
    }
    void editsMatchAFreshCard()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, expanded);
        PostPreview typed(before, "Ada", "", "AL");
        typed.setExpanded(expanded);
        // Keeps the label pointers from before the edit, so that the last check can tell reused
        // rows from rebuilt ones with equal texts.
        const QList<QLabel*> rowsBefore = typed.meter()->findChildren<QLabel*>();
        typed.setPost(after, "Ada", "", "AL");
        PostPreview fresh(after, "Ada", "", "AL");
        fresh.setExpanded(expanded);
        QCOMPARE(typed.shownText(), fresh.shownText());
        // Writes a mark for each block and then each fragment with its colour. Two cards with the
        // same plain text still differ if an edit left a run in the wrong colour or broke the
        // blocks elsewhere.
        auto runs = [](const PostPreview& p) {
            QStringList out;
            for (QTextBlock b = p.textView()->document()->begin(); b.isValid(); b = b.next()) {
                out << QStringLiteral("¶");
                for (auto it = b.begin(); !it.atEnd(); ++it)
                    out << it.fragment().text() + u'|' + it.fragment().charFormat().foreground().color().name();
            }
            return out;
        };
        QCOMPARE(runs(typed), runs(fresh));
        QCOMPARE(typed.meter()->currentTips(), fresh.meter()->currentTips());
        // The tips can be right while the labels still show old words, so the label texts are
        // compared as well.
        QStringList typedTips, freshTips;
        for (QLabel* l : typed.meter()->findChildren<QLabel*>())
            typedTips << l->text();
        for (QLabel* l : fresh.meter()->findChildren<QLabel*>())
            freshTips << l->text();
        QCOMPARE(typedTips, freshTips);
        // The same tips with new counts keep their rows.
        auto shape = [](const QString& text) {
            // Reduces the tips to icon and verdict, leaving out the texts. For "the fold appears"
            // both sides give the same shape, although "fits" turns into the fold tip, so the rows
            // must survive there too.
            QStringList out;
            for (const Tip& t : HookMeter::tips(text.trimmed(), PostPreview::fold(text.trimmed())))
                out << t.icon + (t.ok ? u'+' : u'-');
            return out;
        };
        // Compares pointers, not texts. When the shape changes, as from "Hello" with three tips to
        // an empty post with one, the rows may be replaced and nothing is asked of them.
        if (shape(before) == shape(after))
            QCOMPARE(typed.meter()->findChildren<QLabel*>(), rowsBefore);
    }

    // Expanded survives a text that loses its fold and gains it again.
    void expandedSurvivesAVanishedFold()
    {
        const QString four = QStringLiteral("a\nb\nc\nd");
        PostPreview p(four, "Ada", "Builder", "AL");
        p.setExpanded(true);
        p.setPost(QStringLiteral("a\nb"), "Ada", "Builder", "AL");
        // Two lines have no fold and so no button, but the expanded state is kept apart from the
        // button and must not be reset with it.
        QVERIFY(!p.hasExpandButton());
        QVERIFY(p.isExpanded());
        p.setPost(four, "Ada", "Builder", "AL");
        QCOMPARE(p.shownText(), four);
        QCOMPARE(p.expandButton()->text(), QStringLiteral("Collapse"));
    }

    // The headline line goes when empty; names are shown as text; narrow cards drop labels.
    void authorAndReactions()
    {
        PostPreview p(QStringLiteral("Hello"), "<i>Ada</i>", "", "AL");
        p.resize(400, 600);
        // A child widget reports isVisible() only when its window is shown, so the headline checks
        // below mean nothing without this.
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        QVERIFY(!p.findChild<ElidedLabel*>("previewHeadline")->isVisible());
        QCOMPARE(p.findChild<ElidedLabel*>("previewName")->shownText(), QStringLiteral("<i>Ada</i>"));
        QVERIFY(p.reactionLabelsShown());
        p.setPost(QStringLiteral("Hello"), "Ada", "Founder", "AL");
        QVERIFY(p.findChild<ElidedLabel*>("previewHeadline")->isVisible());
        p.resize(230, 600);
        // Polled, because the labels may go only when the resize has worked through the event
        // loop.
        QTRY_VERIFY(!p.reactionLabelsShown());
        // The text view takes the height its text needs: nothing is cut off.
        const QString tall = QString(40, u'w').append(u' ').repeated(12);
        // Set while the short post has no fold. The state carries over to the next post, so all
        // twelve long words are laid out and not just the part above the fold.
        p.setExpanded(true);
        p.setPost(tall, "Ada", "Founder", "AL");
        QTRY_VERIFY(p.textView()->height() >= int(p.textView()->document()->size().height()));
    }

    void render()
    {
        // The blank line counts as one of the three, so the fold falls after "same thing." and the
        // last two lines are hidden.
        const QString post = QStringLiteral("I almost quit my first job in week two.\n\nHere is what changed my mind, "
                                            "and why I tell every new hire the same thing.\nIt starts with one question."
                                            "\nAnd a long pause.");
        // Each combination gets a new card, with palette and size set before it is first shown.
        for (bool dark : {false, true}) {
            for (int width : {400, 280}) {
                PostPreview p(post, "Ada Lovelace", "Founder at Analytical Engines", "AL");
                if (dark)
                    p.setPalette(darkPalette());
                p.resize(width, 620);
                p.show();
                QVERIFY(QTest::qWaitForWindowExposed(&p));
                shoot(&p, QStringLiteral("feed-preview-%1-%2").arg(width).arg(dark ? "dark" : "light"));
            }
        }
        PostPreview empty({}, "You", "", "ME");
        empty.resize(400, 420);
        empty.show();
        shoot(&empty, "feed-preview-empty");
    }

    void fold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("expected"); // invalid: none

        QTest::newRow("empty") << QString() << QVariant();
        QTest::newRow("one word") << "Hello" << QVariant();
        QTest::newRow("three lines") << "a\nb\nc" << QVariant();
        QTest::newRow("four lines") << "a\nb\nc\nd" << QVariant("a\nb\nc");
        // Empty lines count: "a", "" and "" are the three, and the fold keeps the two breaks
        // between them.
        QTest::newRow("empty lines count") << "a\n\n\nb" << QVariant("a\n\n");
        // The third break alone makes a fold, even with nothing after it.
        QTest::newRow("ends after third break") << "a\nb\nc\n" << QVariant("a\nb\nc");
        QTest::newRow("CR LF is no line break") << "a\r\nb\r\nc\r\nd" << QVariant();
        QTest::newRow("lone CR is no line break") << "a\rb\rc\rd" << QVariant();
        QTest::newRow("U+2028 is no line break") << QStringLiteral("a\u2028b\u2028c\u2028d") << QVariant();
        QTest::newRow("209 characters") << QString(209, u'x') << QVariant();
        QTest::newRow("210 characters, no space") << QString(210, u'x') << QVariant(QString(210, u'x'));
        QTest::newRow("250 without a space") << QString(250, u'x') << QVariant(QString(210, u'x'));
        // The cut falls before the space at 150, which is dropped. The one at 230 is past the 210
        // characters and is not considered.
        QTest::newRow("last space at 150") << withSpaces(250, {40, 150, 230}) << QVariant(withSpaces(150, {40}));
        // This row and the next pin the bound: 121 characters before the space are enough to cut
        // there, 120 are not.
        QTest::newRow("last space at 121") << withSpaces(250, {121}) << QVariant(QString(121, u'x'));
        QTest::newRow("last space at 120") << withSpaces(250, {120}) << QVariant(withSpaces(210, {120}));
        QTest::newRow("210, spaces only early") << withSpaces(210, {10, 100}) << QVariant(withSpaces(210, {10, 100}));
        // Index 209 is the 210th character, the last place where a space can still be chosen.
        QTest::newRow("210th is a space") << withSpaces(260, {209}) << QVariant(QString(209, u'x'));
        QTest::newRow("tab is no space") << QString(250, u'x').replace(150, 1, u'\t') << QVariant(QString(210, u'x').replace(150, 1, u'\t'));
        QTest::newRow("no-break space is no space")
            << QString(250, u'x').replace(150, 1, QChar(0xA0)) << QVariant(QString(210, u'x').replace(150, 1, QChar(0xA0)));
        QTest::newRow("space with a combining mark is no space")
            << QString(150, u'x') + QStringLiteral(" \u0301") + QString(100, u'x')
            << QVariant(QString(150, u'x') + QStringLiteral(" \u0301") + QString(59, u'x'));
        // 300 flags are 1200 UTF-16 units, and the fold keeps 210 flags, 840 units, without
        // splitting one.
        QTest::newRow("300 flags") << rep(flag, 300) << QVariant(rep(flag, 210));
        // 4 characters plus 205 make 209, so the third line break is the 210th. The space at 4 +
        // 146 = 150 would qualify for a cut, but the line rule wins.
        QTest::newRow("third LF at 210") << "a\nb\n" + withSpaces(205, {146}) + "\n" + QString(50, u'x')
                                      << QVariant("a\nb\n" + withSpaces(205, {146}));
        // Only the first break, so the line rule does not apply. It counts as the 210th character
        // and stays at the end of the fold, which is not trimmed here.
        QTest::newRow("line break as the 210th")
            << QString(209, u'x') + u'\n' + QString(20, u'y') << QVariant(QString(209, u'x') + u'\n');
        QTest::newRow("space beyond 121 loses to the line rule")
            << withSpaces(150, {130}) + u'\n' + u'\n' + u'\n' + QString(80, u'x') << QVariant(withSpaces(150, {130}) + u"\n\n");
    }
    void fold()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, expected);
        const std::optional<QString> f = PostPreview::fold(text);
        // An invalid QVariant stands for "no fold", which differs from a fold with empty text.
        if (!expected.isValid()) {
            QVERIFY2(!f, qPrintable(f.value_or(QString())));
        } else {
            QVERIFY(f);
            QCOMPARE(*f, expected.toString());
            // The fold must be an exact beginning of the text; dropping dots and adding the suffix
            // belong to what the card shows.
            QVERIFY(text.startsWith(*f));
        }
    }

    // The walk stops at the fold: a long tail changes nothing, and the boundary finder only
    // ever sees a bounded window (a long cluster in the middle included).
    void longTexts()
    {
        const QString huge = QString(300, u'x') + QString(2'000'000, u'y');
        QCOMPARE(PostPreview::fold(huge), QString(210, u'x'));
        // A cluster far longer than any window: one letter with 10 000 combining marks.
        const QString marks = QStringLiteral("e") + QString(10'000, QChar(0x0301));
        // Three clusters in 20,003 UTF-16 units, so the first two end after 10,002.
        const QString three = marks + u'a' + marks;
        QCOMPARE(Graphemes::count(three), 3);
        QCOMPARE(Graphemes::left(three, 2), QString(marks + u'a'));
        // Flags pair up from the start of their run, so a window that began in the middle of one
        // would regroup all that follow and miscount.
        QCOMPARE(Graphemes::count(rep(flag, 5000)), 5000);
        QCOMPARE(Graphemes::count(QStringLiteral("a\r\nb")), 3);
    }
};

// The card is a widget and needs the application object this macro creates. The .moc include must
// follow because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TestPostPreview)
#include "tst_PostPreview.moc"
