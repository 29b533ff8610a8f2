/*
 * Draws a switch from a single number, m_knob, which places the knob and mixes the track colour. A
 * click goes through nextCheckState and glides the knob to its new end; setChecked from code goes
 * through checkStateSet and puts it there at once. The animation only writes m_knob and asks for a
 * repaint.
 */
#include "ui/ToggleSwitch.h"

#include "ui/Brand.h"
#include "ui/Fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace kest {
namespace {
constexpr int labelGap = 8;
}

ToggleSwitch::ToggleSwitch(const QString& label, QWidget* parent)
    : QAbstractButton(parent), m_tint(Brand::blue()), m_anim(new QVariantAnimation(this))
{
    setText(label);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_anim->setDuration(140);
    m_anim->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_knob = v.toReal();
        update();
    });
}

void ToggleSwitch::setSize(Size size)
{
    m_size = size;
    // The size policy is fixed, so the layout has to ask for the new size hint.
    updateGeometry();
    update();
}

void ToggleSwitch::setTint(const QColor& tint)
{
    m_tint = tint;
    update();
}

QSize ToggleSwitch::trackSize() const { return m_size == Size::mini ? QSize(26, 15) : QSize(38, 22); }

QSize ToggleSwitch::sizeHint() const
{
    QSize s = trackSize();
    if (!text().isEmpty()) {
        const QFontMetrics fm(font());
        s.rwidth() += labelGap + fm.horizontalAdvance(text());
        s.setHeight(qMax(s.height(), fm.height()));
    }
    return s;
}

void ToggleSwitch::checkStateSet()
{
    // Set from code (a binding): no motion, the knob is simply where it belongs.
    m_anim->stop();
    m_knob = isChecked() ? 1 : 0;
    update();
}

void ToggleSwitch::nextCheckState()
{
    // Flips the checked state first, as animateKnob reads it for its target.
    QAbstractButton::nextCheckState();
    animateKnob();
}

void ToggleSwitch::animateKnob()
{
    m_anim->stop();
    if (!isVisible()) {
        m_knob = isChecked() ? 1 : 0;
        return;
    }
    // Starts from where the knob is now, so a click halfway through a glide turns it back without
    // a jump.
    m_anim->setStartValue(m_knob);
    m_anim->setEndValue(isChecked() ? 1.0 : 0.0);
    m_anim->start();
}

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QSize ts = trackSize();
    const QRectF track(0.5, (height() - ts.height()) / 2.0 + 0.5, ts.width() - 1, ts.height() - 1);
    const qreal r = track.height() / 2;
    QColor off = Colors::primaryAt(this, 0.18);
    QColor on = m_tint;
    QColor fill;
    // Alpha is mixed along with the colours; at 0.5 each channel is the mean of off and on.
    fill.setRgbF(off.redF() + (on.redF() - off.redF()) * m_knob, off.greenF() + (on.greenF() - off.greenF()) * m_knob,
                 off.blueF() + (on.blueF() - off.blueF()) * m_knob,
                 off.alphaF() + (on.alphaF() - off.alphaF()) * m_knob);
    if (!isEnabled())
        fill.setAlphaF(fill.alphaF() * 0.5);
    QPainterPath path;
    path.addRoundedRect(track, r, r);
    p.fillPath(path, fill);
    if (hasFocus()) {
        p.setPen(QPen(m_tint, 1.5));
        p.drawPath(path);
    }
    const qreal d = track.height() - 4;
    // Leaves a gap of 2 at either end. The regular track is 37 wide and 21 high, so the 17-wide
    // knob travels 16, from 2.5 to 18.5.
    const qreal x = track.left() + 2 + (track.width() - 4 - d) * m_knob;
    const QRectF knob(x, track.top() + 2, d, d);
    p.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    p.setBrush(Qt::white);
    p.drawEllipse(knob);
    if (!text().isEmpty()) {
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.setFont(font());
        p.drawText(QRectF(ts.width() + labelGap, 0, width() - ts.width() - labelGap, height()),
                   Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text());
    }
}

} // namespace kest
