/*
 * Drives the main window over a real store in a temporary folder and checks that the sidebar, the
 * screens, the settings and the navigator stay in step. Tests that need a window build their own
 * Fixture, change something through the navigator, the store, the settings or simulated input, and
 * read the result back from the widgets. Replaced widgets are deleted later, so a test that
 * expects one to be gone holds it in a QPointer and lets deferred deletes run before looking.
 * Language and palette belong to the whole process, so a test that changes either must leave the
 * original in place for the next one.
 */
#include "IsolatedSettings.h"
#include "feedback/FeedbackScreen.h"
#include "shell/MainView.h"
#include "writing/PostsScreen.h"
#include "shell/Route.h"
#include "shell/Sidebar.h"
#include "shell/SidebarHeader.h"
#include "shell/SidebarModel.h"
#include "tactics/TacticsScreen.h"
#include "strategy/StrategyScreen.h"
#include "today/TodayScreen.h"
#include "progress/StatsScreen.h"
#include "settings/SettingsScreen.h"
#include "store/AppSettings.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "ui/Fonts.h"
#include "ui/Navigator.h"
#include "ui/ToggleSwitch.h"
#include "writing/PostEditor.h"
#include "writing/FocusComposer.h"
#include "companions/UpdateBanner.h"

#include <QAction>
#include <QDir>
#include <QListView>
#include <QMainWindow>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTimeEdit>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest>

using namespace kest;
using S = Navigator::Section;

