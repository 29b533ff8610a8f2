#include "ui/MascotView.h"

#include <QDateTime>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace kest {

namespace {
double secondsSinceReference()
{
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    return reference.msecsTo(QDateTime::currentDateTimeUtc()) / 1000.0;
}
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
        m_timer = new QTimer(this);
        m_timer->setInterval(33); // at most 30 frames a second
        connect(m_timer, &QTimer::timeout, this, [this] {
            // A minimised or unmapped window keeps its widgets "visible": there is nothing to
            // draw for, so tick slowly until it is on screen again.
            const QWindow* w = window()->windowHandle();
            const bool onScreen = !window()->isMinimized() && w && w->isExposed();
            if (!onScreen) {
                m_timer->setInterval(500);
                return;
            }
            if (m_steps.isEmpty()) {
                m_timer->setInterval(33);
                update();
                return;
            }
            // In steps: wake when the mascot next moves by a pixel, not on every frame.
            const double now = secondsSinceReference();
            const int step = stepAt(phaseAt(now));
            if (step != m_shownStep)
                update();
            int ms = 20;
            while (ms < 1600 && stepAt(phaseAt(now + ms / 1000.0)) == step)
                ms += 10;
            m_timer->setInterval(ms);
        });
    }
}

void MascotView::setMood(Mascot mood)
{
    if (mood == m_mood)
        return;
    m_mood = mood;
    m_renderer->load(imagePath(mood));
    m_frame = QPixmap();
    for (QPixmap& f : m_steps)
        f = QPixmap();
    m_shownStep = -1;
    setFixedSize(sizeHint());
    update();
}

bool MascotView::isBobbing() const { return m_timer && m_timer->isActive(); }

void MascotView::setPixelSteps(bool on)
{
    m_steps.clear();
    m_shownStep = -1;
    if (on && m_bob)
        m_steps.resize(qRound(0.05 * m_width) + 1);
    update();
}

int MascotView::stepAt(qreal s) const
{
    // The rise above the rest position, in whole pixels.
    const qreal rise = 0.025 * m_width * (1 + s);
    return std::clamp(qRound(rise), 0, int(m_steps.size()) - 1);
}

MascotView::Bob MascotView::bobAt(qreal s, qreal width)
{
    return Bob{-0.025 * width * (1 + s), -1.5 * s};
}

qreal MascotView::phaseAt(double t)
{
    return std::sin(2 * M_PI * t / 3.2);
}

qreal MascotView::imageHeight() const
{
    const QSizeF def = m_renderer->defaultSize();
    if (def.isEmpty())
        return m_width;
    return m_width * def.height() / def.width();
}

QSize MascotView::sizeHint() const
{
    // Room above for the bob so the rising mascot is never clipped.
    const qreal extra = m_bob ? 0.05 * m_width + 2 : 0;
    return QSize(int(std::ceil(m_width)), int(std::ceil(imageHeight() + extra)));
}

void MascotView::paintEvent(QPaintEvent*)
{
    if (m_bob && !m_steps.isEmpty()) {
        const int step = stepAt(phaseAt(secondsSinceReference()));
        const qreal dpr = devicePixelRatioF();
        const QSize px = (QSizeF(size()) * dpr).toSize();
        QPixmap& kept = m_steps[step];
        if (kept.isNull() || kept.size() != px) {
            kept = QPixmap(px);
            kept.setDevicePixelRatio(dpr);
            kept.fill(Qt::transparent);
            QPainter kp(&kept);
            // The phase at which the mascot has risen by exactly this many pixels.
            const qreal rise = std::min<qreal>(step, 0.05 * m_width);
            drawImage(kp, rise / (0.025 * m_width) - 1);
        }
        QPainter p(this);
        p.drawPixmap(0, 0, kept);
        m_shownStep = step;
        return;
    }
    QPainter p(this);
    drawImage(p, m_bob ? phaseAt(secondsSinceReference()) : 0.0);
}

void MascotView::drawImage(QPainter& p, qreal s)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const qreal h = imageHeight();
    QRectF target(0, height() - h, m_width, h);
    if (m_bob) {
        const Bob b = bobAt(s, m_width);
        const QPointF c = target.center();
        p.translate(0, b.offsetY);
        p.translate(c);
        p.rotate(b.degrees);
        p.translate(-c);
    }
    // Rendering the SVG is the costly part of a frame; the bob only moves and tilts the image.
    const qreal dpr = devicePixelRatioF();
    const QSize px = (target.size() * dpr).toSize();
    if (m_frame.isNull() || m_frame.size() != px) {
        m_frame = QPixmap(px);
        m_frame.fill(Qt::transparent);
        QPainter fp(&m_frame);
        fp.setRenderHint(QPainter::Antialiasing);
        m_renderer->render(&fp, QRectF(QPointF(0, 0), QSizeF(px)));
        fp.end();
        m_frame.setDevicePixelRatio(dpr);
    }
    p.drawPixmap(target.topLeft(), m_frame);
}

void MascotView::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_timer)
        m_timer->start();
}

void MascotView::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    if (m_timer)
        m_timer->stop();
}

} // namespace kest
