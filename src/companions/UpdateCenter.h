#pragma once
// Software updates. Linux installs come from a package manager or an archive the user
// unpacked, so nothing is installed in place: a release feed (a build setting, https only) is
// checked at start and once a day, a newer version is offered in the sidebar, the tray and
// the settings, and offering it opens its download page. The first launch of a new version
// greets the user with the release notes once.
#include "platform/ReleaseFeed.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <optional>

namespace kest {

class Prefs;

class UpdateCenter : public QObject {
    Q_OBJECT
public:
    struct Config {
        QUrl feed;                          // empty: no updater
        QString version;                    // the running version; applicationVersion() when empty
        Prefs* prefs = nullptr;             // Prefs::shared() unless given
        std::function<QDateTime()> clock;   // the wall clock unless given
        int timeoutMs = 30'000;             // a whole check must end within this
    };

    static UpdateCenter& shared(); // configured by the build
    explicit UpdateCenter(Config config, QObject* parent = nullptr);
    ~UpdateCenter() override;

    // The build's feed address (build setting KESTRIN_UPDATE_FEED; empty by default) and app
    // id (KESTRIN_APP_ID, "kestrin" by default).
    static QUrl configuredFeed();
    static QString appId();
    // The feed to check: a stored override only for an app id ending in ".test" (exactly,
    // letter case included), and only one the feed rules allow; else the configured one.
    static QUrl feedAddress(const QString& appId, const std::optional<QString>& override, const QUrl& configured);

    // The running version; empty when the build has none.
    static QString currentVersion();
    // The version this centre compares against (the running one unless configured).
    QString runningVersion() const;
    // The bundled release notes (Markdown), read anew on each call; empty when missing.
    static QString whatsNew();

    // Records the running version (greeting a new one once onboarding is done), then starts
    // the automatic checks.
    void start();

    // The version of a newer release that was found; none when no update is known.
    std::optional<QString> available() const { return m_available; }
    // Its download page (https).
    QUrl downloadPage() const { return m_page; }
    // The version this run was just updated to, for the update banner; none otherwise.
    std::optional<QString> justUpdated() const { return m_justUpdated; }
    void clearJustUpdated();
    // Whether a feed is configured, so there is something to check.
    bool hasUpdater() const { return m_checker != nullptr; }
    // Started and found no feed: this run never checks (the default build has none).
    bool hasNoFeed() const { return m_started && !m_checker; }
    // Whether a check may start now: an updater exists and no check is in flight.
    bool canCheck() const;
    bool isChecking() const;
    // When a check last succeeded; none before the first one.
    std::optional<QDateTime> lastCheck() const;
    // The last check failed (no answer, not a feed); cleared by the next success.
    bool lastCheckFailed() const { return m_failed; }

    // The automatic daily check; on unless switched off.
    bool autoCheck() const;
    void setAutoCheck(bool on);

    // The check action of the banner, the tray and the settings: opens the download page of a
    // known update, else starts a check. When the page does not open, a dialog over `over`'s
    // window (or over the app) offers its address.
    void checkForUpdates(QWidget* over = nullptr);
    // Starts a check now (cancelling one under way); nothing without an updater.
    void checkNow();

Q_SIGNALS:
    void changed();

private:
    void apply(const ReleaseFeedChecker::Result& result);
    void armAutoCheck();
    QDateTime now() const;
    Prefs& prefs() const;

    Config m_config;
    ReleaseFeedChecker* m_checker = nullptr;
    std::optional<QString> m_available;
    QUrl m_page;
    std::optional<QString> m_justUpdated;
    bool m_failed = false;
    bool m_started = false;
    QTimer m_daily;
};

} // namespace kest
