// The signature pill in its five states, the list editor and its rows, offscreen.
#include "StoreFixture.h"

#include "store/Loc.h"
#include "store/Prefs.h"
#include "tactics/SignatureViews.h"
#include "ui/ToggleSwitch.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace kest;
using namespace kest::test;

namespace {

// The store and its preferences for one test, in a folder of their own. The order of the members
// matters: the path comes from dir, and the store is built over prefs, so each is made after what
// it needs and destroyed before it.
struct Fixture {
    QTemporaryDir dir;
    Prefs prefs{std::make_unique<QSettings>(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat)};
    SignatureStore store{prefs};
};

Signature sig(const QString& name, const QString& text, bool enabled = true)
{
    Signature s = Signature::blank();
    s.name = name;
    s.text = text;
    s.enabled = enabled;
    return s;
}

// Flattens a menu into strings so that one comparison covers order, separators and check marks. A
// checked entry named "A" becomes "✓ A", and a separator becomes "---".
QStringList menuTexts(QMenu* menu)
{
    QStringList list;
    for (QAction* a : menu->actions())
        list << (a->isSeparator() ? QStringLiteral("---") : (a->isChecked() ? QStringLiteral("✓ ") : QString()) + a->text());
    return list;
}

// Finds an entry by object name, so the tests don't depend on its wording or position. The menu is
// searched anew on each call because its entries can change with the store. The result is null
// when there is no such entry, and callers use it unchecked.
QAction* action(SignaturePill& pill, const char* name)
{
    for (QAction* a : pill.signatureMenu()->actions())
        if (a->objectName() == QLatin1String(name))
            return a;
    return nullptr;
}

// A failed QVERIFY returns only from this helper: the test is marked as failed, but the calling
// function carries on.
void save(QWidget* w, const QString& name) { QVERIFY(w->grab().save(QDir(outputDir()).filePath(name))); }

// Handling one event can post another, such as a layout request followed by a repaint, so one pass
// may not be enough before a picture is taken.
void settle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class TestSignatureViews : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { isolateSettings(); }
    void cleanup() { Loc::setLang(Lang::en); }

