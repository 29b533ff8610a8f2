#include "companions/FloatingPanel.h"

#include "platform/FloatingWindow.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPathStroker>
#include <QScreen>
#include <QTimer>
#include <QVariantAnimation>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace kest {

namespace {

std::function<std::optional<QRect>()>& mainOverride()
{
    static std::function<std::optional<QRect>()> f;
    return f;
}
std::function<QList<QRect>()>& allOverride()
{
    static std::function<QList<QRect>()> f;
    return f;
}
std::function<bool()>& compositingOverride()
{
    static std::function<bool()> f;
    return f;
}
// Every live panel, in the order they were made (the order among equal levels).
std::vector<FloatingPanel*>& panels()
{
    static std::vector<FloatingPanel*> v;
    return v;
}

// A compositor that starts or stops while panels are on show: each turns to the other mode at
// once. Hidden ones look again when they are next shown. Watched from the first panel on, for
// the application's lifetime.
void watchCompositor()
{
    static QPointer<QObject> watch;
    if (watch || !qApp)
        return;
    watch = new QObject(qApp);
    FloatingWindow::watchCompositor(watch, [] {
        std::vector<QPointer<FloatingPanel>> shown;
        for (FloatingPanel* p : panels())
            if (p->isVisible())
                shown.emplace_back(p);
        for (const QPointer<FloatingPanel>& p : shown)
            if (p)
                p->followCompositor();
    });
}

} // namespace

std::optional<QRect> ScreenAreas::main()
{
    if (mainOverride())
        return mainOverride()();
    QScreen* screen = nullptr;
    if (QWindow* w = QGuiApplication::focusWindow())
        screen = w->screen();
    if (!screen)
        screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    return screen->availableGeometry();
}

QList<QRect> ScreenAreas::all()
{
    if (allOverride())
        return allOverride()();
    QList<QRect> areas;
    for (QScreen* s : QGuiApplication::screens())
        areas << s->availableGeometry();
    return areas;
}

void ScreenAreas::setOverride(std::function<std::optional<QRect>()> main, std::function<QList<QRect>()> all)
{
    mainOverride() = std::move(main);
    allOverride() = std::move(all);
}

FloatingPanel::FloatingPanel(int level, Focus focus, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                          | (focus == Focus::never ? Qt::WindowDoesNotAcceptFocus : Qt::WindowFlags()))
    , m_level(level)
    , m_focus(focus)
{
    if (focus != Focus::takes)
        setAttribute(Qt::WA_ShowWithoutActivating);
    applyMode(compositing());
    panels().push_back(this);
    watchCompositor();
}

FloatingPanel::~FloatingPanel()
{
    auto& v = panels();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

bool FloatingPanel::compositing()
{
    if (compositingOverride())
        return compositingOverride()();
    return FloatingWindow::compositorRunning();
}

void FloatingPanel::setCompositingCheck(std::function<bool()> check) { compositingOverride() = std::move(check); }

void FloatingPanel::applyMode(bool translucent)
{
    // The visual (with or without alpha) is chosen when the native window is made: a change
    // of mode needs a new one, made at the next show.
    if (testAttribute(Qt::WA_WState_Created) && translucent != m_translucent)
        destroy(true, true);
    const bool changed = translucent != m_translucent;
    m_translucent = translucent;
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    setAttribute(Qt::WA_NoSystemBackground, translucent);
    updateShape();
    if (changed)
        translucencyChanged();
}

QPainterPath FloatingPanel::shape() const
{
    QPainterPath p;
    p.addRect(QRectF(rect()));
    return p;
}

QPainterPath FloatingPanel::inputShape() const
{
    const QPainterPath outline = shape();
    QPainterPathStroker margin;
    margin.setWidth(16);
    return outline.united(margin.createStroke(outline)).simplified();
}

void FloatingPanel::updateShape()
{
    const QPainterPath path = m_translucent ? inputShape() : shape();
    QRegion region;
    for (const QPolygonF& poly : path.toFillPolygons())
        region += QRegion(poly.toPolygon(), Qt::WindingFill); // overlapping parts stay filled
    setMask(region);
}

void FloatingPanel::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    updateShape();
}

