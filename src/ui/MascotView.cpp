#include "ui/MascotView.h"

#include "ui/AnimationTimeline.h"
#include "ui/OnScreen.h"

#include <QEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QWindow>

#include <cmath>

namespace kest {

namespace {
// The phase counts from 2001-01-01 UTC, in milliseconds since the epoch.
constexpr qint64 referenceMs = 978307200000;
double secondsAt(qint64 ms) { return double(ms - referenceMs) / 1000.0; }
double secondsNow() { return secondsAt(AnimationTimeline::shared().now()); }
constexpr double period = 3.2;
} // namespace

MascotView::MascotView(Mascot mood, qreal width, bool bob, QWidget* parent)
    : QWidget(parent), m_mood(mood), m_width(width), m_bob(bob), m_renderer(new QSvgRenderer(this))
{
    m_renderer->load(imagePath(mood));
    m_renderer->setAspectRatioMode(Qt::KeepAspectRatio);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_TranslucentBackground);
    if (m_bob) {
        m_watcher = new OnScreenWatcher(this);
        connect(m_watcher, &OnScreenWatcher::onScreenChanged, this, &MascotView::onScreenChanged);
    }
}

MascotView::~MascotView()
{
    delete m_watcher; // see OnScreenWatcher
}

void MascotView::setMood(Mascot mood)
{
    if (mood == m_mood)
        return;
    m_mood = mood;
    m_renderer->load(imagePath(mood));
    m_image = QPixmap();
    forgetFrames();
    m_positionsRatio = 0; // another mood, another height
    setFixedSize(sizeHint());
    update();
}

bool MascotView::isBobbing() const { return m_bob && AnimationTimeline::shared().contains(this); }

MascotView::Bob MascotView::bobAt(qreal s, qreal width)
{
    return Bob{-0.025 * width * (1 + s), -1.5 * s};
}

qreal MascotView::phaseAt(double t)
{
    return std::sin(2 * M_PI * t / period);
}

int MascotView::positionsFor(qreal width, qreal height, qreal dpr)
{
    const qreal rise = 0.05 * width * dpr;
    // The tilt moves the corners most: half the diagonal times the 3° swing.
    const qreal swing = 0.5 * std::hypot(width, height) * dpr * (3.0 * M_PI / 180.0);
    return std::clamp(int(std::ceil(std::max(rise, swing))) + 1, 2, 64);
}

qreal MascotView::imageHeight() const
{
    const QSizeF def = m_renderer->defaultSize();
    if (def.isEmpty())
        return m_width;
    return m_width * def.height() / def.width();
}

qreal MascotView::ratio() const
{
    // What the widget would answer, without walking up to its screen on every tick.
    const QWindow* handle = window()->windowHandle();
    return handle ? handle->devicePixelRatio() : devicePixelRatioF();
}

int MascotView::positions() const
{
    const qreal dpr = ratio();
    if (dpr != m_positionsRatio) {
        m_positions = positionsFor(m_width, imageHeight(), dpr);
        m_positionsRatio = dpr;
    }
    return m_positions;
}

int MascotView::stepAt(qreal s) const
{
    const int n = positions();
    return std::clamp(int(std::lround((s + 1) / 2 * (n - 1))), 0, n - 1);
}

QSize MascotView::sizeHint() const
{
    // Room above for the bob so the rising mascot is never clipped.
    const qreal extra = m_bob ? 0.05 * m_width + 2 : 0;
    return QSize(int(std::ceil(m_width)), int(std::ceil(imageHeight() + extra)));
}

const QPixmap& MascotView::image()
{
    // Rendering the SVG is the costly part; it happens once per mood, size and pixel ratio.
    const qreal dpr = ratio();
    const QSize px = (QSizeF(m_width, imageHeight()) * dpr).toSize();
    if (m_image.isNull() || m_image.size() != px) {
        m_image = QPixmap(px);
        m_image.fill(Qt::transparent);
        QPainter p(&m_image);
        p.setRenderHint(QPainter::Antialiasing);
        m_renderer->render(&p, QRectF(QPointF(0, 0), QSizeF(px)));
        p.end();
        m_image.setDevicePixelRatio(dpr);
        forgetFrames();
    }
    return m_image;
}

