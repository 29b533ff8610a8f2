#include "coach/CoachStore.h"

namespace kest {

CoachStore& CoachStore::shared()
{
    static CoachStore* s = new CoachStore;
    return *s;
}

void CoachStore::persistAll()
{
    // No thread is held yet.
}

} // namespace kest