    void pillStates_data()
    {
        // The state number drives the set-up in pillStates(): 0 leaves the store empty, 1 has one
        // signature and the switch off, 2 has one active, 3 has two with one chosen, and 4 has two
        // with "none" chosen.
        QTest::addColumn<int>("state");
        // The form travels through the table as an int and is cast on both sides, which spares
        // registering the enum as a meta type.
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("gold");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QStringList>("menu");
        // Both button states share this text, so the tooltip explains the feature whether there
        // are no signatures yet or they are switched off.
        const QString invite = QStringLiteral(
            "Add a call to action to the end of every post you publish. It's never part of your draft.");
        QTest::newRow("no signatures") << 0 << int(SignaturePill::Form::button) << QStringLiteral("Add a signature")
                                       << false << invite << QStringList();
        QTest::newRow("switched off") << 1 << int(SignaturePill::Form::button) << QStringLiteral("Signature off")
                                      << false << invite << QStringList();
        // The ampersand is doubled in the menu only, since a single one in an action's text marks
        // a keyboard shortcut and would vanish. The pill's label shows the name as it is.
        QTest::newRow("one active") << 2 << int(SignaturePill::Form::menu) << QStringLiteral("Signed: News & more")
                                    << true << QStringLiteral("Added when you publish:\n\n📬 Subscribe <b>now</b>")
                                    << QStringList{"Sign this post with…", "✓ News && more", "---",
                                                   "No signature for this post", "Edit signatures…"};
        // The random entry needs something to switch to, so it appears here and not with one
        // active signature.
        QTest::newRow("two active") << 3 << int(SignaturePill::Form::menu) << QStringLiteral("Signed: News & more")
                                    << true << QStringLiteral("Added when you publish:\n\n📬 Subscribe <b>now</b>")
                                    << QStringList{"Sign this post with…", "✓ News && more", "Follow me",
                                                   "Pick another at random", "---", "No signature for this post",
                                                   "Edit signatures…"};
        // "None" for one post keeps the menu form, unlike the general switch, so the user can
        // choose a signature again from the same place. The check mark moves to the entry below
        // the separator.
        QTest::newRow("none for this post") << 4 << int(SignaturePill::Form::menu) << QStringLiteral("No signature")
                                            << false << QStringLiteral("This post will be published without a signature.")
                                            << QStringList{"Sign this post with…", "News && more", "Follow me",
                                                           "Pick another at random", "---",
                                                           "✓ No signature for this post", "Edit signatures…"};
    }
    void pillStates()
    {
        QFETCH(int, state);
        QFETCH(int, form);
        QFETCH(QString, label);
        QFETCH(bool, gold);
        QFETCH(QString, tip);
        QFETCH(QStringList, menu);
        Fixture f;
        const QUuid post = QUuid::createUuid();
        const Signature news = sig(QStringLiteral("News & more"), QStringLiteral("📬 Subscribe <b>now</b>"));
        const Signature follow = sig(QStringLiteral("Follow me"), QStringLiteral("Follow me for more"));
        // The pill is made before the store is filled, so what is checked below also proves that
        // it follows later changes and doesn't just read the store once.
        SignaturePill pill(f.store, post);
        // States 3 and 4 need two signatures, states 1 and 2 one, and state 0 skips this and stays
        // empty.
        if (state >= 1)
            f.store.setItems(state >= 3 ? QList<Signature>{news, follow} : QList<Signature>{news});
        if (state == 1)
            f.store.setAddOnPublish(false);
        // The choice has to be explicit. With two active signatures the default depends on the
        // post's id, which is random here, so the label would vary between runs.
        if (state == 3)
            f.store.choose(post, news.id);
        if (state == 4)
            f.store.choose(post, std::nullopt);
        QCOMPARE(int(pill.form()), form);
        QCOMPARE(pill.label(), label);
        QCOMPARE(pill.isGold(), gold);
        // The accessible description carries the tooltip's text plainly, which is why it can be
        // compared exactly, while the tooltip itself is escaped.
        QCOMPARE(pill.accessibleDescription(), tip);
        // Tooltips of user text never render as markup.
        QVERIFY(pill.toolTip().contains(tip.toHtmlEscaped()));
        // A button form must have no menu attached, or a click would open the menu instead of the
        // sheet.
        QCOMPARE(pill.menu() != nullptr, form == int(SignaturePill::Form::menu));
        if (form == int(SignaturePill::Form::menu)) {
            QCOMPARE(menuTexts(pill.signatureMenu()), menu);
            // The first entry is a heading and can't be chosen.
            QVERIFY(!pill.signatureMenu()->actions().first()->isEnabled());
        }
        // Compact: only the symbol; tooltip and menu unchanged.
        const int full = pill.sizeHint().width();
        // The full width is measured just before, because the label, and with it the width,
        // differs from state to state.
        pill.setCompact(true);
        QVERIFY(pill.sizeHint().width() < full);
        QCOMPARE(pill.accessibleDescription(), tip);
        if (form == int(SignaturePill::Form::menu))
            QCOMPARE(menuTexts(pill.signatureMenu()), menu);
    }

    void menuChoicesGoToTheStore()
    {
        Fixture f;
        const QUuid post = QUuid::createUuid();
        const Signature a = sig(QStringLiteral("A"), QStringLiteral("a"));
        const Signature b = sig(QStringLiteral("B"), QStringLiteral("b"));
        f.store.setItems({a, b});
        SignaturePill pill(f.store, post);
        // Which of the two is the default depends on the random post id, so the test remembers it
        // and compares with it instead of naming a or b.
        const QUuid first = f.store.pick(post)->id;
        // Choosing the default pick makes it an explicit choice.
        for (QAction* act : pill.signatureMenu()->actions())
            if (act->isChecked()) {
                act->trigger();
                // Stops at once, because triggering an entry changes the store and the menu may be
                // filled anew, while the loop still goes through the old list of actions.
                break;
            }
        QCOMPARE(f.store.choices().value(SignatureStore::idText(post)), SignatureStore::idText(first));
        // With two active signatures the random entry can only land on the other one, so the
        // result is certain despite the draw.
        action(pill, "pickRandom")->trigger();
        QVERIFY(f.store.pick(post)->id != first);
        // The pick is empty now, yet the menu is still there, which the click on the edit entry
        // below relies on.
        action(pill, "noSignature")->trigger();
        QCOMPARE(f.store.pick(post), std::nullopt);
        QCOMPARE(pill.label(), QStringLiteral("No signature"));
        action(pill, "editSignatures")->trigger();
        QVERIFY(pill.sheet());
    }

