// Pasting with nothing on the clipboard, through a real X server where nobody owns it: every
// text box of the application stays as it was and the process lives on. The boxes are the
// real ones, reached as a user reaches them (each route, a draft, focus mode, quick capture,
// the first-run wizard); the keys and clicks are the ones a user pastes with.
#include "companions/QuickCapture.h"
#include "onboarding/OnboardingWindow.h"
#include "shell/Application.h"
#include "store/KestStore.h"
#include "store/Prefs.h"
#include "ui/Navigator.h"
#include "ui/PasteGuard.h"
#include "writing/PostEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace kest;

namespace {

// Pastes into text boxes while the clipboard holds nothing a box can take, and checks that their
// text stays the same and their menus offer no Paste. One test builds a single box in a bare
// window; the other walks the running application and searches each screen for boxes. Both go
// through pasteEveryWay, which returns a fault as text and an empty string for success, while
// pasteInto gathers the faults of a whole screen. The counters it fills are shared by both tests,
// so the walk resets them and checks them at its end.
QString textOf(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        return plain->toPlainText();
    if (auto* rich = qobject_cast<QTextEdit*>(box))
        return rich->toPlainText();
    return {};
}

// For the two multi-line kinds the editable flag decides, so a box that only lets text be selected
// is left out. A widget of another kind is never editable here.
bool editable(QWidget* w)
{
    if (auto* line = qobject_cast<QLineEdit*>(w))
        return !line->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        return plain->textInteractionFlags() & Qt::TextEditable;
    if (auto* rich = qobject_cast<QTextEdit*>(w))
        return rich->textInteractionFlags() & Qt::TextEditable;
    return false;
}

// A scroll area takes its mouse events on the viewport, so a click meant for a multi-line box has
// to be sent there; a line edit takes it directly.
QWidget* mouseTarget(QWidget* box)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(box))
        return area->viewport();
    return box;
}

// Only descendants are searched, not the root itself. isVisible() is false while an ancestor is
// hidden, so boxes on pages not currently shown are skipped.
QList<QWidget*> boxesIn(QWidget* root)
{
    QList<QWidget*> out;
    for (QWidget* w : root->findChildren<QWidget*>())
        if (w->isVisible() && w->isEnabled() && editable(w))
            out << w;
    return out;
}

// The empty clipboard of a fresh session: nobody owns CLIPBOARD or PRIMARY.
bool clipboardEmpty()
{
    // Both modes are cleared because the paste keys read CLIPBOARD while a middle click reads
    // PRIMARY.
    QClipboard* c = QGuiApplication::clipboard();
    c->clear(QClipboard::Clipboard);
    c->clear(QClipboard::Selection);
    const QMimeData* d = c->mimeData(QClipboard::Clipboard);
    const QMimeData* s = c->mimeData(QClipboard::Selection);
    return (!d || d->formats().isEmpty()) && (!s || s->formats().isEmpty());
}

} // namespace

class TestEmptyClipboard : public QObject {
    Q_OBJECT

    // Pastes into the box every way there is and says what went wrong, if anything.
    QString pasteEveryWay(QWidget* box)
    {
        // Becomes null if a paste leads to the box being deleted; it is tested before each later
        // use of the raw pointer.
        QPointer<QWidget> guard(box);
        const QString name = QString::fromLatin1(box->metaObject()->className()) + u'#' + box->objectName();
        box->window()->activateWindow();
        box->setFocus(Qt::OtherFocusReason);
        // Read after the focus change, so that whatever focusing does to the text is not taken for
        // a paste.
        const QString before = textOf(box);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        if (guard)
            QTest::mouseClick(mouseTarget(box), Qt::MiddleButton, {}, mouseTarget(box)->rect().center());
        // Events the keys and the click left queued run before the text is compared.
        QCoreApplication::processEvents();
        // A box that went away is neither a fault nor counted.
        if (!guard)
            return {};
        ++m_boxes;
        m_kinds.insert(name);
        if (textOf(box) != before)
            return name + QStringLiteral(": the text changed");
        // The box's own menu offers no Paste with nothing to paste.
        QMenu* menu = nullptr;
        // The three classes share no base that declares createStandardContextMenu(), hence the
        // casts. The menu is built but never shown, and belongs to the caller.
        if (auto* line = qobject_cast<QLineEdit*>(box))
            menu = line->createStandardContextMenu();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
            menu = plain->createStandardContextMenu();
        else if (auto* rich = qobject_cast<QTextEdit*>(box))
            menu = rich->createStandardContextMenu();
        // Looked up by the action's object name; a menu without such an action counts as not
        // offering Paste.
        const QAction* paste = menu ? menu->findChild<QAction*>(QStringLiteral("edit-paste")) : nullptr;
        const bool offered = paste && paste->isEnabled();
        // The action is a child of the menu, so its state has to be read before this.
        delete menu;
        return offered ? name + QStringLiteral(": the menu offers Paste") : QString();
    }

    // Faults are collected instead of asserted, so one run reports them for all boxes. A fault in
    // an unnamed line edit reads "draft: QLineEdit#: the text changed".
    void pasteInto(QWidget* root, const QString& where, QStringList& faults)
    {
        for (QWidget* box : boxesIn(root)) {
            const QString fault = pasteEveryWay(box);
            if (!fault.isEmpty())
                faults << where + QStringLiteral(": ") + fault;
        }
    }

