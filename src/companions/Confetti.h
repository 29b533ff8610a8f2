#pragma once
// The reward pop-up's confetti: 90 paper rectangles thrown up from 55 % of the height, pulled
// down again and fading out over 3.2 s. A child widget that lets every click through to what
// is under it, and ticks only while it is on screen and something is left to draw.
#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

namespace kest {

class Confetti : public QWidget {
    Q_OBJECT
public:
    struct Piece {
        double x = 0.5;    // start, as a fraction of the width
        double vx = 0;     // px/s
        double vy = -400;  // px/s, negative is up
        double spin = 0;   // rad/s
        double size = 8;   // width; the height is half
        QColor color;
        double delay = 0;  // s
    };
    // Where a piece is at `t` seconds after the start, or none when it is not drawn then.
    struct State {
        double x;
        double y;
        double radians;
        double opacity;
    };
    static std::optional<State> stateAt(const Piece& piece, double elapsed, double width, double height);
    // Draws 90 pieces; `uniform(lo, hi)` gives a number in [lo, hi].
    static QList<Piece> makePieces(const std::function<double(double, double)>& uniform);

    static constexpr double kLife = 3.2;
    static constexpr int kCount = 90;

    explicit Confetti(QList<Piece> pieces, QWidget* parent = nullptr);
    // Seconds since the confetti started; a test may hold the clock.
    double elapsed() const;
    void setElapsedOverride(std::optional<double> seconds);
    bool isTicking() const { return m_timer.isActive(); }
    const QList<Piece>& pieces() const { return m_pieces; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void tick();
    QList<Piece> m_pieces;
    QElapsedTimer m_clock;
    QTimer m_timer;
    std::optional<double> m_override;
    double m_lastPiece = 0; // when the last piece is gone
};

} // namespace kest
