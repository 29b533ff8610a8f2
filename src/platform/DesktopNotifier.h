#pragma once
// Desktop notifications through the freedesktop notification server
// (org.freedesktop.Notifications on the session bus). Every call is asynchronous: a slow,
// hung or missing server never holds up the interface. A notification that cannot be shown
// (no server, or the bus could not start one) is logged and tried again while its time lasts
// and it still applies;
// until one goes through again, the notifier says that delivery is failing.
#include <QDBusConnection>
#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QDBusPendingCallWatcher;
class QTimer;

namespace kest {

struct DesktopNotification {
    QString summary;            // shown as plain text
    QString body;               // plain text; escaped here when the server reads markup
    QString defaultActionLabel; // what a server that labels its default action shows
    QDateTime until;            // still worth showing until then; invalid: now or never
    // Asked before each new try: a notification that no longer applies (its reason went away
    // while no server could show it) is dropped. Unset: it applies while its time lasts.
    std::function<bool()> stillWanted = {};
};

class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    static inline const QString service = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString path = QStringLiteral("/org/freedesktop/Notifications");
    static inline const QString interface = QStringLiteral("org.freedesktop.Notifications");

    // The application's session bus unless another connection is given.
    explicit DesktopNotifier(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    ~DesktopNotifier() override;

    // Asks the server to show the notification; the server's own timeout applies.
    void notify(const DesktopNotification& notification);

    // Whether a server is there to show notifications: asks the server itself (the bus starts
    // one it can start), so a server the bus lists but cannot start counts as none. A server
    // that answers ends a failure unless notifications still wait, which are tried at once.
    // Answers on the main thread once the bus has replied.
    void checkAvailable(std::function<void(bool)> done);

    // The last notification could not be shown (no server, or it could not be started);
    // cleared when one goes through.
    bool failing() const { return m_failing; }
    // Notifications waiting to be tried again, or being tried.
    int retrying() const { return int(m_retry.size() + m_waiting.size()); }

    // The clock that decides whether a notification's time has passed.
    void setClock(std::function<QDateTime()> clock);
    // The first wait before trying again; it doubles up to `longest` while tries fail.
    void setRetryDelays(int firstMs, int longestMs);

    // The ids the server gave our notifications that it has not closed yet.
    QSet<uint> sentIds() const { return m_sent; }

    // "&", "<" and ">" as entities, for servers that read the body as markup.
    static QString escapeMarkup(const QString& text);

Q_SIGNALS:
    // The user clicked one of our notifications (its default action).
    void defaultActionInvoked(uint id);
    // The server answered a Notify call with this id.
    void shown(uint id);
    // failing() changed.
    void failingChanged(bool failing);

private Q_SLOTS:
    void onActionInvoked(uint id, const QString& action);
    void onClosed(uint id, uint reason);
    void onOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);

private:
    void send(const DesktopNotification& n);
    void askCapabilities();
    void notShown(const QList<DesktopNotification>& notes, const QString& why);
    void setFailing(bool failing);
    void retryNow();

    QDBusConnection m_bus;
    std::optional<QStringList> m_capabilities; // none until the server told us
    bool m_askingCapabilities = false;
    QList<DesktopNotification> m_waiting;      // held until the capabilities are known
    QSet<uint> m_sent;
    QList<DesktopNotification> m_retry; // not shown; tried again while their time lasts
    QTimer* m_retryTimer = nullptr;
    int m_firstRetryMs = 30 * 1000;
    int m_longestRetryMs = 10 * 60 * 1000;
    int m_nextRetryMs = m_firstRetryMs;
    bool m_failing = false;
    std::function<QDateTime()> m_clock;
};

} // namespace kest
