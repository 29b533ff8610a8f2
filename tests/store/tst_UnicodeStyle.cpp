/*
 * Checks conversion between plain text and the bold and italic look-alike letters of Unicode's
 * mathematical alphabets. A table of inputs drives the toggle, where asking for a style the text
 * already has takes it off again. The remaining tests cover length in UTF-16 units, round trips
 * through both styles, and malformed input. Expected strings are built from raw code points, so
 * they do not depend on the code under test.
 */
#include "store/UnicodeStyle.h"

#include <QtTest>

using namespace kest;
namespace US = kest::UnicodeStyle;

namespace {
// Styled letters lie above U+FFFF, so each code point given here becomes two QChars, a surrogate
// pair.
QString u(std::initializer_list<char32_t> cps)
{
    QString s;
    for (char32_t c : cps)
        s += QString::fromUcs4(&c, 1);
    return s;
}
} // namespace

class TestUnicodeStyle : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void toggle_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("style"); // 0 bold, 1 italic
        QTest::addColumn<QString>("expected");

        const QString boldHi42 = u({0x1D5DB, 0x1D5F6, U' ', 0x1D7F0, 0x1D7EE});
        const QString italicHi42 = u({0x1D60F, 0x1D62A}) + QStringLiteral(" 42");
        QTest::newRow("bold letters and digits") << QStringLiteral("Hi 42") << 0 << boldHi42;
        QTest::newRow("bold again is plain") << boldHi42 << 0 << QStringLiteral("Hi 42");
        QTest::newRow("italic keeps ascii digits") << QStringLiteral("Hi 42") << 1 << italicHi42;
        // Switching style goes back to ASCII digits, because italic has none: bold 42 becomes
        // plain 42.
        QTest::newRow("italic on bold") << boldHi42 << 1 << italicHi42;
        QTest::newRow("bold on italic") << italicHi42 << 0 << boldHi42;
        // Bold A, italic a and plain c: a single bold letter counts as bold already, so the italic
        // one is stripped too.
        QTest::newRow("one bold letter makes all plain")
            << (u({0x1D5D4}) + u({0x1D622}) + QStringLiteral("c")) << 0 << QStringLiteral("Aac");
        QTest::newRow("precomposed accent stays")
            << QStringLiteral("\u00e9") << 0 << QStringLiteral("\u00e9");
        QTest::newRow("decomposed accent follows a bold e")
            << QStringLiteral("e\u0301") << 0 << (u({0x1D5F2}) + QStringLiteral("\u0301"));
        QTest::newRow("emoji untouched")
            << QStringLiteral("a\U0001F525z") << 0
            << (u({0x1D5EE}) + QStringLiteral("\U0001F525") + u({0x1D607}));
        // U+1D400 is the serif bold A, outside the sans-serif range that starts at U+1D5D4.
        QTest::newRow("other math alphabets kept")
            << u({0x1D400}) << 0 << (u({0x1D400}));
        QTest::newRow("empty") << QString() << 0 << QString();
    }
    void toggle()
    {
        QFETCH(QString, input);
        QFETCH(int, style);
        QFETCH(QString, expected);
        const QString got = US::toggle(input, style == 0 ? US::Style::bold : US::Style::italic);
        QCOMPARE(got, expected);
    }

    void boldHi42IsNineUnits()
    {
        // Four styled characters at two units each plus one space: 4 * 2 + 1 = 9.
        QCOMPARE(US::bold(QStringLiteral("Hi 42")).size(), 9);
    }

    void plainRoundTripsWholeAlphabet()
    {
        const QString ascii = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
        QCOMPARE(US::plain(US::bold(ascii)), ascii);
        QCOMPARE(US::plain(US::italic(ascii)), ascii);
        QVERIFY(US::isBold(US::bold(ascii)));
        QVERIFY(!US::isItalic(US::bold(ascii)));
        // The digits in this string are still ASCII, so unstyled characters do not stop it
        // counting as italic.
        QVERIFY(US::isItalic(US::italic(ascii)));
        QVERIFY(!US::isBold(US::italic(ascii)));
        QVERIFY(US::isBold(u({0x1D7F5}))); // bold nine
        QVERIFY(!US::isBold(QStringLiteral("plain 9")));
    }

    void loneSurrogatesSurvive()
    {
        // 0xD835 is the high surrogate that styled letters begin with, but here no low surrogate
        // follows it.
        const QString broken = QStringLiteral("a") + QChar(0xD835) + QStringLiteral("b") + QChar(0xDC00);
        QCOMPARE(US::plain(broken), broken);
        QVERIFY(!US::isBold(broken));
    }
};

QTEST_APPLESS_MAIN(TestUnicodeStyle)
#include "tst_UnicodeStyle.moc"
