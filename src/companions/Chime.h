#pragma once
// The reward chime. It plays through a sink that tests replace; a missing file or no audio
// device is silent, without an error.
#include <QString>
#include <memory>

namespace kest {

class SoundSink {
public:
    virtual ~SoundSink() = default;
    virtual void play(const QString& file) = 0;
};

namespace Chime {
// The chime's file (may be missing).
QString file();
// Plays the chime once; the default sink stays silent when the file is missing.
void play();
// The sink every later play() uses; none restores the QSoundEffect one.
void setSink(std::unique_ptr<SoundSink> sink);
} // namespace Chime

} // namespace kest
