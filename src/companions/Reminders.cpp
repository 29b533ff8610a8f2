#include "companions/Reminders.h"

namespace kest::Reminders {

void reschedule(KestStore&, AppSettings&) {}

} // namespace kest::Reminders
