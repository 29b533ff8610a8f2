/*
 * Paints a small flame with the streak number beside it. The size hint and the painting build
 * their geometry from the same icon size, gap and font, so a change to one must be made in the
 * other.
 */
#include "shell/StreakChip.h"

#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/Symbols.h"

#include <QPainter>

namespace kest {

StreakChip::StreakChip(int streak, bool big, QWidget* parent) : QWidget(parent), m_streak(streak), m_big(big)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void StreakChip::setStreak(int streak)
{
    if (streak == m_streak)
        return;
    m_streak = streak;
    // Another number can need another width, and the fixed size policy takes the width from
    // sizeHint(), so the layout is told before the repaint.
    updateGeometry();
    update();
}

QFont StreakChip::numberFont() const { return Fonts::ui(m_big ? 22 : 13, QFont::Bold); }

QSize StreakChip::sizeHint() const
{
    const int icon = m_big ? 20 : 12;
    const QFontMetrics fm(numberFont());
    return QSize(icon + 4 + fm.horizontalAdvance(QString::number(m_streak)) + 1, qMax(icon, fm.height()));
}

void StreakChip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int icon = m_big ? 20 : 12;
    const QRectF iconRect(0, (height() - icon) / 2.0, icon, icon);
    const QBrush flame = flameIsLit() ? QBrush(Brand::sunrise()) : QBrush(Colors::secondary(this));
    Symbols::paint(p, iconRect, QStringLiteral("flame.fill"), flame);
    p.setFont(numberFont());
    p.setPen(Colors::label(this));
    p.drawText(QRectF(icon + 4, 0, width() - icon - 4, height()), Qt::AlignLeft | Qt::AlignVCenter,
               QString::number(m_streak));
}

} // namespace kest
