#pragma once
// Stand-in for the focus-music player until focus mode lands: never plays, and counts the
// stops it is asked for so the navigator's exit path can be checked.
#include <QObject>

namespace kest {

class FocusMusic : public QObject {
    Q_OBJECT
public:
    static FocusMusic& shared();
    bool isPlaying() const { return false; }
    void stop(bool fade = true);
    int stopCalls() const { return m_stopCalls; }

Q_SIGNALS:
    void playingChanged();

private:
    int m_stopCalls = 0;
};

} // namespace kest
