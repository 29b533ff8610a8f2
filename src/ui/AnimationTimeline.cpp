#include "ui/AnimationTimeline.h"

#include <QDateTime>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kest {

int AnimationTimeline::msUntilStepChange(int at, int positions, double theta, double periodMs)
{
    const int n = std::max(positions, 2);
    const double lo = 2.0 * (at - 0.5) / (n - 1) - 1;
    const double hi = 2.0 * (at + 0.5) / (n - 1) - 1;
    double next = 2 * M_PI;
    for (const double v : {lo, hi}) {
        if (v <= -1 || v >= 1)
            continue;
        const double a = std::asin(v);
        for (double c : {a, M_PI - a, a + 2 * M_PI, 3 * M_PI - a}) {
            if (c < 0)
                c += 2 * M_PI;
            // On an edge to the last rounding, the step is left there only if the sine moves out
            // of the band (down through its low edge, up through its high one).
            const bool leaving = v == lo ? std::cos(c) < 0 : std::cos(c) > 0;
            if (c > theta + 1e-9)
                next = std::min(next, c - theta);
            else if (c > theta - 1e-9 && leaving)
                next = 0;
        }
    }
    // Half a millisecond past the edge at least: a wait that ended on the edge itself would
    // find the sine still in this step (rounding), and the next wait would be half a cycle.
    return int(next / (2 * M_PI) * periodMs + 0.5) + 1;
}

std::vector<std::pair<int, int>> AnimationTimeline::bobCycle(int positions, int periodMs,
                                                             const std::function<int(double)>& positionAt)
{
    std::vector<std::pair<int, int>> steps;
    for (int offset = 0; offset < periodMs;) {
        const double theta = 2 * M_PI * offset / periodMs;
        const int at = positionAt(std::sin(theta));
        steps.emplace_back(offset, at);
        offset += msUntilStepChange(at, positions, theta, periodMs);
    }
    return steps;
}

AnimationTimeline& AnimationTimeline::shared()
{
    static AnimationTimeline* timeline = new AnimationTimeline; // lives for the whole run
    return *timeline;
}

AnimationTimeline::AnimationTimeline()
{
    setClock({});
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer); // a coarse timer may fire early: over 30 a second
    connect(&m_timer, &QTimer::timeout, this, [this] {
        ++m_wakeups;
        tick();
    });
}

void AnimationTimeline::setClock(std::function<qint64()> clock)
{
    m_testClock = bool(clock);
    m_clock = clock ? std::move(clock) : [] { return QDateTime::currentMSecsSinceEpoch(); };
}

void AnimationTimeline::add(QObject* listener, Frame frame)
{
    if (!m_listeners.contains(listener))
        connect(listener, &QObject::destroyed, this, [this, listener] { remove(listener); });
    // Due now: a newcomer draws on the next tick, within 1/30 s, however long the others sleep.
    const qint64 now = m_clock();
    m_listeners.insert(listener, Listener{std::move(frame), now, true});
    if (!m_timer.isActive() || m_timer.remainingTime() > intervalMs)
        schedule(intervalMs, now);
}

void AnimationTimeline::wake(QObject* listener)
{
    auto it = m_listeners.find(listener);
    if (it == m_listeners.end())
        return;
    const qint64 now = m_clock();
    it->due = now;
    it->every = true;
    if (!m_timer.isActive() || m_timer.remainingTime() > intervalMs)
        schedule(intervalMs, now);
}

void AnimationTimeline::schedule(int ms, qint64 now)
{
    ms = std::max(ms, intervalMs);
    m_nextTick = now + ms;
    m_timer.start(ms);
}

void AnimationTimeline::remove(QObject* listener)
{
    if (!m_listeners.remove(listener))
        return;
    disconnect(listener, &QObject::destroyed, this, nullptr);
    if (m_listeners.isEmpty())
        m_timer.stop();
}

void AnimationTimeline::follow(QWidget* view, bool onScreen, Frame frame)
{
    if (onScreen) {
        add(view, std::move(frame));
        view->update();
    } else {
        remove(view);
    }
}

void AnimationTimeline::tick()
{
    const qint64 now = m_clock();
    // A frame may make a view leave (or join); work on a copy of the keys.
    const QList<const QObject*> keys = m_listeners.keys();
    for (const QObject* key : keys) {
        auto it = m_listeners.find(key);
        if (it == m_listeners.end() || it->due > now + (it->every ? 0 : earlyMs))
            continue;
        // A step due a little later is drawn now, as it will look at its own moment; one due
        // already is drawn as it looks now.
        const qint64 at = it->every ? now : std::max(now, it->due);
        const Frame frame = it->frame; // the listener may leave while it draws
        const int ms = frame(at);
        it = m_listeners.find(key);
        if (it == m_listeners.end())
            continue;
        it->every = ms <= 0;
        it->due = ms == played ? std::numeric_limits<qint64>::max() : at + std::max(ms, 0);
    }
    for (const auto& f : m_afterTick)
        f();
    if (m_listeners.isEmpty())
        return;
    qint64 next = std::numeric_limits<qint64>::max();
    for (const Listener& l : std::as_const(m_listeners))
        next = std::min(next, l.due);
    if (next == std::numeric_limits<qint64>::max()) {
        m_timer.stop(); // every step plays by itself
        return;
    }
    schedule(int(std::clamp<qint64>(next - now, 0, std::numeric_limits<int>::max())), now);
}

} // namespace kest
