#pragma once
// The tray item: an icon that tells whether today's goal is met, with the streak drawn as a
// badge (trays show no text beside the icon) and repeated in the tooltip, and the menu.
//
// Linux trays (StatusNotifierItem hosts in particular) read the menu's layout whenever they
// like, so the menu is rebuilt on every update, not only when it opens.
#include "shell/TrayMenu.h"

#include <QIcon>
#include <QObject>
#include <functional>
#include <memory>

class QMenu;
class QSystemTrayIcon;

namespace kest {

class StatusItem : public QObject {
    Q_OBJECT
public:
    // state: called whenever the menu is rebuilt, for the current rows.
    explicit StatusItem(std::function<TrayState()> state, QObject* parent = nullptr);
    ~StatusItem() override;

    // Creates the tray icon (shown as soon as the desktop has a tray); the menu exists either way.
    void setup(bool withTrayIcon = true);
    // Redraws the icon and tooltip and rebuilds the menu from the current state.
    void update();
    void rebuildMenu();

    QMenu* menu() const { return m_menu.get(); }
    QSystemTrayIcon* trayIcon() const { return m_tray; }
    const StatusLook& look() const { return m_look; }

    // The icon: the paper plane (filled or outlined) in the tray's guessed colour, with the
    // streak as a badge in the lower right corner.
    static QIcon drawIcon(bool filled, const QString& badge, const QColor& color);
    // A light or dark glyph, guessed from the palette since trays do not tell their colour.
    static QColor trayColor();

Q_SIGNALS:
    void command(TrayCommand command);
    void activated(); // a left click on the icon

private:
    std::function<TrayState()> m_state;
    std::unique_ptr<QMenu> m_menu;
    QSystemTrayIcon* m_tray = nullptr;
    void fill(const QList<TrayRow>& rows);

    StatusLook m_look;
    QString m_iconKey;
    QList<TrayRow> m_rows; // what the menu holds now
};

} // namespace kest
