#pragma once
// The one clock of every animated view: a single timer, at most 30 ticks a second, that runs
// only while some view on screen listens. Views start no timers of their own; they join while
// on screen and leave when they are not, so with nothing animated on screen nothing ticks.
// A view that knows its picture will not change for a while says so, and the timeline sleeps
// until the first view needs it again.
#include <QHash>
#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

namespace kest {

class AnimationTimeline : public QObject {
    Q_OBJECT
public:
    static AnimationTimeline& shared();
    static constexpr int intervalMs = 34; // a little over 1/30 s: never more than 30 frames

    // `frame` runs on ticks until remove(listener) or the listener's destruction; it returns
    // how many milliseconds may pass before the listener needs the next one (0: the next
    // tick, 1/30 s on).
    using Frame = std::function<int()>;
    void add(QObject* listener, Frame frame);
    void remove(QObject* listener);
    // A view's usual answer to going on or off screen: on screen it joins and is repainted
    // at once (the right place now, not one tick late); off screen it leaves.
    void follow(QWidget* view, bool onScreen, Frame frame);
    bool contains(const QObject* listener) const { return m_listeners.contains(listener); }
    bool isRunning() const { return m_timer.isActive(); }

    // A bob drawn at `positions` steps of a sine (step k stands for the values nearest to
    // -1 + 2k/(positions - 1)), at phase `theta` (0 to 2π) of a cycle of `periodMs`: the
    // milliseconds until the sine leaves step `at`, for a frame to sleep that long.
    static int msUntilStepChange(int at, int positions, double theta, double periodMs);

private:
    AnimationTimeline();
    void tick();

    QTimer m_timer;
    void schedule(int ms);
    QHash<const QObject*, Frame> m_listeners;
};

} // namespace kest
