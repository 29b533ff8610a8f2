#pragma once
// The wizard's frame around its pages: the gradient header with the mascot, the page capsules,
// and the cross-fade both use when the page changes.
#include "ui/Mascot.h"

#include <QPixmap>
#include <QWidget>

class QVariantAnimation;

namespace kest {

class MascotView;

// Shows a still of the widget over `host` and fades it out, so that whatever replaces the
// widget underneath cross-fades with it.
void fadeOutStill(QWidget* widget, QWidget* host);
// Fades the widget in from transparent.
void fadeIn(QWidget* widget);

// The gradient band with its soft circles (drawn once per size) and the mascot.
class OnboardingHeader : public QWidget {
public:
    explicit OnboardingHeader(QWidget* parent);
    MascotView* mascot() const { return m_mascot; }
    void setMood(Mascot mood, bool animate);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    static QPixmap render(QSize size, qreal dpr);
    MascotView* m_mascot;
    QPixmap m_background;
};

// One capsule per page; the current one wide and blue. The width moves with the page change.
class OnboardingCapsules : public QWidget {
public:
    explicit OnboardingCapsules(QWidget* parent);
    QSize sizeHint() const override;
    void setCurrent(int page, bool animate);
    int current() const { return m_current; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QVariantAnimation* m_anim;
    int m_current = 0;
    int m_from = 0;
    qreal m_t = 1;
};

} // namespace kest
