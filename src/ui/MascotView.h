#pragma once
// The mascot in one of its moods, optionally bobbing gently (up to 5 % of its width, one
// cycle every 3.2 s, with a tilt of up to 1.5°). Every bobbing mascot takes its phase from the
// wall clock, so several on screen move in step. It draws on the shared animation timeline,
// and only while on screen (visible, its window not minimised and exposed).
#include "ui/KeptFrames.h"
#include "ui/Mascot.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <memory>

class QSvgRenderer;

namespace kest {

class OnScreenWatcher;

class MascotView : public QWidget {
    Q_OBJECT
public:
    MascotView(Mascot mood, qreal width, bool bob, QWidget* parent = nullptr);
    ~MascotView() override;
    void setMood(Mascot mood);
    Mascot mood() const { return m_mood; }
    // Whether it is on the animation timeline now: bobbing and on screen.
    bool isBobbing() const;
    // The drawn position for phase s, from 0 (rest) up, in whole device pixels of travel.
    int stepAt(qreal s) const;

    // The bob at phase s = sin(2πt/3.2): offset −0.025·width·(1+s), then a tilt of −1.5°·s.
    struct Bob {
        qreal offsetY;
        qreal degrees;
    };
    static Bob bobAt(qreal s, qreal width);
    // s for a moment given as seconds since 2001-01-01 UTC.
    static qreal phaseAt(double secondsSinceReference);
    // How many drawn positions the bob has at this width and pixel ratio: one for each device
    // pixel the image's edge travels, so a tick that moves it less draws nothing.
    static int positionsFor(qreal width, qreal height, qreal devicePixelRatio);

    // The window draws nothing behind the view while it is see-through (the bubble on the
    // desktop): a frame then replaces the window's pixels as it is, copied by the window system.
    void setBareBehind(bool bare) { m_bareBehind = bare; }

    QSize sizeHint() const override;
    int framesRendered() const { return m_framesRendered; } // tests and benchmarks
    // Drawn by the window system's copy, from here or by a loop playing on its own.
    int framesCopied() const { return m_kept.copies(); }
    // Whether its steps play by themselves now, without waking the application.
    bool isPlaying() const { return m_kept.isPlaying(); }
    int drawnPosition() const { return m_position; }        // -1: none yet (tests)

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    qreal imageHeight() const;
    int positions() const;
    qreal ratio() const; // device pixels per pixel
    void onScreenChanged(bool onScreen);
    int frame(qint64 now);     // a tick of the timeline; ms until the next is needed
    void forgetBackdrop();     // what lies behind changed: the frames must be made again
    void forgetFrames();       // here and in the window system
    bool captureBackdrop();
    const QPixmap& image();    // the mood at the drawn size, rendered once
    QPixmap framePixmap(int position);
    bool canCopy();               // whether frames may go straight onto the window now
    bool copyFrame(int position); // straight onto the window, when nothing else must be drawn
    bool play();                  // leaves the coming steps to play by themselves
    bool coveredFromAbove() const;

    Mascot m_mood;
    qreal m_width;
    bool m_bob;
    QSvgRenderer* m_renderer;
    OnScreenWatcher* m_watcher = nullptr;
    QPixmap m_image;
    // Bobbing: the parent's pixels behind the view and one finished frame per drawn position,
    // each blitted opaque, so a frame neither repaints the parents nor transforms the image.
    QPixmap m_backdrop;
    QHash<int, QPixmap> m_frames;
    int m_position = -1;
    // positions() for the pixel ratio it was counted at: asked on every tick of the bob.
    mutable int m_positions = 0;
    mutable qreal m_positionsRatio = 0;
    bool m_capturing = false;
    bool m_bareBehind = false;
    int m_framesRendered = 0;
    QList<QPointer<QWidget>> m_watched; // ancestors up to the one that fills the backdrop
    // The frames by position, kept in the X server and copied onto the window by it. What a
    // loop stopped by the toolkit showed last is not known: the next paint or tick draws the
    // step of its moment.
    KeptFrames m_kept{this, [this] { update(); }, [this] { m_position = -1; }};
};

} // namespace kest
