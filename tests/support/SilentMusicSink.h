#pragma once
// A focus-music sink that sounds nothing: the player runs as it would with a sound output, on a
// machine without one.
#include "writing/FocusMusic.h"

#include <QStringList>

namespace kest::test {

class SilentMusicSink : public MusicSink {
public:
    // opened: where the paths of the loops it is asked to load are kept, when given.
    explicit SilentMusicSink(QStringList* opened = nullptr) : m_opened(opened) {}
    bool open(const QString& path) override
    {
        if (m_opened)
            m_opened->append(path);
        return true;
    }
    void play() override {}
    void stop() override {}
    void setVolume(float) override {}

private:
    QStringList* m_opened;
};

} // namespace kest::test
