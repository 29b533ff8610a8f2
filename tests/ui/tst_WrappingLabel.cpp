/*
 * Runs two labels through the same calls, one a WrappingLabel and one a plain QLabel, and compares
 * their answers, so no expected height or hint is written down as a number that would depend on
 * the fonts installed. The data functions hand over each case as a function on a QLabel pointer,
 * which lets one case drive both kinds of label. Order matters throughout: a label must have
 * answered before the change for its kept answers to be put to the test, while the QLabel it is
 * compared with gets the change before its first answer.
 */
#include "ui/WrappingLabel.h"

#include <QtTest>
#include <functional>

using namespace kest;

// A WrappingLabel that has already answered for some widths must answer, after any change that
// can alter its height, what a fresh QLabel in the same state answers.
class TestWrappingLabel : public QObject {
    Q_OBJECT
    using Change = std::function<void(QLabel*)>;

    // Static, so the lambdas in the data rows can call it without capturing the test object.
    static const QString& text()
    {
        static const QString t = QStringLiteral("A word-wrapped label keeps its height for the widths it was last "
                                                "asked about, until something that changes the height changes.");
        return t;
    }
    static void setUp(QLabel* l, bool richText)
    {
        l->setTextFormat(richText ? Qt::RichText : Qt::PlainText);
        l->setWordWrap(true);
        // A size in pixels does not scale with the screen's resolution as one in points would. The
        // later font rows are changes from this 13.
        QFont f = l->font();
        f.setPixelSize(13);
        l->setFont(f);
        l->setText(richText ? QStringLiteral("<p>%1</p>").arg(text().toHtmlEscaped()) : text());
        l->ensurePolished(); // as a layout does before measuring; polishing would also empty the cache
    }
    // Fewer than the label keeps, so the second round is answered from what it kept.
    static QList<int> widths() { return {40, 90, 160, 300}; }

