#pragma once
// An animated view's frames kept in the X server and copied onto its window by the server:
// one step at a time from the view's tick on the animation timeline, or, once a step is on
// screen, a whole cycle left to the player's thread (platform/BlitPlayer), which copies each
// step while the application sleeps. A view says what its frames are (a key and a picture for
// each) and where and when they show; this class keeps the rules that make the copies safe
// beside the toolkit's own drawing (HACKING.md, "Kept frames"). Wherever the frames cannot be
// copied (no X11, another visual, KESTRIN_FRAME_PLAYER=off) every call answers false and the
// view paints its steps as usual.
#include "platform/WindowBlit.h"

#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRegion>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QWidget;

namespace kest {

class KeptFrames {
public:
    // view: the widget whose steps these are, also its listener on the animation timeline.
    // repaint: repaints the part of the view the frames cover (the toolkit's buffer is behind
    // the screen after a copy, and an expose would show the old picture).
    // stopped: a loop stopped before it was asked to (the toolkit draws on the window): what it
    // showed last is not known, and the view's next tick, which comes at once, draws its step.
    KeptFrames(QWidget* view, std::function<void()> repaint, std::function<void()> stopped = {});
    ~KeptFrames();
    KeptFrames(const KeptFrames&) = delete;
    KeptFrames& operator=(const KeptFrames&) = delete;

    // Whether frames can go onto the view's window now. `mode` is anything the pictures
    // depend on besides their key that the window may change (a see-through window): another
    // mode forgets the frames kept so far.
    bool available(int mode = 0);
    // Copies the frame of `key` with its top left corner at `at`, drawing only inside `clip`
    // (both in the window's pixels); make() draws the frame when it is not kept yet, and may
    // forget every frame (then nothing is copied). False: the view paints this step itself.
    bool copy(int key, const std::function<QImage()>& make, QPoint at, const QRegion& clip);
    // Leaves the steps of one cycle to play by themselves: from a cycle that begins at epochMs
    // on the wall clock, one cycle of periodMs after another, the frame of cycle[i].second shows
    // from cycle[i].first ms into the cycle until the next step. The step showing now must be
    // on screen already. make(key) draws a frame not kept yet. False: it cannot play here (no
    // player, a test's clock), and the view goes on drawing each step from its ticks.
    bool play(const std::vector<std::pair<int, int>>& cycle, const std::function<QImage(int)>& make, qint64 epochMs,
        int periodMs, QPoint at, const QRegion& clip);
    // Stops the loop playing, if one is: after this no copy of it reaches the screen, and the
    // view's next tick comes at once. True when one was playing.
    bool stop();
    // Stops, and forgets every kept frame (the pictures changed).
    void forget();

    bool isPlaying() const { return m_blit && m_blit->isPlaying(); }
    // Frames the window system copied so far, one at a time or by a loop (tests and benchmarks).
    int copies() const { return m_exposures.copies() + m_played + (m_blit ? m_blit->played() : 0); }

private:
    bool keep(int key, const std::function<QImage()>& make);
    qreal ratio() const;

    QWidget* m_view;
    std::function<void()> m_stopped;
    std::unique_ptr<WindowBlit> m_blit;
    quintptr m_window = 0; // the native window m_blit was made for
    int m_mode = 0;
    QHash<int, int> m_kept; // key to the server's copy of its frame
    int m_played = 0; // copies by copiers since forgotten
    BlitExposures m_exposures;
};

} // namespace kest
