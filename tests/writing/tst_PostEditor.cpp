#include "writing/EditorController.h"
#include "ui/EmojiPopup.h"
#include "ui/Fonts.h"
#include "writing/PostEditor.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>
#include <QTextLayout>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace kest;
namespace US = kest::UnicodeStyle;

// Counts the paint events of a widget it is, or of one it watches.
class PaintCounter : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return QWidget::eventFilter(o, e);
    }
};

// Gathers what a widget it watches was asked to paint.
class PaintedRegion : public QObject {
public:
    QRegion region;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(e)->region();
        return QObject::eventFilter(o, e);
    }
};

class TestPostEditor : public QObject {
    Q_OBJECT
private:
    // An editor in an active window with the editor's shortcuts installed.
    struct ShortcutWindow {
        QWidget window;
        PostEditor* editor = new PostEditor;
        EditorController ctl;
        ShortcutWindow()
        {
            auto* col = new QVBoxLayout(&window);
            col->addWidget(editor);
            ctl.setTextView(editor);
            ctl.installShortcuts(&window);
        }
        bool activate()
        {
            window.show();
            QApplication::setActiveWindow(&window);
            return QTest::qWaitForWindowActive(&window);
        }
    };

    // Two editors side by side in one window, without a caret in either picture: one to type
    // into, one to be given the same text at once.
    struct SideBySide {
        QWidget window;
        PostEditor* typed = new PostEditor(15, QSize(22, 20));
        PostEditor* given = new PostEditor(15, QSize(22, 20));
        explicit SideBySide(QSize size)
        {
            window.setAutoFillBackground(true);
            auto* row = new QHBoxLayout(&window);
            for (PostEditor* e : {typed, given}) {
                e->setFocusPolicy(Qt::NoFocus);
                e->setFixedSize(size);
                row->addWidget(e);
            }
        }
    };

    static void select(PostEditor& e, int start, int end)
    {
        QTextCursor c = e.textCursor();
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        e.setTextCursor(c);
    }

private Q_SLOTS:
    void initTestCase() { Fonts::install(); }