namespace {

// A store, settings and navigator over a temporary folder, and the main window around them.
KestStore::Options options(const QString& dataDir)
{
    KestStore::Options o;
    o.dataDir = dataDir;
    o.debounceMs = 10;
    return o;
}

// Member order matters: the settings file lives in dir, settings points at qsettings, and the
// store takes settings. Destruction runs backwards, so the window and the view inside it go first,
// while the store and navigator they point at still exist.
struct Fixture {
    QTemporaryDir dir;
    QSettings qsettings{dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    AppSettings settings{&qsettings};
    Navigator nav;
    KestStore store{settings, options(dir.path())};
    QMainWindow window;
    // Owned by the window once it is the central widget, so it is never deleted here.
    MainView* view = nullptr;

    Fixture()
    {
        // The view gets plain pointers to the members above. The last entry of the context stays
        // null in these tests.
        view = new MainView(AppContext{&store, &settings, &nav, nullptr});
        window.setCentralWidget(view);
        window.resize(1120, 740);
        nav.window = &window;
    }
    void show()
    {
        // Shortcuts and key events need an active window, so tests that type or press Ctrl+N call
        // this first. QVERIFY returns from this function only; the calling test runs on after a
        // failed wait.
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    QString rowBadge(S s) const
    {
        // Reads the badge through the model's role, with no painting involved. A row without a
        // badge yields an empty string. rowOf() is needed because headings take up rows too.
        SidebarModel* m = view->sidebar()->model();
        return m->data(m->index(m->rowOf(s)), SidebarModel::BadgeTextRole).toString();
    }
    // The route a screen belongs to, as its title: list screens by their route, routes not built yet
    // by the title their page shows.
    QString screenTitle() const
    {
        // PostsScreen serves several routes, so it is asked which one it shows.
        if (auto* posts = qobject_cast<PostsScreen*>(view->currentScreen()))
            return Route::of(posts->route()).title();
        // For this screen and StrategyScreen the type alone decides the title, so a match proves
        // that the right class is showing, not what it displays.
        if (qobject_cast<TodayScreen*>(view->currentScreen()))
            return Route::of(Navigator::Section::today).title();
        if (auto* feedback = qobject_cast<FeedbackScreen*>(view->currentScreen()))
            return feedback->title();
        if (auto* tactics = qobject_cast<TacticsScreen*>(view->currentScreen()))
            return tactics->windowTitle();
        if (qobject_cast<StrategyScreen*>(view->currentScreen()))
            return Route::of(Navigator::Section::strategy).title();
        if (auto* stats = qobject_cast<StatsScreen*>(view->currentScreen()))
            return stats->title();
        // SettingsScreen has no branch above and is told by its accessible name. With no screen at
        // all the result is empty instead of a crash.
        return view->currentScreen() ? view->currentScreen()->accessibleName() : QString();
    }
};

// deleteLater() normally waits for the event loop to get control back, which does not happen in
// the middle of a test. Sending the DeferredDelete events with a null receiver runs them now, for
// every object.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Builds a text of exactly n words, so words(3) is "word word word" and words(0) is empty. There
// is no trailing space: anything typed straight after it would lengthen the last word instead of
// starting a new one.
QString words(int n)
{
    QStringList w;
    for (int i = 0; i < n; ++i)
        w << QStringLiteral("word");
    return w.join(u' ');
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Comes first, so that nothing below touches the settings of the person running the tests.
        test::isolateSettings();
        // One fixed style keeps sizes and drawing from depending on the desktop's own.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        Fonts::install();
    }
    // Runs after every test function and data row, also after a failed one, so the Spanish set by
    // the language test cannot leak into tests that compare English titles.
    void cleanup() { Loc::setLang(Lang::en); }

    void badges_data()
    {
        // The badge kind travels as an int and is cast back in badges(), so the enum needs no
        // metatype of its own.
        QTest::addColumn<int>("kind");
        QTest::addColumn<SidebarCounts>("counts");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gold");
        // Fills the four counts that decide a badge; the rest of SidebarCounts keeps its defaults.
        auto c = [](qint64 ideas, qint64 drafts, qint64 voice, bool profile) {
            SidebarCounts k;
            k.ideas = ideas;
            k.drafts = drafts;
            k.voiceSamples = voice;
            k.hasVoiceProfile = profile;
            return k;
        };
        using B = Route::Badge;
        QTest::newRow("no ideas, no badge") << int(B::ideas) << c(0, 0, 0, false) << QString() << false;
        QTest::newRow("12 drafts") << int(B::drafts) << c(0, 12, 0, false) << "12" << false;
        // The next four rows walk through one badge: a count out of 10 while samples are short, a
        // gold "New" at 10 without a profile, and nothing once the profile exists, even with 12
        // samples.
        QTest::newRow("0 samples") << int(B::secondBrain) << c(0, 0, 0, false) << "0/10" << false;
        QTest::newRow("9 samples") << int(B::secondBrain) << c(0, 0, 9, false) << "9/10" << false;
        QTest::newRow("10 samples, no profile") << int(B::secondBrain) << c(0, 0, 10, false) << "New" << true;
        QTest::newRow("profile built") << int(B::secondBrain) << c(0, 0, 12, true) << QString() << false;
        // All three counts are set to 3 to show that this kind ignores them.
        QTest::newRow("coach row draws its own") << int(B::ownRow) << c(3, 3, 3, false) << QString() << false;
    }
    void badges()
    {
        QFETCH(int, kind);
        QFETCH(SidebarCounts, counts);
        QFETCH(QString, text);
        QFETCH(bool, gold);
        // The result may be empty. That case is compared as an empty text and not gold, which is
        // how the rows above spell "no badge".
        const auto b = SidebarModel::badge(Route::Badge(kind), counts);
        QCOMPARE(b ? b->text : QString(), text);
        QCOMPARE(b && b->gold, gold);
    }

    void sidebarListsAllRoutesInGroups()
    {
        // A bare model, without view or store: the list of rows does not depend on either.
        SidebarModel m;
        QStringList shown;
        // Headings get a "#" in front, so one list checks order, grouping and which rows are
        // headings.
        for (int r = 0; r < m.rowCount(); ++r)
            shown << (m.data(m.index(r), SidebarModel::IsHeaderRole).toBool() ? QStringLiteral("#") : QString())
                         + m.data(m.index(r), Qt::DisplayRole).toString();
        // 13 rows: the 11 routes plus the two headings. A new route changes this list and the
        // count below.
        QCOMPARE(shown, QStringList({"Today", "Strategy", "Second Brain", "#Writing", "Ideas", "Compose", "Published",
                                     "Tactics", "#You", "Progress", "AI Coach", "Feedback", "Settings"}));
        QCOMPARE(m.flags(m.index(3)), Qt::NoItemFlags); // headings cannot be chosen
        QCOMPARE(Route::all().size(), 11);
    }

    void sidebarSwitchesRoutesAndFollowsTheNavigator()
    {
        Fixture f;
        f.show();
        QCOMPARE(f.screenTitle(), QStringLiteral("Today"));
        QListView* list = f.view->sidebar()->list();
        SidebarModel* m = f.view->sidebar()->model();
        // The QPointer turns null when the screen is destroyed, which a plain pointer could not
        // show.
        QPointer<QWidget> before = f.view->currentScreen();
        // visualRect() is in viewport coordinates, so the click has to go to the viewport and not
        // to the list. Ideas is row 4 here, since the "Writing" heading takes row 3.
        const QRect ideas = list->visualRect(m->index(m->rowOf(S::ideas)));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, ideas.center());
        QCOMPARE(f.nav.section(), S::ideas);
        QCOMPARE(f.screenTitle(), QStringLiteral("Ideas"));
        flushDeletes();
        QVERIFY(!before); // the old screen is gone once deferred deletes run
        // A heading click changes nothing.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(m->index(3)).center());
        QCOMPARE(f.nav.section(), S::ideas);
        // Routes changed elsewhere move the sidebar's row.
        f.nav.setSection(S::settings);
        // The move has to work in this direction as well: the navigator leads and the list's
        // current row follows.
        QCOMPARE(list->currentIndex().row(), m->rowOf(S::settings));
        QCOMPARE(f.screenTitle(), QStringLiteral("Settings"));
        QCOMPARE(f.window.windowTitle(), QStringLiteral("Settings \u2013 Kestrin"));
        // Every route has a screen.
        for (S s : Navigator::allSections()) {
            // Walks the sections in turn, so each screen is also built right after another one was
            // left.
            f.nav.setSection(s);
            QVERIFY(f.view->currentScreen());
            QCOMPARE(f.screenTitle(), Route::of(s).title());
        }
    }

