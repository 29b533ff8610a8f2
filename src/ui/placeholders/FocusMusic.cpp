#include "ui/placeholders/FocusMusic.h"

namespace kest {

FocusMusic& FocusMusic::shared()
{
    static FocusMusic* music = new FocusMusic;
    return *music;
}

void FocusMusic::stop(bool) { ++m_stopCalls; }

} // namespace kest
