/*
 * Keeps requests sorted by due time and sleeps on a single timer until the first one is due. Each
 * change to the list ends in arm(), which sets the timer for the new head or stops it. A timeout
 * goes through recheck(), which delivers and then arms again. Time and delivery come from
 * replaceable functions, so both can be driven from outside.
 */
#include "platform/NotificationScheduler.h"

#include <algorithm>
#include <limits>

namespace kest {

NotificationScheduler::NotificationScheduler(QObject* parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    // Hours ahead, a coarse timer may end minutes early; the one wake-up should be on time.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &NotificationScheduler::recheck);
}

NotificationScheduler::~NotificationScheduler() = default;

void NotificationScheduler::setClock(Now now) { m_now = std::move(now); }

void NotificationScheduler::setDeliver(Deliver deliver) { m_deliver = std::move(deliver); }

void NotificationScheduler::add(const ScheduledNotification& request)
{
    m_pending.removeIf([&](const ScheduledNotification& p) { return p.identifier == request.identifier; });
    // The upper bound puts a request behind others with the same due time, so ties fire in the
    // order they were added.
    const auto at = std::upper_bound(m_pending.begin(), m_pending.end(), request,
                                     [](const ScheduledNotification& a, const ScheduledNotification& b) {
                                         return a.due < b.due;
                                     });
    m_pending.insert(at, request);
    arm(m_now ? m_now() : QDateTime::currentDateTime());
}

void NotificationScheduler::removeAll()
{
    const QDateTime now = m_now ? m_now() : QDateTime::currentDateTime();
    deliverDue(now);
    m_pending.clear();
    arm(now);
}

void NotificationScheduler::replaceAll(const QList<ScheduledNotification>& requests)
{
    removeAll();
    for (const ScheduledNotification& r : requests)
        add(r);
}

void NotificationScheduler::recheck()
{
    const QDateTime now = m_now ? m_now() : QDateTime::currentDateTime();
    deliverDue(now);
    arm(now);
}

void NotificationScheduler::deliverDue(const QDateTime& now)
{
    const QDate today = now.toLocalTime().date();
    QList<ScheduledNotification> due;
    while (!m_pending.isEmpty() && m_pending.first().due <= now) {
        ScheduledNotification r = m_pending.takeFirst();
        // Yesterday's evening reminder, seen after a night asleep, would only confuse.
        if (r.due.toLocalTime().date() == today)
            due.append(std::move(r));
    }
    // Delivered after the list is settled: a delivery may schedule again.
    for (const ScheduledNotification& r : due)
        if (m_deliver)
            m_deliver(r);
}

void NotificationScheduler::arm(const QDateTime& now)
{
    if (m_pending.isEmpty()) {
        m_timer.stop();
        m_nextWake = {};
        return;
    }
    m_nextWake = m_pending.first().due;
    // An overdue request gives 0 and fires on the next pass of the event loop. A wait beyond the
    // int range, about 24.8 days, is cut to it: for 30 days the timer wakes early, recheck() finds
    // nothing due and arms for the remaining 5.
    const qint64 ms = std::clamp<qint64>(now.msecsTo(m_nextWake), 0, std::numeric_limits<int>::max());
    m_timer.start(int(ms));
}

} // namespace kest
