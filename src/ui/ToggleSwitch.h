#pragma once
// An on/off switch: a capsule track with a round knob, optionally followed by its label.
// Checkable like any button; Space toggles it when it has the focus.
#include <QAbstractButton>

class QVariantAnimation;

namespace kest {

class ToggleSwitch : public QAbstractButton {
    Q_OBJECT
public:
    enum class Size { regular, mini };
    explicit ToggleSwitch(const QString& label = {}, QWidget* parent = nullptr);
    void setSize(Size size);
    // The colour of the track while on.
    void setTint(const QColor& tint);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void checkStateSet() override;
    void nextCheckState() override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    QSize trackSize() const;
    void animateKnob();
    Size m_size = Size::regular;
    QColor m_tint;
    qreal m_knob = 0; // 0 off, 1 on
    QVariantAnimation* m_anim;
};

} // namespace kest
