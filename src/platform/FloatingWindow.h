#pragma once
// The X11 side of the floating companions: window-manager hints that keep a panel on every
// desktop, out of the task bar and pager and above ordinary windows, and whether a compositing
// manager runs (translucency needs one). Elsewhere (Wayland, offscreen) the hints do nothing.
#include <QString>
#include <functional>

class QObject;
class QWindow;

namespace kest::FloatingWindow {

// True when the application talks to an X server.
bool isX11();

// Before the window is mapped: writes _NET_WM_STATE (sticky, skip task bar, skip pager, above)
// and _NET_WM_DESKTOP = all desktops on it. Creates nothing: the window must have its handle.
void setHintsBeforeMap(QWindow* window);
// After it is mapped: asks the window manager for the same states, which it may have dropped
// while mapping (Qt also rewrites _NET_WM_STATE when it maps a window).
void requestHintsAfterMap(QWindow* window);

// Asks compositing managers to draw no shadow of their own around the window, which draws its
// own and whose see-through rest would otherwise sit in a box-shaped shadow: _COMPTON_SHADOW = 0
// on the window (setHintsBeforeMap writes it too) and on the frame a window manager put it in,
// where such compositors look for it. Returns that frame (0: none), written only when it is
// not `known` already; called again when the window is exposed, as the frame may be new.
quintptr turnOffCompositorShadow(QWindow* window, quintptr known);

// Whether a compositing manager owns _NET_WM_CM_S<screen> of the default screen. Wayland
// sessions always composite; the offscreen platform and anything unknown do not.
bool compositorRunning();

// Calls `changed` from the event loop each time that selection changes hands (a compositing
// manager started or stopped), for as long as `context` lives. Only on X11 with the XFIXES
// extension; elsewhere it never calls.
void watchCompositor(QObject* context, std::function<void()> changed);

// Writes the window's _NET_WM_WINDOW_OPACITY again, unchanged. xcompmgr decides the shadow
// of a window it sees configured before its first map (a window manager's new frame always
// is) from a value it never set, keeps that guess until the window's opacity changes, and
// leaves what it drew of it on the screen when the window closes: a window with alpha sits
// in a box-shaped shadow the size of the window. Called once the window is mapped (nothing
// shows of it). With a window manager's `frame` it writes only once a compositor listens for
// the frame's properties (it starts when it has seen the frame mapped) and returns false
// while none does yet, so the caller can try again.
bool restateOpacity(QWindow* window, quintptr frame);

// Whether main() should choose the xcb platform: the user set no QT_QPA_PLATFORM and a Wayland
// session runs with an X server (XWayland) to talk to. Takes the environment's values.
bool preferXWayland(const QString& qpaPlatform, const QString& waylandDisplay, const QString& sessionType,
                    const QString& display);

} // namespace kest::FloatingWindow
