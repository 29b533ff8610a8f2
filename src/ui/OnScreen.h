#pragma once
// Whether a widget can be seen: visible, its window not minimised and exposed (mapped and not
// covered by the window system's idea of hidden). What animates or ticks for the eye runs only
// while this holds, and stops (not slows) the moment it does not.
#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

namespace kest {

class OnScreenWatcher : public QObject {
    Q_OBJECT
public:
    // Owned by the widget. A widget destroyed while on screen is hidden by ~QWidget, after its
    // own destructor has run: one whose slot for onScreenChanged touches its own members
    // deletes its watcher in its destructor, so that last change is not reported to it.
    explicit OnScreenWatcher(QWidget* widget);
    bool isOnScreen() const { return m_onScreen; }
    static bool onScreen(const QWidget* widget);

Q_SIGNALS:
    void onScreenChanged(bool onScreen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void track(); // follows the widget to its current window and that window's handle
    void check();

    QWidget* m_widget;
    QPointer<QWidget> m_window;
    QPointer<QWindow> m_handle;
    bool m_onScreen = false;
};

} // namespace kest
