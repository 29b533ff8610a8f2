#include "platform/HotKeyXcbBackend.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <QLoggingCategory>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

Q_LOGGING_CATEGORY(lcHotKey, "kestrin.hotkey")

namespace kest {

namespace {

constexpr std::uint32_t kNumLockKeysym = 0xff7f; // XK_Num_Lock

// Where the layout has no Latin letter for a key (Cyrillic, Greek), the key at the same
// place on the keyboard: evdev code + 8 is the X keycode.
xcb_keycode_t positionFallback(std::uint32_t keysym)
{
    // Both letter cases lead to the same key, so 0x69 and 0x49 give keycode 31. Zero means no
    // fallback; X keycodes start at 8, so it cannot be mistaken for a key.
    switch (keysym) {
    case 0x69: case 0x49: return 23 + 8; // i: KEY_I
    case 0x73: case 0x53: return 31 + 8; // s: KEY_S
    default: return 0;
    }
}

// Translates HotKeyMod flags into the X modifier mask: control and alt (1 | 2) become 0x04 | 0x08
// = 0x0c. Alt is taken to be Mod1 and super Mod4, the usual layout, without asking the server.
std::uint16_t xMods(std::uint32_t mods)
{
    std::uint16_t m = 0;
    if (mods & HotKeyMod::control) m |= XCB_MOD_MASK_CONTROL;
    if (mods & HotKeyMod::alt) m |= XCB_MOD_MASK_1;
    if (mods & HotKeyMod::shift) m |= XCB_MOD_MASK_SHIFT;
    if (mods & HotKeyMod::super) m |= XCB_MOD_MASK_4;
    return m;
}

// The connection is borrowed from Qt, so the object must be destroyed while that connection is
// open: the destructor still sends ungrab requests over it.
class XcbBackend final : public HotKeyBackend, public QAbstractNativeEventFilter {
public:
    XcbBackend(xcb_connection_t* c) : m_conn(c), m_syms(xcb_key_symbols_alloc(c))
    {
        const xcb_setup_t* setup = xcb_get_setup(c);
        for (auto it = xcb_setup_roots_iterator(setup); it.rem; xcb_screen_next(&it))
            m_roots.push_back(it.data->root);
        // Must run before the first grab, because the Num Lock bit decides which modifier variants
        // are grabbed.
        readNumLock();
    }

