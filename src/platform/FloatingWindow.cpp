/*
 * Writes window manager and compositor properties straight onto the X11 windows behind Qt windows,
 * and finds out whether a compositor is running. Everything travels over Qt's own xcb connection,
 * so the requests keep their order with the toolkit's; off X11 that connection is null and the
 * window functions return early. A window's states are written as properties before it is mapped,
 * then requested again by message once it is mapped, when the window manager has charge of them.
 * The frame id turnOffCompositorShadow() returns is the kind restateOpacity() takes.
 */
#include "platform/FloatingWindow.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace kest::FloatingWindow {

namespace {

// Qt owns this connection, so callers must not disconnect it. Null stands for every case in which
// X11 can't be used, which lets callers bail out on one check.
xcb_connection_t* connection()
{
    if (!isX11())
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Each call waits for a server round trip. The 0 passed for only-if-exists has the server create
// an unknown name, so XCB_ATOM_NONE comes back when the request fails, not when the name is new.
xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const auto cookie = xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, cookie, nullptr);
    if (!r)
        return XCB_ATOM_NONE;
    const xcb_atom_t a = r->atom;
    std::free(r);
    return a;
}

// requestHintsAfterMap() sends these by index, two to a message. A fifth entry would be written
// before the map but would need a further message after it.
constexpr const char* kStates[] = {"_NET_WM_STATE_STICKY", "_NET_WM_STATE_SKIP_TASKBAR",
                                   "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_STATE_ABOVE"};
constexpr std::uint32_t kAllDesktops = 0xFFFFFFFF;

xcb_window_t rootOf(xcb_connection_t* c)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    auto it = xcb_setup_roots_iterator(setup);
    return it.rem ? it.data->root : xcb_window_t(XCB_WINDOW_NONE);
}

bool windowManagerRunning(xcb_connection_t* c, xcb_window_t root)
{
    // One 32-bit unit is enough to hold a window id. A property that isn't set still gives a
    // reply, with length 0, so the length has to be tested as well as the pointer.
    const auto cookie = xcb_get_property(c, 0, root, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1);
    xcb_get_property_reply_t* r = xcb_get_property_reply(c, cookie, nullptr);
    const bool running = r && xcb_get_property_value_length(r) >= int(sizeof(xcb_window_t));
    std::free(r);
    return running;
}

// Asks compositors that draw shadows to draw none around win.
void writeNoShadow(xcb_connection_t* c, xcb_window_t win)
{
    const xcb_atom_t shadow = atom(c, "_COMPTON_SHADOW");
    const std::uint32_t off = 0;
    if (shadow != XCB_ATOM_NONE)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, win, shadow, XCB_ATOM_CARDINAL, 32, 1, &off);
}

// _NET_WM_CM_S<screen> of the default screen: a compositing manager owns it while it runs.
xcb_atom_t compositorSelection(xcb_connection_t* c)
{
    int screen = 0;
    if (const char* d = std::getenv("DISPLAY")) {
        // ":0.1" names screen 1.
        const QByteArray disp(d);
        // The dot counts only after the colon, because a host name may hold dots too: "a.b:0" has
        // its dot at 1 and its colon at 3, so the screen stays 0.
        const int dot = disp.lastIndexOf('.');
        const int colon = disp.lastIndexOf(':');
        if (dot > colon && colon >= 0)
            screen = disp.mid(dot + 1).toInt();
    }
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    return atom(c, name.constData());
}

