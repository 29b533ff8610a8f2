/*
 * Builds the top-level window, gives it a default place, then lets a stored geometry override
 * that. Closing and hiding both write the geometry back, and the two shortcuts only emit signals,
 * so whoever owns the window decides what quitting or showing the settings means.
 */
#include "shell/ApplicationWindow.h"

#include "store/Prefs.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace kest {

ApplicationWindow::ApplicationWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("KestrinMain"));
    setWindowTitle(QStringLiteral("Kestrin"));
    resize(1120, 740);
    // Centres in the area left free by panels: with 1920 x 1040 at the origin, the top left corner
    // lands at 400, 150.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    const QByteArray saved = Prefs::shared().get(PrefKeys::mainWindowGeometry);
    if (!saved.isEmpty())
        restoreGeometry(saved);

    auto* quit = new QAction(this);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setShortcutContext(Qt::WindowShortcut);
    connect(quit, &QAction::triggered, this, &ApplicationWindow::quitRequested);
    addAction(quit);

    // There is no application menu on Linux to hold the settings: Ctrl+, shows their route.
    auto* prefs = new QAction(this);
    prefs->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    prefs->setShortcutContext(Qt::WindowShortcut);
    connect(prefs, &QAction::triggered, this, &ApplicationWindow::settingsRequested);
    addAction(prefs);
}

void ApplicationWindow::saveFrame() const
{
    Prefs::shared().set(PrefKeys::mainWindowGeometry, saveGeometry());
}

void ApplicationWindow::closeEvent(QCloseEvent* event)
{
    saveFrame();
    event->accept(); // hides; the window is kept for the next showMain()
}

void ApplicationWindow::hideEvent(QHideEvent* event)
{
    // A spontaneous hide comes from the window system, such as minimising; only hides made by the
    // program store the frame.
    if (!event->spontaneous())
        saveFrame();
    QMainWindow::hideEvent(event);
}

} // namespace kest