    void buttonOpensTheSheetWithExamplesAndTheSwitchTurnsItIntoAMenu()
    {
        Fixture f;
        SignaturePill pill(f.store, QUuid::createUuid());
        pill.show();
        QTest::mouseClick(&pill, Qt::LeftButton);
        QVERIFY(pill.sheet());
        auto* sheet = static_cast<SignatureSheet*>(pill.sheet());
        // The sheet exists right after the click but becomes visible through the event loop, so
        // this keeps handling events until it does or time runs out.
        QTRY_VERIFY(sheet->isVisible());
        SignatureEditor* editor = sheet->editor();
        QCOMPARE(editor->exampleCards().size(), 3);
        // isVisibleTo() tells whether the label would show together with the editor, so the result
        // concerns the label itself and not the state of the window.
        QVERIFY(!editor->activeLabel()->isVisibleTo(editor));
        // A simulated click goes to the middle of the widget, so the card must have been laid out
        // first.
        QTRY_VERIFY(editor->exampleCards()[1]->height() > 0);
        QTest::mouseClick(editor->exampleCards()[1], Qt::LeftButton);
        QCOMPARE(f.store.items().size(), 1);
        QCOMPARE(f.store.items()[0].name, QStringLiteral("Free guide"));
        QVERIFY(f.store.items()[0].enabled);
        QCOMPARE(editor->rows().size(), 1);
        // Examples and rows exclude each other: the first signature takes the place of the cards.
        QVERIFY(editor->exampleCards().isEmpty());
        QCOMPARE(pill.form(), SignaturePill::Form::menu);
        // Switched off in the sheet: the pill becomes the button at once, and back.
        QTest::mouseClick(editor->onPublishSwitch(), Qt::LeftButton);
        // The click reaches the store first and the pill follows from there; the editor and the
        // pill don't know each other. The signature itself stays, so switching back on restores
        // the menu.
        QCOMPARE(f.store.addOnPublish(), false);
        QCOMPARE(pill.form(), SignaturePill::Form::button);
        QCOMPARE(pill.label(), QStringLiteral("Signature off"));
        QTest::mouseClick(editor->onPublishSwitch(), Qt::LeftButton);
        QCOMPARE(pill.form(), SignaturePill::Form::menu);
        // Done (Return) closes the sheet.
        QTest::keyClick(sheet, Qt::Key_Return);
        // The sheet is closed and dropped through the event loop, so sheet() may still be set just
        // after the key press.
        QTRY_VERIFY(!pill.sheet());
    }

    void examplesInTheCurrentLanguage()
    {
        // The language is set before the editor is built, so that its cards are made from the
        // translated examples.
        Loc::setLang(Lang::es);
        Fixture f;
        SignatureEditor editor(f.store, false);
        QTest::mouseClick(editor.exampleCards()[2], Qt::LeftButton);
        QCOMPARE(f.store.items()[0].text, SignatureStore::examples()[2].text);
        // Without this the test would also pass if both sides had fallen back to English.
        QVERIFY(f.store.items()[0].text != QStringLiteral("♻️ Repost if this helped someone in your network, and follow me for more."));
    }

