/*
 * Simulates and draws a burst of falling paper pieces. makePieces() rolls the random values once;
 * from then on a piece is a pure function of time, so stateAt() computes its place afresh for each
 * frame and nothing is stepped or accumulated. The timer merely asks for repaints, and a late or
 * lost tick cannot bend a path. The constructor, tick(), showEvent() and paintEvent() share
 * m_lastPiece as the end of the show.
 */
#include "companions/Confetti.h"

#include "ui/Brand.h"

#include <QPainter>
#include <algorithm>

namespace kest {

std::optional<Confetti::State> Confetti::stateAt(const Piece& piece, double elapsed, double w, double h)
{
    const double t = elapsed - piece.delay;
    // A waiting piece and a finished one both give none, so the opacity below stays above 0 and
    // below 1.
    if (!(t > 0 && t < kLife))
        return std::nullopt;
    // Downward pull is 900 px/s². With vy = -400 a piece peaks after 0.44 s, about 89 px above its
    // start.
    const double y = 0.55 * h + piece.vy * t + 450 * t * t;
    if (!(y < h + 20))
        return std::nullopt;
    const double x = w * piece.x + piece.vx * t;
    return State{x, y, piece.spin * t, std::max(0.0, 1 - t / kLife)};
}

QList<Confetti::Piece> Confetti::makePieces(const std::function<double(double, double)>& uniform)
{
    const QColor colors[] = {Brand::blue(), Brand::flame(), Brand::gold(), Brand::mint(), Brand::sky(),
                             QColor(0xFF, 0x2D, 0x55)}; // the system pink
    QList<Piece> pieces;
    pieces.reserve(kCount);
    for (int i = 0; i < kCount; ++i) {
        Piece p;
        p.x = uniform(0.3, 0.7);
        p.vx = uniform(-260, 260);
        p.vy = uniform(-620, -300);
        p.spin = uniform(-8, 8);
        p.size = uniform(6, 11);
        // uniform() may return 6 itself, which truncates to index 6, one past the last colour; the
        // clamp turns it into 5.
        p.color = colors[std::clamp(int(uniform(0, 6)), 0, 5)];
        p.delay = uniform(0, 0.25);
        pieces << p;
    }
    return pieces;
}

Confetti::Confetti(QList<Piece> pieces, QWidget* parent) : QWidget(parent), m_pieces(std::move(pieces))
{
    setObjectName(QStringLiteral("Confetti"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // Time runs from construction, hidden or not: a late show joins the flight midway.
    m_clock.start();
    for (const Piece& p : m_pieces)
        m_lastPiece = std::max(m_lastPiece, p.delay + kLife);
    m_timer.setInterval(16);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Confetti::tick);
}

double Confetti::elapsed() const { return m_override ? *m_override : m_clock.elapsed() / 1000.0; }

void Confetti::setElapsedOverride(std::optional<double> seconds)
{
    m_override = seconds;
    update();
}

void Confetti::tick()
{
    // Once every piece has lived its life nothing is drawn again: stop rather than paint empty
    // frames until the pop-up closes.
    if (elapsed() > m_lastPiece) {
        m_timer.stop();
    }
    // Also runs after the stop, so one last empty frame wipes what was drawn before.
    update();
}

void Confetti::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (elapsed() <= m_lastPiece)
        m_timer.start();
}

void Confetti::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    m_timer.stop();
}

void Confetti::paintEvent(QPaintEvent*)
{
    const double t = elapsed();
    if (t > m_lastPiece)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const double w = width();
    const double h = height();
    for (const Piece& piece : m_pieces) {
        const auto s = stateAt(piece, t, w, h);
        if (!s)
            continue;
        p.save();
        p.setOpacity(s->opacity);
        p.translate(s->x, s->y);
        p.rotate(s->radians * 180.0 / M_PI);
        // Centred on the origin, so the piece spins about its middle: size 8 gives (-4, -2, 8, 4).
        p.fillRect(QRectF(-piece.size / 2, -piece.size / 4, piece.size, piece.size / 2), piece.color);
        p.restore();
    }
}

} // namespace kest