    // Takes a plain function pointer, so the lambda passed in must capture nothing. The returned
    // function keeps its own copy of the pointer and edits the label's current font, leaving the
    // font's other properties as they were.
    static Change fontChange(void (*edit)(QFont&))
    {
        return [edit](QLabel* l) {
            QFont f = l->font();
            edit(f);
            l->setFont(f);
        };
    }

private Q_SLOTS:
    void heightFollowsChanges_data()
    {
        QTest::addColumn<bool>("richText");
        // QFETCH must name the same type as the column, so both use the alias Change.
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("alters"); // whether a QLabel's own height changes too
        QTest::newRow("longer text") << false << Change([](QLabel* l) { l->setText(text() + u' ' + text()); }) << true;
        QTest::newRow("shorter text") << false << Change([](QLabel* l) { l->setText(QStringLiteral("Short")); }) << true;
        QTest::newRow("line break") << false << Change([](QLabel* l) { l->setText(QStringLiteral("One\nTwo\nThree")); }) << true;
        QTest::newRow("bigger font") << false << fontChange([](QFont& f) { f.setPixelSize(22); }) << true;
        QTest::newRow("bold font") << false << fontChange([](QFont& f) { f.setBold(true); }) << true;
        QTest::newRow("font from a style sheet")
            << false << Change([](QLabel* l) { l->setStyleSheet(QStringLiteral("QLabel { font-size: 21px; }")); }) << true;
        QTest::newRow("padding from a style sheet")
            << false << Change([](QLabel* l) { l->setStyleSheet(QStringLiteral("QLabel { padding: 9px 30px; }")); }) << true;
        QTest::newRow("margin") << false << Change([](QLabel* l) { l->setMargin(17); }) << true;
        QTest::newRow("indent") << false << Change([](QLabel* l) { l->setIndent(45); }) << true;
        // QLabel applies the indent at the edges the text is aligned to. With the default vertical
        // centring it takes from the width alone; aligned to the top, it adds to the height as
        // well.
        QTest::newRow("indent with top alignment") << false << Change([](QLabel* l) {
            l->setIndent(20);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }) << true;
        QTest::newRow("contents margins") << false << Change([](QLabel* l) { l->setContentsMargins(25, 6, 25, 6); }) << true;
        // QLabel measures at no less than its minimum width: 40, 90 and 160 are all measured as
        // 250, while 300 stays 300. The difference this row expects comes from the three narrow
        // widths.
        QTest::newRow("minimum width") << false << Change([](QLabel* l) { l->setMinimumWidth(250); }) << true;
        QTest::newRow("word wrap off") << false << Change([](QLabel* l) { l->setWordWrap(false); }) << true;
        QTest::newRow("to rich text") << false << Change([](QLabel* l) {
            l->setTextFormat(Qt::RichText);
            l->setText(QStringLiteral("<h1>Big</h1><p>%1</p>").arg(text()));
        }) << true;
        QTest::newRow("rich text changed") << true << Change([](QLabel* l) {
            l->setText(QStringLiteral("<p>One</p><p>Two</p><p>Three</p>"));
        }) << true;
        QTest::newRow("rich text, bigger font") << true << fontChange([](QFont& f) { f.setPixelSize(24); }) << true;
        // The string stays the same, tags included, and just the format changes, so an answer kept
        // by text alone would be out of date here.
        QTest::newRow("rich text to plain shows the markup") << true << Change([](QLabel* l) {
            l->setTextFormat(Qt::PlainText);
        }) << true;
        // Measured through a text document rather than the font's metrics: the same height.
        QTest::newRow("selectable text") << false << Change([](QLabel* l) {
            l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        }) << false;
        QTest::newRow("emptied") << false << Change([](QLabel* l) { l->clear(); }) << true;
    }
    // Three labels take part: one changed after it has answered, one changed before its first
    // answer, which gives the expected heights, and one left unchanged, which shows whether the
    // change mattered at all.
    void heightFollowsChanges()
    {
        QFETCH(bool, richText);
        QFETCH(Change, change);
        QFETCH(bool, alters);

        WrappingLabel cached;
        setUp(&cached, richText);
        QLabel plain;
        setUp(&plain, richText);
        // Besides comparing, this round makes the label answer for these widths before the change,
        // which the second round relies on.
        for (int w : widths())
            QCOMPARE(cached.heightForWidth(w), plain.heightForWidth(w));

        // A new style sheet applies when the widget is polished again.
        change(&cached);
        cached.ensurePolished();
        QLabel fresh;
        setUp(&fresh, richText);
        change(&fresh);
        fresh.ensurePolished();
        bool differs = false;
        for (int w : widths()) {
            QCOMPARE(cached.heightForWidth(w), fresh.heightForWidth(w));
            // One differing width is enough, since a change may leave some heights equal.
            differs = differs || fresh.heightForWidth(w) != plain.heightForWidth(w);
        }
        // A change that alters nothing would test nothing.
        QCOMPARE(differs, alters);
    }

