/*
 * Checks two rules that turn a text and a selection into an edit: one adds or removes bullets on
 * whole lines, the other switches a Unicode letter style on and off. A rule does not change the
 * text itself; applyTo() builds the new text, and the edit also tells where the selection ends up.
 * Positions count UTF-16 units, as QString does, so a styled letter can take two.
 */
#include "ui/TextRules.h"

#include <QtTest>

using namespace kest;

class TestTextRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bullets_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLen");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("caret");
        const QString b = QStringLiteral("\u2022 ");
        QTest::newRow("empty text") << "" << 0 << 0 << b << 2;
        QTest::newRow("caret in first of two lines") << "a\nb" << 0 << 0 << (b + "a\nb") << 4;
        QTest::newRow("caret in last line") << "a\nb" << 3 << 0 << ("a\n" + b + "b") << 5;
        QTest::newRow("bulleted line loses it") << (b + "a\nb") << 1 << 0 << QStringLiteral("a\nb") << 2;
        // One line without a bullet is enough to make the whole block bulleted, and the line that
        // has one keeps just that one. The selection ends right before "c", which stays out; the
        // caret is at 4 + 4 + 3 = 11.
        QTest::newRow("mixed block bullets plain and empty")
            << (b + "a\nb\n\nc") << 0 << 7 << (b + "a\n" + b + "b\n" + b + "\nc") << 11;
        QTest::newRow("all bulleted block loses all")
            << (b + "a\n" + b + "b\n" + b + "\nc") << 0 << 11 << QStringLiteral("a\nb\n\nc") << 5;
        QTest::newRow("bullet without space is not a bullet") << "\u2022x" << 0 << 0 << (b + "\u2022x") << 4;
        QTest::newRow("final line break kept") << "a\n" << 0 << 1 << (b + "a\n") << 4;
        QTest::newRow("no line break added") << "a" << 0 << 1 << (b + "a") << 3;
        QTest::newRow("selection ending after a break stays in its line")
            << "a\nb" << 0 << 2 << (b + "a\nb") << 4;
        QTest::newRow("caret on an empty last line") << "a\n" << 2 << 0 << ("a\n" + b) << 4;
        QTest::newRow("caret at end of a line before its break") << "ab\ncd" << 2 << 0 << (b + "ab\ncd") << 5;
    }
    void bullets()
    {
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLen);
        QFETCH(QString, result);
        QFETCH(int, caret);
        const TextEdit e = BulletRule::apply(text, selStart, selLen);
        QCOMPARE(e.applyTo(text), result);
        // With the replacement not selected, both ends of the selection fall on the caret.
        QVERIFY(!e.selectReplacement);
        QCOMPARE(int(e.selectionStart()), caret);
        QCOMPARE(int(e.selectionEnd()), caret);
    }

    void styleToggleSelectsResult()
    {
        const QString text = QStringLiteral("say Hi 42 now");
        const auto e = StyleToggle::apply(text, 4, 5, UnicodeStyle::Style::bold);
        QVERIFY(e);
        QVERIFY(e->selectReplacement);
        QCOMPARE(int(e->selectionStart()), 4);
        // The four letters and digits of "Hi 42" take two units each once bold and the space stays
        // one: 4 * 2 + 1 = 9.
        QCOMPARE(int(e->selectionEnd()), 4 + 9);
        const QString bolded = e->applyTo(text);
        const auto back = StyleToggle::apply(bolded, 4, 9, UnicodeStyle::Style::bold);
        QVERIFY(back);
        QCOMPARE(back->applyTo(bolded), text);
    }

    void caretAloneDoesNothing()
    {
        // No selection gives no edit at all, rather than an edit that changes nothing.
        QVERIFY(!StyleToggle::apply(QStringLiteral("abc"), 1, 0, UnicodeStyle::Style::bold));
        QVERIFY(!StyleToggle::apply(QStringLiteral("abc"), 1, 0, UnicodeStyle::Style::italic));
    }

    void selectionInsideASurrogatePairIsWidened()
    {
        const QString bold = UnicodeStyle::bold(QStringLiteral("ab")); // 4 units
        // From the middle of the first letter to the middle of the second.
        const auto e = StyleToggle::apply(bold, 1, 2, UnicodeStyle::Style::bold);
        QVERIFY(e);
        // Units 1 to 3 cut through both pairs, so the start moves back to 0 and the end on to 4.
        // Replacing only the given range would leave half pairs behind.
        QCOMPARE(int(e->start), 0);
        QCOMPARE(int(e->length), 4);
        QCOMPARE(e->applyTo(bold), QStringLiteral("ab"));
    }
};

QTEST_APPLESS_MAIN(TestTextRules)
#include "tst_TextRules.moc"
