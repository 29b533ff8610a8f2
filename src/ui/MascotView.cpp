#include "ui/MascotView.h"

#include <QDateTime>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>
#include <QWindow>

#include <cmath>

namespace kest {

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
            m_timer->setInterval(onScreen ? 33 : 500);
            if (onScreen)
                update();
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
    setFixedSize(sizeHint());
    update();
}

bool MascotView::isBobbing() const { return m_timer && m_timer->isActive(); }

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
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const qreal h = imageHeight();
    QRectF target(0, height() - h, m_width, h);
    if (m_bob) {
        static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
        const double t = reference.msecsTo(QDateTime::currentDateTimeUtc()) / 1000.0;
        const Bob b = bobAt(phaseAt(t), m_width);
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
