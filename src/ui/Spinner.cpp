/*
 * Animates a ring of spokes from a timer. Showing the widget and each visibility change of its
 * native window lead to follow(), which starts or stops the timer, while hiding stops it directly.
 * Each tick advances m_step, from which paintEvent() works out how faded a spoke is.
 */
#include "ui/Spinner.h"

#include "ui/Fonts.h"

#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <QtMath>

namespace kest {
namespace {
constexpr int spokes = 12;
} // namespace

Spinner::Spinner(int diameter, QWidget* parent) : QWidget(parent), m_diameter(diameter), m_timer(new QTimer(this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Integer division gives 83 ms, so twelve steps take 996 ms.
    m_timer->setInterval(1000 / spokes); // one turn a second
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % spokes;
        update();
    });
}

bool Spinner::isSpinning() const { return m_timer->isActive(); }

void Spinner::follow()
{
    QWindow* w = window()->windowHandle();
    // The native window can differ from the last one seen, so the old connection is dropped first;
    // an unchanged window is not connected twice.
    if (w != m_window) {
        if (m_window)
            disconnect(m_window, nullptr, this, nullptr);
        m_window = w;
        if (w)
            connect(w, &QWindow::visibilityChanged, this, [this] { follow(); });
    }
    // Without a native window to ask, the widget's own visibility decides.
    const bool onScreen = isVisible() && (!m_window || (m_window->visibility() != QWindow::Minimized
                                                         && m_window->visibility() != QWindow::Hidden));
    if (onScreen && !m_timer->isActive())
        m_timer->start();
    else if (!onScreen)
        m_timer->stop();
}

void Spinner::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    follow();
}

void Spinner::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    m_timer->stop();
}

void Spinner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal d = qMin(width(), height());
    p.translate(width() / 2.0, height() / 2.0);
    const qreal outer = d / 2.0, inner = d * 0.27, pen = qMax(1.5, d * 0.09);
    for (int i = 0; i < spokes; ++i) {
        // The spoke at the head is darkest; the ones behind it fade.
        const int age = (m_step - i + spokes) % spokes;
        // The opacity falls from 0.75 at age 0 to 0.2 at age 11.
        p.setPen(QPen(Colors::primaryAt(this, 0.75 - 0.6 * age / spokes), pen, Qt::SolidLine, Qt::RoundCap));
        // The quarter turn taken off puts spoke 0 at the top.
        const qreal a = 2 * M_PI * i / spokes - M_PI / 2;
        p.drawLine(QPointF(qCos(a) * inner, qSin(a) * inner),
                   QPointF(qCos(a) * (outer - pen / 2), qSin(a) * (outer - pen / 2)));
    }
}

} // namespace kest
