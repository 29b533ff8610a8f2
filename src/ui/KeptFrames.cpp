#include "ui/KeptFrames.h"

#include "platform/BlitPlayer.h"
#include "ui/AnimationTimeline.h"

#include <QWidget>
#include <QWindow>

namespace kest {

// Steps played by the player's thread keep the timeline's pace.
static_assert(
    BlitPlayer::intervalMs == AnimationTimeline::intervalMs && BlitPlayer::earlyMs == AnimationTimeline::earlyMs);

KeptFrames::KeptFrames(QWidget* view, std::function<void()> repaint, std::function<void()> stopped)
    : m_view(view)
    , m_stopped(std::move(stopped))
    , m_exposures(std::move(repaint), [this] { stop(); })
{
    // The copies drawn on one tick, by every view, reach the server in one write after it.
    static const bool flushing = [] {
        AnimationTimeline::shared().afterTick([] { WindowBlit::flushAll(); });
        return true;
    }();
    Q_UNUSED(flushing);
}

// Members go in reverse order: the exposures stop following first, then the copier stops its
// loop (the server done with it) before it frees the frames.
KeptFrames::~KeptFrames() = default;

qreal KeptFrames::ratio() const
{
    // What the widget would answer, without walking up to its screen on every tick.
    const QWindow* handle = m_view->window()->windowHandle();
    return handle ? handle->devicePixelRatio() : m_view->devicePixelRatioF();
}

bool KeptFrames::available(int mode)
{
    QWindow* handle = m_view->window()->windowHandle();
    if (!handle)
        return false;
    const quintptr window = handle->winId();
    if (!m_blit || m_window != window || m_mode != mode) {
        // A window made again (or another mode) needs a copier of its own; the old one stops
        // its loop before it frees its frames.
        if (m_blit)
            m_played += m_blit->played();
        m_exposures.stopped();
        m_blit = std::make_unique<WindowBlit>(handle);
        m_kept.clear();
        m_window = window;
        m_mode = mode;
    }
    return m_blit->isValid();
}

bool KeptFrames::keep(int key, const std::function<QImage()>& make)
{
    if (m_kept.contains(key))
        return true;
    const WindowBlit* blit = m_blit.get();
    const QImage frame = make();
    if (!m_blit || m_blit.get() != blit)
        return false; // the frames were forgotten while this one was drawn
    // On an opaque window the toolkit draws the view over the window's background: a frame's
    // see-through pixels (antialiased edges, the corners a scaled window shape lets through)
    // show that colour, not black.
    const QWidget* win = m_view->window();
    const int added = m_blit->add(frame, win->palette().color(win->backgroundRole()));
    if (added < 0)
        return false;
    m_kept.insert(key, added);
    return true;
}

bool KeptFrames::copy(int key, const std::function<QImage()>& make, QPoint at, const QRegion& clip)
{
    if (!m_blit || !m_blit->isValid() || !keep(key, make))
        return false;
    const qreal dpr = ratio();
    m_blit->draw(m_kept.value(key), BlitExposures::toDevice(at, dpr), BlitExposures::toDevice(clip, dpr));
    m_exposures.copied(m_view->window()->windowHandle());
    return true;
}

bool KeptFrames::play(const std::vector<std::pair<int, int>>& cycle, const std::function<QImage(int)>& make,
    qint64 epochMs, int periodMs, QPoint at, const QRegion& clip)
{
    // A test's clock moves only when told: the player's wall clock would not follow it.
    if (!AnimationTimeline::shared().canPlay() || !m_blit || !m_blit->isValid())
        return false;
    // Every frame of the cycle kept in the server first.
    for (const auto& step : cycle)
        if (!keep(step.second, [&] { return make(step.second); }))
            return false;
    std::vector<WindowBlit::Step> steps;
    steps.reserve(cycle.size());
    for (const auto& [offset, key] : cycle)
        steps.push_back({offset, m_kept.value(key)});
    const qreal dpr = ratio();
    if (!m_blit->play(steps, epochMs, periodMs, BlitExposures::toDevice(at, dpr), BlitExposures::toDevice(clip, dpr)))
        return false;
    QWidget* win = m_view->window();
    m_exposures.playing(win->windowHandle(), win);
    return true;
}

bool KeptFrames::stop()
{
    m_exposures.stopped();
    if (!isPlaying())
        return false;
    m_blit->stop();
    AnimationTimeline::shared().wake(m_view);
    if (m_stopped)
        m_stopped();
    return true;
}

void KeptFrames::forget()
{
    stop();
    if (m_blit)
        m_played += m_blit->played();
    m_blit.reset();
    m_kept.clear();
    m_window = 0;
}

} // namespace kest
