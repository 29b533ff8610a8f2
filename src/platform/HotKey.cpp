#include "platform/HotKey.h"

#include "platform/HotKeyXcbBackend.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace kest {

namespace {

// Touched on the main thread only.
struct Registry {
    std::map<std::uint32_t, std::function<void()>> handlers;
    std::uint32_t nextId = 1;
    bool filterInstalled = false;
    std::unique_ptr<HotKeyBackend> backend;
};

Registry& registry()
{
    static Registry r;
    return r;
}

} // namespace

void HotKey::setBackend(std::unique_ptr<HotKeyBackend> backend)
{
    Registry& r = registry();
    r.backend = std::move(backend);
    r.filterInstalled = false;
}

HotKeyBackend* HotKey::backend()
{
    Registry& r = registry();
    if (!r.backend) {
        r.backend = makeHotKeyXcbBackend();
        // The X11 backend talks over the application's display connection: it must go while
        // that connection is still open, not among the static destructors after main().
        static bool routineAdded = false;
        if (!routineAdded) {
            routineAdded = true;
            qAddPostRoutine([] {
                Registry& reg = registry();
                reg.backend.reset();
                reg.filterInstalled = false;
            });
        }
    }
    return r.backend.get();
}

HotKey::HotKey(std::uint32_t keysym, std::uint32_t modifiers, std::function<void()> handler)
{
    Registry& r = registry();
    HotKeyBackend* b = backend();
    if (!r.filterInstalled) {
        r.filterInstalled = true;
        b->install([](std::uint32_t id) { HotKey::dispatch(id); });
    }
    m_id = r.nextId++;
    r.handlers[m_id] = std::move(handler);
    b->grab(m_id, keysym, modifiers);
}

HotKey::~HotKey()
{
    Registry& r = registry();
    // The handler goes with the registration, so a press already queued for it finds nothing
    // to call and no callback outlives the object that registered it.
    r.handlers.erase(m_id);
    if (r.backend)
        r.backend->ungrab(m_id);
}

void HotKey::dispatch(std::uint32_t id)
{
    if (id == 0 || !QCoreApplication::instance())
        return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [id] {
            Registry& r = registry();
            auto it = r.handlers.find(id);
            if (it == r.handlers.end() || !it->second)
                return;
            // A copy: the handler may release its own hot key.
            auto fn = it->second;
            fn();
        },
        Qt::QueuedConnection);
}

void HotKey::activate(QWindow* window)
{
    if (Registry& r = registry(); r.backend && window)
        r.backend->activate(window);
}

std::uint32_t HotKey::nextId() { return registry().nextId; }
bool HotKey::filterInstalled() { return registry().filterInstalled; }

} // namespace kest
