#include "shell/ApplicationServices.h"

#include "coach/CoachStore.h"
#include "companions/BubbleController.h"
#include "companions/CelebrationWindow.h"
#include "companions/NoteCenter.h"
#include "companions/Reminders.h"
#include "companions/UpdateCenter.h"

namespace kest {

void ApplicationServices::persistCoach() { CoachStore::shared().persistAll(); }

void ApplicationServices::stopEngine()
{
    // The local model engine is not part of the build yet; once it is, its stop() ends the
    // server here (it is started with default signal dispositions, so SIGTERM reaches it).
}

void ApplicationServices::evaluateBubble(BubbleController& bubble) { bubble.evaluate(); }
void ApplicationServices::evaluateNotes() { NoteCenter::shared().evaluate(); }
void ApplicationServices::rescheduleReminders(KestStore& store, AppSettings& settings)
{
    Reminders::reschedule(store, settings);
}
void ApplicationServices::startUpdates() { UpdateCenter::shared().start(); }
void ApplicationServices::celebrate(const Reward& reward) { CelebrationWindow::shared().show(reward); }

} // namespace kest