// Hears the XFIXES notes about the selection's owner on the toolkit's own connection. It
// lets every event through: the toolkit's screen code may listen for the same ones.
class CompositorWatch : public QObject, public QAbstractNativeEventFilter {
public:
    // The context becomes the QObject parent, so the watch dies with it. Destruction also removes
    // the event filter and drops any queued call to m_changed.
    CompositorWatch(QObject* context, std::function<void()> changed, xcb_window_t root, xcb_atom_t selection,
        std::uint8_t notifyType)
        : QObject(context)
        , m_changed(std::move(changed))
        , m_root(root)
        , m_selection(selection)
        , m_notifyType(notifyType)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent by another client and is no part of the type: 0xD7 masks
        // to 0x57.
        if ((e->response_type & 0x7f) != m_notifyType)
            return false;
        const auto* n = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(e);
        if (n->window == m_root && n->selection == m_selection) {
            // Whoever follows may make windows anew: not in the middle of the toolkit's
            // handling of an event.
            QMetaObject::invokeMethod(
                this, [this] { m_changed(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_changed;
    xcb_window_t m_root;
    xcb_atom_t m_selection;
    std::uint8_t m_notifyType;
};

} // namespace

// The qGuiApp test makes this callable before the application exists; it then answers false.
bool isX11()
{
    return qGuiApp && QGuiApplication::platformName() == QLatin1String("xcb");
}

// Needs the native window to exist already: without a handle it returns, since winId() would
// otherwise create one. The window manager reads these properties when the window is mapped, so
// they must be in place by then.
void setHintsBeforeMap(QWindow* window)
{
    xcb_connection_t* c = connection();
    if (!c || !window || !window->handle())
        return;
    const auto win = xcb_window_t(window->winId());
    const xcb_atom_t netState = atom(c, "_NET_WM_STATE");
    std::vector<xcb_atom_t> states;
    // Keep what Qt or anyone else put there; add ours once.
    const auto cookie = xcb_get_property(c, 0, win, netState, XCB_ATOM_ATOM, 0, 64);
    if (xcb_get_property_reply_t* r = xcb_get_property_reply(c, cookie, nullptr)) {
        const auto* a = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
        // The value length is in bytes, so 12 bytes give 3 atoms. An unset property gives 0 and
        // leaves the list empty.
        states.assign(a, a + xcb_get_property_value_length(r) / int(sizeof(xcb_atom_t)));
        std::free(r);
    }
    for (const char* name : kStates) {
        const xcb_atom_t s = atom(c, name);
        if (s != XCB_ATOM_NONE && std::find(states.begin(), states.end(), s) == states.end())
            states.push_back(s);
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, win, netState, XCB_ATOM_ATOM, 32, std::uint32_t(states.size()),
                        states.data());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, win, atom(c, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, 32, 1,
                        &kAllDesktops);
    writeNoShadow(c, win);
    xcb_flush(c);
}

void requestHintsAfterMap(QWindow* window)
{
    xcb_connection_t* c = connection();
    if (!c || !window || !window->handle())
        return;
    const auto win = xcb_window_t(window->winId());
    const xcb_window_t root = rootOf(c);
    const xcb_atom_t netState = atom(c, "_NET_WM_STATE");
    // A window manager takes such requests from the root window, where it selects the substructure
    // events; ev.window tells it which window is meant.
    auto send = [&](xcb_atom_t type, std::uint32_t d0, std::uint32_t d1, std::uint32_t d2) {
        xcb_client_message_event_t ev = {};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = win;
        ev.type = type;
        ev.data.data32[0] = d0;
        ev.data.data32[1] = d1;
        ev.data.data32[2] = d2;
        ev.data.data32[3] = 1; // source: an application
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&ev));
    };
    constexpr std::uint32_t kAdd = 1;
    // Two states per message, as the protocol allows.
    send(netState, kAdd, atom(c, kStates[0]), atom(c, kStates[1]));
    send(netState, kAdd, atom(c, kStates[2]), atom(c, kStates[3]));
    // This message carries its source in the second slot, not the fourth, hence the 1 after the
    // desktop.
    send(atom(c, "_NET_WM_DESKTOP"), kAllDesktops, 1, 0);
    // Without a window manager nobody answers the messages, and a client may write the states
    // of its own mapped window: write them again over whatever the map left.
    if (!windowManagerRunning(c, root))
        setHintsBeforeMap(window);
    xcb_flush(c);
}

// Returns the frame found, or 0 when there is none. Passing that value back as known spares the
// same frame a second write, while a new frame is still written.
quintptr turnOffCompositorShadow(QWindow* window, quintptr known)
{
    xcb_connection_t* c = connection();
    if (!c || !window || !window->handle())
        return 0;
    const auto win = xcb_window_t(window->winId());
    xcb_window_t frame = XCB_WINDOW_NONE;
    if (xcb_query_tree_reply_t* r = xcb_query_tree_reply(c, xcb_query_tree(c, win), nullptr)) {
        // A parent other than the root means the window manager has put the window inside a frame
        // of its own.
        if (r->parent != r->root)
            frame = r->parent;
        std::free(r);
    }
    if (frame != XCB_WINDOW_NONE && frame != known) {
        // A reparenting window manager's frame is the window the compositor sees.
        writeNoShadow(c, frame);
        xcb_flush(c);
    }
    return frame;
}

bool compositorRunning()
{
    if (!qGuiApp)
        return false;
    const QString platform = QGuiApplication::platformName();
    // A Wayland server composites by its nature, so there is no selection to ask about.
    if (platform.startsWith(QLatin1String("wayland")))
        return true;
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    const xcb_atom_t sel = compositorSelection(c);
    if (sel == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t* r = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, sel), nullptr);
    const bool owned = r && r->owner != XCB_WINDOW_NONE;
    std::free(r);
    return owned;
}