    ~XcbBackend() override
    {
        if (m_installed && QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
        if (!m_grabs.empty()) {
            for (auto& [id, g] : m_grabs)
                ungrabKeys(g);
            // xcb only buffers requests; without a flush the ungrabs could stay unsent.
            xcb_flush(m_conn);
        }
        if (m_syms)
            xcb_key_symbols_free(m_syms);
    }

    bool available() const override { return true; }

    void install(std::function<void(std::uint32_t)> pressed) override
    {
        // A repeated call replaces the callback but does not add the filter a second time.
        m_pressed = std::move(pressed);
        // Under XWayland the grabs see keys only while one of the session's X11 windows has
        // the focus.
        if (!m_installed && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qCInfo(lcHotKey, "Running under XWayland: Ctrl+Alt+I and Ctrl+Alt+S reach Kestrin only while an X11 "
                             "window has the focus");
        if (!m_installed && QCoreApplication::instance()) {
            QCoreApplication::instance()->installNativeEventFilter(this);
            m_installed = true;
        }
    }

    void grab(std::uint32_t id, std::uint32_t keysym, std::uint32_t modifiers) override
    {
        Grab g;
        g.keysym = keysym;
        g.mods = xMods(modifiers);
        grabKeys(g);
        // Kept even when the server refused the grab or no key was found, so a later keyboard
        // mapping change tries this combination again.
        m_grabs[id] = g;
        xcb_flush(m_conn);
    }

    void ungrab(std::uint32_t id) override
    {
        auto it = m_grabs.find(id);
        if (it == m_grabs.end())
            return;
        ungrabKeys(it->second);
        m_grabs.erase(it);
        xcb_flush(m_conn);
    }

    // Needs a press not yet spent: the handler runs from the event loop after the filter has
    // returned, so the time is kept in m_pressTime until then. With no such press it does nothing.
    void activate(QWindow* window) override
    {
        if (!m_pressTime || !window)
            return;
        const xcb_timestamp_t time = m_pressTime;
        m_pressTime = 0; // one press, one activation
        const xcb_window_t win = xcb_window_t(window->winId());
        const xcb_atom_t active = atom("_NET_ACTIVE_WINDOW");
        const xcb_atom_t userTime = atom("_NET_WM_USER_TIME");
        // Atom None (0) means the lookup failed; stopping here leaves the window's properties
        // untouched.
        if (!active || !userTime)
            return;
        // The press is the newest thing the user did: tell the window manager so, as Qt would
        // for a key pressed in one of its own windows.
        xcb_change_property(m_conn, XCB_PROP_MODE_REPLACE, win, userTime, XCB_ATOM_CARDINAL, 32, 1, &time);
        xcb_client_message_event_t ev = {};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = win;
        ev.type = active;
        ev.data.data32[0] = 1; // source: an application
        ev.data.data32[1] = time;
        for (xcb_window_t root : m_roots)
            xcb_send_event(m_conn, 0, root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&ev));
        xcb_flush(m_conn);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || !message)
            return false;
        auto* ev = static_cast<xcb_generic_event_t*>(message);
        // The top bit only marks events sent by another client with SendEvent; masking it leaves
        // the event's type.
        switch (ev->response_type & 0x7f) {
        case XCB_KEY_PRESS: {
            auto* k = reinterpret_cast<xcb_key_press_event_t*>(ev);
            if (Grab* g = match(k->detail, k->state)) {
                // Held keys repeat: either as presses without releases (detectable
                // autorepeat) or as release/press pairs sharing one timestamp. Only the
                // first press of a hold counts.
                const bool repeat = g->down || (g->lastRelease != 0 && g->lastRelease == k->time);
                g->down = true;
                if (!repeat && m_pressed) {
                    // Set before the callback, so that an activation made on behalf of this press
                    // finds its time.
                    m_pressTime = k->time;
                    m_pressed(idOf(g));
                }
            }
            break;
        }
        case XCB_KEY_RELEASE: {
            auto* k = reinterpret_cast<xcb_key_release_event_t*>(ev);
            // Only the keycode is compared, not the modifiers: the user may let go of Ctrl before
            // the letter, and the combination must still count as released.
            for (auto& [id, g] : m_grabs)
                if (g.keycodes.count(k->detail)) {
                    g.down = false;
                    g.lastRelease = k->time;
                }
            break;
        }
        case XCB_MAPPING_NOTIFY: {
            auto* m = reinterpret_cast<xcb_mapping_notify_event_t*>(ev);
            if (m_syms)
                xcb_refresh_keyboard_mapping(m_syms, m);
            // The order matters. The old grabs are released while their keycodes and m_numLock
            // still describe them; only then is the Num Lock bit read anew and each keysym
            // resolved through the refreshed table. Reading Num Lock first would ungrab the wrong
            // variants and leave old ones behind.
            if (m->request != XCB_MAPPING_POINTER) {
                for (auto& [id, g] : m_grabs)
                    ungrabKeys(g);
                readNumLock();
                for (auto& [id, g] : m_grabs)
                    grabKeys(g);
                xcb_flush(m_conn);
            }
            break;
        }
        default:
            break;
        }
        // Not consumed: Qt still reads the event's time, which lets a window raised by the
        // handler take the focus.
        return false;
    }

private:
    struct Grab {
        std::uint32_t keysym = 0;
        std::uint16_t mods = 0;
        std::map<xcb_keycode_t, bool> keycodes; // the keycodes grabbed for this combination
        bool down = false;
        xcb_timestamp_t lastRelease = 0;
    };

    // Compares addresses, so it needs a pointer into m_grabs itself, as match() returns. Zero is
    // the id that HotKey::dispatch ignores.
    std::uint32_t idOf(const Grab* g) const
    {
        for (const auto& [id, gg] : m_grabs)
            if (&gg == g)
                return id;
        return 0;
    }

    Grab* match(xcb_keycode_t code, std::uint16_t state)
    {
        // Drops the lock bits, then everything above the eight modifiers, such as mouse buttons.
        // With Num Lock on 0x10, Ctrl+Alt pressed with both locks on arrives as 0x1e and becomes
        // 0x0c, equal to the stored mods.
        const std::uint16_t relevant = state & ~(XCB_MOD_MASK_LOCK | m_numLock) & 0xff;
        for (auto& [id, g] : m_grabs)
            if (g.mods == relevant && g.keycodes.count(code))
                return &g;
        return nullptr;
    }

    // Finds which modifier bit Num Lock sits on, as this depends on the keyboard mapping. It stays
    // 0 when there is none or a lookup fails, and then only Caps Lock variants are grabbed.
    void readNumLock()
    {
        m_numLock = 0;
        if (!m_syms)
            return;
        xcb_keycode_t* numCodes = xcb_key_symbols_get_keycode(m_syms, kNumLockKeysym);
        if (!numCodes)
            return;
        auto cookie = xcb_get_modifier_mapping(m_conn);
        if (auto* reply = xcb_get_modifier_mapping_reply(m_conn, cookie, nullptr)) {
            const xcb_keycode_t* map = xcb_get_modifier_mapping_keycodes(reply);
            const int per = reply->keycodes_per_modifier;
            // The reply is a flat table of eight rows, one per modifier, each `per` keycodes wide
            // and padded with zeros. A Num Lock keycode in row 4 gives 1 << 4 = 0x10.
            for (int mod = 0; mod < 8; ++mod)
                for (int i = 0; i < per; ++i) {
                    const xcb_keycode_t kc = map[mod * per + i];
                    for (xcb_keycode_t* n = numCodes; kc && *n != XCB_NO_SYMBOL; ++n)
                        if (*n == kc)
                            m_numLock = std::uint16_t(1u << mod);
                }
            std::free(reply);
        }
        std::free(numCodes);
    }

