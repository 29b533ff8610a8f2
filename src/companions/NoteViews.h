#pragma once
// The motivation notes' two views: the floating envelope that rocks and bobs while a note is
// unread, and the reader window with the letter.
#include "companions/FloatingPanel.h"
#include "ui/KeptFrames.h"

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <functional>
#include <memory>

class QWidget;
class QWindow;

namespace kest {

class OnScreenWatcher;
struct MotivationNote;

constexpr int kEnvelopeWidth = 190;
constexpr int kEnvelopeHeight = 110;

// A white capsule with a letter and "A note for you": it bobs 4 px up and down once every
// 2.6 s while the letter rocks ±4° with it, and springs to 105 % under the pointer. It draws
// on the shared animation timeline, and only while on screen. The bob moves in whole device
// pixels: each drawn position is rendered once and, kept in the X server, copied onto the
// window by the server after; between two positions nothing ticks.
class EnvelopePanel : public FloatingPanel {
public:
    explicit EnvelopePanel(std::function<void()> onClick);
    ~EnvelopePanel() override;

    // The capsule at rest, centred in the panel.
    QRectF capsule() const;
    QPainterPath shape() const override;

    // Whether it is on the animation timeline now.
    bool isAnimating() const;
    // How many drawn positions the bob has at this pixel ratio: one for each device pixel the
    // capsule or the letter's corners travel.
    int positions() const { return m_positions; }
    // The drawn position for phase s = sin(2πt/2.6), from 0 (lowest) up.
    int positionAt(qreal s) const;
    // A tick of the timeline: asks for a repaint only when the drawn position (or the hover
    // spring) moved; returns how many milliseconds may pass before the next tick is needed.
    int frame();
    // The same for a moment given in milliseconds on the timeline's clock.
    int frameAt(qint64 now);
    int framesRendered() const { return m_framesRendered; } // tests and benchmarks
    // Drawn by the window system's copy, from here or by a loop playing on its own.
    int framesCopied() const { return m_kept.copies(); }
    // Whether its steps play by themselves now, without waking the application.
    bool isPlaying() const { return m_kept.isPlaying(); }
    int drawnPosition() const { return m_position; }        // -1: none yet (tests)
    // Milliseconds since the epoch; tests hand in a clock of their own (none: the real one).
    void setClock(std::function<qint64()> now);

protected:
    void hideEvent(QHideEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void measure();
    void renderPieces(qreal dpr); // the letter and the texts, once per pixel ratio
    int positionsFor(qreal dpr) const;
    void onScreenChanged(bool onScreen);
    void setHover(bool on);
    bool springMoving() const;
    double scale() const;
    double phaseNow() const;
    void paintEnvelope(QPainter& p, double phase, double scale) const;
    const QPixmap& framePixmap(int position, qreal dpr);
    bool canCopy();               // whether frames may go straight onto the window now
    bool copyFrame(int position); // straight onto the window, instead of the toolkit's repaint
    bool play();                  // leaves the coming steps to play by themselves
    void forgetFrames();          // here and in the window system

    std::function<void()> m_onClick;
    std::function<qint64()> m_now;
    bool m_ownClock = false; // a test's clock: the timeline's moments are not this panel's
    OnScreenWatcher* m_watcher = nullptr;
    QPixmap m_glyph;
    QPixmap m_text;
    QSizeF m_glyphSize;
    QSizeF m_textSize;
    QSizeF m_capsuleSize;
    mutable QPainterPath m_shape; // made once per size: the mask and every frame use it
    mutable QSize m_shapeSize;
    // One finished frame per drawn position and settled scale, for one pixel ratio and mode.
    QHash<int, QPixmap> m_frames;
    qreal m_framesDpr = 0;
    bool m_framesTranslucent = false;
    int m_positions = 2;
    int m_position = -1;
    bool m_drewLive = false;
    int m_framesRendered = 0;
    // The frames by key (position and settled scale), kept in the X server and copied onto the
    // window by it. What a loop stopped by the toolkit showed last is not known: the next paint
    // or tick draws the step of its moment.
    KeptFrames m_kept{this, [this] { update(); }, [this] { m_position = -1; }};
    bool m_hover = false;
    double m_scaleFrom = 1.0;
    double m_scaleTo = 1.0;
    qint64 m_springStart = -1; // ms on the clock; -1: at rest
};

// A hidden level-4 panel that never takes the focus; a click runs onClick. Owned by the caller.
FloatingPanel* makeEnvelopePanel(std::function<void()> onClick);
// A fixed-size titled window over other windows, deleted when closed. Its button (also
// Return) runs onDone and closes it; its window's close button only closes it.
QWidget* makeNoteReader(const MotivationNote& note, std::function<void()> onDone);

} // namespace kest