// Reports changes only: changed is not called for the state at the time of the call, and it gets
// no argument, so the callback has to ask compositorRunning() itself.
void watchCompositor(QObject* context, std::function<void()> changed)
{
    xcb_connection_t* c = connection();
    if (!c || !context)
        return;
    // This reply is cached by the connection and must not be freed, unlike the others here.
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present)
        return;
    // Each connection says once which version it speaks before it uses the extension.
    std::free(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 1, 0), nullptr));
    const xcb_window_t root = rootOf(c);
    const xcb_atom_t sel = compositorSelection(c);
    if (root == XCB_WINDOW_NONE || sel == XCB_ATOM_NONE)
        return;
    // A compositor that exits or crashes gives up the selection without a new owner being set, so
    // the window's destruction and the client's close are asked for too.
    xcb_xfixes_select_selection_input(c, root, sel,
        XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
            | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xcb_flush(c);
    new CompositorWatch(
        context, std::move(changed), root, sel, std::uint8_t(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY));
}

// False means the frame has no listener yet and nothing was written, so the call is worth
// repeating later. True means the opacity was written or there was no X11 window to write it on. A
// frame of 0 skips the check.
bool restateOpacity(QWindow* window, quintptr frame)
{
    xcb_connection_t* c = connection();
    if (!c || !window || !window->handle())
        return true;
    if (frame) {
        // A compositor starts to listen for the frame's properties once it has seen it mapped;
        // the window manager itself does not listen there.
        bool listened = false;
        const auto cookie = xcb_get_window_attributes(c, xcb_window_t(frame));
        if (xcb_get_window_attributes_reply_t* r = xcb_get_window_attributes_reply(c, cookie, nullptr)) {
            // all_event_masks joins the masks of all clients; your_event_mask would show just this
            // connection's own.
            listened = r->all_event_masks & XCB_EVENT_MASK_PROPERTY_CHANGE;
            std::free(r);
        }
        if (!listened)
            return false;
    }
    // The toolkit's own encoding of the opacity (a fraction of 0xffffffff); the window manager
    // copies it to the frame.
    const auto value = std::uint32_t(qRound64(qBound(0.0, window->opacity(), 1.0) * 0xffffffff));
    // An opacity of 0.5 gives 2147483647.5, which rounds to 0x80000000. The rounding is done in 64
    // bits because full opacity, 0xffffffff, doesn't fit a signed 32-bit int.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), atom(c, "_NET_WM_WINDOW_OPACITY"),
        XCB_ATOM_CARDINAL, 32, 1, &value);
    xcb_flush(c);
    return true;
}

// Decides from its arguments alone. A platform already chosen wins, and without an X display there
// is nothing to connect to. With no platform set and display ":0", a Wayland display of
// "wayland-0" gives true; with that empty too, the session type must be "wayland".
bool preferXWayland(const QString& qpaPlatform, const QString& waylandDisplay, const QString& sessionType,
                    const QString& display)
{
    if (!qpaPlatform.isEmpty() || display.isEmpty())
        return false;
    return !waylandDisplay.isEmpty() || sessionType == QLatin1String("wayland");
}

} // namespace kest::FloatingWindow