    std::vector<xcb_keycode_t> keycodesFor(std::uint32_t keysym) const
    {
        std::vector<xcb_keycode_t> out;
        if (m_syms) {
            if (xcb_keycode_t* codes = xcb_key_symbols_get_keycode(m_syms, keysym)) {
                for (xcb_keycode_t* c = codes; *c != XCB_NO_SYMBOL; ++c)
                    out.push_back(*c);
                std::free(codes);
            }
        }
        // The position is used only when the layout has no key for the keysym, so a Latin layout
        // that moves the letter keeps its own key.
        if (out.empty())
            if (xcb_keycode_t fb = positionFallback(keysym))
                out.push_back(fb);
        return out;
    }

    // Every combination with and without Caps Lock and Num Lock, so the keys work whatever
    // the lock state.
    std::vector<std::uint16_t> variants(std::uint16_t mods) const
    {
        // The server matches a grab's modifiers exactly, so each lock state needs its own grab.
        // Mods 0x0c with Num Lock on 0x10 give 0x0c, 0x0e, 0x1c and 0x1e.
        std::vector<std::uint16_t> v{mods, std::uint16_t(mods | XCB_MOD_MASK_LOCK)};
        if (m_numLock) {
            v.push_back(mods | m_numLock);
            v.push_back(mods | m_numLock | XCB_MOD_MASK_LOCK);
        }
        return v;
    }

    // Forgets the previous keycodes, so anything grabbed before must be released first. The down
    // flag is cleared too, as the release of a key held during a remap may no longer match.
    void grabKeys(Grab& g)
    {
        g.keycodes.clear();
        g.down = false;
        bool refused = false;
        for (xcb_keycode_t kc : keycodesFor(g.keysym)) {
            g.keycodes[kc] = true;
            for (xcb_window_t root : m_roots)
                for (std::uint16_t m : variants(g.mods)) {
                    // The checked form waits for the server's answer, one round trip per keycode,
                    // root and variant. That is how a combination held by another client is
                    // noticed; the loop goes on, so the remaining variants are still tried.
                    auto cookie = xcb_grab_key_checked(m_conn, 0, root, m, kc,
                                                       XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
                    if (xcb_generic_error_t* err = xcb_request_check(m_conn, cookie)) {
                        refused = true;
                        std::free(err);
                    }
                }
        }
        if (g.keycodes.empty())
            qCWarning(lcHotKey, "No key on this keyboard produces keysym 0x%x; hot key not registered",
                      unsigned(g.keysym));
        else if (refused)
            qCWarning(lcHotKey, "Another application holds the hot key for keysym 0x%x", unsigned(g.keysym));
    }

    // Rebuilds the same variants grabKeys() used, which holds only while m_numLock is unchanged
    // since then.
    void ungrabKeys(const Grab& g)
    {
        for (const auto& [kc, _] : g.keycodes)
            for (xcb_window_t root : m_roots)
                for (std::uint16_t m : variants(g.mods))
                    xcb_ungrab_key(m_conn, kc, root, m);
    }

    // Waits for the server's reply and creates the atom if it does not exist yet. Returns None
    // when no reply comes.
    xcb_atom_t atom(const char* name)
    {
        auto cookie = xcb_intern_atom(m_conn, 0, std::uint16_t(std::strlen(name)), name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(m_conn, cookie, nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    }

    xcb_connection_t* m_conn;
    // May be null if allocation failed; keysyms then resolve by position only.
    xcb_key_symbols_t* m_syms;
    xcb_timestamp_t m_pressTime = 0;
    std::vector<xcb_window_t> m_roots;
    std::uint16_t m_numLock = 0;
    // The filter hands out pointers to these entries; a std::map keeps them in place when others
    // are added or removed.
    std::map<std::uint32_t, Grab> m_grabs;
    std::function<void(std::uint32_t)> m_pressed;
    bool m_installed = false;
};

// Where there is no X11 connection: registrations are kept (so ids stay in step) but nothing
// is grabbed.
class UnavailableBackend final : public HotKeyBackend {
public:
    bool available() const override { return false; }
    void install(std::function<void(std::uint32_t)>) override
    {
        qCInfo(lcHotKey, "Global hot keys are unavailable on the \"%s\" platform; "
                         "Ctrl+Alt+I and Ctrl+Alt+S work only under X11",
               qPrintable(QGuiApplication::platformName()));
    }
    void grab(std::uint32_t, std::uint32_t, std::uint32_t) override {}
    void ungrab(std::uint32_t) override {}
};

} // namespace

std::unique_ptr<HotKeyBackend> makeHotKeyXcbBackend()
{
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        if (xcb_connection_t* c = x11->connection())
            return std::make_unique<XcbBackend>(c);
    return std::make_unique<UnavailableBackend>();
}

} // namespace kest
