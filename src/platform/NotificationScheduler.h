#pragma once
// Notifications due at a date and time, held by the running application (the freedesktop
// server only shows what it is given now). Pending requests are kept by identifier; one
// single-shot timer waits for the next one, and recheck() catches what a suspended machine
// or a changed clock made the timer miss: a request whose time has come fires once if it is
// still its own day, and one from an earlier day is dropped unseen.
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace kest {

struct ScheduledNotification {
    QString identifier;
    QDateTime due;
    QString title;
    QString body;
    bool operator==(const ScheduledNotification&) const = default;
};

class NotificationScheduler : public QObject {
    Q_OBJECT
public:
    using Now = std::function<QDateTime()>;
    using Deliver = std::function<void(const ScheduledNotification&)>;

    explicit NotificationScheduler(QObject* parent = nullptr);
    ~NotificationScheduler() override;

    // Where "now" comes from (the wall clock unless set).
    void setClock(Now now);
    // Where a request goes when its time comes (nowhere unless set).
    void setDeliver(Deliver deliver);

    // Adds a request, replacing one with the same identifier.
    void add(const ScheduledNotification& request);
    // Removes every pending request. Whatever is already due is delivered first: its time
    // came before it was withdrawn.
    void removeAll();
    // removeAll(), then add() each.
    void replaceAll(const QList<ScheduledNotification>& requests);

    // Delivers what is due now, drops what belongs to an earlier day, and arms the timer for
    // the next request. Cheap; the application calls it on its periodic tick.
    void recheck();

    QList<ScheduledNotification> pending() const { return m_pending; } // in order of due time
    // When the timer will next wake the application; invalid while nothing is pending.
    QDateTime nextWake() const { return m_nextWake; }
    bool timerActive() const { return m_timer.isActive(); }

private:
    void deliverDue(const QDateTime& now);
    void arm(const QDateTime& now);

    Now m_now;
    Deliver m_deliver;
    QList<ScheduledNotification> m_pending;
    QTimer m_timer;
    QDateTime m_nextWake;
};

} // namespace kest
