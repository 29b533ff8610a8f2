/*
 * Checks how format fills a pattern: %d takes an integer, %@ takes text, and %% becomes one
 * percent sign. Arguments are matched to placeholders strictly from left to right. A placeholder
 * whose argument is absent or of the wrong kind stays in the output as written, so a bad pattern
 * gives visible text instead of undefined behavior.
 */
#include "store/Format.h"

#include <QTest>
#include <limits>

using kest::format;

class TestFormat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fills();
    void mismatchLeavesPlaceholder();
    void integerTypes();
};

void TestFormat::fills()
{
    QCOMPARE(format(QStringLiteral("%d-day streak"), 12), QStringLiteral("12-day streak"));
    QCOMPARE(format(QStringLiteral("Continue “%@”"), QStringLiteral("Hello")),
             QStringLiteral("Continue “Hello”"));
    QCOMPARE(format(QStringLiteral("You're at %d%%, target %d%%."), 40, 75),
             QStringLiteral("You're at 40%, target 75%."));
    QCOMPARE(format(QStringLiteral("%d of %d · %@"), 3, 7, QStringLiteral("x")), QStringLiteral("3 of 7 · x"));
    // No digit grouping, whatever the locale.
    QCOMPARE(format(QStringLiteral("%d words"), 1234567), QStringLiteral("1234567 words"));
    QCOMPARE(format(QStringLiteral("%d"), -5), QStringLiteral("-5"));
    // A text argument is inserted as is: its own percent signs are not read again.
    QCOMPARE(format(QStringLiteral("%@ and %d"), QStringLiteral("%d%%"), 2), QStringLiteral("%d%% and 2"));
    QCOMPARE(format(QStringLiteral("no placeholders")), QStringLiteral("no placeholders"));
    // QString comparison treats null and empty as equal, so this does not tell which of the two
    // comes back.
    QCOMPARE(format(QString()), QString());
    // The translated order is the order of the arguments.
    QCOMPARE(format(QStringLiteral("%@ · %d×"), "Kestrin", 3), QStringLiteral("Kestrin · 3×"));
}

void TestFormat::mismatchLeavesPlaceholder()
{
    // Patterns come from translation data: whatever they hold, the result is defined.
    QCOMPARE(format(QStringLiteral("%d of %d"), 1), QStringLiteral("1 of %d"));
    // The mismatched text is used up along with its placeholder, so the 2 still lands in the
    // second position.
    QCOMPARE(format(QStringLiteral("%d, %d"), QStringLiteral("x"), 2), QStringLiteral("%d, 2"));
    QCOMPARE(format(QStringLiteral("%@ then %d"), 1, 2), QStringLiteral("%@ then 2"));
    QCOMPARE(format(QStringLiteral("%@"), 1), QStringLiteral("%@"));
    QCOMPARE(format(QStringLiteral("%d"), QString()), QStringLiteral("%d"));
    QCOMPARE(format(QStringLiteral("%d %@ %d %@")), QStringLiteral("%d %@ %d %@"));
    // Arguments left over once the pattern ends are dropped.
    QCOMPARE(format(QStringLiteral("one %d"), 1, 2, QStringLiteral("extra")), QStringLiteral("one 1"));
    QCOMPARE(format(QStringLiteral("100%"), 1), QStringLiteral("100%"));
    // Widths, length modifiers and other conversions are not understood: they are copied through
    // and take no argument.
    QCOMPARE(format(QStringLiteral("%s %f %5d %ld %"), 1, 2), QStringLiteral("%s %f %5d %ld %"));
    // The pair %% is read first, so the d after it is plain text and the 9 goes to the real
    // placeholder.
    QCOMPARE(format(QStringLiteral("%%d %d"), 9), QStringLiteral("%d 9"));
}

void TestFormat::integerTypes()
{
    QCOMPARE(format(QStringLiteral("%d"), qsizetype(42)), QStringLiteral("42"));
    QCOMPARE(format(QStringLiteral("%d"), 7u), QStringLiteral("7"));
    // The smallest qint64 has no positive counterpart, so negating it before printing the digits
    // would overflow.
    QCOMPARE(format(QStringLiteral("%d"), std::numeric_limits<qint64>::min()),
             QStringLiteral("-9223372036854775808"));
    // This value does not fit a signed 64-bit integer; passed through one, it would print as -1.
    QCOMPARE(format(QStringLiteral("%d"), std::numeric_limits<quint64>::max()),
             QStringLiteral("18446744073709551615"));
    QCOMPARE(format(QStringLiteral("%d %@"), short(3), QStringView(u"v")), QStringLiteral("3 v"));
}

QTEST_APPLESS_MAIN(TestFormat)
#include "tst_format.moc"
