/*
 * Paints a capsule button that passes its post's id to the navigator when clicked. The size hint
 * and the painting lay out icon and label from the same constants, so they must change together.
 * Compact mode leaves the label out of both, though the text stays set.
 */
#include "writing/FocusModeButton.h"

#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/Navigator.h"
#include "ui/Symbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace kest {
namespace {
constexpr int iconPx = 12;
constexpr int gap = 6;
constexpr int padX = 11;
constexpr int padY = 6;
} // namespace

FocusModeButton::FocusModeButton(Navigator* nav, const QUuid& postID, QWidget* parent) : QToolButton(parent)
{
    setObjectName(QStringLiteral("focusModeButton"));
    setText(L(QStringLiteral("Focus mode")));
    setToolTip(L(QStringLiteral("Focus mode (Ctrl+Shift+F)")));
    setFont(Fonts::ui(12, QFont::DemiBold));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Guarded pointer: a click does nothing if the navigator is null or already destroyed.
    QPointer<Navigator> n(nav);
    connect(this, &QToolButton::clicked, this, [n, postID] {
        if (n)
            n->enterFocus(postID);
    });
}

void FocusModeButton::setCompact(bool compact)
{
    if (compact == m_compact)
        return;
    m_compact = compact;
    // The size policy is fixed, so the layout must read the new size hint; repainting alone would
    // keep the old width.
    updateGeometry();
    update();
}

QSize FocusModeButton::sizeHint() const
{
    const QFontMetrics fm(font());
    // Compact width is 12 + 2 * 11 = 34; the label adds 6 plus its advance.
    int w = iconPx + 2 * padX;
    if (!m_compact)
        w += gap + fm.horizontalAdvance(text());
    return QSize(w, qMax(fm.height(), iconPx) + 2 * padY);
}

void FocusModeButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath capsule;
    capsule.addRoundedRect(r, r.height() / 2, r.height() / 2);
    p.fillPath(capsule, Brand::gradient());
    // Pressing uses a fainter white than hovering, so the capsule dims when pressed.
    if (isDown() || underMouse())
        p.fillPath(capsule, QColor(255, 255, 255, isDown() ? 20 : 35));
    qreal x = padX;
    const QRectF iconRect(x, (height() - iconPx) / 2.0, iconPx, iconPx);
    Symbols::paint(p, iconRect, QStringLiteral("arrow.up.left.and.arrow.down.right"), Qt::white);
    if (!m_compact) {
        x += iconPx + gap;
        p.setPen(Qt::white);
        p.setFont(font());
        p.drawText(QRectF(x, 0, width() - x - padX + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    }
}

} // namespace kest
