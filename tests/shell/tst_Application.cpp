// The application's start-up order, its debounced refreshes and tick, the onboarding gate, the
// commands of the tray menu, and every stop path leaving the last change on disk.
#include "companions/QuickCapture.h"
#include "platform/HotKey.h"
#include "platform/SingleInstance.h"
#include "onboarding/OnboardingWindow.h"
#include "shell/Application.h"
#include "shell/ApplicationServices.h"
#include "shell/StatusItem.h"
#include "store/Post.h"
#include "store/Prefs.h"
#include "store/Strategy.h"
#include "tactics/SignatureStore.h"
#include "shell/SaveWarningBar.h"
#include "StoreFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include "shell/QtTranslations.h"
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace kest;

namespace {

// Records what the application asks of the services around it, in order.
class TraceServices : public ApplicationServices {
public:
    // One log for the whole fixture, in call order. Tests clear it after launch(), so that a later
    // comparison sees just the calls their own step caused.
    QStringList calls;
    // Runs after the call is logged, still inside it. stopPaths() uses it to change the store in
    // the middle of a stop, which shows whether the write comes before or after this call.
    std::function<void()> onPersistCoach;
    std::function<void()> onStartUpdates;
    int count(const QString& name) const { return int(calls.count(name)); }

    void persistCoach() override
    {
        calls << QStringLiteral("persistCoach");
        if (onPersistCoach)
            onPersistCoach();
    }
    void stopEngine() override { calls << QStringLiteral("stopEngine"); }
    // Hooks like this one hold lambdas over a test's locals. The services object lives until
    // cleanup(), so a hook that could still be called must be emptied before those locals go.
    std::function<void()> onEvaluateBubble;
    void evaluateBubble(BubbleController&) override
    {
        calls << QStringLiteral("bubble");
        if (onEvaluateBubble)
            onEvaluateBubble();
    }
    void evaluateNotes() override { calls << QStringLiteral("notes"); }
    void rescheduleReminders(KestStore&, AppSettings&) override { calls << QStringLiteral("reminders"); }
    void recheckReminders() override { calls << QStringLiteral("recheck"); }
    // Keeps the callback instead of wiring it to a notifier, so a test can run it as if a reminder
    // had been clicked.
    void onReminderOpened(QObject*, std::function<void()> open) override { openReminder = std::move(open); }
    std::function<void()> openReminder; // what a click on a reminder runs
    void startUpdates() override
    {
        calls << QStringLiteral("updates");
        if (onStartUpdates)
            onStartUpdates();
    }
    void celebrate(const Reward&) override { calls << QStringLiteral("celebrate"); }
};

// Kept outside the backend because HotKey::setBackend() takes the backend over as a unique_ptr.
// The test keeps this struct and can still fire the installed callback through it.
struct FakeKeys {
    std::function<void(std::uint32_t)> pressed;
};

// Reports itself available and accepts each grab without doing anything, so no key of the desktop
// is taken. A key press is made by calling the function that install() stored in FakeKeys.
class FakeBackend : public HotKeyBackend {
public:
    // Holds a reference, not a copy: the FakeKeys must outlive the backend.
    explicit FakeBackend(FakeKeys& keys) : m_keys(keys) {}
    bool available() const override { return true; }
    void install(std::function<void(std::uint32_t)> p) override { m_keys.pressed = std::move(p); }
    void grab(std::uint32_t, std::uint32_t, std::uint32_t) override {}
    void ungrab(std::uint32_t) override {}

private:
    FakeKeys& m_keys;
};

// QVERIFY returns from the function it stands in, here just this helper. A picture that cannot be
// saved marks the test as failed, but the caller carries on after the call.
void grabToFile(QWidget* w, const QString& name)
{
    QVERIFY(w->grab().save(kest::test::outputDir() + u'/' + name));
}

// A missing or unreadable file gives an empty array. A check that some text is absent therefore
// also passes when nothing has been written yet, while a check that it is present fails.
QByteArray readData(const QString& dir)
{
    QFile f(dir + QStringLiteral("/data.json"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each test builds its own Application from options() on a new folder, settings file and service
// log made by init(). The Application is a local of the test, so it is gone before cleanup()
// deletes what it points to.
class TestApplication : public QObject {
    Q_OBJECT
public:
    // Public because main() needs its path for the environment before the QApplication exists.
    // Child processes get the same folder as their runtime directory.
    QTemporaryDir home;

private:
    QTemporaryDir* m_data = nullptr;
    QSettings* m_settings = nullptr;
    TraceServices* m_trace = nullptr;
    // The application's clock. The lambda in options() reads it at each call, so assigning to it
    // moves time for an application that is already running.
    QDateTime m_now;
    // Quitting is just counted: the process and its event loop go on, and a test can quit several
    // times and compare the total.
    int m_quits = 0;
    // Exit codes in the order they were asked for. Recording them lets onSigterm() return to the
    // test instead of ending it.
    QList<int> m_exits;

    Application::Options options()
    {
        Application::Options o;
        o.dataDir = m_data->path();
        o.clock = [this] { return m_now; };
        o.settings = m_settings;
        o.services = m_trace;
        o.globalHotKeys = false;
        o.trayIcon = false;
        // The tests inside this process call onSigterm() directly. Real signals are sent to the
        // probe process, which leaves this option at its default.
        o.stopSignals = false;
        o.quit = [this] { ++m_quits; };
        o.exitProcess = [this](int code) { m_exits << code; };
        return o;
    }

    // What a stop path asked of the services. The final write lets the event loop run, so the
    // application's own refreshes may come in between; they are not part of stopping.
    QStringList stopCalls() const
    {
        // Keeps the order and the repeats of the two calls that belong to stopping. A log of
        // persistCoach, bubble, notes, stopEngine becomes persistCoach, stopEngine.
        QStringList out;
        for (const QString& c : std::as_const(m_trace->calls))
            if (c == QLatin1String("persistCoach") || c == QLatin1String("stopEngine"))
                out << c;
        return out;
    }

    // Not onboarded is expressed by removing the key, the state of a first start, rather than by
    // storing false.
    void setOnboarded(bool done)
    {
        if (done)
            Prefs::shared().set(PrefKeys::onboardingDone, true);
        else
            Prefs::shared().remove(PrefKeys::onboardingDone);
    }

private Q_SLOTS:
    // The preferences, the onboarding window and quick capture are shared objects that outlive a
    // test. They are put back by hand here, or the state one test leaves would decide the next
    // one's result.
    void init()
    {
        m_data = new QTemporaryDir;
        // Lies in the data folder, so it goes away with it, and a second Application in the same
        // test reads the same settings.
        m_settings = new QSettings(m_data->filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        m_trace = new TraceServices;
        // A fixed morning, well away from midnight: the day turns only when a test moves the
        // clock.
        m_now = QDateTime(QDate(2026, 3, 10), QTime(9, 0));
        m_quits = 0;
        m_exits.clear();
        setOnboarded(true);
        // Without this, the size kept by an earlier test would come back and the default size
        // checked in launchOrder() would not hold.
        Prefs::shared().remove(PrefKeys::mainWindowGeometry);
        // The window is created on first use, so it may still be null here.
        if (QWidget* w = OnboardingWindow::shared().window())
            w->hide();
        QuickCapture::shared().close();
    }

    void cleanup()
    {
        QuickCapture::shared().close();
        if (QWidget* w = OnboardingWindow::shared().window())
            w->hide();
        // The order matters: QSettings writes pending changes when it is destroyed, so it goes
        // before the QTemporaryDir, whose destructor removes the folder.
        delete m_trace;
        delete m_settings;
        delete m_data;
    }

    void launchOrder()
    {
        Application app(options());
        QVERIFY(!app.statusItem());
        bool itemBeforeUpdates = false;
        // Evaluated at the moment updates start, not after launch() has returned. The two pointers
        // become one bool that is true only if the status item and the window both exist by then.
        m_trace->onStartUpdates = [&] { itemBeforeUpdates = app.statusItem() && app.window(); };
        app.launch();
        QVERIFY(itemBeforeUpdates);
        QVERIFY(app.statusItem());
        // The status item is drawn before updates start; the full refresh closes the launch.
        QCOMPARE(m_trace->calls, (QStringList{QStringLiteral("updates"), QStringLiteral("bubble"),
                                             QStringLiteral("notes"), QStringLiteral("reminders")}));
        // The shared windows must point at this very Application's settings and store. They may
        // have served another one in an earlier test.
        QCOMPARE(OnboardingWindow::shared().settings, &app.settings);
        QVERIFY(app.window()->isVisible());
        QCOMPARE(app.window()->size(), QSize(1120, 740));
        QCOMPARE(QuickCapture::shared().store.data(), &app.store);
        // The menu is already filled for trays that read it without asking.
        QCOMPARE(app.statusItem()->menu()->actions().last()->text(), QStringLiteral("Quit Kestrin"));
    }

    void onboardingGate()
    {
        setOnboarded(false);
        Application app(options());
        app.launch();
        QVERIFY(!app.window()->isVisible());
        // Checked before the event loop has run: onboarding is not shown within launch() itself.
        // The window may be null, or left over and hidden by init(), and both count as not
        // visible. The wait on the next line then lets it appear.
        QVERIFY(!OnboardingWindow::shared().window() || !OnboardingWindow::shared().window()->isVisible());
        QTRY_VERIFY(OnboardingWindow::shared().window() && OnboardingWindow::shared().window()->isVisible());
        OnboardingWindow::shared().window()->hide();

        // Both hot-key actions and the menu's main-window commands show onboarding instead.
        app.toggleCapture();
        QVERIFY(OnboardingWindow::shared().window()->isVisible());
        QVERIFY(!QuickCapture::shared().panel());
        OnboardingWindow::shared().window()->hide();
        // The command still changes the section although the main window stays closed, so the
        // window opens on feedback once onboarding is done.
        app.runCommand(TrayCommand::openFeedback);
        QVERIFY(OnboardingWindow::shared().window()->isVisible());
        QVERIFY(!app.window()->isVisible());
        QCOMPARE(app.nav.section(), Navigator::Section::feedback); // set for later

        // Finishing (closing the window) records it and brings up the main window with one
        // full refresh; a later finish (the Welcome Tour replayed) runs nothing of ours.
        m_trace->calls.clear();
        OnboardingWindow::shared().window()->close();
        QVERIFY(app.onboardingDone());
        QVERIFY(app.window()->isVisible());
        // Of the refreshes seen here, just the full one logs "notes", so its count is the number
        // of full refreshes. It is read straight after close(), with no wait, so the refresh runs
        // as part of finishing.
        QCOMPARE(m_trace->count(QStringLiteral("notes")), 1);
        app.window()->hide();
        app.runCommand(TrayCommand::showTour);
        QVERIFY(OnboardingWindow::shared().window()->isVisible());
        OnboardingWindow::shared().window()->close();
        // The main window was hidden before the tour was replayed. Had the finish handler run
        // again, it would have shown the window and raised the count to 2.
        QVERIFY(!app.window()->isVisible());
        QCOMPARE(m_trace->count(QStringLiteral("notes")), 1);
    }

    void changesRefreshOnceAfterTheBurst()
    {
        Application app(options());
        app.launch();
        m_trace->calls.clear();
        // Five changes with no turn of the event loop between them. The count is still 0 right
        // after the loop and becomes 1 once the debounce has passed, not 5.
        for (int i = 0; i < 5; ++i)
            app.store.addIdea(QStringLiteral("idea %1").arg(i));
        QCOMPARE(m_trace->count(QStringLiteral("notes")), 0);
        QTRY_COMPARE(m_trace->count(QStringLiteral("notes")), 1);
        // The full refresh, in order (focus changes may add bubble evaluations of their own).
        const qsizetype at = m_trace->calls.indexOf(QStringLiteral("notes"));
        // Makes sure there is an entry before "notes", so the slice starts inside the list. With
        // an extra bubble call in front, the log is bubble, bubble, notes, reminders: at is 2 and
        // mid(1, 3) takes the last three.
        QVERIFY(at >= 1);
        QCOMPARE(m_trace->calls.mid(at - 1, 3), (QStringList{QStringLiteral("bubble"), QStringLiteral("notes"),
                                                            QStringLiteral("reminders")}));
        QCOMPARE(m_trace->count(QStringLiteral("reminders")), 1);
        // The tray follows at the same moment.
        QVERIFY(app.statusItem()->menu()->actions().at(0)->text().contains(QStringLiteral("streak")));

        // A settings change alone triggers it too.
        m_trace->calls.clear();
        // 77 is easy to recognise in the menu: seeing it in the second row proves that the tray
        // was refilled from the new setting.
        app.settings.setWordGoal(77);
        QTRY_COMPARE(m_trace->count(QStringLiteral("notes")), 1);
        QVERIFY(app.statusItem()->menu()->actions().at(1)->text().contains(QStringLiteral("77")));
    }

    void tickReschedulesOnlyOnANewDay()
    {
        Application app(options());
        app.launch();
        m_trace->calls.clear();
        app.onTick();
        // The clock has not moved since launch, so reminders are rechecked but not scheduled anew.
        QCOMPARE(m_trace->calls, (QStringList{QStringLiteral("recheck"), QStringLiteral("bubble")}));

        // Today's goal met: the tray says so, and says it no more once the day has turned.
        const Post draft = app.store.newDraft();
        // Sixty words, enough to meet the daily goal in force here, as the row checked below
        // confirms.
        app.store.updateText(draft.id, QString(QStringLiteral("word ")).repeated(60));
        app.fullRefresh();
        // Looks the row up again at each call instead of keeping the action, so it stays right if
        // the menu is filled anew in between.
        auto goalRow = [&] { return app.statusItem()->menu()->actions().at(1)->text(); };
        QCOMPARE(goalRow(), QStringLiteral("✓ Today's goal done"));

        m_trace->calls.clear();
        // Twenty seconds past midnight, a little over 15 hours after the last tick. What counts is
        // the change of date from the 10th to the 11th, not that 24 hours have passed.
        m_now = QDateTime(QDate(2026, 3, 11), QTime(0, 0, 20));
        app.onTick();
        QCOMPARE(m_trace->calls, (QStringList{QStringLiteral("reminders"), QStringLiteral("recheck"), QStringLiteral("bubble")}));
        QVERIFY2(goalRow().startsWith(QStringLiteral("Today: ")), qPrintable(goalRow()));
        // The goal row changed although no full refresh ran: the tick updates the tray itself.
        QCOMPARE(m_trace->count(QStringLiteral("notes")), 0);

        m_trace->calls.clear();
        // 00:00:50 on the same day. The new date was remembered at the previous tick, so the
        // reminders are not scheduled a second time.
        m_now = m_now.addSecs(30);
        app.onTick();
        QCOMPARE(m_trace->calls, (QStringList{QStringLiteral("recheck"), QStringLiteral("bubble")}));
    }

    void openToday()
    {
        Application app(options());
        app.launch();
        app.window()->hide();
        app.openToday();
        // With no draft in the store, opening today's work leads to the Today section. Once drafts
        // exist, the same action opens the newest one, as checked further down.
        QCOMPARE(app.nav.section(), Navigator::Section::today);
        QVERIFY(app.window()->isVisible());

        app.store.newDraft(QStringLiteral("older draft"));
        // Gives the second draft a later time. With the clock standing still both would carry the
        // same one, and which is newer would not be settled by time.
        m_now = m_now.addSecs(60);
        const Post newer = app.store.newDraft(QStringLiteral("newer draft"));
        app.nav.setSection(Navigator::Section::progress);
        app.window()->hide();
        app.bubble.onOpen(); // a click on the bubble
        QCOMPARE(app.nav.section(), Navigator::Section::drafts);
        QCOMPARE(app.nav.selected(Navigator::Section::drafts), std::optional<QUuid>(newer.id));
        QVERIFY(app.window()->isVisible());

        // A click on a reminder does the same.
        app.nav.setSection(Navigator::Section::progress);
        app.window()->hide();
        // Calling an empty std::function throws, so check first that the application has
        // registered its callback.
        QVERIFY(m_trace->openReminder);
        m_trace->openReminder();
        QCOMPARE(app.nav.section(), Navigator::Section::drafts);
        QVERIFY(app.window()->isVisible());
    }

    void menuCommands()
    {
        Application app(options());
        app.launch();
        app.window()->hide();
        const qsizetype drafts = app.store.posts(PostStatus::draft).size();
        app.runCommand(TrayCommand::newDraft);
        QCOMPARE(app.store.posts(PostStatus::draft).size(), drafts + 1);
        QCOMPARE(app.nav.section(), Navigator::Section::drafts);
        QVERIFY(app.window()->isVisible());

        // The menu's capture always shows the panel; the hot key toggles it.
        app.runCommand(TrayCommand::captureIdea);
        QVERIFY(QuickCapture::shared().panel());
        // Asked for a second time with the panel already up: a toggle would close it here. The hot
        // key's toggleCapture() below does exactly that.
        app.runCommand(TrayCommand::captureIdea);
        QVERIFY(QuickCapture::shared().panel());
        app.toggleCapture();
        QVERIFY(!QuickCapture::shared().panel());
        app.toggleCapture();
        QVERIFY(QuickCapture::shared().panel());

        // Closing the main window only hides it; Ctrl+Q in it quits through the same path.
        app.window()->close();
        QVERIFY(!app.window()->isVisible());
        QCOMPARE(m_quits, 0);
        app.showMain();
        QVERIFY(app.window()->isVisible());
        app.window()->activateWindow();
        // The shortcut is handled in the active window, and activation arrives through the event
        // loop, so wait for it before sending the key.
        QTRY_VERIFY(app.window()->isActiveWindow());
        QTest::keyClick(app.window(), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(m_quits, 1);
    }

    // The main window opens where the user left it.
    void frameIsRestored()
    {
        {
            // The inner block ends the first application before the second is made. The size can
            // then reach the second only through what the first one stored when its window closed.
            Application app(options());
            app.launch();
            app.window()->resize(1240, 810);
            app.window()->close();
            QVERIFY(!app.window()->isVisible());
        }
        Application app(options());
        app.launch();
        QCOMPARE(app.window()->size(), QSize(1240, 810));
    }

    void hotKeysReachTheirActions()
    {
        FakeKeys keys;
        // Must be in place before the Application is built and launched, so that its hot keys
        // register with this backend and not with the desktop.
        HotKey::setBackend(std::make_unique<FakeBackend>(keys));
        Application::Options o = options();
        o.globalHotKeys = true;
        Application app(o);
        app.launch();
        QCOMPARE(app.hotKeys().size(), size_t(2));
        // The ids are taken from the registered keys in their order, capture first and open
        // second. Pressing the wrong one would show up below, as each has a different effect.
        const std::uint32_t capture = app.hotKeys()[0]->id();
        const std::uint32_t open = app.hotKeys()[1]->id();
        app.window()->hide();
        // The backend reports just an id. The wait allows for the action being run later from the
        // event loop instead of inside this call.
        keys.pressed(open);
        QTRY_VERIFY(app.window()->isVisible());
        keys.pressed(capture);
        QTRY_VERIFY(QuickCapture::shared().panel());
        keys.pressed(capture);
        QTRY_VERIFY(!QuickCapture::shared().panel());
        // The backend refers to the local keys, so it is removed while keys still exists.
        HotKey::setBackend(nullptr);
    }

    void quickCaptureSavesAnIdea()
    {
        Application app(options());
        app.launch();
        const qsizetype before = app.store.posts(PostStatus::idea).size();
        QuickCapture::shared().show();
        QWidget* panel = QuickCapture::shared().panel();
        QVERIFY(panel);
        QCOMPARE(panel->size(), QSize(560, 96));
        auto* edit = panel->findChild<QPlainTextEdit*>(QStringLiteral("QuickCaptureEdit"));
        QVERIFY(edit);
        // The spaces at both ends are deliberate: the idea found below has none, so the text is
        // trimmed before it is saved.
        QTest::keyClicks(edit, QStringLiteral("  Ship the launch story "));
        QTest::keyClick(edit, Qt::Key_Return);
        // Confirmed, then closed a moment later.
        QVERIFY(QuickCapture::shared().panel());
        QTRY_VERIFY(!QuickCapture::shared().panel());
        const QList<Post> ideas = app.store.posts(PostStatus::idea);
        QCOMPARE(ideas.size(), before + 1);
        QVERIFY(std::any_of(ideas.begin(), ideas.end(),
                            [](const Post& p) { return p.text == QStringLiteral("Ship the launch story"); }));

        QuickCapture::shared().show();
        // Looked up again, because the first panel has closed and its editor must not be used any
        // more.
        edit = QuickCapture::shared().panel()->findChild<QPlainTextEdit*>(QStringLiteral("QuickCaptureEdit"));
        QTest::keyClicks(edit, QStringLiteral("dropped"));
        QTest::keyClick(edit, Qt::Key_Escape);
        // Escape closes the panel at once, with no confirmation to wait for, and the count below
        // shows that nothing was stored.
        QVERIFY(!QuickCapture::shared().panel());
        QCOMPARE(app.store.posts(PostStatus::idea).size(), before + 1);
    }

    // Qt's own texts (context menus, the paste button, the calendar) switch with the language.
    void qtTextsFollowTheLanguage()
    {
        Application app(options());
        // The application has not been launched here: being built is enough for Qt's texts to
        // follow the language setting.
        app.settings.setLanguage(Lang::de);
        QCOMPARE(QtTranslations::installed(), Lang::de);
        QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"), QStringLiteral("Alles auswählen"));
        app.settings.setLanguage(Lang::en);
        QCOMPARE(QtTranslations::installed(), Lang::en);
        QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"), QStringLiteral("Select All"));
    }

    // A long idea stays in view while it is typed: the field grows to three lines, then
    // scrolls; Shift+Return breaks the line and Return still saves.
    void quickCaptureGrowsToThreeLines()
    {
        Application app(options());
        app.launch();
        QuickCapture::shared().show();
        QWidget* panel = QuickCapture::shared().panel();
        auto* edit = panel->findChild<QPlainTextEdit*>(QStringLiteral("QuickCaptureEdit"));
        QVERIFY(edit);
        // Heights are compared with one another rather than with fixed pixel values, which depend
        // on the font.
        const int oneLine = panel->height();
        QTest::keyClicks(edit, QStringLiteral("First thought"));
        QTest::keyClick(edit, Qt::Key_Return, Qt::ShiftModifier);
        QVERIFY(QuickCapture::shared().panel());
        QTest::keyClicks(edit, QStringLiteral("second line"));
        QCOMPARE(edit->toPlainText(), QStringLiteral("First thought\nsecond line"));
        QTRY_VERIFY(panel->height() > oneLine);
        const int twoLines = panel->height();
        QTest::keyClicks(edit, QStringLiteral(" and a long tail that wraps onto more lines than the field shows at once, "
                                              "so that it has to scroll to keep the caret in view"));
        QTRY_VERIFY(panel->height() > twoLines);
        const int threeLines = panel->height();
        QTest::keyClicks(edit, QStringLiteral(" and even more words after that, line after line after line"));
        QCOMPARE(panel->height(), threeLines); // three lines at most
        // The field no longer grows, so the caret can be inside the viewport only if the text has
        // scrolled.
        QVERIFY(edit->cursorRect().bottom() <= edit->viewport()->height()); // the caret stays in view
        const qsizetype before = app.store.posts(PostStatus::idea).size();
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(app.store.posts(PostStatus::idea).size(), before + 1);
        QTRY_VERIFY(!QuickCapture::shared().panel()); // after the saved confirmation
        // The idea just saved comes first in the list, and the line break inside it is kept.
        QVERIFY(app.store.posts(PostStatus::idea).first().text.startsWith(QStringLiteral("First thought\nsecond line")));
    }

    void focusChangesReevaluateTheBubble()
    {
        Application app(options());
        app.launch();
        // A second window in the same process gives the focus somewhere to go. Activating it takes
        // the focus from the main window, and activating the main window brings it back.
        QWidget other;
        other.show();
        m_trace->calls.clear();
        other.activateWindow();
        QTRY_VERIFY(m_trace->count(QStringLiteral("bubble")) >= 1);
        m_trace->calls.clear();
        app.window()->activateWindow();
        QTRY_VERIFY(m_trace->count(QStringLiteral("bubble")) >= 1);
        // Focus changes look at the bubble alone; a full refresh would have logged "notes" as
        // well.
        QCOMPARE(m_trace->count(QStringLiteral("notes")), 0);
    }

    // The main window going away is a change of focus: the bubble looks again within the
    // focus refresh, not at the next tick, and no longer sees the window focused.
    void windowGoingAwayReevaluatesTheBubble_data()
    {
        QTest::addColumn<bool>("minimise");
        QTest::newRow("closed") << false;
        QTest::newRow("minimised") << true;
    }
    void windowGoingAwayReevaluatesTheBubble()
    {
        QFETCH(bool, minimise);
        Application app(options());
        app.launch();
        // The window must really have the focus first. Otherwise isMainFocused() would give false
        // from the start, and the wait below would pass without the window ever losing it.
        QVERIFY(QTest::qWaitForWindowActive(app.window()));
        QTRY_VERIFY(app.isMainFocused());
        QList<bool> focusedWhenAsked;
        // Records what the application says about its focus at the moment the bubble is evaluated,
        // since that is what the evaluation works with.
        m_trace->onEvaluateBubble = [&] { focusedWhenAsked << app.isMainFocused(); };
        if (minimise)
            app.window()->showMinimized();
        else
            app.window()->close();
        // One evaluation that sees false is enough. Others may come first while the window still
        // counts as focused.
        QTRY_VERIFY(focusedWhenAsked.contains(false));
        // The list is destroyed before app, as it was declared later. An evaluation while app is
        // being torn down must not write to it.
        m_trace->onEvaluateBubble = {};
    }

    // Every stop path writes the coach's threads first, inside the synchronous write.
    void stopPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("quit from the menu") << QStringLiteral("quit");
        QTest::newRow("application quits") << QStringLiteral("aboutToQuit");
        QTest::newRow("session logout") << QStringLiteral("commitData");
        QTest::newRow("SIGTERM") << QStringLiteral("sigterm");
    }

    void stopPaths()
    {
        QFETCH(QString, path);
        Application app(options());
        app.launch();
        // This idea exists only once persistCoach() has been called. Finding it in the file at the
        // end proves that the write came after the coach had its turn.
        m_trace->onPersistCoach = [&] { app.store.addIdea(QStringLiteral("written by the coach")); };
        app.store.addIdea(QStringLiteral("the last change"));
        m_trace->calls.clear();
        if (path == QStringLiteral("quit")) {
            app.runCommand(TrayCommand::quit);
            QCOMPARE(m_quits, 1);
            // The menu command saves and asks to quit but leaves the engine running, since
            // stopping it belongs to the termination path.
            QCOMPARE(stopCalls(), (QStringList{QStringLiteral("persistCoach")}));
            // Quitting then runs the termination path too: saved twice, engine stopped.
            app.onAboutToQuit();
            QCOMPARE(stopCalls(), (QStringList{QStringLiteral("persistCoach"), QStringLiteral("persistCoach"),
                                                 QStringLiteral("stopEngine")}));
        } else if (path == QStringLiteral("aboutToQuit")) {
            // Emits the signal by name, so the application's connection to it is tested too, while
            // the event loop stays usable.
            QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit"));
            QCOMPARE(stopCalls(), (QStringList{QStringLiteral("persistCoach"), QStringLiteral("stopEngine")}));
        } else if (path == QStringLiteral("commitData")) {
            app.onCommitData();
            // Saving for a logout does not stop the engine: a session can still call the logout
            // off, and the application then goes on.
            QCOMPARE(stopCalls(), (QStringList{QStringLiteral("persistCoach")}));
        } else {
            app.onSigterm();
            QCOMPARE(stopCalls(), (QStringList{QStringLiteral("persistCoach"), QStringLiteral("stopEngine")}));
            QCOMPARE(m_exits, (QList<int>{0}));
        }
        // On disk at once, not after the debounce.
        const QByteArray data = readData(m_data->path());
        QVERIFY(data.contains("the last change"));
        QVERIFY(data.contains("written by the coach"));
    }

    // While writes fail, the main window says so (with the reason and the folder) until one
    // succeeds; "Try Again" asks at once.
    void saveWarningWhileWritesFail()
    {
        Application app(options());
        app.launch();
        QVERIFY(app.window()->isVisible());
        SaveWarningBar* bar = app.saveWarning();
        QVERIFY(bar);
        QVERIFY(!bar->isVisible());
        const QString file = m_data->filePath(QStringLiteral("data.json"));
        QDir().mkpath(file); // a folder where the file should be: every write fails
        app.store.addIdea(QStringLiteral("an idea that cannot be written"));
        QTRY_VERIFY(bar->isVisible());
        QVERIFY2(bar->message().contains(m_data->path()), qPrintable(bar->message()));
        QVERIFY2(bar->message().contains(app.store.saveError()), qPrintable(bar->message()));
        // Every string contains the empty one, so the check above means something only if the
        // reason is not empty.
        QVERIFY(!app.store.saveError().isEmpty());
        grabToFile(app.window(), QStringLiteral("save-warning.png"));

        // The obstacle has to go before the click, as the retry writes at once and would fail
        // again.
        QDir(file).removeRecursively();
        auto* retry = bar->findChild<QPushButton*>(QStringLiteral("saveWarningRetry"));
        QVERIFY(retry);
        QTest::mouseClick(retry, Qt::LeftButton);
        QTRY_VERIFY(!bar->isVisible());
        // The idea stayed in memory through the failed writes and is part of the first one that
        // succeeds.
        QVERIFY(readData(m_data->path()).contains("an idea that cannot be written"));
    }

    // A settings save that fails is shown the same way until one succeeds, and the file is
    // then written with the change.
    void saveWarningWhileTheSettingsCannotBeSaved()
    {
        Application app(options());
        app.launch();
        SaveWarningBar* bar = app.saveWarning();
        QVERIFY(bar);
        QVERIFY(!bar->isVisible());
        const QString file = m_settings->fileName();
        // A folder cannot be created where a file exists, so the settings file is removed first.
        QFile::remove(file);
        QDir().mkpath(file); // a folder where the file should be: every save fails
        app.settings.setName(QStringLiteral("Ada Lovelace"));
        QTRY_VERIFY(bar->isVisible());
        // A failed settings save is reported through the store, so one flag and one bar cover both
        // files.
        QVERIFY(app.store.saveFailing());
        QCOMPARE(app.store.saveError(), QStringLiteral("the settings could not be written"));
        QVERIFY2(bar->message().contains(app.store.saveError()), qPrintable(bar->message()));
        QVERIFY2(bar->message().contains(QDir::toNativeSeparators(m_data->path())), qPrintable(bar->message()));

        // rmdir() removes only an empty folder, so this also shows that no failed save left
        // anything inside it.
        QVERIFY(QDir().rmdir(file));
        auto* retry = bar->findChild<QPushButton*>(QStringLiteral("saveWarningRetry"));
        QVERIFY(retry);
        QTest::mouseClick(retry, Qt::LeftButton);
        QTRY_VERIFY(!bar->isVisible());
        QVERIFY(!app.store.saveFailing());
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().contains("profileName=Ada Lovelace"));
    }

    // Quitting with changes that cannot be written asks first: try again, stay, or quit anyway.
    void quitWithUnsavedChangesAsks()
    {
        Application app(options());
        app.launch();
        const QString file = m_data->filePath(QStringLiteral("data.json"));
        QDir().mkpath(file);
        app.store.addIdea(QStringLiteral("unsaved"));
        QStringList seen;
        // Answers the dialogs in turn, as they come up.
        auto answer = [&](QStringList clicks) {
            // The question is modal and runCommand() does not return while it is open. The answer
            // must come from a timer, which still fires in the dialog's own event loop.
            auto* timer = new QTimer(this);
            timer->setInterval(20);
            // The list of clicks is copied into the lambda, and mutable lets each dialog take one
            // off. What was seen is held by reference, so it adds up across calls of answer().
            connect(timer, &QTimer::timeout, this, [&seen, timer, clicks]() mutable {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box)
                    return;
                // The bar marks where the main text ends, so a check with startsWith() that
                // includes it covers the whole main text and not just its beginning.
                seen << box->text() + u'|' + box->informativeText();
                const QString click = clicks.takeFirst();
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == click) {
                        b->click();
                        break;
                    }
                if (clicks.isEmpty())
                    timer->deleteLater();
            });
            timer->start();
        };
        // The first dialog gets "Try Again". The folder still blocks the write, so a second dialog
        // comes up and gets "Cancel". That makes two entries in seen and no quit.
        answer({QStringLiteral("Try Again"), QStringLiteral("Cancel")});
        app.runCommand(TrayCommand::quit);
        QCOMPARE(seen.size(), 2); // asked again after the retry failed too
        QCOMPARE(m_quits, 0);     // cancelled: Kestrin stays
        QVERIFY(seen.first().startsWith(QStringLiteral("Your latest changes aren't saved.|")));
        QVERIFY2(seen.first().contains(m_data->path()), qPrintable(seen.first()));

        answer({QStringLiteral("Quit Anyway")});
        app.runCommand(TrayCommand::quit);
        QCOMPARE(seen.size(), 3);
        QCOMPARE(m_quits, 1);

        // Once the disk is back, "Try Again" saves and quits.
        QDir(file).removeRecursively();
        // Blocks the file again so that the next quit has something to ask about. This time the
        // obstacle is removed while the dialog is open.
        QDir().mkpath(file);
        seen.clear();
        auto* timer = new QTimer(this);
        timer->setInterval(20);
        connect(timer, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Stopped before the click, so the timer cannot fire again while the click is being
            // handled.
            timer->stop();
            // The way is cleared only once the question is up, so the first attempt fails and the
            // retry is the one that can succeed.
            QDir(file).removeRecursively();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QStringLiteral("Try Again"))
                    b->click();
        });
        timer->start();
        app.runCommand(TrayCommand::quit);
        delete timer;
        // The count runs through the whole test: 0 after Cancel, 1 after "Quit Anyway", 2 after
        // this retry, and 3 after the quit that has nothing to ask.
        QCOMPARE(m_quits, 2);
        QVERIFY(readData(m_data->path()).contains("unsaved"));
        // Nothing failing: no question at all.
        QTimer::singleShot(0, [] { QVERIFY(!QApplication::activeModalWidget()); });
        app.runCommand(TrayCommand::quit);
        QCOMPARE(m_quits, 3);
    }

