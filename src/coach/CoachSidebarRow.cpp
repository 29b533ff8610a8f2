#include "coach/CoachSidebarRow.h"

#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/Symbols.h"

#include <QPainter>

namespace kest {

CoachSidebarRow::CoachSidebarRow(QWidget* parent) : QWidget(parent)
{
    // Clicks belong to the list row underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

QString CoachSidebarRow::text() const { return L(QStringLiteral("AI Coach")); }

void CoachSidebarRow::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void CoachSidebarRow::paintEvent(QPaintEvent*)
{
    // Same geometry as the sidebar's own rows: the row is inset 8 px, the icon 10 px further,
    // then 16 px of icon and 8 px of gap.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF icon(18, (height() - 16) / 2.0, 16, 16);
    Symbols::paint(p, icon, QStringLiteral("sparkles"), m_selected ? QColor(Qt::white) : Brand::blue());
    p.setFont(Fonts::ui(13));
    p.setPen(m_selected ? QColor(Qt::white) : Colors::label(this));
    p.drawText(QRectF(42, 0, width() - 50, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}

} // namespace kest