void MascotView::onScreenChanged(bool onScreen)
{
    m_kept.stop();
    if (onScreen)
        m_position = -1;
    AnimationTimeline::shared().follow(this, onScreen, [this](qint64 now) { return frame(now); });
}

int MascotView::frame(qint64 now)
{
    m_kept.stop(); // woken while the steps played: drawn from here again
    // Moved to a screen of another pixel ratio, or its window became see-through (a
    // compositor started): what lies behind is no longer that.
    if (!m_backdrop.isNull()
        && (m_backdrop.devicePixelRatio() != ratio() || window()->testAttribute(Qt::WA_TranslucentBackground)))
        forgetBackdrop();
    if (m_backdrop.isNull() && captureBackdrop())
        m_position = -1;
    const double t = secondsAt(now);
    const int at = stepAt(phaseAt(t));
    bool painting = false;
    if (at != m_position) {
        m_position = at;
        painting = !copyFrame(at);
        if (painting)
            update();
    }
    // This step is on screen, and the window system copies frames here: the steps to come can
    // be left to play by themselves, and nothing here wakes for them.
    if (!painting && play())
        return AnimationTimeline::played;
    // Most of the cycle the mascot moves by less than a pixel a tick: sleep until the phase
    // leaves the band of this position.
    return AnimationTimeline::msUntilStepChange(at, positions(), std::fmod(2 * M_PI * t / period, 2 * M_PI),
                                                period * 1000);
}

bool MascotView::captureBackdrop()
{
    // In a see-through window (the bubble on the desktop) what lies behind is not ours to
    // keep: the frames stay see-through, kept all the same.
    if (window() == this || !window()->windowHandle() || window()->testAttribute(Qt::WA_TranslucentBackground))
        return false;
    // What lies over the view (the bubble's snooze pill) is no part of what lies behind it:
    // kept in the backdrop it would stay in every frame after it has gone. Until it goes the
    // toolkit paints the frames, and the next tick looks again.
    if (coveredFromAbove())
        return false;
    // What lies behind the view, painted once by the nearest ancestor that fills its own
    // background and by everything on it (this view draws nothing meanwhile). The frames are
    // then opaque, and a frame never makes the parents repaint.
    QWidget* base = parentWidget();
    while (!base->isWindow() && !base->autoFillBackground() && !base->testAttribute(Qt::WA_OpaquePaintEvent))
        base = base->parentWidget();
    const qreal dpr = ratio();
    QPixmap backdrop((QSizeF(size()) * dpr).toSize());
    backdrop.setDevicePixelRatio(dpr);
    backdrop.fill(base->palette().color(base->backgroundRole()));
    m_capturing = true;
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    base->render(&backdrop, QPoint(), QRegion(QRect(mapTo(base, QPoint(0, 0)), size())));
    m_capturing = false;
    m_backdrop = backdrop;
    forgetFrames();
    setAttribute(Qt::WA_TranslucentBackground, false);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    // Whatever moves or restyles between here and that ancestor changes what lies behind
    // (scrolling moves a page, a resize stretches a gradient).
    for (const QPointer<QWidget>& w : std::as_const(m_watched))
        if (w)
            w->removeEventFilter(this);
    m_watched.clear();
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        w->installEventFilter(this);
        m_watched.append(w);
        if (w == base)
            break;
    }
    return true;
}

void MascotView::forgetFrames()
{
    m_kept.forget();
    m_frames.clear();
}

void MascotView::forgetBackdrop()
{
    forgetFrames();
    if (m_backdrop.isNull())
        return;
    m_backdrop = QPixmap();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAttribute(Qt::WA_TranslucentBackground, true);
    m_position = -1;
    update();
}

