#pragma once
// The services around the shell that the application drives: the coach's threads, the local
// engine, the bubble, the notes, the reminders, updates and the reward pop-up. The default
// forwards to each service's shared instance; tests hand in one that records the calls.
#include <functional>

class QObject;

namespace kest {

class AppSettings;
class BubbleController;
class KestStore;
struct Reward;

class ApplicationServices {
public:
    virtual ~ApplicationServices() = default;
    virtual void persistCoach();   // CoachStore::shared().persistAll()
    virtual void stopEngine();     // CoachEngine::shared()->stop(): ends the local model server
    virtual void evaluateBubble(BubbleController& bubble);
    virtual void evaluateNotes();  // NoteCenter::shared().evaluate()
    virtual void rescheduleReminders(KestStore& store, AppSettings& settings);
    virtual void recheckReminders(); // Reminders::recheck(): what a suspend or a clock change hid
    // A click on one of our reminders calls `open` from the event loop, while `context` lives.
    virtual void onReminderOpened(QObject* context, std::function<void()> open);
    virtual void startUpdates();   // UpdateCenter::shared().start()
    virtual void celebrate(const Reward& reward);
};

} // namespace kest
