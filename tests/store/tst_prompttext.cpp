// The voice profile as prompts read it: a line only for a text with characters or a list
// with elements, and plain digits for the typical length.
#include "store/SecondBrain.h"

#include <QTest>

using namespace kest;

// Checks the whole prompt text built from a profile against a literal, once for each row of the
// data function. The row's short fill name picks which fields are set on a fresh profile; the
// others keep their defaults.
class TestPromptText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void promptText_data()
    {
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("expected");
        // With nothing set, the summary and language lines still appear, and the length reads 0.
        QTest::newRow("empty profile") << "" << "Summary: \nThey usually write in: . Typical length: about 0 characters.";
        // A list counts by its elements, not their text: one empty string is enough to bring in
        // the tone line.
        QTest::newRow("tone of one empty text") << "emptyTone"
                                                << "Summary: \nTone: \nThey usually write in: . Typical length: about 0 characters.";
        // Spaces count as characters, so nothing is trimmed: one space after the colon, then the
        // two of the text. 1200 has no thousands separator.
        QTest::newRow("structure of spaces, 1200") << "spaces"
            << "Summary: \nHow they build a post:   \nThey usually write in: . Typical length: about 1200 characters.";
        // Tone and themes are joined with commas, the other lists with bars.
        QTest::newRow("everything")
            << "all"
            << "Summary: Warm.\nTone: dry, kind\nHow they open posts (patterns to learn from, never to paste): Q | A\n"
               "How they build a post: Story first\nWords and phrases they use: folks | tl;dr\nFormatting: Short lines\n"
               "Themes they return to: hiring, teams\nThings they never do: emojis | hashtags\n"
               "They usually write in: Spanish. Typical length: about 850 characters.";
    }
    void promptText()
    {
        QFETCH(QString, fill);
        QFETCH(QString, expected);
        SecondBrain b;
        b.builtFrom = 14; // never shown
        if (fill == "emptyTone")
            b.tone = QStringList{QString()};
        if (fill == "spaces") {
            b.structure = QStringLiteral("  ");
            b.averageLength = 1200;
        }
        if (fill == "all") {
            b.summary = "Warm.";
            b.tone = {"dry", "kind"};
            b.hooks = {"Q", "A"};
            b.structure = "Story first";
            b.signatures = {"folks", "tl;dr"};
            b.formatting = "Short lines";
            b.themes = {"hiring", "teams"};
            b.avoid = {"emojis", "hashtags"};
            b.language = "Spanish";
            b.averageLength = 850;
        }
        QCOMPARE(b.promptText(), expected);
    }
};

QTEST_GUILESS_MAIN(TestPromptText)
#include "tst_prompttext.moc"
