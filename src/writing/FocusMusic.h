#pragma once
// The music of focus mode. Until its player and tracks exist it never plays; what focus mode
// needs of it already holds: leaving focus mode remembers whether music was on and stops it.
#include <QObject>

namespace kest {

class FocusMusic : public QObject {
    Q_OBJECT
public:
    static FocusMusic& shared();
    bool isPlaying() const { return false; }
    void stop(bool fade = true);
    // Focus mode is ending: remember whether music played, so the next focus session can
    // start it again, then stop it.
    void focusEnding();

Q_SIGNALS:
    void playingChanged();
};

} // namespace kest
