#pragma once
// The morning and evening reminders: for today and the six days after it, a morning
// notification with the day's writing prompt and an evening one while the day's goal is
// still open. They are desktop notifications held by the running application's scheduler,
// so they only appear while Kestrin runs (it stays in the tray when its window closes).
#include "platform/NotificationScheduler.h"

#include <QList>
#include <functional>

namespace kest {

class AppSettings;
class DesktopNotifier;
class KestStore;

namespace Reminders {

// The schedule as it stands now: at most 14 requests ("morning-<day>", "evening-<day>"),
// today's only while their time is ahead and today's goal is open. A reminder time that is
// no time of day (below 0 or past 23:59) schedules nothing.
QList<ScheduledNotification> schedule(const KestStore& store, const AppSettings& settings);

// Whether a reminder that came due still applies: not once its day's goal is met.
bool stillDue(const KestStore& store, const ScheduledNotification& reminder);

// Replaces the whole schedule. Safe to call as often as wanted.
void reschedule(KestStore& store, AppSettings& settings);
// Fires what came due while the timer could not see it (suspend, a changed clock).
void recheck();

// The scheduler and the notification server behind the reminders, made on first use.
NotificationScheduler& scheduler();
DesktopNotifier& notifier();

// Freedesktop notifications need no permission: they are authorised while a notification
// server runs or can be started on the session bus. "denied" never occurs here.
enum class Authorization { notDetermined, denied, authorized };
void authorizationStatus(std::function<void(Authorization)> done);
// Settles the question (here: looks again) and then calls back on the main thread.
void requestAuthorization(std::function<void()> done);
void requestIfUndetermined(std::function<void()> done);

} // namespace Reminders

} // namespace kest
