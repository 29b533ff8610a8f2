// The whole road in the main window: an idea becomes a draft, gets formatted, goes out
// through the share composer, is confirmed, and shows up in the Published list.
#include "StoreFixture.h"

#include "writing/BottomBar.h"
#include "writing/EditorScreen.h"
#include "shell/MainView.h"
#include "writing/PostListModel.h"
#include "writing/PostsScreen.h"
#include "store/UnicodeStyle.h"
#include "ui/Fonts.h"
#include "writing/PostEditor.h"
#include "writing/PublishConfirmSheet.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QUrlQuery>
#include <QtTest>

using namespace kest;
using namespace kest::test;
using S = Navigator::Section;

namespace {
void settle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

PostsScreen* listOf(MainView& view) { return qobject_cast<PostsScreen*>(view.currentScreen()); }
EditorScreen* editorOf(MainView& view)
{
    PostsScreen* list = listOf(view);
    return list ? qobject_cast<EditorScreen*>(list->detail()) : nullptr;
}
} // namespace

class TestFlow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        isolateSettings();
        Fonts::install();
    }
    void ideaToPublishedPost();
};

void TestFlow::ideaToPublishedPost()
{
    StoreFixture f;
    MainView view(f.ctx());
    view.resize(1200, 760);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    f.nav.setSection(S::ideas);
    QTRY_VERIFY(listOf(view) && listOf(view)->route() == S::ideas);

    // Write an idea.
    QLineEdit* field = listOf(view)->ideaField();
    QTest::keyClicks(field, QStringLiteral("Habits beat motivation"));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(f.store->posts(PostStatus::idea).size(), 1);
    const QUuid id = f.store->posts(PostStatus::idea).first().id;
    QTRY_VERIFY(editorOf(view) && editorOf(view)->postID() == id);

    // Turn it into a draft: the Compose route opens on it.
    settle(); // the new editor is laid out before it is clicked
    QTest::mouseClick(editorOf(view)->visibleBottomBar()->findChild<QPushButton*>("turnIntoDraft"), Qt::LeftButton);
    QTRY_COMPARE(f.nav.section(), S::drafts);
    QTRY_VERIFY(listOf(view) && listOf(view)->route() == S::drafts && editorOf(view) && editorOf(view)->postID() == id);
    settle();

    // Format: the first word in bold, then a closing line.
    EditorScreen* editor = editorOf(view);
    PostEditor* text = editor->textView();
    QTextCursor c = text->textCursor();
    c.setPosition(0);
    c.setPosition(6, QTextCursor::KeepAnchor);
    text->setTextCursor(c);
    QTest::mouseClick(editor->findChild<QToolButton*>("boldButton"), Qt::LeftButton);
    text->setFocus();
    text->moveCursor(QTextCursor::End);
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, QStringLiteral("Agree?"));
    const QString expected = UnicodeStyle::bold(QStringLiteral("Habits")) + QStringLiteral(" beat motivation\nAgree?");
    QCOMPARE(f.store->post(id)->text, expected);
    QCOMPARE(listOf(view)->model()->index(0).data().toString(), QStringLiteral("Habits beat motivation"));

    // Publish through the share composer, then confirm.
    QVERIFY(QTest::qWaitForWindowActive(&view));
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(f.opened.size(), 1);
    QCOMPARE(QUrlQuery(f.opened.first()).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), expected);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    QPointer<PublishConfirmSheet> sheet = editor->sheet();
    QVERIFY(sheet);
    QTest::mouseClick(sheet->findChild<QPushButton*>("saveButton"), Qt::LeftButton);

    // Found in the Published list, selected, with the reward given.
    QTRY_COMPARE(f.nav.section(), S::published);
    QTRY_VERIFY(listOf(view) && listOf(view)->route() == S::published);
    QTRY_VERIFY(editorOf(view) && editorOf(view)->postID() == id);
    QCOMPARE(listOf(view)->model()->rowOf(id), 0);
    QCOMPARE(f.store->post(id)->status, PostStatus::published);
    QTRY_COMPARE(f.rewards.size(), 1);
    QTRY_VERIFY(!sheet);
    settle();
    QVERIFY(view.grab().save(outputDir() + QStringLiteral("/main-published.png")));
}

QTEST_MAIN(TestFlow)
#include "tst_flow.moc"
