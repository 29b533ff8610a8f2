/*
 * Checks how the navigator moves between sections, remembers a selected post for each section it
 * opened, and enters and leaves focus mode. Opening a post first ends focus mode, then writes the
 * selection, then changes the section, and slots connected to the signals record state at the
 * moment of each emission to prove that order. The later tests hand the navigator a real widget as
 * its window and check that leaving focus mode undoes only the full screen state that entering it
 * caused. Every test builds its own navigator, so no selection or flag carries over.
 */
#include "IsolatedSettings.h"
#include "store/Post.h"
#include "ui/Navigator.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace kest;
using S = Navigator::Section;

namespace {
// Each call draws a fresh random id, so comparing ids is enough to tell two posts apart. Both
// timestamps come from one reading of the clock and are equal.
Post makePost(PostStatus status)
{
    Post p;
    p.id = QUuid::createUuid();
    p.status = status;
    p.created = p.updated = QDateTime::currentDateTime();
    return p;
}
} // namespace

class TestNavigator : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Qt Test runs this once before the first test, so it is in force before any Navigator is
        // built.
        test::isolateSettings();
    }

    void startsOnTodayWithNothingSelected()
    {
        Navigator nav;
        QCOMPARE(nav.section(), S::today);
        QVERIFY(nav.selection().isEmpty());
        QVERIFY(!nav.focusPost());
        QVERIFY(!nav.enteredFullScreen());
        // Adding or removing a section changes the count and needs an edit here; swapping two
        // inner sections would pass unnoticed.
        QCOMPARE(Navigator::allSections().size(), 11);
        QCOMPARE(Navigator::allSections().first(), S::today);
        QCOMPARE(Navigator::allSections().last(), S::settings);
    }

    void openShowsThePostInItsRoute_data()
    {
        // Both enums travel as int, which needs no metatype declaration; the test casts them back.
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("route");
        QTest::newRow("idea") << int(PostStatus::idea) << int(S::ideas);
        QTest::newRow("draft") << int(PostStatus::draft) << int(S::drafts);
        QTest::newRow("published") << int(PostStatus::published) << int(S::published);
    }
    void openShowsThePostInItsRoute()
    {
        QFETCH(int, status);
        QFETCH(int, route);
        Navigator nav;
        const Post p = makePost(PostStatus(status));
        bool selectedFirst = false;
        // The slot runs inside open(), at the moment of the signal, so it sees whether a listener
        // can already read the selection. No row leads to today, the starting section, so the
        // signal has to come for the flag to turn true.
        connect(&nav, &Navigator::sectionChanged, this, [&](S s) {
            selectedFirst = nav.selected(s) == p.id;
        });
        nav.open(p);
        QCOMPARE(int(nav.section()), route);
        QCOMPARE(nav.selected(S(route)), std::optional<QUuid>(p.id));
        QVERIFY2(selectedFirst, "the selection must be written before the route changes");
    }

    void selectionsSurviveRouteChanges()
    {
        Navigator nav;
        const Post idea = makePost(PostStatus::idea);
        const Post draft = makePost(PostStatus::draft);
        nav.open(idea);
        nav.open(draft);
        nav.setSection(S::today);
        nav.setSection(S::ideas);
        QCOMPARE(nav.selected(S::ideas), std::optional<QUuid>(idea.id));
        QCOMPARE(nav.selected(S::drafts), std::optional<QUuid>(draft.id));
        // The spy is made after the earlier moves, so it counts only the repeated call below.
        QSignalSpy spy(&nav, &Navigator::sectionChanged);
        nav.setSection(S::ideas); // same route: no signal
        QCOMPARE(spy.count(), 0);
    }

    void openingLeavesFocusModeFirst()
    {
        Navigator nav;
        const Post draft = makePost(PostStatus::draft);
        // Made before enterFocus(), so it counts the setting of the focus post as well as its
        // clearing.
        QSignalSpy focus(&nav, &Navigator::focusPostChanged);
        nav.enterFocus(draft.id); // no window: only the focus post is set
        QCOMPARE(nav.focusPost(), std::optional<QUuid>(draft.id));
        QVERIFY(!nav.enteredFullScreen());
        QSignalSpy ending(&nav, &Navigator::focusEnding);
        bool endingBeforeFocusCleared = false;
        // Whoever listens to focusEnding can still read which post is losing focus; clearing the
        // post before the signal would break that.
        connect(&nav, &Navigator::focusEnding, this, [&] { endingBeforeFocusCleared = nav.focusPost().has_value(); });
        bool focusClearedBeforeRoute = false;
        connect(&nav, &Navigator::sectionChanged, this, [&] { focusClearedBeforeRoute = !nav.focusPost(); });
        nav.open(makePost(PostStatus::published));
        QVERIFY(!nav.focusPost());
        QVERIFY(focusClearedBeforeRoute);
        QCOMPARE(ending.count(), 1); // focus music stops on it
        QVERIFY(endingBeforeFocusCleared);
        // One change for entering and one for leaving.
        QCOMPARE(focus.count(), 2);
        QCOMPARE(nav.section(), S::published);
    }

    void focusModeTogglesFullScreenOnlyWhenItEnteredIt()
    {
        Navigator nav;
        QWidget window;
        window.resize(400, 300);
        window.show();
        nav.window = &window;
        nav.enterFocus(QUuid::createUuid());
        QVERIFY(nav.enteredFullScreen());
        QVERIFY(window.isFullScreen());
        nav.exitFocus();
        QVERIFY(!nav.enteredFullScreen());
        QVERIFY(!nav.focusPost());
        QVERIFY(!window.isFullScreen());
        // The window was neither maximised nor full screen before, so it must come back plain.
        QVERIFY(!window.isMaximized());
    }

    void aWindowAlreadyFullScreenStaysSo()
    {
        Navigator nav;
        QWidget window;
        window.showFullScreen();
        // The window is full screen before focus mode begins, so the flag stays false and
        // exitFocus() has nothing to undo.
        nav.window = &window;
        nav.enterFocus(QUuid::createUuid());
        QVERIFY(!nav.enteredFullScreen());
        nav.exitFocus();
        QVERIFY(window.isFullScreen());
    }

    void aMaximisedWindowComesBackMaximised()
    {
        Navigator nav;
        QWidget window;
        window.showMaximized();
        nav.window = &window;
        // Full screen replaces the maximised look for a while, so the earlier state has to be
        // remembered here for exitFocus() to bring it back.
        nav.enterFocus(QUuid::createUuid());
        QVERIFY(window.isFullScreen());
        nav.exitFocus();
        QVERIFY(!window.isFullScreen());
        QVERIFY(window.isMaximized());
    }

    void leavingAfterTheUserLeftFullScreenTouchesNothing()
    {
        Navigator nav;
        QWidget window;
        window.resize(400, 300);
        window.show();
        nav.window = &window;
        nav.enterFocus(QUuid::createUuid());
        QVERIFY(nav.enteredFullScreen());
        // The user leaves full screen by hand and maximises the window.
        window.showMaximized();
        // showMaximized() drops the full screen state, so exitFocus() now meets a window that no
        // longer looks as enterFocus() left it and must keep the user's choice.
        QVERIFY(!window.isFullScreen());
        nav.exitFocus();
        QVERIFY(window.isMaximized());
        QVERIFY(!window.isFullScreen());
        QVERIFY(!nav.enteredFullScreen());
    }

    void leavingWithoutAWindowStillClearsTheFlag()
    {
        Navigator nav;
        // Made on the heap so that it can be destroyed while the navigator is still in focus mode.
        auto* window = new QWidget;
        window->resize(400, 300);
        window->show();
        nav.window = window;
        nav.enterFocus(QUuid::createUuid());
        QVERIFY(nav.enteredFullScreen());
        delete window; // the main window is gone, and no other window is open
        QSignalSpy ending(&nav, &Navigator::focusEnding);
        nav.exitFocus();
        QVERIFY(!nav.enteredFullScreen());
        QVERIFY(!nav.focusPost());
        // Listeners must hear the end of focus mode even when there is no window left to restore.
        QCOMPARE(ending.count(), 1);
    }
};

// Widgets need a QApplication, which this macro creates. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestNavigator)
#include "tst_Navigator.moc"
