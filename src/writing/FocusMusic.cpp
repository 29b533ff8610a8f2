#include "writing/FocusMusic.h"

#include "ui/Prefs.h"

namespace kest {

FocusMusic& FocusMusic::shared()
{
    static FocusMusic* music = new FocusMusic;
    return *music;
}

void FocusMusic::stop(bool) {}

void FocusMusic::focusEnding()
{
    Prefs::shared().set(PrefKeys::focusMusicOn, isPlaying());
    stop(true);
}

} // namespace kest
