/*
 * Paints the wizard's header and page capsules and animates both when the page changes. The header
 * lays a mascot over a cached background and cross-fades moods in a fixed order: a still of the
 * old mood is taken, the mood is switched, then the live widget fades in beneath the still. The
 * capsules keep the page being left, the page being entered and a progress from 0 to 1, and
 * paintEvent derives widths and colours from these three.
 */
#include "onboarding/OnboardingChrome.h"

#include "onboarding/OnboardingView.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/MascotView.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QRadialGradient>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>

namespace kest {

namespace {

constexpr int fadeMs = 250;
constexpr int headerHeight = 270;

// A blurred disc: solid to within `blur` of its edge, fading out as far beyond it.
void softCircle(QPainter& p, QPointF centre, qreal radius, QColor color, qreal blur)
{
    // The gradient reaches blur beyond the radius. With radius 110 and blur 6 it ends at 116 and
    // stays solid up to 104/116, about 0.90 of the way. The max keeps the stop within the valid 0
    // to 1 when blur exceeds radius.
    QRadialGradient g(centre, radius + blur);
    QColor clear = color;
    clear.setAlpha(0);
    g.setColorAt(0, color);
    g.setColorAt(std::max(0.0, (radius - blur) / (radius + blur)), color);
    g.setColorAt(1, clear);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius + blur, radius + blur);
}

} // namespace

void fadeOutStill(QWidget* widget, QWidget* host)
{
    // The grab has to come before the caller changes the widget, or the still would show the new
    // look. The host must be an ancestor of the widget, as mapTo requires.
    const QPixmap still = widget->grab();
    auto* ghost = new QLabel(host);
    ghost->setAttribute(Qt::WA_TransparentForMouseEvents);
    ghost->setPixmap(still);
    ghost->setGeometry(QRect(widget->mapTo(host, QPoint(0, 0)), widget->size()));
    auto* effect = new QGraphicsOpacityEffect(ghost);
    ghost->setGraphicsEffect(effect);
    auto* anim = new QPropertyAnimation(effect, "opacity", ghost);
    anim->setDuration(fadeMs);
    anim->setStartValue(1.0);
    anim->setEndValue(0.0);
    anim->setEasingCurve(QEasingCurve::InOutQuad);
    // The ghost owns its effect and the animation, so deleting it frees all three.
    QObject::connect(anim, &QAbstractAnimation::finished, ghost, &QObject::deleteLater);
    ghost->show();
    ghost->raise();
    anim->start();
}

void fadeIn(QWidget* widget)
{
    auto* effect = new QGraphicsOpacityEffect(widget);
    // Transparent before the animation starts, so the new look does not flash at full strength
    // first.
    effect->setOpacity(0);
    widget->setGraphicsEffect(effect);
    auto* anim = new QPropertyAnimation(effect, "opacity", widget);
    anim->setDuration(fadeMs);
    anim->setStartValue(0.0);
    anim->setEndValue(1.0);
    anim->setEasingCurve(QEasingCurve::InOutQuad);
    // Drawn directly again once it is in, with no effect in the way of later repaints.
    QObject::connect(anim, &QAbstractAnimation::finished, widget, [widget] { widget->setGraphicsEffect(nullptr); });
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

OnboardingHeader::OnboardingHeader(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(headerHeight);
    m_mascot = new MascotView(Mascot::nudge, 250, true, this);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(m_mascot, 0, Qt::AlignCenter);
}

void OnboardingHeader::setMood(Mascot mood, bool animate)
{
    // An unchanged mood returns early, so the mascot does not fade into itself.
    if (m_mascot->mood() == mood)
        return;
    if (animate)
        fadeOutStill(m_mascot, this);
    m_mascot->setMood(mood);
    if (animate)
        fadeIn(m_mascot);
}

void OnboardingHeader::paintEvent(QPaintEvent*)
{
    const qreal dpr = devicePixelRatioF();
    // The pixmap is measured in device pixels: a 600 by 270 header at ratio 2 needs 1200 by 540. A
    // new width or a move to a screen with another ratio therefore renders it again, while other
    // repaints reuse it.
    if (m_background.isNull() || m_background.size() != size() * dpr)
        m_background = render(size(), dpr);
    QPainter p(this);
    p.drawPixmap(0, 0, m_background);
}

QPixmap OnboardingHeader::render(QSize size, qreal dpr)
{
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(QPoint(0, 0), size), Brand::gradient());
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    QColor white(255, 255, 255);
    white.setAlphaF(0.16);
    softCircle(p, c + QPointF(-240, 70), 110, white, 6);
    white.setAlphaF(0.12);
    softCircle(p, c + QPointF(250, -60), 80, white, 6);
    QColor flame = Brand::flame();
    flame.setAlphaF(0.35);
    // This centre lies at 135 + 140 = 275, just below the 270 high band, so only the upper part of
    // the glow shows.
    softCircle(p, c + QPointF(280, 140), 130, flame, 50);
    return pm;
}

OnboardingCapsules::OnboardingCapsules(QWidget* parent) : QWidget(parent)
{
    m_anim = new QVariantAnimation(this);
    m_anim->setDuration(fadeMs);
    m_anim->setEasingCurve(QEasingCurve::InOutQuad);
    m_anim->setStartValue(0.0);
    m_anim->setEndValue(1.0);
    connect(m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_t = v.toReal();
        update();
    });
    setFixedSize(sizeHint());
}

QSize OnboardingCapsules::sizeHint() const
{
    const int n = OnboardingView::shownPageCount();
    // One wide capsule of 18, the others 7, with gaps of 6: five pages give 18 + 28 + 24 = 70.
    return QSize(18 + (n - 1) * 7 + (n - 1) * 6, 7);
}

void OnboardingCapsules::setCurrent(int page, bool animate)
{
    m_from = animate ? m_current : page;
    m_current = page;
    m_t = animate ? 0 : 1;
    if (animate)
        m_anim->start();
    update();
}

void OnboardingCapsules::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QColor off = Colors::secondary(this);
    off.setAlphaF(off.alphaF() * 0.3);
    const QColor on = Brand::blue();
    qreal x = 0;
    for (int i = 0, n = OnboardingView::shownPageCount(); i < n; ++i) {
        // How much of the current-page look this capsule has at this moment.
        qreal w = 0;
        if (i == m_current)
            w = m_t;
        if (i == m_from && m_from != m_current)
            w = 1 - m_t;
        // With no page to leave, the current capsule is fully wide whatever m_t holds.
        if (m_from == m_current && i == m_current)
            w = 1;
        // The two moving capsules share one full weight, so the row keeps its length: at m_t 0.25
        // they are 15.25 and 9.75 wide, together 25, the same as 18 + 7 at rest.
        const qreal width = 7 + 11 * w;
        QColor c;
        c.setRgbF(off.redF() + (on.redF() - off.redF()) * w, off.greenF() + (on.greenF() - off.greenF()) * w,
                  off.blueF() + (on.blueF() - off.blueF()) * w, off.alphaF() + (1 - off.alphaF()) * w);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(x, 0, width, 7), 3.5, 3.5);
        x += width + 6;
    }
}

} // namespace kest
