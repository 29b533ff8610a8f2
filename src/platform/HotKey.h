#pragma once
// System-wide key combinations. One registration per HotKey; holding it keeps the combination
// registered, destroying it releases the combination at once. Handlers run on the main thread,
// queued after the key event has been answered, never inside the event filter.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class QWindow;

namespace kest {

namespace HotKeyMod {
enum : std::uint32_t { control = 1u << 0, alt = 1u << 1, shift = 1u << 2, super = 1u << 3 };
}

// The window-system side of the hot keys, behind an interface so the id table can be tested
// without a display.
class HotKeyBackend {
public:
    virtual ~HotKeyBackend() = default;
    // False where no global grab is possible (Wayland, offscreen).
    virtual bool available() const = 0;
    // Called once, before the first grab; `pressed` is called with the id of a grabbed
    // combination each time it goes down (never for key repeats).
    virtual void install(std::function<void(std::uint32_t id)> pressed) = 0;
    virtual void grab(std::uint32_t id, std::uint32_t keysym, std::uint32_t modifiers) = 0;
    virtual void ungrab(std::uint32_t id) = 0;
    // Asks the window manager to bring the (shown) window forward on behalf of the key press
    // being handled, which focus-stealing prevention would otherwise refuse.
    virtual void activate(QWindow* window) {}
};

class HotKey {
public:
    // keysym: an X keysym (XK_i is 0x69); modifiers: HotKeyMod flags.
    HotKey(std::uint32_t keysym, std::uint32_t modifiers, std::function<void()> handler);
    ~HotKey();
    HotKey(const HotKey&) = delete;
    HotKey& operator=(const HotKey&) = delete;

    std::uint32_t id() const { return m_id; }

    // The backend every later registration uses. By default the X11 one, created on first
    // registration; tests hand in a fake before registering.
    static void setBackend(std::unique_ptr<HotKeyBackend> backend);
    static HotKeyBackend* backend();
    // Queues the handler of `id` on the main thread; an unknown id (or 0) does nothing.
    static void dispatch(std::uint32_t id);
    // From a handler: brings a window it has just shown to the front as the user's own act.
    static void activate(QWindow* window);

    // The type-wide state, for tests.
    static std::uint32_t nextId();
    static bool filterInstalled();

private:
    std::uint32_t m_id = 0;
};

} // namespace kest
