/*
 * Holds what is known about a newer release and about the version just updated to, and announces
 * changes through changed(). start() has to run first: it compares versions for the greeting,
 * creates the checker if there is a feed, and arms the daily timer. Until then there is no checker
 * and checkNow() does nothing. Check results come back through apply(), which updates the state
 * and stores the time of a success.
 */
#include "companions/UpdateCenter.h"

#include "store/Prefs.h"
#include "ui/OpenLink.h"

#include <QCoreApplication>
#include <QFile>

#ifndef KESTRIN_UPDATE_FEED
#define KESTRIN_UPDATE_FEED ""
#endif
#ifndef KESTRIN_APP_ID
#define KESTRIN_APP_ID "kestrin"
#endif

namespace kest {

namespace {
// 86,400,000 ms, which fits the int that the timer interval takes.
constexpr int kDayMs = 24 * 60 * 60 * 1000;
} // namespace

// Created on first use and never deleted, so objects that keep a reference to it can't outlive it.
UpdateCenter& UpdateCenter::shared()
{
    static UpdateCenter* u = new UpdateCenter(Config{configuredFeed(), {}, nullptr, {}, 30'000});
    return *u;
}

UpdateCenter::UpdateCenter(Config config, QObject* parent) : QObject(parent), m_config(std::move(config))
{
    m_daily.setInterval(kDayMs);
    m_daily.setTimerType(Qt::VeryCoarseTimer);
    // The timer is only prepared here; armAutoCheck() decides whether it runs.
    connect(&m_daily, &QTimer::timeout, this, &UpdateCenter::checkNow);
}

UpdateCenter::~UpdateCenter() = default;

QUrl UpdateCenter::configuredFeed()
{
    const QString feed = QStringLiteral(KESTRIN_UPDATE_FEED);
    return feed.isEmpty() ? QUrl() : QUrl(feed, QUrl::StrictMode);
}

QString UpdateCenter::appId() { return QStringLiteral(KESTRIN_APP_ID); }

QUrl UpdateCenter::feedAddress(const QString& appId, const std::optional<QString>& override, const QUrl& configured)
{
    // A test build may point at a feed of its own; a release build never reads the setting.
    if (appId.endsWith(QLatin1String(".test"), Qt::CaseSensitive) && override) {
        const QUrl url(*override, QUrl::StrictMode);
        if (ReleaseFeed::isAllowedFeedUrl(url))
            return url;
    }
    return configured;
}

QString UpdateCenter::currentVersion() { return QCoreApplication::applicationVersion(); }

QString UpdateCenter::runningVersion() const
{
    return m_config.version.isEmpty() ? currentVersion() : m_config.version;
}

QString UpdateCenter::whatsNew()
{
    QFile f(QStringLiteral(":/WhatsNew.md"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

Prefs& UpdateCenter::prefs() const { return m_config.prefs ? *m_config.prefs : Prefs::shared(); }

QDateTime UpdateCenter::now() const { return m_config.clock ? m_config.clock() : QDateTime::currentDateTime(); }

void UpdateCenter::start()
{
    if (m_started)
        return;
    m_started = true;
    Prefs& p = prefs();
    const QString running = runningVersion();
    // Any difference counts, an older version too; the very first run and a run before
    // onboarding finished greet nobody, and the version is recorded in every case.
    if (p.contains(PrefKeys::lastRunVersion)) {
        // Example: last 1.2 and running 1.3 greets with 1.3; at the next launch both are 1.3 and
        // nobody is greeted. The stored value must therefore be read before it is overwritten
        // below.
        const QString last = p.get(PrefKeys::lastRunVersion);
        if (last != running && p.get(PrefKeys::onboardingDone))
            m_justUpdated = running;
    }
    p.set(PrefKeys::lastRunVersion, running);

    std::optional<QString> override;
    if (p.contains(PrefKeys::updateFeedOverride))
        override = p.get(PrefKeys::updateFeedOverride);
    const QUrl feed = feedAddress(appId(), override, m_config.feed);
    // With an empty feed m_checker stays null, and that null is what hasUpdater(), hasNoFeed() and
    // canCheck() go by.
    if (!feed.isEmpty()) {
        m_checker = new ReleaseFeedChecker(feed, this);
        m_checker->setTimeoutMs(m_config.timeoutMs);
        connect(m_checker, &ReleaseFeedChecker::finished, this, &UpdateCenter::apply);
        // Forwarded so that views also refresh when a check begins or ends, not only when a result
        // arrives.
        connect(m_checker, &ReleaseFeedChecker::checkingChanged, this, &UpdateCenter::changed);
    }
    Q_EMIT changed();
    armAutoCheck();
}

// May be called repeatedly: a running timer is left alone, so its daily rhythm isn't reset. Only
// the step from stopped to running triggers an immediate check.
void UpdateCenter::armAutoCheck()
{
    if (!m_checker || !autoCheck()) {
        m_daily.stop();
        return;
    }
    if (!m_daily.isActive()) {
        m_daily.start();
        checkNow();
    }
}

void UpdateCenter::clearJustUpdated()
{
    if (!m_justUpdated)
        return;
    m_justUpdated.reset();
    Q_EMIT changed();
}

bool UpdateCenter::canCheck() const { return m_checker && !m_checker->isChecking(); }

bool UpdateCenter::isChecking() const { return m_checker && m_checker->isChecking(); }

std::optional<QDateTime> UpdateCenter::lastCheck() const
{
    // An empty or unreadable stored value parses to an invalid time and counts as no check so far.
    const QDateTime t = QDateTime::fromString(prefs().get(PrefKeys::updateLastCheck), Qt::ISODate);
    if (!t.isValid())
        return std::nullopt;
    return t;
}

bool UpdateCenter::autoCheck() const { return prefs().get(PrefKeys::updateAutoCheck); }

void UpdateCenter::setAutoCheck(bool on)
{
    // Stored first, because armAutoCheck() reads the choice back from the preferences.
    prefs().set(PrefKeys::updateAutoCheck, on);
    armAutoCheck();
    Q_EMIT changed();
}

void UpdateCenter::checkForUpdates(QWidget* over)
{
    // The page address is tested again right before opening; if it isn't allowed, the call falls
    // through to a new check.
    if (m_available && ReleaseFeed::isAllowedPageUrl(m_page)) {
        openLink(m_page, over);
        return;
    }
    if (canCheck())
        checkNow();
}

void UpdateCenter::checkNow()
{
    if (!m_checker)
        return;
    m_checker->check(runningVersion());
}

void UpdateCenter::apply(const ReleaseFeedChecker::Result& result)
{
    switch (result.kind) {
    case ReleaseFeedChecker::Result::Kind::newer:
        // A newer result must carry a release, as it is dereferenced without a test.
        m_available = result.release->version;
        m_page = result.release->page;
        break;
    case ReleaseFeedChecker::Result::Kind::upToDate:
        // An earlier offer is withdrawn when the feed no longer lists anything newer.
        m_available.reset();
        m_page = QUrl();
        break;
    case ReleaseFeedChecker::Result::Kind::failed:
        // What was known stays known; only the settings row mentions the failure.
        m_failed = true;
        Q_EMIT changed();
        return;
    }
    m_failed = false;
    // Reached only after a success, and written before the signal so that listeners already read
    // the new time. UTC keeps it independent of later time zone changes.
    prefs().set(PrefKeys::updateLastCheck, now().toUTC().toString(Qt::ISODate));
    Q_EMIT changed();
}

} // namespace kest