void FloatingPanel::present(int fadeMs)
{
    stopFade();
    if (!isVisible() && compositing() != m_translucent)
        applyMode(!m_translucent);
    const bool fade = fadeMs > 0 && m_translucent;
    if (!isVisible()) {
        winId(); // the native window, so the hints go on before it is mapped
        FloatingWindow::setHintsBeforeMap(windowHandle());
        setWindowOpacity(fade ? 0.0 : 1.0);
        // A window manager frames the window while mapping it: the compositor's shadow is
        // turned off on that frame once the window is exposed.
        m_frame = 0;
        m_exposedSinceShow = false;
        windowHandle()->installEventFilter(this);
        show();
        FloatingWindow::requestHintsAfterMap(windowHandle());
    } else if (!fade) {
        setWindowOpacity(1.0);
    }
    restack();
    if (takesFocus())
        activateWindow();
    if (fade && windowOpacity() < 1.0) {
        m_fade = new QVariantAnimation(this);
        m_fade->setStartValue(windowOpacity());
        m_fade->setEndValue(1.0);
        m_fade->setDuration(fadeMs);
        connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setWindowOpacity(v.toReal()); });
        m_fade->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

void FloatingPanel::fadeOut(int fadeMs)
{
    if (!isVisible())
        return;
    stopFade();
    if (fadeMs <= 0 || !m_translucent) {
        hide();
        return;
    }
    m_fade = new QVariantAnimation(this);
    m_fade->setStartValue(windowOpacity());
    m_fade->setEndValue(0.0);
    m_fade->setDuration(fadeMs);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setWindowOpacity(v.toReal()); });
    connect(m_fade, &QVariantAnimation::finished, this, [this] {
        if (windowOpacity() <= 0.0)
            hide();
    });
    m_fade->start(QAbstractAnimation::DeleteWhenStopped);
}

bool FloatingPanel::followCompositor()
{
    if (!isVisible() || compositing() == m_translucent)
        return false;
    // The visual is fixed once the native window exists: hidden, made again, shown. One that
    // was fading out stays hidden.
    const bool leaving = isFading() && m_fade->endValue().toReal() <= 0.0;
    stopFade();
    hide();
    applyMode(!m_translucent);
    if (!leaving)
        present();
    return true;
}

bool FloatingPanel::isFading() const { return m_fade && m_fade->state() == QAbstractAnimation::Running; }

void FloatingPanel::stopFade()
{
    if (m_fade) {
        QVariantAnimation* f = m_fade;
        m_fade = nullptr;
        f->disconnect(this);
        f->stop(); // deletes it
    }
}

void FloatingPanel::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    stopFade();
}

bool FloatingPanel::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::Expose && watched == windowHandle() && isVisible() && windowHandle()->isExposed()) {
        m_frame = FloatingWindow::turnOffCompositorShadow(windowHandle(), m_frame);
        if (!m_exposedSinceShow && m_translucent) {
            m_restateTries = 0;
            restateOpacity();
        }
        m_exposedSinceShow = true;
    }
    return QWidget::eventFilter(watched, e);
}

void FloatingPanel::restateOpacity()
{
    // Mapped now: a compositor that guessed a shadow for the new (framed) window before it saw
    // it mapped drops the guess when it hears the opacity. A fade-in tells it anyway; a panel
    // shown at full opacity would keep the box. It listens a moment after the map: asked
    // again soon, as whatever it draws of the guess meanwhile outside the window stays when
    // the window closes; for a second at most.
    constexpr int kTries = 100;
    constexpr int kWaitMs = 10;
    if (!isVisible() || !m_translucent)
        return;
    if (!FloatingWindow::restateOpacity(windowHandle(), m_frame) && ++m_restateTries < kTries)
        QTimer::singleShot(kWaitMs, this, &FloatingPanel::restateOpacity);
}

void FloatingPanel::restack()
{
    std::vector<FloatingPanel*> visible;
    for (FloatingPanel* p : panels())
        if (p->isVisible() && p->isWindow())
            visible.push_back(p);
    std::stable_sort(visible.begin(), visible.end(),
                     [](const FloatingPanel* a, const FloatingPanel* b) { return a->level() < b->level(); });
    for (FloatingPanel* p : visible)
        p->raise();
}

void FloatingPanel::paintBackdrop(QPainter& p, const QColor& translucentFill, const QColor& opaqueFill) const
{
    p.fillPath(shape(), m_translucent ? translucentFill : opaqueFill);
}

} // namespace kest
