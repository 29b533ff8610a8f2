#pragma once
// The one clock of every animated view: a single timer, at most 30 ticks a second, that runs
// only while some view on screen listens. Views start no timers of their own; they join while
// on screen and leave when they are not, so with nothing animated on screen nothing ticks.
// A view that knows its picture will not change for a while says so, and the timeline sleeps
// until the first view needs it again.
//
// Every view on a tick draws the same moment, read once from one clock, so views that move
// alike (two mascots) step together. Views that step at their own pace (the envelope's bob
// beside a mascot's) would each wake the application for their own steps; a step due shortly
// after another is drawn on that one's wakeup instead, a little early. The application's
// cost at rest is the count of its wakeups, not the drawing in them; so a bob whose frames the
// window system copies leaves its cycle to the player's thread (KeptFrames::play), and the
// timeline sleeps until something else draws on that window.
#include <QHash>
#include <QObject>
#include <QTimer>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

class QWidget;

namespace kest {

class AnimationTimeline : public QObject {
    Q_OBJECT
public:
    static AnimationTimeline& shared();
    static constexpr int intervalMs = 34; // a little over 1/30 s: never more than 30 frames
    // How much earlier than its own moment a step may be drawn, to share another step's
    // wakeup: a third of the shortest step of a bob (about a tenth of a second), well under
    // what the eye tells from an even pace.
    static constexpr int earlyMs = 40;

    // `frame(now)` draws the picture for `now` (milliseconds on the timeline's clock) and
    // returns how many milliseconds may pass before the listener needs the next one (0: the
    // next tick, 1/30 s on). It runs until remove(listener) or the listener's destruction.
    //
    // A frame that left its steps to play by themselves (KeptFrames::play) answers `played`:
    // the listener stays, but the timeline no longer wakes for it until wake(listener).
    using Frame = std::function<int(qint64 now)>;
    static constexpr int played = std::numeric_limits<int>::max();
    void add(QObject* listener, Frame frame);
    void remove(QObject* listener);
    // A listener whose steps played by themselves draws again on the next tick.
    void wake(QObject* listener);
    // Runs after every tick, once each listener due has drawn (the copies a tick drew leave
    // together). For the whole run.
    void afterTick(std::function<void()> f) { m_afterTick.push_back(std::move(f)); }
    // Steps may play by themselves only on the real clock: a test's clock moves only when told.
    bool canPlay() const { return !m_testClock; }
    // A view's usual answer to going on or off screen: on screen it joins and is repainted
    // at once (the right place now, not one tick late); off screen it leaves.
    void follow(QWidget* view, bool onScreen, Frame frame);
    bool contains(const QObject* listener) const { return m_listeners.contains(listener); }
    bool isRunning() const { return m_timer.isActive(); }

    // The moment a frame draws: milliseconds since the epoch, from the wall clock, so views in
    // different windows share their phase. Tests hand in a clock of their own (none: the real one).
    qint64 now() const { return m_clock(); }
    void setClock(std::function<qint64()> clock);
    // The timer's wakeups so far (tests and benchmarks).
    int wakeups() const { return m_wakeups; }
    // The moment on the clock the timer wakes next, while it runs (tests).
    qint64 nextTick() const { return m_nextTick; }
    // Runs a tick now, as the timer would (tests).
    void tickNow() { tick(); }

    // A bob drawn at `positions` steps of a sine (step k stands for the values nearest to
    // -1 + 2k/(positions - 1)), at phase `theta` (0 to 2π) of a cycle of `periodMs`: the
    // milliseconds until the sine leaves step `at`, for a frame to sleep that long.
    static int msUntilStepChange(int at, int positions, double theta, double periodMs);
    // Such a bob's steps over one cycle from phase 0, for a loop to play: when each begins, in
    // ms into the cycle, and its position (positionAt of the sine's value).
    static std::vector<std::pair<int, int>> bobCycle(int positions, int periodMs,
                                                     const std::function<int(double)>& positionAt);

private:
    AnimationTimeline();
    void tick();
    void schedule(int ms, qint64 now);

    struct Listener {
        Frame frame;
        qint64 due = 0;     // the moment its picture next changes
        bool every = false; // it asked for every tick (0): drawn at the tick's moment, never early
    };
    QTimer m_timer;
    std::function<qint64()> m_clock;
    bool m_testClock = false;
    QHash<const QObject*, Listener> m_listeners;
    std::vector<std::function<void()>> m_afterTick;
    int m_wakeups = 0;
    qint64 m_nextTick = 0;
};

} // namespace kest
