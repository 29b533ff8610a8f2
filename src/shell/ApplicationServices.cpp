/*
 * Passes each request from the shell straight to the shared instance or static function that does
 * the work, and keeps no state of its own. Since the methods return nothing, a caller can't tell
 * from here whether a save or a reminder went through.
 */
#include "shell/ApplicationServices.h"

#include "ai/CoachEngine.h"
#include "coach/CoachStore.h"
#include "companions/BubbleController.h"
#include "companions/CelebrationWindow.h"
#include "companions/NoteCenter.h"
#include "companions/Reminders.h"
#include "companions/UpdateCenter.h"
#include "platform/DesktopNotifier.h"

#include <QObject>

namespace kest {

void ApplicationServices::persistCoach() { CoachStore::shared().persistAll(); }

void ApplicationServices::stopEngine() { CoachEngine::shared()->stop(); }

void ApplicationServices::evaluateBubble(BubbleController& bubble) { bubble.evaluate(); }
void ApplicationServices::evaluateNotes() { NoteCenter::shared().evaluate(); }
void ApplicationServices::rescheduleReminders(KestStore& store, AppSettings& settings)
{
    Reminders::reschedule(store, settings);
}
void ApplicationServices::recheckReminders() { Reminders::recheck(); }
// The connection ends with `context`, so `open` may use it without a check. The notification id is
// ignored, and each further call adds another connection, so registering twice would run both
// callbacks on one click.
void ApplicationServices::onReminderOpened(QObject* context, std::function<void()> open)
{
    // Queued: the click arrives inside a D-Bus dispatch, and opening shows windows.
    QObject::connect(&Reminders::notifier(), &DesktopNotifier::defaultActionInvoked, context,
                     [open = std::move(open)](uint) { open(); }, Qt::QueuedConnection);
}
void ApplicationServices::startUpdates() { UpdateCenter::shared().start(); }
void ApplicationServices::celebrate(const Reward& reward) { CelebrationWindow::shared().show(reward); }

} // namespace kest