    // A final write that fails on SIGTERM ends the process with status 1, not 0.
    void sigtermAfterAFailedWrite()
    {
        Application app(options());
        app.launch();
        QDir().mkpath(m_data->filePath(QStringLiteral("data.json")));
        app.store.addIdea(QStringLiteral("cannot be written"));
        // Called with no turn of the event loop after the change, so the debounced save has not
        // run and the failing write is the final one.
        app.onSigterm();
        QCOMPARE(m_exits, (QList<int>{1}));
    }

    // An unreadable data file is set aside at start, and the user is told where it is kept.
    void setAsideFileIsAnnounced()
    {
        const QString file = m_data->filePath(QStringLiteral("data.json"));
        // JSON that breaks off in the middle, so parsing it fails.
        const QByteArray broken = "{\"posts\": [ broken";
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(broken);
        }
        Application app(options());
        // Already true before launch(): the store reads its file while the Application is being
        // built. The broken file therefore has to be on disk before that.
        QVERIFY(app.store.loadFailed());
        app.launch();
        QTRY_VERIFY(app.setAsideNotice() && app.setAsideNotice()->isVisible());
        const QString aside = app.store.setAsideFile();
        QVERIFY(!aside.isEmpty());
        QFile kept(aside);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The copy is the same byte for byte, so whatever can still be rescued by hand is there.
        QCOMPARE(kept.readAll(), broken);
        // The store may rightly have written its new file in the old one's place by now.
        QVERIFY(readData(m_data->path()) != broken);
        QVERIFY2(app.setAsideNotice()->informativeText().contains(aside), qPrintable(app.setAsideNotice()->informativeText()));
        QCOMPARE(app.setAsideNotice()->text(), QStringLiteral("Kestrin couldn't read your data file."));
        grabToFile(app.setAsideNotice(), QStringLiteral("set-aside-notice.png"));
        app.setAsideNotice()->close();
        // A readable file: no notice.
        Application again(options());
        again.launch();
        // The notice comes up through the event loop after launch(). Checking at once would pass
        // even if one were on its way.
        QTest::qWait(50);
        QVERIFY(!again.setAsideNotice());
    }

    // A real process: the signal arrives while the change is still waiting for its debounced
    // save; the process saves it and ends with status 0.
    void stopSignalsInARealProcess_data()
    {
        QTest::addColumn<int>("sig");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void stopSignalsInARealProcess()
    {
        QFETCH(int, sig);
        QTemporaryDir dir;
        QProcess p;
        p.setProcessEnvironment(childEnvironment(dir.path()));
        // A folder that does not exist yet, inside the temporary one. The probe takes it as its
        // first argument and the text of its idea as the second.
        const QString data = dir.filePath(QStringLiteral("data"));
        p.start(QStringLiteral(KESTRIN_SHELL_PROBE), {data, QStringLiteral("Kept through the signal")});
        QVERIFY(p.waitForStarted());
        QByteArray out;
        // The output is added up because it can arrive in pieces: one read may end in the middle
        // of the word.
        QTRY_VERIFY_WITH_TIMEOUT((out += p.readAllStandardOutput()).contains("ready"), 15000);
        // Shows that the change is still only in memory when the signal is sent. Without this, the
        // debounced save could have written it and the test would prove nothing about stopping.
        QVERIFY(!readData(data).contains("Kept through the signal"));
        ::kill(pid_t(p.processId()), sig);
        QVERIFY(p.waitForFinished(10000));
        // Qt reports a process killed by a signal as CrashExit. NormalExit means the signal was
        // caught and the process ended by itself.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(readData(data).contains("Kept through the signal"));
    }

    // Profiles far past any real use, as a hand-edited file or an older version leaves them:
    // each opens its route in a real process, and a stop signal still ends it with status 0,
    // keeping the user's data.
    void largeProfilesOpenAndQuit_data()
    {
        // Each name has two uses: it chooses which oversized data the test prepares, and it is the
        // route the probe opens.
        QTest::addColumn<QString>("route");
        QTest::newRow("a translation of 5 MB") << QStringLiteral("drafts");
        QTest::newRow("a feedback draft of 5 MB") << QStringLiteral("feedback");
        QTest::newRow("40,000 ideas, texts of 300,000 characters") << QStringLiteral("strategy");
        QTest::newRow("300 signatures of 10,000 characters") << QStringLiteral("settings");
    }
    void largeProfilesOpenAndQuit()
    {
        QFETCH(QString, route);
        QTemporaryDir dir;
        const QString data = dir.filePath(QStringLiteral("data"));
        // Where QSettings looks for organisation and application "Kestrin" once childEnvironment()
        // has set the configuration folder to config under the same root. The probe thus finds
        // these preferences as its own.
        const QString conf = dir.filePath(QStringLiteral("config/Kestrin/Kestrin.conf"));
        // 25 characters followed by 2000 times 5, so 10,025 in all. The text is searched for as a
        // whole at the end, so a draft cut short would be noticed.
        const QString mine = QStringLiteral("My own words stay whole. ") + QString(QStringLiteral("mine ")).repeated(2000);
        {
            // Settings for building the store alone; the probe does not read them. The block
            // closes the store and both settings files before the probe opens its own.
            QSettings scratch(dir.filePath(QStringLiteral("scratch.ini")), QSettings::IniFormat);
            AppSettings settings(&scratch);
            KestStore::Options o;
            o.dataDir = data;
            KestStore store(settings, o);
            const Post p = store.newDraft(mine);
            if (route == QLatin1String("drafts"))
                store.setTranslation(p.id, QString(QStringLiteral("suyo ")).repeated(1024 * 1024), QStringLiteral("es"));
            if (route == QLatin1String("strategy")) {
                // 5 characters repeated 60,000 times give the 300,000 of the row's name.
                const QString huge = QString(QStringLiteral("word ")).repeated(60000);
                Strategy s(BrandGoal::clients, huge, huge, huge);
                s.positioning = huge;
                s.pillars = {Pillar{QStringLiteral("P"), huge, huge, QStringLiteral("🏥")}};
                // Just the first idea carries the huge text. The other 39,999 are short, so it is
                // their number that puts a load on the route.
                for (int i = 0; i < 40000; ++i)
                    s.ideas << StrategyIdea{QStringLiteral("I%1").arg(i), QStringLiteral("P"), PostKind::value,
                                            i == 0 ? huge : QStringLiteral("Idea %1").arg(i), false};
                store.saveStrategy(s);
            }
            QVERIFY(store.saveNow());
            Prefs prefs(std::make_unique<QSettings>(conf, QSettings::IniFormat));
            prefs.set(PrefKeys::onboardingDone, true);
            if (route == QLatin1String("feedback"))
                prefs.set(PrefKeys::feedbackDraft, QString(QStringLiteral("lorem ipsum ")).repeated(5 * 1024 * 1024 / 12));
            if (route == QLatin1String("settings")) {
                SignatureStore signatures(prefs);
                QList<Signature> items;
                for (int i = 0; i < 300; ++i) {
                    Signature sig = Signature::blank();
                    // Runs through the letters a to z, so neighbouring signatures differ: number
                    // 25 is all z, and number 26 starts again with a.
                    sig.text = QString(10000, QLatin1Char('a' + i % 26));
                    items << sig;
                }
                signatures.setItems(items);
            }
            // Puts the preferences on disk now, before another process reads them.
            prefs.settings().sync();
        }
        QProcess p;
        p.setProcessEnvironment(childEnvironment(dir.path()));
        p.start(QStringLiteral(KESTRIN_SHELL_PROBE), {data, QStringLiteral("An idea"), route});
        QVERIFY(p.waitForStarted());
        QByteArray out;
        // With a route given, the probe prints this only after it has opened it. The long limit
        // covers loading and building the oversized page.
        QTRY_VERIFY_WITH_TIMEOUT((out += p.readAllStandardOutput()).contains("ready"), 60000);
        ::kill(pid_t(p.processId()), SIGTERM);
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        const QByteArray saved = readData(data);
        QVERIFY(saved.contains(mine.toUtf8()));
        // The probe adds this idea after its own first save, so its presence shows that the large
        // profile was written once more on the way out.
        QVERIFY(saved.contains("An idea"));
        // Each of the 40,000 ideas names its pillar, so a smaller count would mean that some were
        // dropped. The check allows for the key appearing elsewhere too.
        if (route == QLatin1String("strategy"))
            QVERIFY(saved.count("\"pillarID\"") >= 40000);
        // The integer division comes first: 5,242,880 / 12 gives 436,906 repeats, and 12
        // characters each make 5,242,872. The draft must come back at exactly that length.
        if (route == QLatin1String("feedback"))
            QCOMPARE(QSettings(conf, QSettings::IniFormat).value(QStringLiteral("feedbackDraft")).toString().size(),
                     5 * 1024 * 1024 / 12 * 12);
    }

    // A real process whose final write fails (the data file is a link to nowhere) ends with
    // status 1; one that starts removes the copies a crash left in its folder, and only those.
    void realProcessFailedWriteAndLeftovers()
    {
        QTemporaryDir dir;
        const QString data = dir.filePath(QStringLiteral("data"));
        QDir().mkpath(data);
        const QString leftover = data + QStringLiteral("/data.json.kestrin-tmp-Ab12Cd");
        const QString usersCopy = data + QStringLiteral("/data.json.Backup");
        for (const QString& name : {leftover, usersCopy}) {
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("a deleted draft");
        }
        // The second argument is the link and the first its target. The target's folder does not
        // exist, so nothing can be read or created through the link.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere/data.json")), data + QStringLiteral("/data.json")));
        QProcess p;
        p.setProcessEnvironment(childEnvironment(dir.path()));
        p.start(QStringLiteral(KESTRIN_SHELL_PROBE), {data, QStringLiteral("Cannot be written")});
        QVERIFY(p.waitForStarted());
        QByteArray out;
        QTRY_VERIFY_WITH_TIMEOUT((out += p.readAllStandardOutput()).contains("ready"), 15000);
        // Safe to check after "ready", because the probe clears stale copies before it builds its
        // application.
        QVERIFY(!QFile::exists(leftover));
        QVERIFY(QFile::exists(usersCopy));
        ::kill(pid_t(p.processId()), SIGTERM);
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
    }

    void secondLaunchHandsOver()
    {
        QTemporaryDir dir;
        const QString data = dir.filePath(QStringLiteral("data"));
        QProcess first;
        first.setProcessEnvironment(childEnvironment(dir.path()));
        // Given no text, so the probe adds its default idea, which is looked for at the end.
        first.start(QStringLiteral(KESTRIN_SHELL_PROBE), {data});
        QVERIFY(first.waitForStarted());
        QByteArray out;
        QTRY_VERIFY_WITH_TIMEOUT((out += first.readAllStandardOutput()).contains("ready"), 15000);

        QProcess second;
        // Both processes get the same root, and so the same runtime folder and data folder. That
        // is how the second copy finds the first.
        second.setProcessEnvironment(childEnvironment(dir.path()));
        second.start(QStringLiteral(KESTRIN_SHELL_PROBE), {data, QStringLiteral("Must never be written")});
        QVERIFY(second.waitForFinished(15000));
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(second.readAllStandardOutput().contains("handed-over"));
        // The running copy brought its (hidden) main window back.
        QTRY_VERIFY_WITH_TIMEOUT((out += first.readAllStandardOutput()).contains("reopened 1"), 10000);

        // Sends SIGTERM, so the first copy also goes through its stop path and writes its idea
        // before it ends.
        first.terminate();
        QVERIFY(first.waitForFinished(10000));
        QCOMPARE(first.exitCode(), 0);
        const QByteArray json = readData(data);
        QVERIFY(json.contains("An idea from the probe"));
        // The second copy returned before it made a store, so its text never came near the file.
        QVERIFY(!json.contains("Must never be written"));
    }

    // A real process that typed past its goal (the reward pop-up and its chime) and then quits
    // through the tray menu ends with status 0: nothing of the chime outlives the application.
    void quitAfterACelebrationInARealProcess()
    {
        QTemporaryDir dir;
        QProcess p;
        p.setProcessEnvironment(childEnvironment(dir.path()));
        const QString data = dir.filePath(QStringLiteral("data"));
        p.start(QStringLiteral(KESTRIN_SHELL_PROBE), {data, QStringLiteral("Before the reward"), QStringLiteral("celebrate")});
        QVERIFY(p.waitForStarted());
        QByteArray out;
        QTRY_VERIFY_WITH_TIMEOUT((out += p.readAllStandardOutput()).contains("celebrated"), 15000);
        // The probe prints the word in either case and 1 only if the pop-up has a panel. Without
        // this check, the test could pass with no celebration at all.
        QVERIFY2(out.contains("celebrated 1"), out.constData());
        // The probe watches its standard input and runs the tray's quit command for a line that
        // starts with "quit".
        p.write("quit\n");
        QVERIFY(p.waitForFinished(15000));
        QVERIFY2(p.exitStatus() == QProcess::NormalExit, p.readAllStandardError().constData());
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(readData(data).contains("Before the reward"));
    }

private:
    // Settings and data are separate for each root, while the runtime folder belongs to the whole
    // run. The rest of the environment is passed on, so the child still finds its libraries.
    QProcessEnvironment childEnvironment(const QString& root)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/share"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        // Lets the probe create and show windows without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }
};

int main(int argc, char* argv[])
{
    // Settings, data and sockets go to folders of this run, before anything reads them.
    TestApplication tc;
    // The folder belongs to tc, which is declared before the QApplication and so outlives it.
    // Nothing loses its files while the application is shutting down.
    qputenv("XDG_CONFIG_HOME", tc.home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", tc.home.filePath(QStringLiteral("share")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", tc.home.path().toUtf8());
    // Local times such as the fixed clock then mean the same on every machine, with no change to
    // summer time in between.
    qputenv("TZ", "UTC");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrin"));
    QApplication::setOrganizationName(QStringLiteral("Kestrin"));
    // Tests close and hide windows all the time; without this, closing the last visible one could
    // ask the application to quit in the middle of a test.
    QApplication::setQuitOnLastWindowClosed(false);
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_Application.moc"
