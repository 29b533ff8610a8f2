#include "writing/ReadyToggle.h"

#include "store/KestStore.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/Symbols.h"

#include <QEvent>

namespace kest {
namespace {
QString rgba(const QColor& c, qreal a)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF() * a);
}
} // namespace

ReadyToggle::ReadyToggle(KestStore& store, QWidget* parent) : QToolButton(parent), m_store(store)
{
    setObjectName(QStringLiteral("readyToggle"));
    setCursor(Qt::PointingHandCursor);
    setFont(Fonts::ui(13, QFont::DemiBold));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIconSize(QSize(14, 14));
    connect(this, &QToolButton::clicked, this, [this] {
        // Clearing removes the flag rather than storing false.
        m_store.setReady(m_postID, !m_ready);
    });
    restyle();
}

void ReadyToggle::setPost(const Post& post)
{
    const bool ready = post.status == PostStatus::draft && post.isReady();
    const bool blank = post.text.trimmed().isEmpty();
    const bool changed = ready != m_ready || post.id != m_postID;
    m_postID = post.id;
    m_ready = ready;
    setEnabled(!blank);
    if (changed)
        restyle();
}

void ReadyToggle::setCompact(bool compact)
{
    if (compact == m_compact)
        return;
    m_compact = compact;
    setToolButtonStyle(compact ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    updateGeometry();
}

QSize ReadyToggle::sizeHint() const
{
    // The tool button's own measure adds the style's margins on top of the capsule's, which
    // would cost the full bottom bar its place at the window's default size.
    const QFontMetrics fm(font());
    const int icon = iconSize().width();
    const int title = toolButtonStyle() == Qt::ToolButtonIconOnly ? 0 : 6 + fm.horizontalAdvance(text());
    // The outline lies on the capsule's edge, inside the margins (the style sheet's border
    // and padding add up to them).
    const int h = qMax(fm.height(), iconSize().height()) + 2 * 7;
    return QSize(icon + title + 2 * 12, h);
}

void ReadyToggle::changeEvent(QEvent* e)
{
    QToolButton::changeEvent(e);
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::EnabledChange)
        restyle();
}

void ReadyToggle::restyle()
{
    // The style sheet changes this button's own palette, so colours come from the parent's
    // (or the application's), and a restyle never feeds itself.
    if (m_restyling)
        return;
    m_restyling = true;
    const QWidget* ref = parentWidget();
    const QColor mint = Brand::mint();
    const QColor primary = Colors::label(ref);
    const QColor ink = m_ready ? mint : primary;
    setText(m_ready ? L(QStringLiteral("Ready to post")) : L(QStringLiteral("Mark as ready")));
    setToolTip(m_ready ? L(QStringLiteral("Marked as ready. Click to keep editing."))
                       : L(QStringLiteral("Happy with this draft? Mark it as ready to post.")));
    const qreal dim = isEnabled() ? 1.0 : 0.45;
    setIcon(Symbols::icon(m_ready ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("checkmark.circle"),
                          isEnabled() ? ink : Colors::tertiary(ref), 14));
    const QString sheet =
        QStringLiteral("QToolButton{color:%1;background:%2;border:1px solid %3;border-radius:15px;padding:6px 11px;}")
            .arg(rgba(ink, dim), m_ready ? rgba(mint, 0.18) : rgba(primary, 0.06),
                 m_ready ? rgba(mint, 0.7) : rgba(primary, 0.12));
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
    m_restyling = false;
}

} // namespace kest
