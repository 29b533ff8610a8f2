#pragma once
// The mascot in one of its moods, optionally bobbing gently (up to 5 % of its width, one
// cycle every 3.2 s, with a tilt of up to 1.5°). Every bobbing mascot takes its phase from the
// wall clock, so several on screen move in step; it only ticks while visible.
#include "ui/Mascot.h"

#include <QTransform>
#include <QList>
#include <QPixmap>
#include <QWidget>

class QSvgRenderer;
class QTimer;
class QPainter;

namespace kest {

class MascotView : public QWidget {
    Q_OBJECT
public:
    MascotView(Mascot mood, qreal width, bool bob, QWidget* parent = nullptr);
    void setMood(Mascot mood);
    Mascot mood() const { return m_mood; }
    bool isBobbing() const;
    // Bobs in whole-pixel steps from a few kept frames, repainting only when the mascot has
    // moved: for a mascot that stays on the desktop for hours. Off by default.
    void setPixelSteps(bool on);
    // The step (kept frame) due now, from 0 (lowest) up; for tests.
    int stepAt(qreal s) const;

    // The bob at phase s = sin(2πt/3.2): offset −0.025·width·(1+s), then a tilt of −1.5°·s.
    struct Bob {
        qreal offsetY;
        qreal degrees;
    };
    static Bob bobAt(qreal s, qreal width);
    // s for a moment given as seconds since 2001-01-01 UTC.
    static qreal phaseAt(double secondsSinceReference);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    qreal imageHeight() const;
    void drawImage(QPainter& p, qreal s);
    Mascot m_mood;
    qreal m_width;
    bool m_bob;
    QSvgRenderer* m_renderer;
    QTimer* m_timer = nullptr;
    QPixmap m_frame; // the image at the current size, so a bob frame does not re-render the SVG
    QList<QPixmap> m_steps; // with pixel steps: one kept frame per step, made as needed
    int m_shownStep = -1;
};

} // namespace kest
