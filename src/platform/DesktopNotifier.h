#pragma once
// Desktop notifications through the freedesktop notification server
// (org.freedesktop.Notifications on the session bus). Every call is asynchronous: a slow,
// hung or missing server never holds up the interface, and a notification that cannot be
// shown is dropped without a word, as the reminders expect.
#include <QDBusConnection>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QDBusPendingCallWatcher;

namespace kest {

struct DesktopNotification {
    QString summary;            // shown as plain text
    QString body;               // plain text; escaped here when the server reads markup
    QString defaultActionLabel; // what a server that labels its default action shows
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

    // Whether a server is there to show notifications: one owns the name on the bus, or the
    // bus can start one. Answers on the main thread once the bus has replied.
    void checkAvailable(std::function<void(bool)> done);

    // The ids the server gave our notifications that it has not closed yet.
    QSet<uint> sentIds() const { return m_sent; }

    // "&", "<" and ">" as entities, for servers that read the body as markup.
    static QString escapeMarkup(const QString& text);

Q_SIGNALS:
    // The user clicked one of our notifications (its default action).
    void defaultActionInvoked(uint id);
    // The server answered a Notify call with this id.
    void shown(uint id);

private Q_SLOTS:
    void onActionInvoked(uint id, const QString& action);
    void onClosed(uint id, uint reason);
    void onOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);

private:
    void send(const DesktopNotification& n);
    void askCapabilities();

    QDBusConnection m_bus;
    std::optional<QStringList> m_capabilities; // none until the server told us
    bool m_askingCapabilities = false;
    QList<DesktopNotification> m_waiting;      // held until the capabilities are known
    QSet<uint> m_sent;
};

} // namespace kest