    void typingKeepsTheFocusAndDeletingTheLastRowBringsTheExamples()
    {
        Fixture f;
        SignatureEditor editor(f.store, false);
        editor.resize(520, 600);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // Keyboard focus goes only to a widget in the active window, and the focus checks below
        // depend on it.
        editor.activateWindow();
        QTest::mouseClick(editor.newButton(), Qt::LeftButton);
        QCOMPARE(editor.rows().size(), 1);
        // The pointer is kept to recognise the row later: the same address means that the row was
        // updated, not replaced.
        SignatureRow* row = editor.rows()[0];
        QCOMPARE(row->countLabel()->text(), QStringLiteral("0"));
        // The new signature is enabled but has no text, so it doesn't count as active yet.
        QCOMPARE(editor.activeLabel()->text(), QStringLiteral("0 active"));
        QVERIFY(editor.activeLabel()->isVisibleTo(&editor));
        QVERIFY(!row->textArea()->placeholderText().isEmpty());

        row->textArea()->setFocus();
        // Focus may arrive a little later through the event loop, so the typing waits for it.
        QTRY_VERIFY(row->textArea()->hasFocus());
        QTest::keyClicks(row->textArea(), QStringLiteral("Hi "));
        row->textArea()->insertPlainText(QStringLiteral("👋🏽")); // as the emoji palette types it
        QCOMPARE(editor.rows()[0], row); // updated in place, never rebuilt
        QVERIFY(row->textArea()->hasFocus());
        QCOMPARE(f.store.items()[0].text, QStringLiteral("Hi 👋🏽"));
        // Counted as the reader sees it: H, i, the space and one emoji make 4. The hand and its
        // skin tone are two code points and four UTF-16 units, so the string's own size would be
        // 7.
        QCOMPARE(row->countLabel()->text(), QStringLiteral("4"));
        // The count rises as soon as there is text, with no separate step to save.
        QCOMPARE(editor.activeLabel()->text(), QStringLiteral("1 active"));
        QTest::keyClicks(row->nameField(), QStringLiteral("Wave"));
        QCOMPARE(f.store.items()[0].name, QStringLiteral("Wave"));

        // Switched off: dimmed and no longer active.
        QTest::mouseClick(row->enabledSwitch(), Qt::LeftButton);
        QCOMPARE(f.store.items()[0].enabled, false);
        // The dimming is a graphics effect on the row, so its mere presence is the check.
        QVERIFY(row->graphicsEffect());
        QCOMPARE(editor.activeLabel()->text(), QStringLiteral("0 active"));

        // A second row does not replace the first.
        QTest::mouseClick(editor.newButton(), Qt::LeftButton);
        QCOMPARE(editor.rows().size(), 2);
        QCOMPARE(editor.rows()[0], row);
        QTRY_VERIFY(editor.rows()[1]->deleteButton()->height() > 0); // laid out, as before any real click
        save(&editor, QStringLiteral("signature-editor-rows.png"));

        // The second row goes first, which shows that deleting one leaves the other in place
        // before the last deletion brings back the empty state.
        QTest::mouseClick(editor.rows()[1]->deleteButton(), Qt::LeftButton);
        QCOMPARE(f.store.items().size(), 1);
        QTest::mouseClick(editor.rows()[0]->deleteButton(), Qt::LeftButton);
        QVERIFY(f.store.items().isEmpty());
        QCOMPARE(editor.exampleCards().size(), 3);
        QVERIFY(!editor.activeLabel()->isVisibleTo(&editor));
    }

    // Makes pictures for a person to look at. The checks cover that the sheet appears and that the
    // images can be saved; their content isn't compared.
    void renders()
    {
        Fixture f;
        {
            // The inner block closes the sheet before the pill's pictures are made.
            SignatureSheet sheet(f.store);
            sheet.show();
            QVERIFY(QTest::qWaitForWindowExposed(&sheet));
            settle();
            save(&sheet, QStringLiteral("signature-editor-empty.png"));
        }
        const QUuid post = QUuid::createUuid();
        QWidget bar;
        auto* row = new QHBoxLayout(&bar);
        // The layout makes bar the pill's parent, so bar deletes it. As bar is declared after the
        // fixture, the pill is gone before the store it watches.
        auto* button = new SignaturePill(f.store, post);
        row->addWidget(button);
        bar.show();
        settle();
        save(&bar, QStringLiteral("signature-pill-button.png"));
        // The same pill changes from button to menu here, so the second picture also shows an
        // update in place.
        f.store.setItems({sig(QStringLiteral("Newsletter"), QStringLiteral("📬 Subscribe: [link]"))});
        settle();
        save(&bar, QStringLiteral("signature-pill-menu.png"));
    }
};

// Widgets need a full QApplication, unlike the store's own tests.
QTEST_MAIN(TestSignatureViews)
#include "tst_SignatureViews.moc"
