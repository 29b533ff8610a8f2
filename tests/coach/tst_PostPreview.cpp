// The feed's fold: three lines or 210 characters, cut back to a space with more than 120
// characters before it; characters are grapheme clusters and a line break is a lone LF.
#include "coach/PostPreview.h"
#include "store/Graphemes.h"

#include <QTest>

using namespace kest;

namespace {
QString rep(const QString& s, int n) { return s.repeated(n); }
// n characters of 'x' with a space at each given index.
QString withSpaces(int n, std::initializer_list<int> at)
{
    QString s(n, QLatin1Char('x'));
    for (int i : at)
        s[i] = u' ';
    return s;
}
const QString flag = QStringLiteral("🇩🇪");
} // namespace

class TestPostPreview : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("expected"); // invalid: none

        QTest::newRow("empty") << QString() << QVariant();
        QTest::newRow("one word") << "Hello" << QVariant();
        QTest::newRow("three lines") << "a\nb\nc" << QVariant();
        QTest::newRow("four lines") << "a\nb\nc\nd" << QVariant("a\nb\nc");
        QTest::newRow("empty lines count") << "a\n\n\nb" << QVariant("a\n\n");
        QTest::newRow("ends after third break") << "a\nb\nc\n" << QVariant("a\nb\nc");
        QTest::newRow("CR LF is no line break") << "a\r\nb\r\nc\r\nd" << QVariant();
        QTest::newRow("lone CR is no line break") << "a\rb\rc\rd" << QVariant();
        QTest::newRow("U+2028 is no line break") << QStringLiteral("a\u2028b\u2028c\u2028d") << QVariant();
        QTest::newRow("209 characters") << QString(209, u'x') << QVariant();
        QTest::newRow("210 characters, no space") << QString(210, u'x') << QVariant(QString(210, u'x'));
        QTest::newRow("250 without a space") << QString(250, u'x') << QVariant(QString(210, u'x'));
        QTest::newRow("last space at 150") << withSpaces(250, {40, 150, 230}) << QVariant(withSpaces(150, {40}));
        QTest::newRow("last space at 121") << withSpaces(250, {121}) << QVariant(QString(121, u'x'));
        QTest::newRow("last space at 120") << withSpaces(250, {120}) << QVariant(withSpaces(210, {120}));
        QTest::newRow("210, spaces only early") << withSpaces(210, {10, 100}) << QVariant(withSpaces(210, {10, 100}));
        QTest::newRow("210th is a space") << withSpaces(260, {209}) << QVariant(QString(209, u'x'));
        QTest::newRow("tab is no space") << QString(250, u'x').replace(150, 1, u'\t') << QVariant(QString(210, u'x').replace(150, 1, u'\t'));
        QTest::newRow("no-break space is no space")
            << QString(250, u'x').replace(150, 1, QChar(0xA0)) << QVariant(QString(210, u'x').replace(150, 1, QChar(0xA0)));
        QTest::newRow("space with a combining mark is no space")
            << QString(150, u'x') + QStringLiteral(" \u0301") + QString(100, u'x')
            << QVariant(QString(150, u'x') + QStringLiteral(" \u0301") + QString(59, u'x'));
        QTest::newRow("300 flags") << rep(flag, 300) << QVariant(rep(flag, 210));
        QTest::newRow("third LF at 210") << "a\nb\n" + withSpaces(205, {146}) + "\n" + QString(50, u'x')
                                      << QVariant("a\nb\n" + withSpaces(205, {146}));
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
        if (!expected.isValid()) {
            QVERIFY2(!f, qPrintable(f.value_or(QString())));
        } else {
            QVERIFY(f);
            QCOMPARE(*f, expected.toString());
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
        const QString three = marks + u'a' + marks;
        QCOMPARE(Graphemes::count(three), 3);
        QCOMPARE(Graphemes::left(three, 2), QString(marks + u'a'));
        QCOMPARE(Graphemes::count(rep(flag, 5000)), 5000);
        QCOMPARE(Graphemes::count(QStringLiteral("a\r\nb")), 3);
    }
};

QTEST_GUILESS_MAIN(TestPostPreview)
#include "tst_PostPreview.moc"
