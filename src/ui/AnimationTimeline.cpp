#include "ui/AnimationTimeline.h"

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
            if (c > theta + 1e-9)
                next = std::min(next, c - theta);
        }
    }
    return int(next / (2 * M_PI) * periodMs) + 1;
}

AnimationTimeline& AnimationTimeline::shared()
{
    static AnimationTimeline* timeline = new AnimationTimeline; // lives for the whole run
    return *timeline;
}

AnimationTimeline::AnimationTimeline()
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer); // a coarse timer may fire early: over 30 a second
    connect(&m_timer, &QTimer::timeout, this, &AnimationTimeline::tick);
}

void AnimationTimeline::add(QObject* listener, Frame frame)
{
    if (!m_listeners.contains(listener))
        connect(listener, &QObject::destroyed, this, [this, listener] { remove(listener); });
    m_listeners.insert(listener, std::move(frame));
    // A newcomer gets its first tick within 1/30 s, however long the others may sleep.
    if (!m_timer.isActive() || m_timer.remainingTime() > intervalMs)
        schedule(intervalMs);
}

void AnimationTimeline::schedule(int ms)
{
    m_timer.start(std::max(ms, intervalMs));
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
    // A frame may make a view leave (or join); work on a copy.
    const auto listeners = m_listeners;
    int next = std::numeric_limits<int>::max();
    for (auto it = listeners.begin(); it != listeners.end(); ++it)
        if (m_listeners.contains(it.key()))
            next = std::min(next, it.value()());
    if (!m_listeners.isEmpty())
        schedule(next);
}

} // namespace kest
