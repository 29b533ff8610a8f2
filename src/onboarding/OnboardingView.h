#pragma once
// The first-run wizard: a header with the mascot, the current page in a scrolling area and a
// footer with the page capsules, Back and Next. Every control of the pages writes its setting
// at once; the wizard itself writes nothing but, through its window, "onboardingDone".
#include "companions/Reminders.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace kest {

class AI;
class AppSettings;
class CoachEngine;
class MarkdownBlock;
class OnboardingCapsules;
class OnboardingHeader;

// What the wizard reaches outside itself. The defaults are the application's own services;
// tests hand in their own.
struct OnboardingServices {
    std::function<AI*()> ai;                   // the provider decides the coach page's privacy tip
    std::function<CoachEngine*()> engine;      // the local coach the coach page installs
    std::function<bool()> loginEnabled;        // launch at login as it stands
    std::function<bool(bool)> setLogin;        // turns launch at login on or off; false on failure
    std::function<void(std::function<void(Reminders::Authorization)>)> notificationStatus;
    std::function<void(std::function<void()>)> requestNotifications;
    std::function<void(std::function<void()>)> requestNotificationsIfUndetermined;
    std::function<QDateTime()> now;            // the day the time rows convert on

    static OnboardingServices application();
};

class OnboardingView : public QWidget {
    Q_OBJECT
public:
    enum class Page { language, welcome, loop, goal, voice, reminders, coach, profile, maker };
    static constexpr int pageCount = 9;
    // The last page shown: the maker's page only where the build names someone to follow.
    static Page lastPage();
    static int shownPageCount() { return int(lastPage()) + 1; }

    OnboardingView(AppSettings& settings, OnboardingServices services, QWidget* parent = nullptr);
    ~OnboardingView() override;

    // Runs when the wizard is done; the window closes itself from it.
    std::function<void()> onFinish;

    Page page() const { return m_page; }
    // One page forward (+1) or back (-1), kept within the first and the last page.
    void go(int step);
    // Asks for notification permission when it is still undecided, then runs onFinish.
    void finish();
    // Reads the notification permission again; the reminders page follows it (and is drawn
    // again with `redraw` even when the answer has not changed).
    void refreshNotif(bool redraw = false);

    // The page "onboardingStartPage" asks for: 1 to 8 open that page, anything else the first.
    static Page startPage();

    QPushButton* primaryButton() const { return m_next; }
    QPushButton* backButton() const { return m_back; }
    QWidget* pageWidget() const { return m_content; }
    bool launchAtLogin() const { return m_launchAtLogin; }
    Reminders::Authorization notificationStatus() const { return m_notif; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void showPage(Page page, bool animate);
    void redrawRemindersPage();
    void retranslate();
    QWidget* buildPage(Page page);
    // Each page's contents, added to `col` on `host`, in the order the pages are shown.
    void addLanguagePage(QWidget* host, QVBoxLayout* col);
    void addWelcomePage(QWidget* host, QVBoxLayout* col);
    void addLoopPage(QWidget* host, QVBoxLayout* col);
    void addGoalPage(QWidget* host, QVBoxLayout* col);
    void addVoicePage(QWidget* host, QVBoxLayout* col);
    void addRemindersPage(QWidget* host, QVBoxLayout* col);
    void addCoachPage(QWidget* host, QVBoxLayout* col);
    void addProfilePage(QWidget* host, QVBoxLayout* col);
    void addMakerPage(QWidget* host, QVBoxLayout* col);

    // The pages' recurring elements.
    QLabel* title(const QString& text, QWidget* parent) const;
    MarkdownBlock* body(const QString& markdown, QWidget* parent) const;
    QWidget* tip(const QString& symbol, const QString& markdown, QWidget* parent) const;
    QWidget* timeRow(const QString& label, std::function<int()> get, std::function<void(int)> set,
                     QWidget* parent) const;

    AppSettings& m_settings;
    OnboardingServices m_services;
    Page m_page;
    bool m_launchAtLogin = false;
    Reminders::Authorization m_notif = Reminders::Authorization::notDetermined;
    bool m_notifAsked = false; // "Allow notifications" was pressed: its answer is shown
    int m_language = -1; // the language the pages were last built in
    bool m_finishing = false;

    OnboardingHeader* m_header = nullptr;
    OnboardingCapsules* m_capsules = nullptr;
    QScrollArea* m_scroll = nullptr;
    QPointer<QWidget> m_content;
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
};

} // namespace kest
