#include "platform/DesktopNotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>

namespace kest {

namespace {
const QString kAppName = QStringLiteral("Kestrin");
const QString kAppId = QStringLiteral("kestrin"); // the icon and the desktop entry's name
constexpr int kMaxWaiting = 32;
} // namespace

DesktopNotifier::DesktopNotifier(QDBusConnection bus, QObject* parent) : QObject(parent), m_bus(std::move(bus))
{
    if (!m_bus.isConnected())
        return;
    // Naming the service makes the bus deliver these only from the name's current owner, so
    // no other peer can fake a click.
    m_bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(onClosed(uint, uint)));
    auto* watcher = new QDBusServiceWatcher(service, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &DesktopNotifier::onOwnerChanged);
}

DesktopNotifier::~DesktopNotifier() = default;

QString DesktopNotifier::escapeMarkup(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else
            out += c;
    }
    return out;
}

void DesktopNotifier::notify(const DesktopNotification& notification)
{
    if (!m_bus.isConnected())
        return;
    if (m_capabilities) {
        send(notification);
        return;
    }
    if (m_waiting.size() < kMaxWaiting)
        m_waiting.append(notification);
    askCapabilities();
}

void DesktopNotifier::askCapabilities()
{
    if (m_askingCapabilities)
        return;
    m_askingCapabilities = true;
    const QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetCapabilities"));
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        m_askingCapabilities = false;
        const QDBusPendingReply<QStringList> reply = *w;
        const QList<DesktopNotification> waiting = std::exchange(m_waiting, {});
        if (reply.isError())
            return; // no server: what waited could not have been shown either
        m_capabilities = reply.value();
        for (const DesktopNotification& n : waiting)
            send(n);
    });
}

void DesktopNotifier::send(const DesktopNotification& n)
{
    const bool markup = m_capabilities && m_capabilities->contains(QStringLiteral("body-markup"));
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), kAppId);
    call << kAppName << uint(0) << kAppId << n.summary << (markup ? escapeMarkup(n.body) : n.body)
         << QStringList{QStringLiteral("default"), n.defaultActionLabel} << hints << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError())
            return;
        m_sent.insert(reply.value());
        Q_EMIT shown(reply.value());
    });
}

void DesktopNotifier::checkAvailable(std::function<void(bool)> done)
{
    QPointer<DesktopNotifier> self(this);
    if (!m_bus.isConnected()) {
        QTimer::singleShot(0, this, [done] { done(false); });
        return;
    }
    const QString dbus = QStringLiteral("org.freedesktop.DBus");
    const QString dbusPath = QStringLiteral("/org/freedesktop/DBus");
    QDBusMessage hasOwner = QDBusMessage::createMethodCall(dbus, dbusPath, dbus, QStringLiteral("NameHasOwner"));
    hasOwner << service;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(hasOwner), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, done, dbus, dbusPath](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<bool> owned = *w;
        if (!owned.isError() && owned.value()) {
            done(true);
            return;
        }
        const QDBusMessage list = QDBusMessage::createMethodCall(dbus, dbusPath, dbus, QStringLiteral("ListActivatableNames"));
        auto* second = new QDBusPendingCallWatcher(m_bus.asyncCall(list), this);
        connect(second, &QDBusPendingCallWatcher::finished, this, [done](QDBusPendingCallWatcher* w2) {
            w2->deleteLater();
            const QDBusPendingReply<QStringList> names = *w2;
            done(!names.isError() && names.value().contains(service));
        });
    });
}

void DesktopNotifier::onActionInvoked(uint id, const QString& action)
{
    // Other applications' notifications share the signal; only ours open anything.
    if (action == QLatin1String("default") && m_sent.contains(id))
        Q_EMIT defaultActionInvoked(id);
}

void DesktopNotifier::onClosed(uint id, uint) { m_sent.remove(id); }

void DesktopNotifier::onOwnerChanged(const QString&, const QString&, const QString&)
{
    // Another server may read markup differently, and our ids meant something only to the old one.
    m_capabilities.reset();
    m_sent.clear();
}

} // namespace kest
