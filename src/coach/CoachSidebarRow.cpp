/*
 * Derives a small badge from the chosen AI provider and the local engine's state, and paints it
 * with an icon and a label on top of a list row. Change signals from both objects lead to one
 * recomputation, which asks for a repaint only when the badge differs from the cached one.
 * Painting works from that cached badge and the selection flag and never queries the engine.
 */
#include "coach/CoachSidebarRow.h"

#include "ai/AI.h"
#include "ai/CoachEngine.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/Symbols.h"

#include <QPainter>
#include <cmath>

namespace kest {

CoachSidebarRow::CoachSidebarRow(QWidget* parent)
    : QWidget(parent), m_ai(AI::shared()), m_engine(CoachEngine::shared())
{
    setObjectName(QStringLiteral("coachSidebarRow"));
    // Clicks belong to the list row underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    if (m_ai)
        connect(m_ai, &AI::changed, this, &CoachSidebarRow::refresh);
    if (m_engine)
        connect(m_engine, &CoachEngine::changed, this, &CoachSidebarRow::refresh);
    refresh();
}

QString CoachSidebarRow::text() const { return L(QStringLiteral("AI Coach")); }

CoachSidebarRow::Badge CoachSidebarRow::badgeFor(const AI& ai, const EngineState& state)
{
    using K = EngineState::Kind;
    const QString dot = QStringLiteral("●");
    // With another provider the engine's state plays no part: neither a download percentage nor
    // "New" is shown.
    if (ai.provider() != AIProvider::local)
        return ai.isReady() ? Badge{dot, Badge::Tone::mint} : Badge{};
    switch (state.kind) {
    case K::downloading: {
        // Rounds down, so 0.999 shows 99% and 100% appears only at full progress; a value such as
        // 1.2 is clamped to 100%.
        const int percent = int(std::floor(qBound(0.0, state.progress, 1.0) * 100));
        return Badge{QString::number(percent) + u'%', Badge::Tone::plain};
    }
    case K::notInstalled: return Badge{L(QStringLiteral("New")), Badge::Tone::gold};
    case K::ready: return Badge{dot, Badge::Tone::mint};
    default: return Badge{};
    }
}

void CoachSidebarRow::refresh()
{
    const Badge b = m_ai && m_engine ? badgeFor(*m_ai, m_engine->state()) : Badge{};
    if (b == m_badge)
        return;
    m_badge = b;
    update();
}

void CoachSidebarRow::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void CoachSidebarRow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Queued so that the check runs after the show event has been handled; by then the row may be
    // hidden again or the engine gone, hence the tests inside.
    QMetaObject::invokeMethod(this, [this] {
        if (m_engine && isVisible())
            m_engine->checkOnShow();
    }, Qt::QueuedConnection);
}

void CoachSidebarRow::paintEvent(QPaintEvent*)
{
    // Same geometry as the sidebar's own rows: the row is inset 8 px, the icon 10 px further,
    // then 16 px of icon and 8 px of gap; the badge ends 8 px inside the row.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF icon(18, (height() - 16) / 2.0, 16, 16);
    Symbols::paint(p, icon, QStringLiteral("sparkles"), m_selected ? QColor(Qt::white) : Brand::blue());
    qreal right = width() - 16;
    if (!m_badge.text.isEmpty()) {
        const QFont bf = Fonts::ui(11, QFont::DemiBold);
        p.setFont(bf);
        QColor c = m_selected ? QColor(Qt::white) : Colors::secondary(this);
        if (m_badge.tone == Badge::Tone::mint)
            c = m_selected ? QColor(Qt::white) : Brand::mint();
        else if (m_badge.tone == Badge::Tone::gold)
            c = m_selected ? QColor(Qt::white) : Brand::gold().darker(115);
        const qreal tw = QFontMetricsF(bf).horizontalAdvance(m_badge.text);
        const QRectF r(right - tw, 0, tw, height());
        p.setPen(c);
        p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, m_badge.text);
        // Leaves 6 px before the badge: at width 200 a 30 px badge starts at 154, so the label's
        // box runs from 42 to 148.
        right = r.left() - 6;
    }
    p.setFont(Fonts::ui(13));
    p.setPen(m_selected ? QColor(Qt::white) : Colors::label(this));
    p.drawText(QRectF(42, 0, right - 42, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}

} // namespace kest
