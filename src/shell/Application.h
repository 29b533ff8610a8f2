#pragma once
// The application's spine: creates and owns the four application-wide objects, builds the main
// window, the tray item and the global hot keys, wires the companions to the store, and drives
// everything with one 30-second tick and five debounced change streams. It also owns the ways
// the application stops, each of which writes all user content first.
#include "shell/TrayMenu.h"
#include "store/AppSettings.h"
#include "store/Clock.h"
#include "store/KestStore.h"
#include "ui/FontWarmUp.h"
#include "ui/Navigator.h"
#include "shell/SaveWarningBar.h"
#include "companions/BubbleController.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMainWindow;
class QSessionManager;
class QSettings;
class QWindow;

namespace kest {

class ApplicationServices;
class ApplicationWindow;
class HotKey;
class SigtermNotifier;
class StatusItem;

class Application : public QObject {
    Q_OBJECT
public:
    struct Options {
        QString dataDir;                          // empty: the user's data folder
        Clock clock;                              // empty: the wall clock
        QSettings* settings = nullptr;            // the user's settings unless given; not owned
        ApplicationServices* services = nullptr;  // the real services unless given; not owned
        bool globalHotKeys = true;
        bool trayIcon = true;
        bool stopSignals = true;                  // SIGTERM, SIGINT and SIGHUP persist and exit
        std::function<void()> quit;               // default: QCoreApplication::quit()
        std::function<void(int)> exitProcess;    // default: _exit(), without static destructors
    };

    Application();
    explicit Application(Options options, QObject* parent = nullptr);
    ~Application() override;

    // Creation order matters: the store reads the settings, the bubble both.
    Navigator nav;
    AppSettings settings;
    KestStore store;
    BubbleController bubble;

    // The launch sequence; run once the event loop is up.
    void launch();

    // The main window, or the onboarding window while onboarding is not done.
    void showMain();
    // The next piece of work: the first draft in list order, else Today.
    void openToday();
    // The Ctrl+Alt+I hot key: toggles quick capture (onboarding first while not done).
    void toggleCapture();
    void runCommand(TrayCommand command);

    void fullRefresh();  // tray, bubble, notes, reminders
    void focusRefresh(); // bubble
    void onTick();

    // Persist, then quit (which persists again on the way out). When the changes could not be
    // saved, a dialog says so and offers to try again or to quit anyway.
    void quitFromMenu();
    void onAboutToQuit(); // persist, stop the local engine
    void onCommitData();  // session logout: persist
    // Persist, stop the local engine, exit at once: status 0, or 1 when the changes could not
    // be saved.
    void onSigterm();

    bool onboardingDone() const;
    bool isMainFocused() const;
    TrayState trayState() const;

    QMainWindow* window() const;
    SaveWarningBar* saveWarning() const { return m_saveWarning; }
    // The notice that the data file could not be read and was set aside (null when none).
    QMessageBox* setAsideNotice() const { return m_setAsideNotice; }
    StatusItem* statusItem() const { return m_status.get(); }
    const std::vector<std::unique_ptr<HotKey>>& hotKeys() const { return m_hotKeys; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeWindow();
    // The fonts and glyphs the screens show first, for FontWarmUp.
    QList<FontWarmUp::Text> textsToWarm() const;
    void warmScreenFlush();
    bool persist(); // false when the changes could not be written
    void showSetAsideNotice(const QString& path);
    void onboardingFinished();
    void activateForHotKey(QWidget* shown);
    void focusWindowChanged(QWindow* now);

    // What the tray shows from the store. Reading it walks every post, so it is kept until the
    // store or the settings change or the day turns, and the 30-second tick costs next to nothing.
    struct StoreLook {
        qint64 streak = 0;
        qint64 level = 1;
        QString rankName;
        bool goalMet = false;
        QString goalSummary;
    };
    mutable std::optional<StoreLook> m_storeLook;
    mutable QString m_storeLookDay;

    Options m_options;
    ApplicationServices* m_services;
    std::unique_ptr<ApplicationServices> m_ownedServices;
    QPointer<ApplicationWindow> m_window;
    QPointer<SaveWarningBar> m_saveWarning;
    QPointer<QMessageBox> m_setAsideNotice;
    bool m_stopping = false; // a final write is under way: the stop paths do not run twice
    std::unique_ptr<StatusItem> m_status;
    std::vector<std::unique_ptr<HotKey>> m_hotKeys;
    QTimer m_tick;
    QTimer m_refresh;      // store and settings changes, 400 ms
    QTimer m_becameKey;    // the four focus streams, 150 ms each
    QTimer m_resignedKey;
    QTimer m_becameActive;
    QTimer m_resignedActive;
    QPointer<QWindow> m_focusWindow;
    SigtermNotifier* m_signals = nullptr;
    bool m_launched = false;
};

} // namespace kest