bool MascotView::coveredFromAbove() const
{
    // Anything later in the stacking order that overlaps the view is drawn over it by the
    // toolkit; a copy straight onto the window would cover it.
    QRect area = rect();
    for (const QWidget* w = this; !w->isWindow(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        area.translate(w->pos());
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
            const auto* sibling = qobject_cast<const QWidget*>(siblings.at(i));
            if (sibling && !sibling->isWindow() && sibling->isVisible() && sibling->geometry().intersects(area))
                return true;
        }
    }
    return false;
}

bool MascotView::canCopy()
{
    QWidget* win = window();
    // A see-through frame must be blended, which only the toolkit does here; unless nothing
    // of the see-through window lies behind it, and the compositor does the blending.
    if (m_backdrop.isNull() && !(m_bareBehind && win->testAttribute(Qt::WA_TranslucentBackground)))
        return false;
    if (!win->windowHandle() || coveredFromAbove())
        return false;
    // Making the image again forgets every kept frame: it happens here, before the copier is
    // taken, never while a frame is added.
    image();
    return m_kept.available();
}

bool MascotView::copyFrame(int at)
{
    if (!canCopy())
        return false;
    const QPoint origin = mapTo(window(), QPoint(0, 0));
    return m_kept.copy(
        at, [this, at] { return framePixmap(at).toImage(); }, origin, visibleRegion().translated(origin));
}

bool MascotView::play()
{
    if (!canCopy())
        return false;
    // One cycle from phase 0, which falls on whole periods since the reference moment.
    const double periodMs = period * 1000;
    const auto cycle = AnimationTimeline::bobCycle(positions(), int(periodMs), [this](double s) { return stepAt(s); });
    const QPoint origin = mapTo(window(), QPoint(0, 0));
    return m_kept.play(
        cycle, [this](int at) { return framePixmap(at).toImage(); }, referenceMs, int(periodMs), origin,
        visibleRegion().translated(origin));
}

QPixmap MascotView::framePixmap(int at)
{
    const QPixmap& img = image();
    auto found = m_frames.constFind(at);
    if (found != m_frames.constEnd())
        return *found;
    const qreal dpr = ratio();
    QPixmap f = m_backdrop.isNull() ? QPixmap((QSizeF(size()) * dpr).toSize()) : m_backdrop.copy();
    f.setDevicePixelRatio(dpr);
    if (m_backdrop.isNull())
        f.fill(Qt::transparent);
    QPainter p(&f);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const int n = positions();
    const qreal s = n > 1 ? 2.0 * at / (n - 1) - 1 : 0;
    const qreal h = imageHeight();
    const QRectF target(0, height() - h, m_width, h);
    const Bob b = bobAt(s, m_width);
    const QPointF c = target.center();
    p.translate(0, b.offsetY);
    p.translate(c);
    p.rotate(b.degrees);
    p.translate(-c);
    p.drawPixmap(target.topLeft(), img);
    p.end();
    ++m_framesRendered;
    m_frames.insert(at, f);
    return f;
}

void MascotView::paintEvent(QPaintEvent*)
{
    if (m_capturing)
        return;
    QPainter p(this);
    if (!m_bob) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const qreal h = imageHeight();
        p.drawPixmap(QPointF(0, height() - h), image());
        return;
    }
    if (m_position < 0)
        m_position = stepAt(phaseAt(secondsNow()));
    // While the steps play by themselves (a grab of the view), the step on screen is the one of now.
    p.drawPixmap(0, 0, framePixmap(isPlaying() ? stepAt(phaseAt(secondsNow())) : m_position));
}

void MascotView::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    forgetBackdrop();
}

void MascotView::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    forgetBackdrop();
}

void MascotView::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange
        || e->type() == QEvent::ParentChange)
        forgetBackdrop();
}

bool MascotView::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::Move:
        // A window moving on the desktop takes what lies behind the view along.
        if (watched != this && !(watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()))
            forgetBackdrop();
        break;
    case QEvent::Resize:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        if (watched != this)
            forgetBackdrop();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, e);
}

} // namespace kest