    void badgesFollowTheStore()
    {
        Fixture f;
        // The window is not shown and no events run between the store calls and the checks, so the
        // badges must follow the store at once.
        QCOMPARE(f.rowBadge(S::ideas), QString());
        QCOMPARE(f.rowBadge(S::secondBrain), QStringLiteral("0/10"));
        f.store.addIdea(QStringLiteral("An idea"));
        f.store.addIdea(QStringLiteral("Another idea"));
        QCOMPARE(f.rowBadge(S::ideas), QStringLiteral("2"));
        // A copy as it was at creation; only its id is used from here on.
        const Post p = f.store.newDraft(words(20));
        QCOMPARE(f.rowBadge(S::drafts), QStringLiteral("1"));
        // Publishing moves the post from one badge to the other. Its 20 words also make it a voice
        // sample, where the 5-word post in the next test does not count.
        f.store.publish(p.id, std::nullopt, f.store.now(), false);
        QCOMPARE(f.rowBadge(S::drafts), QString());
        QCOMPARE(f.rowBadge(S::published), QStringLiteral("1"));
        QCOMPARE(f.rowBadge(S::secondBrain), QStringLiteral("1/10"));
    }

    // Typing in a draft reaches the sidebar: today's words complete the day and start the
    // streak, a published post grown to a voice sample counts in the badge; and none of it
    // gathers every post again.
    void typingReachesTheSidebar()
    {
        Fixture f;
        // A goal this low can be reached with a few keystrokes.
        f.settings.setWordGoal(10);
        // Five words are too few for a voice sample, and the date three days back keeps this post
        // from starting a streak: the header still reads 0 below.
        const Post live = f.store.newDraft(words(5));
        f.store.publish(live.id, std::nullopt, f.store.now().addDays(-3), false);
        f.show();
        // Opens a new, empty draft with its editor, the same way a user would get there.
        QTest::keySequence(&f.window, QKeySequence(Qt::CTRL | Qt::Key_N));
        auto* posts = qobject_cast<PostsScreen*>(f.view->currentScreen());
        QVERIFY(posts);
        auto* editor = posts->detail()->findChild<PostEditor*>();
        QVERIFY(editor);
        SidebarHeader* h = f.view->sidebar()->header();
        QCOMPARE(h->streak(), 0);
        QCOMPARE(f.rowBadge(S::secondBrain), QStringLiteral("0/10"));
        // Taken after the setup and the opening of the draft, so that only the typing and the
        // update below are measured.
        const quint64 gathered = f.store.gatherings();
        editor->setFocus();
        // Nine words and a space: one short of the goal of 10. Because of the space, the next
        // letter begins a tenth word instead of extending the ninth.
        QTest::keyClicks(editor, words(9) + u' ');
        QCOMPARE(f.store.words(f.store.today()), 9);
        QCOMPARE(h->streak(), 0);
        // One letter is enough to make the tenth word, so both the day's count and the streak must
        // change on this key.
        QTest::keyClicks(editor, QStringLiteral("w"));
        QCOMPARE(f.store.words(f.store.today()), 10);
        QCOMPARE(h->streak(), 1);
        QCOMPARE(f.rowBadge(S::drafts), QStringLiteral("1"));
        // Growing the live post from 5 to 20 words turns it into a voice sample without publishing
        // it again.
        f.store.updateText(live.id, words(20));
        QCOMPARE(f.rowBadge(S::secondBrain), QStringLiteral("1/10"));
        QCOMPARE(f.store.gatherings(), gathered);
    }