    int m_boxes = 0;
    QSet<QString> m_kinds;

private Q_SLOTS:
    // When this fails, QTest runs none of the test functions.
    void initTestCase() { QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "needs a real X server"); }

    // The toolkit's own boxes, one of each kind, with and without a watch: only the plain and
    // the rich text box fall over without it (the check that this test sees the fault).
    void everyKindOfBox_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("line") << QStringLiteral("line");
        QTest::newRow("plain") << QStringLiteral("plain");
        QTest::newRow("rich") << QStringLiteral("rich");
        QTest::newRow("post editor") << QStringLiteral("editor");
    }
    void everyKindOfBox()
    {
        QFETCH(QString, kind);
        PasteGuard::install();
        QVERIFY(PasteGuard::isInstalled());
        QVERIFY(clipboardEmpty());
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        QWidget* box = nullptr;
        // A kind not matched by name, such as "editor", builds the PostEditor.
        if (kind == QLatin1String("line"))
            box = new QLineEdit(QStringLiteral("word"));
        else if (kind == QLatin1String("plain"))
            box = new QPlainTextEdit(QStringLiteral("word"));
        else if (kind == QLatin1String("rich"))
            box = new QTextEdit(QStringLiteral("word"));
        else
            box = new PostEditor(15, QSize(8, 8));
        // The layout makes the box a child of the window, which deletes it at the end of the row.
        layout->addWidget(box);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(pasteEveryWay(box), QString());

        // Something no text box takes (a picture alone) is no paste either.
        auto* picture = new QMimeData;
        picture->setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
        // The clipboard takes ownership of the mime data, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(picture);
        QTRY_VERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("image/png")));
        QVERIFY(!PasteGuard::hasPastable(QClipboard::Clipboard, true));
        QCOMPARE(pasteEveryWay(box), QString());

        // Text on the clipboard still pastes.
        QGuiApplication::clipboard()->setText(QStringLiteral(" pasted"));
        QTRY_VERIFY(PasteGuard::hasPastable(QClipboard::Clipboard, false));
        box->setFocus();
        // The middle clicks may have moved the cursor; the paste must land at the end for the
        // check below, turning "word" into "word pasted".
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QVERIFY2(textOf(box).endsWith(QLatin1String(" pasted")), qPrintable(textOf(box)));
        QVERIFY(clipboardEmpty());
    }

    // Every box the application shows, reached the way a user reaches it.
    void everyBoxOfTheApplication()
    {
        QTemporaryDir dir;
        QSettings ini(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        // Set before launch; the wizard is opened by hand at the end of the walk.
        Prefs::shared().set(PrefKeys::onboardingDone, true);
        Application::Options o;
        o.dataDir = dir.filePath(QStringLiteral("data"));
        // The application only gets a pointer, so ini and dir are declared before it and outlive
        // it.
        o.settings = &ini;
        o.globalHotKeys = false;
        o.trayIcon = false;
        o.stopSignals = false;
        // Empty callbacks, so that a quit requested through them cannot end the test process.
        o.quit = [] {};
        o.exitProcess = [](int) {};
        Application app(o);
        app.launch();
        app.showMain();
        QVERIFY(QTest::qWaitForWindowExposed(app.window()));
        QVERIFY(clipboardEmpty());
        // The four rows of the test above make two calls each, up to 8 boxes with a PostEditor
        // among them, which would satisfy the closing checks on their own.
        m_boxes = 0;
        m_kinds.clear();
        QStringList faults;

        Post idea;
        idea.id = QUuid::createUuid();
        idea.status = PostStatus::idea;
        idea.text = QStringLiteral("An idea with words");
        app.store.addDraft(idea);
        const Post draft = app.store.newDraft(QStringLiteral("A draft with words in it"));

        for (Navigator::Section s : Navigator::allSections()) {
            app.nav.setSection(s);
            // Lets the event loop show the new page, as boxesIn only finds visible boxes.
            QTest::qWait(50);
            pasteInto(app.window(), QString::fromLatin1(QMetaEnum::fromType<Navigator::Section>().valueToKey(int(s))),
                faults);
        }
        app.nav.open(draft);
        QTest::qWait(50);
        pasteInto(app.window(), QStringLiteral("draft"), faults);
        app.nav.enterFocus(draft.id);
        QTest::qWait(50);
        pasteInto(app.window(), QStringLiteral("focus mode"), faults);
        app.nav.exitFocus();

        app.runCommand(TrayCommand::captureIdea);
        QTRY_VERIFY(QuickCapture::shared().panel() && QuickCapture::shared().panel()->isVisible());
        pasteInto(QuickCapture::shared().panel(), QStringLiteral("quick capture"), faults);
        // Closed before the wizard step, which takes every other visible top-level window for the
        // wizard.
        QuickCapture::shared().close();

        OnboardingWindow::shared().show();
        QTest::qWait(50);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != app.window())
                pasteInto(w, QStringLiteral("wizard"), faults);

        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        const QStringList kinds(m_kinds.cbegin(), m_kinds.cend());
        qInfo("%d boxes: %s", m_boxes, qPrintable(QStringList(kinds).join(QStringLiteral(", "))));
        // A walk that found no boxes would also have no faults; this lower bound keeps it from
        // passing.
        QVERIFY(m_boxes >= 6);
        // Names are the class name, then '#' and the object name, so a prefix is enough to find
        // the editor.
        QVERIFY(std::any_of(kinds.cbegin(), kinds.cend(),
            [](const QString& k) { return k.startsWith(QLatin1String("kest::PostEditor")); }));
    }
};

QTEST_MAIN(TestEmptyClipboard)
#include "x11_EmptyClipboard.moc"
