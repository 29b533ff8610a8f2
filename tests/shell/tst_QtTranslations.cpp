// Qt's own texts in a German interface: the editor's context menu, the paste button's word,
// and back to English when the language changes back.
#include "store/Loc.h"
#include "ui/Fonts.h"
#include "writing/PostEditor.h"
#include "shell/QtTranslations.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

using namespace kest;

namespace {
QStringList menuTexts(PostEditor& e)
{
    // The caller owns a standard context menu, so the pointer deletes it at the end.
    std::unique_ptr<QMenu> menu(e.createStandardContextMenu());
    QStringList out;
    // Strips the mnemonic and the shortcut: "&Undo\tCtrl+Z" becomes "Undo". Separators are
    // skipped; disabled items are kept, so the list does not depend on the editor's state.
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            out << a->text().remove(u'&').section(u'\t', 0, 0);
    return out;
}
} // namespace

class TestQtTranslations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Fonts::install(); }
    // Translations hold for the whole application, so each test hands back English.
    void cleanup() { QtTranslations::apply(Lang::en); }

    void editorMenuFollowsTheLanguage()
    {
        PostEditor e;
        e.setText(QStringLiteral("Hello"));
        QCOMPARE(menuTexts(e),
                 (QStringList{"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"}));

        QVERIFY(QtTranslations::apply(Lang::de));
        QCOMPARE(QtTranslations::installed(), Lang::de);
        // menuTexts() builds a new menu on every call, and that is how the same editor shows the
        // new language.
        QCOMPARE(menuTexts(e), (QStringList{"Rückgängig", "Wiederherstellen", "Ausschneiden", "Kopieren", "Einfügen",
                                            "Löschen", "Alles auswählen"}));
        // A lookup in another widget's context, with the mnemonic dropped as above.
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Paste").remove(u'&'), QStringLiteral("Einfügen"));

        // Another language replaces the table, English removes it.
        QVERIFY(QtTranslations::apply(Lang::fr));
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Paste").remove(u'&'), QStringLiteral("Coller"));
        QVERIFY(QtTranslations::apply(Lang::en));
        QCOMPARE(QtTranslations::installed(), Lang::en);
        // With the table gone, Qt falls back to its English source texts.
        QCOMPARE(menuTexts(e).first(), QStringLiteral("Undo"));
    }
};

QTEST_MAIN(TestQtTranslations)
#include "tst_QtTranslations.moc"
