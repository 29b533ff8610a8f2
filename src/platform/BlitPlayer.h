#pragma once
// Kept frames played onto windows by a thread of its own, so a bob that repeats its cycle
// wakes only that thread for each step, never the application's event loop. On this kind of
// machine a wakeup of the toolkit's loop, with nothing drawn, costs several times what the
// step's copy does; the thread sleeps until a step is due, sends one copy request on an X
// connection of its own and sleeps again.
//
// The frames are the server's pixmaps a WindowBlit kept, named by their X ids. A loop
// describes one cycle: step i shows its pixmap from offsetMs into the cycle until step i+1's
// offset. The owner stops the loop before it frees a pixmap or the window goes, and whenever
// the toolkit draws on the window: after stop() returns the server has
// done every copy of it, and none follows. The rules, and why a thread: HACKING.md, "Kept frames".
//
// KESTRIN_FRAME_PLAYER=off in the environment turns kept frames off altogether (no player, no
// copier): every animated view then paints each step through the toolkit, as without X11.
#include <QPoint>
#include <QRegion>
#include <QtGlobal>

#include <cstdint>
#include <vector>

namespace kest {

class BlitPlayer {
public:
    struct Step {
        int offsetMs;
        std::uint32_t pixmap;
        int width;
        int height;
    };
    struct Loop {
        quintptr window = 0;
        QPoint at;    // where each frame's top left corner goes, in the window's device pixels
        QRegion clip; // the part of the window the frames may cover, in device pixels
        qint64 epochMs = 0; // a moment, on the wall clock, at which a cycle begins
        int periodMs = 0;
        std::vector<Step> steps; // by offset, the first at 0
    };

    // The application's player, made on first use and ended with the application; null where
    // no X connection of its own can be had (no X display, or another server than the toolkit's).
    static BlitPlayer* shared();
    // False when the environment turns kept frames off (KESTRIN_FRAME_PLAYER=off, 0, no or false).
    static bool enabled();

    // Starts playing from the step after the one showing now (the caller drew that). Returns
    // its number, or 0 when the loop cannot be played.
    int play(const Loop& loop);
    // Returns the copies the loop sent.
    int stop(int loop);
    // Copies a loop has sent so far (tests and benchmarks).
    int copies(int loop) const;
    int loops() const;
    // Wakeups of the thread so far (benchmarks).
    int wakeups() const;
    // Moves the player's wall clock by offsetMs, as a clock set back or on (tests).
    static void shiftClock(qint64 offsetMs);

    // Never before QGuiApplication, nor after it.
    ~BlitPlayer();
    BlitPlayer(const BlitPlayer&) = delete;
    BlitPlayer& operator=(const BlitPlayer&) = delete;

    // How much earlier than its own moment a step may be drawn, to share another loop's wakeup,
    // and the least time between two wakeups: as on the application's own animation clock.
    static constexpr int earlyMs = 40;
    static constexpr int intervalMs = 34;

private:
    struct State;
    explicit BlitPlayer(State* state);
    State* d;
};

} // namespace kest