    void newDraftShortcut()
    {
        Fixture f;
        f.show();
        if (QWidget* w = QApplication::focusWidget())
            w->clearFocus(); // works without anything focused
        QCOMPARE(f.rowBadge(S::drafts), QString());
        QCOMPARE(f.window.windowTitle(), QStringLiteral("Today \u2013 Kestrin"));
        QTest::keySequence(&f.window, QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(f.nav.section(), S::drafts);
        const QList<Post> drafts = f.store.posts(PostStatus::draft);
        QCOMPARE(drafts.size(), 1);
        QCOMPARE(drafts.first().text, QString());
        // selected() gives an optional id. QCOMPARE wants the same type on both sides, so the
        // expected id is wrapped too.
        QCOMPARE(f.nav.selected(S::drafts), std::optional<QUuid>(drafts.first().id));
        QCOMPARE(f.rowBadge(S::drafts), QStringLiteral("1"));
        QCOMPARE(f.view->newDraftAction()->toolTip(), QStringLiteral("New draft (Ctrl+N)"));

        // No toolbar in focus mode, so no new drafts either.
        f.nav.enterFocus(drafts.first().id);
        QCOMPARE(f.view->currentWidget(), f.view->focusComposer());
        QTest::keySequence(&f.window, QKeySequence(Qt::CTRL | Qt::Key_N));
        // Asks the store again, since the list above is a snapshot. Still one draft: the shortcut
        // did nothing.
        QCOMPARE(f.store.posts(PostStatus::draft).size(), 1);
    }

    void focusModeAlwaysHasAWayOut()
    {
        Fixture f;
        f.show();
        const Post p = f.store.newDraft(QStringLiteral("Focus text"));
        f.nav.enterFocus(p.id);
        auto* composer = qobject_cast<FocusComposer*>(f.view->focusComposer());
        QVERIFY(composer);
        QCOMPARE(f.view->currentWidget(), composer);
        QCOMPARE(composer->editor()->text(), QStringLiteral("Focus text"));
        // Typing reaches the store.
        composer->editor()->moveCursor(QTextCursor::End);
        QTest::keyClicks(composer->editor(), QStringLiteral("!"));
        // Checked right after the key press, without waiting: the text must be in the store at
        // once.
        QCOMPARE(f.store.post(p.id)->text, QStringLiteral("Focus text!"));
        QTest::keyClick(composer->editor(), Qt::Key_Escape);
        QVERIFY(!f.nav.focusPost());
        QCOMPARE(f.view->currentWidget(), f.view->splitPage());
        // Clears away whatever leaving focus mode queued for deletion before it is entered a
        // second time.
        flushDeletes();

        // A post that is gone: nothing to write in and nothing to leave with, so focus mode
        // ends by itself rather than trap the user in an empty full-screen window.
        f.nav.enterFocus(QUuid::createUuid());
        // The id is freshly made, so no post has it. Focus mode may end a little later than the
        // call that entered it, so this keeps events running until it does.
        QTRY_VERIFY(!f.nav.focusPost());
        QCOMPARE(f.view->currentWidget(), f.view->splitPage());
    }

    void languageSwitchRebuildsAndKeepsTheRoute()
    {
        Fixture f;
        f.show();
        f.nav.setSection(S::settings);
        // Watches the old page, to prove that the switch replaces it instead of relabelling it.
        QPointer<QWidget> oldSplit = f.view->splitPage();
        f.settings.setLanguage(Lang::es);
        flushDeletes();
        QVERIFY(!oldSplit);
        QCOMPARE(f.nav.section(), S::settings);
        // Fetched after the switch: sidebar and model pointers from before it may belong to the
        // page that was deleted.
        SidebarModel* m = f.view->sidebar()->model();
        const QString settingsLabel = m->data(m->index(m->rowOf(S::settings)), Qt::DisplayRole).toString();
        QCOMPARE(settingsLabel, L(QStringLiteral("Settings")));
        // Without this the check above could pass on a missing translation, if L() simply handed
        // back "Settings".
        QVERIFY2(settingsLabel != QStringLiteral("Settings"), qPrintable(settingsLabel));
        QCOMPARE(f.view->sidebar()->list()->currentIndex().row(), m->rowOf(S::settings));
        QCOMPARE(f.screenTitle(), settingsLabel);
    }

    // Settings is built once and kept while other routes show; each visit shows the values as
    // they are now, whether changed through the settings (tray, onboarding, the bubble's menu)
    // or behind its back (launch at login), from the top of the page. A new look (palette)
    // while it is away makes the next visit build it anew.
    void settingsIsKeptAndCurrentOnEveryVisit()
    {
        Fixture f;
        f.show();
        f.nav.setSection(S::settings);
        QPointer<SettingsScreen> kept = qobject_cast<SettingsScreen*>(f.view->currentScreen());
        QVERIFY(kept);
        bool login = false;
        // Stands in for the system's launch-at-login: the first function reads the state, the
        // second sets it and reports success. Both work on the local variable, which the test can
        // then change unseen.
        kept->setLogin({[&] { return login; }, [&](bool on) { login = on; return true; }});
        auto* scroll = kept->findChild<QScrollArea*>(QStringLiteral("settingsScroll"));
        // The page has no scroll range until it is laid out. With a maximum of 0 the scroll below
        // would go nowhere, and the later check for the top would prove nothing.
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        const bool bubble = f.settings.bubbleEnabled();

        f.nav.setSection(S::today);
        // If leaving the route had queued the screen for deletion, it would die here and the next
        // check would fail.
        flushDeletes();
        QVERIFY(kept);
        QVERIFY(!kept->isVisible());
        f.settings.setBubbleEnabled(!bubble);
        // Minutes after midnight: 6 * 60 + 45 = 405, which the time field must show as 6:45.
        f.settings.setMorningMinutes(6 * 60 + 45);
        f.settings.setName(QStringLiteral("Ada Writer"));
        // No signal tells the screen of this one; only reading the state again on the next visit
        // can find it.
        login = true;

        f.nav.setSection(S::settings);
        // The very same object, not a new one that looks alike.
        QCOMPARE(f.view->currentScreen(), kept.data());
        QVERIFY(kept->isVisible());
        QCOMPARE(f.screenTitle(), QStringLiteral("Settings"));
        QCOMPARE(kept->findChild<ToggleSwitch*>(QStringLiteral("bubbleEnabled"))->isChecked(), !bubble);
        QCOMPARE(kept->findChild<QTimeEdit*>(QStringLiteral("morning"))->time(), QTime(6, 45));
        QCOMPARE(kept->findChild<QLineEdit*>(QStringLiteral("profileName"))->text(), QStringLiteral("Ada Writer"));
        QVERIFY(kept->findChild<ToggleSwitch*>(QStringLiteral("launchAtLogin"))->isChecked());
        QCOMPARE(scroll->verticalScrollBar()->value(), 0);
        // Its controls still write: the kept form is not a dead copy.
        kept->findChild<ToggleSwitch*>(QStringLiteral("bubbleEnabled"))->click();
        // The toggle stood at !bubble, so one click brings the setting back to its first value.
        QCOMPARE(f.settings.bubbleEnabled(), bubble);

        // Settings has to be away when the palette changes, since this is about dropping the kept
        // screen while another route shows.
        f.nav.setSection(S::ideas);
        const QPalette original = QApplication::palette();
        QPalette dark = original;
        dark.setColor(QPalette::Window, QColor(0x1E, 0x1E, 0x22));
        dark.setColor(QPalette::WindowText, QColor(0xEC, 0xEC, 0xEE));
        QApplication::setPalette(dark);
        // The palette change and the deletion both take a turn of the event loop, so this waits
        // instead of checking once.
        QTRY_VERIFY(!kept);
        f.nav.setSection(S::settings);
        QVERIFY(qobject_cast<SettingsScreen*>(f.view->currentScreen()));
        QCOMPARE(f.screenTitle(), QStringLiteral("Settings"));
        // The palette is process-wide, and later tests draw with whatever is set here.
        QApplication::setPalette(original);
    }

    void updateBannerTakesRoomOnlyWhenShown()
    {
        Fixture f;
        f.show();
        auto* banner = f.view->sidebar()->findChild<UpdateBanner*>();
        QVERIFY(banner);
        // The space around the banner belongs to this parent, so hiding the banner alone would
        // leave a gap in the sidebar.
        QWidget* host = banner->parentWidget();
        QVERIFY(!banner->isVisible());
        QVERIFY(!host->isVisible());
        // A fixed height makes the sum below exact: 30 for the banner plus 10 of margin gives 40.
        banner->setFixedHeight(30);
        banner->show();
        QVERIFY(host->isVisible());
        QCOMPARE(host->sizeHint().height(), 40); // 10 above the banner
        banner->hide();
        QVERIFY(!host->isVisible());
    }

    void emptyStoreHeader()
    {
        // Nothing is added and the window is not shown: this is the header as built. Levels begin
        // at 1, and with no XP the whole 150 to level 2 is still to go.
        Fixture f;
        SidebarHeader* h = f.view->sidebar()->header();
        QCOMPARE(h->rankText(), QStringLiteral("Paper Plane"));
        QCOMPARE(h->levelText(), QStringLiteral("Level 1"));
        QCOMPARE(h->captionText(), QStringLiteral("0 / 150 XP to level 2"));
        QCOMPARE(h->streak(), 0);
    }

    // Renders every route, light and dark, for a reviewer to look at.
    void renderEveryRoute_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void renderEveryRoute()
    {
        QFETCH(bool, dark);
        const QPalette original = QApplication::palette();
        if (dark) {
            // Roles not set here keep the default palette's colours.
            QPalette p;
            p.setColor(QPalette::Window, QColor(0x1E, 0x1E, 0x22));
            p.setColor(QPalette::WindowText, QColor(0xEC, 0xEC, 0xEE));
            p.setColor(QPalette::Base, QColor(0x28, 0x28, 0x2C));
            p.setColor(QPalette::AlternateBase, QColor(0x2E, 0x2E, 0x33));
            p.setColor(QPalette::Text, QColor(0xEC, 0xEC, 0xEE));
            p.setColor(QPalette::Button, QColor(0x2E, 0x2E, 0x33));
            p.setColor(QPalette::ButtonText, QColor(0xEC, 0xEC, 0xEE));
            p.setColor(QPalette::Mid, QColor(0x3A, 0x3A, 0x40));
            p.setColor(QPalette::Highlight, QColor(0x3D, 0x7B, 0xFD));
            p.setColor(QPalette::ToolTipBase, QColor(0x2E, 0x2E, 0x33));
            p.setColor(QPalette::ToolTipText, QColor(0xEC, 0xEC, 0xEE));
            QApplication::setPalette(p);
        }
        // The images go to the folder named in the environment, or else to one under the temporary
        // directory.
        const QString out = qEnvironmentVariable("KESTRIN_TEST_OUTPUT", QDir::tempPath() + QStringLiteral("/kestrin-test-output"));
        QDir().mkpath(out);
        {
            // The inner block destroys the window before the palette is put back, so it never has
            // to handle that change.
            Fixture f;
            for (int i = 0; i < 3; ++i)
                f.store.addIdea(QStringLiteral("Idea %1").arg(i));
            // Twelve drafts give a two-digit badge; the ideas and the published post fill the
            // others.
            for (int i = 0; i < 12; ++i)
                f.store.newDraft(QStringLiteral("Draft %1 ").arg(i) + words(10));
            const Post p = f.store.newDraft(words(30));
            f.store.publish(p.id, std::nullopt, f.store.now(), false);
            f.show();
            for (S s : Navigator::allSections()) {
                f.nav.setSection(s);
                // Removes the screen just left, so that it cannot show up in the picture.
                flushDeletes();
                const QImage img = f.window.grab().toImage();
                // The enum's key names the file, for example main-today-dark.png, so the names
                // stay the same in any language.
                const QString name = QStringLiteral("%1/main-%2-%3.png")
                                         .arg(out, QString::fromLatin1(QMetaEnum::fromType<S>().valueToKey(int(s))),
                                              dark ? QStringLiteral("dark") : QStringLiteral("light"));
                QVERIFY(img.save(name));
            }
            // first() needs a list that is not empty; the twelve drafts above see to that.
            const Post d = f.store.posts(PostStatus::draft).first();
            f.nav.enterFocus(d.id);
            QVERIFY(f.window.grab().toImage().save(
                QStringLiteral("%1/main-focus-%2.png").arg(out, dark ? QStringLiteral("dark") : QStringLiteral("light"))));
            f.nav.exitFocus();
        }
        QApplication::setPalette(original);
    }
};

// Provides main() with a QApplication. The .moc include below is needed because the Q_OBJECT class
// is declared in this source file.
QTEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
