/*
 * Tracks whether a widget can be seen by filtering events from three objects: the widget, its
 * top-level window and that window's native handle. Showing or reparenting first runs track() to
 * move the filters, then check() compares the fresh state with the cached one. The signal goes out
 * only when the two differ.
 */
#include "ui/OnScreen.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace kest {

// The starting state is stored without a signal, so a new owner has to read isOnScreen() for it.
OnScreenWatcher::OnScreenWatcher(QWidget* widget) : QObject(widget), m_widget(widget)
{
    m_widget->installEventFilter(this);
    track();
    m_onScreen = onScreen(m_widget);
}

bool OnScreenWatcher::onScreen(const QWidget* w)
{
    if (!w->isVisible())
        return false;
    const QWidget* top = w->window();
    if (top->isMinimized())
        return false;
    const QWindow* handle = top->windowHandle();
    return handle && handle->isExposed();
}

void OnScreenWatcher::track()
{
    QWidget* top = m_widget->window();
    if (top != m_window) {
        // When the widget is its own window, its filter is the constructor's and must stay, or a
        // later reparenting would go unnoticed.
        if (m_window && m_window != m_widget)
            m_window->removeEventFilter(this);
        m_window = top;
        if (top != m_widget)
            top->installEventFilter(this);
    }
    QWindow* handle = top->windowHandle();
    if (handle != m_handle) {
        if (m_handle)
            m_handle->removeEventFilter(this);
        m_handle = handle;
        if (handle)
            handle->installEventFilter(this);
    }
}

void OnScreenWatcher::check()
{
    const bool now = onScreen(m_widget);
    if (now == m_onScreen)
        return;
    m_onScreen = now;
    Q_EMIT onScreenChanged(now);
}

bool OnScreenWatcher::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ParentChange:
        // A window handle exists from the first show on; a reparented widget has a new window.
        track();
        check();
        break;
    case QEvent::Hide:
    case QEvent::WindowStateChange:
        check();
        break;
    case QEvent::Expose:
        // The window's exposed state is already updated when its expose event is delivered.
        if (watched == m_handle)
            check();
        break;
    default:
        break;
    }
    // Watching only: each event still reaches its target.
    return false;
}

} // namespace kest
