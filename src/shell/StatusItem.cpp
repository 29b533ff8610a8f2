#include "shell/StatusItem.h"

#include "ui/Brand.h"
#include "ui/Symbols.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QSystemTrayIcon>

Q_LOGGING_CATEGORY(lcTray, "kestrin.tray")

namespace kest {

StatusItem::StatusItem(std::function<TrayState()> state, QObject* parent)
    : QObject(parent), m_state(std::move(state)), m_menu(std::make_unique<QMenu>())
{
    // The tray's own menu is kept fresh by update(); refreshing again right before it opens
    // covers trays that do ask.
    connect(m_menu.get(), &QMenu::aboutToShow, this, &StatusItem::rebuildMenu);
}

StatusItem::~StatusItem()
{
    if (m_tray) {
        m_tray->hide();
        m_tray->setContextMenu(nullptr);
    }
}

void StatusItem::setup(bool withTrayIcon)
{
    if (withTrayIcon) {
        // Made even without a tray: a panel that starts after Kestrin (at login, say) picks the
        // icon up by itself.
        m_tray = new QSystemTrayIcon(this);
        m_tray->setContextMenu(m_menu.get());
        connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason why) {
            if (why == QSystemTrayIcon::Trigger || why == QSystemTrayIcon::DoubleClick)
                Q_EMIT activated();
        });
        if (!QSystemTrayIcon::isSystemTrayAvailable())
            qCInfo(lcTray, "No system tray on this desktop yet; Kestrin runs with its main window "
                           "(Ctrl+Alt+S or launching Kestrin again brings it back)");
    }
    update();
    if (m_tray)
        m_tray->show();
}

void StatusItem::update()
{
    const TrayState s = m_state();
    const QList<TrayRow> rows = menuModel(s);
    m_look = statusLook(s.goalMet, s.streak, rows.size() > 1 ? rows.at(1).text : QString());
    if (m_tray) {
        const QColor color = trayColor();
        const QString key = QString::number(m_look.filled) + m_look.badge + color.name();
        if (key != m_iconKey) { // redrawing an unchanged icon makes some trays flicker
            m_iconKey = key;
            m_tray->setIcon(drawIcon(m_look.filled, m_look.badge, color));
        }
        m_tray->setToolTip(m_look.toolTip);
    }
    // An open menu is left alone (it was filled as it opened); an unchanged one too, so a
    // tray reading the layout over D-Bus is not told of a change every 30 seconds.
    if (!m_menu->isVisible() && rows != m_rows)
        fill(rows);
}

void StatusItem::rebuildMenu()
{
    fill(menuModel(m_state()));
}

void StatusItem::fill(const QList<TrayRow>& rows)
{
    m_rows = rows;
    fillMenu(*m_menu, rows, [this](TrayCommand c) { Q_EMIT command(c); });
}

QColor StatusItem::trayColor()
{
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    return window.lightnessF() < 0.5 ? QColor(0xF5, 0xF5, 0xF7) : QColor(0x1D, 0x1D, 0x1F);
}

QIcon StatusItem::drawIcon(bool filled, const QString& badge, const QColor& color)
{
    QIcon icon;
    for (int px : {16, 22, 24, 32, 48, 64}) {
        QPixmap pm(px, px);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        const QString symbol = filled ? QStringLiteral("paperplane.fill") : QStringLiteral("paperplane");
        // With a badge the plane moves up and left to leave the corner free.
        const qreal glyph = badge.isEmpty() ? px : px * 0.8;
        Symbols::paint(p, QRectF(0, 0, glyph, glyph), symbol, color);
        if (!badge.isEmpty()) {
            QFont f = p.font();
            f.setBold(true);
            f.setPixelSize(qMax(7, int(px * (badge.size() > 2 ? 0.38 : 0.46))));
            p.setFont(f);
            const QFontMetricsF fm(f);
            const qreal h = fm.height() * 0.92;
            const qreal w = qMax(h, fm.horizontalAdvance(badge) + h * 0.45);
            const QRectF pill(px - w, px - h, w, h);
            QPainterPath path;
            path.addRoundedRect(pill, h / 2, h / 2);
            p.fillPath(path, Brand::flame());
            p.setPen(Qt::white);
            p.drawText(pill, Qt::AlignCenter, badge);
        }
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

} // namespace kest