    void rawTextRoundTrips_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("no-break spaces") << QStringLiteral("Hello\u00a0\u00a0world");
        QTest::newRow("line separator") << QStringLiteral("one\u2028two");
        QTest::newRow("paragraphs and empty lines") << QStringLiteral("a\n\nb\n");
        QTest::newRow("styled text and emoji") << (US::bold(QStringLiteral("Big")) + QStringLiteral(" news \U0001F680"));
        QTest::newRow("empty") << QString();
    }
    void rawTextRoundTrips()
    {
        QFETCH(QString, text);
        PostEditor e;
        QSignalSpy edited(&e, &PostEditor::textEdited);
        e.setText(text);
        QCOMPARE(e.text(), text);
        QCOMPARE(edited.count(), 0); // outside changes are not reported back
    }

    void typingIsReportedAndEchoesDoNotResetTheCaret()
    {
        PostEditor e;
        e.show();
        QSignalSpy edited(&e, &PostEditor::textEdited);
        QTest::keyClicks(&e, QStringLiteral("hello"));
        QVERIFY(edited.count() > 0);
        QCOMPARE(edited.last().at(0).toString(), QStringLiteral("hello"));
        QTextCursor c = e.textCursor();
        c.setPosition(2);
        e.setTextCursor(c);
        e.setText(QStringLiteral("hello")); // the store's echo of what was typed
        QCOMPARE(e.textCursor().position(), 2);
        QVERIFY(e.document()->isUndoAvailable());
    }

    void toolbarEditsAreOneUndoStepEach_data()
    {
        QTest::addColumn<int>("op"); // 0 bold, 1 italic, 2 bullets, 3 insert
        QTest::addColumn<QString>("expected");
        QTest::newRow("bold") << 0 << US::bold(QStringLiteral("Hi 42"));
        QTest::newRow("italic") << 1 << US::italic(QStringLiteral("Hi 42"));
        QTest::newRow("bullets") << 2 << QStringLiteral("\u2022 Hi 42");
        QTest::newRow("insert") << 3 << QStringLiteral("\u2192 ");
    }
    void toolbarEditsAreOneUndoStepEach()
    {
        QFETCH(int, op);
        QFETCH(QString, expected);
        PostEditor e;
        EditorController ctl;
        ctl.setTextView(&e);
        e.setText(QStringLiteral("Hi 42"));
        select(e, 0, 5);
        QSignalSpy edited(&e, &PostEditor::textEdited);
        switch (op) {
        case 0: ctl.toggleBold(); break;
        case 1: ctl.toggleItalic(); break;
        case 2: ctl.bulletLines(); break;
        case 3: ctl.insert(QStringLiteral("\u2192 ")); break;
        }
        QCOMPARE(e.text(), expected);
        QVERIFY(!edited.isEmpty());
        QCOMPARE(edited.last().at(0).toString(), expected);
        e.undo();
        QCOMPARE(e.text(), QStringLiteral("Hi 42"));
    }

    void styledSelectionStaysSelected()
    {
        PostEditor e;
        EditorController ctl;
        ctl.setTextView(&e);
        e.setText(QStringLiteral("say Hi 42"));
        select(e, 4, 9);
        ctl.toggleBold();
        QCOMPARE(e.textCursor().selectionStart(), 4);
        QCOMPARE(e.textCursor().selectionEnd(), 13);
        ctl.toggleBold();
        QCOMPARE(e.text(), QStringLiteral("say Hi 42"));
        // A caret alone does nothing.
        QTextCursor c = e.textCursor();
        c.setPosition(1);
        e.setTextCursor(c);
        ctl.toggleBold();
        ctl.toggleItalic();
        QCOMPARE(e.text(), QStringLiteral("say Hi 42"));
    }

    void refusedAndMissingViewsChangeNothing()
    {
        EditorController none;
        none.toggleBold(); // no view: nothing happens
        none.bulletLines();
        none.insert(QStringLiteral("x"));

        PostEditor e;
        EditorController ctl;
        ctl.setTextView(&e);
        e.setText(QStringLiteral("abc"));
        select(e, 0, 3);
        e.setReadOnly(true);
        ctl.toggleBold();
        ctl.bulletLines();
        QCOMPARE(e.text(), QStringLiteral("abc"));
        QCOMPARE(e.textCursor().selectionEnd(), 3);
        {
            PostEditor gone;
            ctl.setTextView(&gone);
        }
        QVERIFY(!ctl.textView());
        ctl.toggleBold();
    }

    void escape()
    {
        PostEditor e;
        int calls = 0;
        e.setText(QStringLiteral("keep"));
        QTest::keyClick(&e, Qt::Key_Escape); // no action: left to the text view
        QCOMPARE(e.text(), QStringLiteral("keep"));
        e.setOnEscape([&] { ++calls; });
        QTest::keyClick(&e, Qt::Key_Escape);
        QCOMPARE(calls, 1);
        QCOMPARE(e.text(), QStringLiteral("keep"));
    }

    void keyboardShortcuts_data()
    {
        // Each row types the keys in turn on "Hi", selected: the format shortcuts and the undo.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("bold") << QStringLiteral("B") << US::bold(QStringLiteral("Hi"));
        QTest::newRow("italic over bold") << QStringLiteral("BI") << US::italic(QStringLiteral("Hi"));
        QTest::newRow("list") << QStringLiteral("BIL") << QStringLiteral("\u2022 ") + US::italic(QStringLiteral("Hi"));
        QTest::newRow("undo") << QStringLiteral("BILZ") << US::italic(QStringLiteral("Hi"));
    }

    void keyboardShortcuts()
    {
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        ShortcutWindow w;
        QVERIFY(w.activate());
        PostEditor* e = w.editor;
        e->setFocus();
        e->setText(QStringLiteral("Hi"));
        select(*e, 0, 2);
        for (const QChar key : keys)
            QTest::keyClick(e, Qt::Key(Qt::Key_A + key.toLatin1() - 'A'), Qt::ControlModifier);
        QCOMPARE(e->text(), expected);
    }

    void emojiPaletteInsertsAtTheCaret()
    {
        ShortcutWindow w;
        QVERIFY(w.activate());
        PostEditor* e = w.editor;
        e->setText(QStringLiteral("Launch day"));
        e->moveCursor(QTextCursor::End);
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Semicolon, Qt::ControlModifier);
        EmojiPopup* popup = e->findChild<EmojiPopup*>();
        QVERIFY(popup);
        QTRY_VERIFY(popup->isVisible());
        auto buttons = popup->findChildren<QToolButton*>();
        QCOMPARE(buttons.size(), EmojiPopup::emojis().size());
        QToolButton* rocket = nullptr;
        for (QToolButton* b : buttons)
            if (b->text() == QStringLiteral("\U0001F680"))
                rocket = b;
        QVERIFY(rocket);
        rocket->click();
        QCOMPARE(e->text(), QStringLiteral("Launch day\U0001F680"));
        QCOMPARE(e->textCursor().position(), int(e->text().size()));
        e->undo();
        QCOMPARE(e->text(), QStringLiteral("Launch day"));
    }

    // A blink of the caret repaints the text area alone: the widgets behind the editor are not
    // painted again.
    void aBlinkRepaintsOnlyTheCaret()
    {
        QWidget window;
        window.setAutoFillBackground(true);
        auto* behind = new PaintCounter(&window);
        auto* col = new QVBoxLayout(&window);
        col->setContentsMargins(0, 0, 0, 0);
        col->addWidget(behind);
        auto* inner = new QVBoxLayout(behind);
        auto* editor = new PostEditor(15, QSize(22, 20));
        inner->addWidget(editor);
        editor->setPlaceholderText(QStringLiteral("Start with a hook."));
        PaintCounter viewportPaints;
        editor->viewport()->installEventFilter(&viewportPaints);
        window.resize(420, 300);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        editor->setFocus();
        QTRY_VERIFY(editor->hasFocus());
        QVERIFY(editor->paintsOwnBackdrop());
        QTRY_VERIFY(viewportPaints.paints > 0);
        const int behindBefore = behind->paints;
        const int blinksBefore = viewportPaints.paints;
        // Three blinks: the caret off, on, off.
        QTRY_VERIFY_WITH_TIMEOUT(viewportPaints.paints >= blinksBefore + 3, 10000);
        QCOMPARE(behind->paints, behindBefore);
    }

    // The editor keeps each paragraph's shaped text between keys: what it shows and where the
    // caret goes after typing, deleting, new paragraphs and undo are as for the same text given
    // at once.
    void typedTextLooksAndMovesAsTextGivenAtOnce()
    {
        SideBySide pair(QSize(300, 260));
        auto& [window, typed, given] = pair;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClicks(typed, QStringLiteral("Launch day "));
        typed->insertPlainText(QString::fromUtf8("\xF0\x9F\x9A\x80")); // keys type Latin-1 only
        QTest::keyClicks(typed, QStringLiteral(" went better than any of us had hoped"));
        QTest::keyClick(typed, Qt::Key_Return);
        QTest::keyClicks(typed, QStringLiteral("and the team"));
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(typed, Qt::Key_Backspace);
        QTest::keyClicks(typed, QStringLiteral("everyone cheered."));
        typed->moveCursor(QTextCursor::Start);
        typed->moveCursor(QTextCursor::EndOfWord);
        QTest::keyClicks(typed, QStringLiteral("ed"));
        typed->undo();
        typed->insertPlainText(QString::fromUtf8(" \xE2\x9C\xA8"));
        QTest::keyClicks(typed, QStringLiteral(" and"));
        given->setText(typed->text());
        QCOMPARE(given->text(), typed->text());
        const auto picture = [&window](PostEditor* e) {
            return window.grab(QRect(e->viewport()->mapTo(&window, QPoint(0, 0)), e->viewport()->size()))
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        // The text alone: keys show the caret, which setting the text does not.
        typed->setCursorWidth(0);
        given->setCursorWidth(0);
        QCOMPARE(picture(typed), picture(given));
        typed->setCursorWidth(1);
        given->setCursorWidth(1);
        // The caret's place at every position, and moving up and down between lines.
        for (int pos = 0; pos <= typed->document()->characterCount() - 1; ++pos) {
            for (PostEditor* e : {typed, given}) {
                QTextCursor c = e->textCursor();
                c.setPosition(pos);
                e->setTextCursor(c);
            }
            QCOMPARE(typed->cursorRect(), given->cursorRect());
        }
        for (QTextCursor::MoveOperation move : {QTextCursor::Up, QTextCursor::Up, QTextCursor::Down, QTextCursor::Up}) {
            typed->moveCursor(move);
            given->moveCursor(move);
            QCOMPARE(typed->textCursor().position(), given->textCursor().position());
        }
    }

    // A key at the end of a paragraph repaints its last line, not the lines above; and whatever
    // the edit (typing, a new line, reflowing, joining, an emoji, undo), what the window shows
    // is what the same text given at once shows.
    void anEditRepaintsFromTheFirstLineItChanged()
    {
        SideBySide pair(QSize(300, 300));
        auto& [window, typed, given] = pair;
        typed->setCursorWidth(0);
        given->setCursorWidth(0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(typed->paintsOwnBackdrop());
        // What the window holds as last painted, not a fresh rendering of it.
        const auto shown = [&window](PostEditor* e) {
            const QRect r(e->viewport()->mapTo(&window, QPoint(0, 0)), e->viewport()->size());
            return window.screen()->grabWindow(window.winId(), r.x(), r.y(), r.width(), r.height()).toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        const auto lineOf = [typed](int position) {
            QTextCursor c(typed->document());
            c.setPosition(position);
            const QRect caret = typed->cursorRect(c);
            // Its glyphs' rows: a repaint reaches a pixel into the line above.
            return QRect(0, caret.top() + 2, typed->viewport()->width(), caret.height() - 4);
        };
        const auto matches = [&] {
            given->setText(typed->text());
            // Both repainted before comparing: two stale pictures would match as well.
            QCoreApplication::processEvents();
            QCOMPARE(shown(typed), shown(given));
        };

        PaintedRegion painted;
        typed->viewport()->installEventFilter(&painted);
        QTest::keyClicks(typed, QStringLiteral("Launch day went better than any of us had hoped, and the whole team stayed late to"));
        QTRY_COMPARE(typed->document()->firstBlock().layout()->lineCount(), 3);
        matches();
        QCoreApplication::processEvents();
        painted.region = {};
        QTest::keyClicks(typed, QStringLiteral(" c"));
        QTRY_VERIFY(!painted.region.isEmpty());
        const int end = typed->document()->characterCount() - 1;
        QVERIFY(!painted.region.intersects(lineOf(0)));
        QVERIFY(!painted.region.intersects(lineOf(typed->document()->firstBlock().layout()->lineAt(1).textStart())));
        QVERIFY(painted.region.intersects(lineOf(end)));
        matches();

        QTest::keyClicks(typed, QStringLiteral("elebrate the launch with everyone")); // a new line
        matches();
        QTextCursor c = typed->textCursor();
        const QTextLayout* layout = typed->document()->firstBlock().layout();
        c.setPosition(layout->lineAt(1).textStart() + 3);
        typed->setTextCursor(c);
        QTest::keyClicks(typed, QStringLiteral("extraordinarily ")); // the lines below flow on
        matches();
        c.setPosition(layout->lineAt(2).textStart());
        typed->setTextCursor(c);
        QTest::keyClick(typed, Qt::Key_Backspace); // joins two lines' words
        matches();
        c.setPosition(layout->lineAt(1).textStart());
        c.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        typed->setTextCursor(c);
        QTest::keyClick(typed, Qt::Key_Delete); // the next line's first word may now fit above
        matches();
        // A letter replaced in place (as a toolbar edit does): the lines keep their characters.
        QTextCursor letter(typed->document());
        letter.setPosition(1);
        letter.setPosition(2, QTextCursor::KeepAnchor);
        letter.insertText(QStringLiteral("e"));
        matches();
        typed->moveCursor(QTextCursor::End);
        typed->insertPlainText(QString::fromUtf8(" \xF0\x9F\x9A\x80"));
        QTest::keyClicks(typed, QStringLiteral(" and"));
        matches();
        c.setPosition(layout->lineAt(1).textStart() + 2);
        typed->setTextCursor(c);
        QTest::keyClick(typed, Qt::Key_Return);
        QTest::keyClicks(typed, QStringLiteral("then"));
        matches();
        typed->undo();
        matches();
        typed->undo();
        matches();
    }

    // Behind a background the editor cannot paint as one colour, it stays see-through.
    void aBackdropOtherThanOneColourShowsThrough()
    {
        QWidget window;
        auto* holder = new QWidget(&window);
        holder->setObjectName(QStringLiteral("holder"));
        holder->setStyleSheet(
            QStringLiteral("#holder{background:qlineargradient(x1:0,y1:0,x2:1,y2:1,stop:0 white,stop:1 blue);}"));
        auto* col = new QVBoxLayout(holder);
        auto* editor = new PostEditor;
        col->addWidget(editor);
        window.resize(300, 200);
        holder->resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!editor->paintsOwnBackdrop());
        QVERIFY(!editor->viewport()->testAttribute(Qt::WA_OpaquePaintEvent));
    }

    // The placeholder the editor draws once and copies looks as the toolkit's own did.
    void thePlaceholderLooksAsTheToolkitsOwn()
    {
        QWidget window;
        window.setAutoFillBackground(true);
        auto* row = new QHBoxLayout(&window);
        auto* ours = new PostEditor(15, QSize(22, 20));
        // The toolkit's editor with the same look: see-through, no frame, the same font and inset.
        struct Inset : QPlainTextEdit {
            Inset() { setViewportMargins(22, 20, 22, 20); }
        };
        auto* theirs = new Inset;
        theirs->setFrameShape(QFrame::NoFrame);
        theirs->setFont(ours->font());
        theirs->viewport()->setAutoFillBackground(false);
        theirs->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
        theirs->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        for (QPlainTextEdit* e : {static_cast<QPlainTextEdit*>(ours), static_cast<QPlainTextEdit*>(theirs)}) {
            e->setFocusPolicy(Qt::NoFocus); // no caret in either picture
            e->setFixedSize(260, 160);
            row->addWidget(e);
        }
        const QString text = QStringLiteral("Start with a hook. The first line is all most people read.");
        ours->setPlaceholderText(text);
        theirs->setPlaceholderText(text);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(ours->paintsOwnBackdrop());
        const auto picture = [&window](QPlainTextEdit* e) {
            return window.grab(QRect(e->viewport()->mapTo(&window, QPoint(0, 0)), e->viewport()->size()))
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        QTRY_COMPARE(picture(ours), picture(theirs));
        // Typed text hides it, as it hides the toolkit's own.
        ours->setPlainText(QStringLiteral("x"));
        theirs->setPlainText(QStringLiteral("x"));
        QTRY_COMPARE(picture(ours), picture(theirs));
    }
};

QTEST_MAIN(TestPostEditor)
#include "tst_PostEditor.moc"
