#include "platform/DesktopNotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>

namespace kest {

namespace {
const QString kAppName = QStringLiteral("Kestrin");
const QString kAppId = QStringLiteral("kestrin"); // the icon and the desktop entry's name
constexpr int kMaxWaiting = 32;
Q_LOGGING_CATEGORY(lcNotify, "kestrin.notifications")
bool wanted(const DesktopNotification& n) { return !n.stillWanted || n.stillWanted(); }
} // namespace

DesktopNotifier::DesktopNotifier(QDBusConnection bus, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_clock([] { return QDateTime::currentDateTime(); })
{
    m_retryTimer = new QTimer(this);
    m_retryTimer->setSingleShot(true);
    connect(m_retryTimer, &QTimer::timeout, this, &DesktopNotifier::retryNow);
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

void DesktopNotifier::setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

void DesktopNotifier::setRetryDelays(int firstMs, int longestMs)
{
    m_firstRetryMs = qMax(0, firstMs);
    m_longestRetryMs = qMax(m_firstRetryMs, longestMs);
    m_nextRetryMs = m_firstRetryMs;
}

void DesktopNotifier::notify(const DesktopNotification& notification)
{
    if (!m_bus.isConnected()) {
        notShown({notification}, QStringLiteral("no session bus"));
        return;
    }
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
        if (reply.isError()) {
            // No server, or the bus could not start one: what waited is tried again later.
            notShown(waiting, reply.error().name() + QStringLiteral(": ") + reply.error().message());
            return;
        }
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
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, n](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError()) {
            // The server may be gone: ask it again before the next try.
            m_capabilities.reset();
            notShown({n}, reply.error().name() + QStringLiteral(": ") + reply.error().message());
            return;
        }
        m_sent.insert(reply.value());
        m_nextRetryMs = m_firstRetryMs;
        setFailing(false);
        Q_EMIT shown(reply.value());
        // The server answers again: what still waits goes now.
        if (!m_retry.isEmpty())
            QTimer::singleShot(0, this, &DesktopNotifier::retryNow);
    });
}

void DesktopNotifier::notShown(const QList<DesktopNotification>& notes, const QString& why)
{
    setFailing(true);
    const QDateTime now = m_clock();
    int kept = 0;
    for (const DesktopNotification& n : notes) {
        if (n.until.isValid() && n.until > now && wanted(n) && m_retry.size() < kMaxWaiting) {
            m_retry.append(n);
            ++kept;
        }
    }
    qCWarning(lcNotify, "%lld notification(s) could not be shown (%s); %d will be tried again while still due",
              qlonglong(notes.size()), qPrintable(why), kept);
    if (!m_retry.isEmpty() && !m_retryTimer->isActive()) {
        m_retryTimer->start(m_nextRetryMs);
        m_nextRetryMs = qMin(m_longestRetryMs, qMax(1, m_nextRetryMs) * 2);
    }
}

void DesktopNotifier::retryNow()
{
    m_retryTimer->stop();
    const QDateTime now = m_clock();
    const QList<DesktopNotification> due = std::exchange(m_retry, {});
    int late = 0;
    for (const DesktopNotification& n : due) {
        if (!wanted(n))
            continue;
        if (n.until.isValid() && n.until > now)
            notify(n);
        else
            ++late;
    }
    if (late)
        qCWarning(lcNotify, "%d notification(s) were never shown: their time has passed", late);
}

void DesktopNotifier::setFailing(bool failing)
{
    if (m_failing == failing)
        return;
    m_failing = failing;
    Q_EMIT failingChanged(failing);
}

void DesktopNotifier::checkAvailable(std::function<void(bool)> done)
{
    if (!m_bus.isConnected()) {
        QTimer::singleShot(0, this, [done] { done(false); });
        return;
    }
    // Only the server's own answer counts: a name the bus can start may belong to a program
    // that fails to start here. The call starts it when the bus can.
    const QDBusMessage call
        = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetServerInformation"));
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, done](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QString, QString, QString, QString> reply = *w;
        if (reply.isError()) {
            qCDebug(lcNotify, "No notification server answers (%s)", qPrintable(reply.error().name()));
            done(false);
            return;
        }
        // It answers now: what waits goes at once, and what no longer waits fails no more.
        if (!m_retry.isEmpty())
            QTimer::singleShot(0, this, &DesktopNotifier::retryNow);
        else
            setFailing(false);
        done(true);
    });
}

void DesktopNotifier::onActionInvoked(uint id, const QString& action)
{
    // Other applications' notifications share the signal; only ours open anything.
    if (action == QLatin1String("default") && m_sent.contains(id))
        Q_EMIT defaultActionInvoked(id);
}

void DesktopNotifier::onClosed(uint id, uint) { m_sent.remove(id); }

void DesktopNotifier::onOwnerChanged(const QString&, const QString&, const QString& newOwner)
{
    // Another server may read markup differently, and our ids meant something only to the old one.
    m_capabilities.reset();
    m_sent.clear();
    // A server has come: what waits is tried now rather than at the next try.
    if (!newOwner.isEmpty() && !m_retry.isEmpty())
        QTimer::singleShot(0, this, &DesktopNotifier::retryNow);
}

} // namespace kest