    // A label on one line gives the size hints a QLabel in the same state gives, measured once,
    // and again after each change (the second label is changed after it has answered).
    void oneLineHints_data()
    {
        QTest::addColumn<Change>("state");
        // Hides the static text() within this function. The string is captured by value because
        // the row's function runs after this one has returned.
        const auto text = [](const QString& t) { return Change([t](QLabel* l) { l->setText(t); }); };
        QTest::newRow("plain") << text(QStringLiteral("Your LinkedIn strategy"));
        // One character outside the basic plane, held by QString as two code units.
        QTest::newRow("emoji") << text(QStringLiteral("\U0001F3AF"));
        QTest::newRow("emoji and text") << text(QStringLiteral("\U0001F3F7\uFE0F Post type \u2728"));
        QTest::newRow("lines") << text(QStringLiteral("One\nTwo, longer\nThree"));
        QTest::newRow("tab") << text(QStringLiteral("Name\tValue"));
        QTest::newRow("right to left") << text(QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD"));
        // Without a buddy, QLabel draws the ampersand as it stands instead of taking it as a
        // shortcut mark, so it counts in the width.
        QTest::newRow("ampersand") << text(QStringLiteral("Ideas & drafts"));
        QTest::newRow("centred at the top") << Change([](QLabel* l) { l->setAlignment(Qt::AlignHCenter | Qt::AlignTop); });
        QTest::newRow("right") << Change([](QLabel* l) { l->setAlignment(Qt::AlignRight | Qt::AlignVCenter); });
        QTest::newRow("big bold font") << fontChange([](QFont& f) {
            f.setPixelSize(26);
            f.setBold(true);
        });
        QTest::newRow("contents margins") << Change([](QLabel* l) { l->setContentsMargins(7, 3, 11, 5); });
        QTest::newRow("minimum size") << Change([](QLabel* l) { l->setMinimumSize(300, 40); });
        QTest::newRow("fixed width") << Change([](QLabel* l) { l->setFixedWidth(30); });
        QTest::newRow("style sheet font and padding")
            << Change([](QLabel* l) { l->setStyleSheet(QStringLiteral("QLabel { font-size: 21px; padding: 4px 9px; }")); });
        QTest::newRow("style sheet border")
            << Change([](QLabel* l) { l->setStyleSheet(QStringLiteral("QLabel { border: 2px solid red; }")); });
        // Measured by QLabel itself.
        QTest::newRow("margin") << Change([](QLabel* l) { l->setMargin(6); });
        QTest::newRow("indent") << Change([](QLabel* l) { l->setIndent(12); });
        QTest::newRow("frame") << Change([](QLabel* l) { l->setFrameStyle(QFrame::Box | QFrame::Plain); });
        QTest::newRow("selectable") << Change([](QLabel* l) { l->setTextInteractionFlags(Qt::TextSelectableByMouse); });
        QTest::newRow("word wrap") << Change([](QLabel* l) { l->setWordWrap(true); });
        QTest::newRow("emptied") << Change([](QLabel* l) { l->clear(); });
    }
    void oneLineHints()
    {
        QFETCH(Change, state);
        // Word wrap is left at QLabel's default, off, which keeps the text on one line. Nothing is
        // polished here, as QLabel does that itself when asked for its hints.
        const auto start = [](QLabel* l) {
            l->setTextFormat(Qt::PlainText);
            QFont f = l->font();
            f.setPixelSize(13);
            l->setFont(f);
            l->setText(QStringLiteral("Pick your goal \U0001F3AF"));
        };
        // Both hints in one pair, so a single QCOMPARE covers them. The calls are virtual, so
        // going through a QLabel reference still reaches a subclass's own answers.
        const auto hints = [](const QLabel& l) { return std::pair{l.sizeHint(), l.minimumSizeHint()}; };

        WrappingLabel first;
        start(&first);
        state(&first);
        QLabel plain;
        start(&plain);
        state(&plain);
        QCOMPARE(hints(first), hints(plain));
        QCOMPARE(hints(first), hints(plain)); // from what it kept

        WrappingLabel changed;
        start(&changed);
        QLabel before;
        start(&before);
        // Makes the label answer in its starting state, so that it has something out of date to
        // drop when the state changes next.
        QCOMPARE(hints(changed), hints(before));
        state(&changed);
        QCOMPARE(hints(changed), hints(plain));
    }

    // Asked for more widths than it keeps, it still answers each one right when asked again.
    void manyWidths()
    {
        WrappingLabel cached;
        setUp(&cached, false);
        QLabel plain;
        setUp(&plain, false);
        // The widths run 30, 67, 104 and so on to 770, 21 in all. The first round asks for each
        // once, and the next two come back to a width after 20 others.
        for (int round = 0; round < 3; ++round)
            for (int w = 30; w < 800; w += 37)
                QCOMPARE(cached.heightForWidth(w), plain.heightForWidth(w));
    }
};

// Supplies main() with the application object that widgets need before they are created. The moc
// output is included below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestWrappingLabel)
#include "tst_WrappingLabel.moc"
