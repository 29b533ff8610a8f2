#pragma once
// The morning and evening reminders. Until notifications land, nothing is scheduled.
namespace kest {

class KestStore;
class AppSettings;

namespace Reminders {
// Replaces the whole schedule: today's reminders (unless the goal is met or their time has
// passed) and the next six days'. Safe to call as often as wanted.
void reschedule(KestStore& store, AppSettings& settings);
} // namespace Reminders

} // namespace kest
