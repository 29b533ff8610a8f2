#pragma once
// The X11 side of the global hot keys: passive key grabs on the root window, read in a native
// event filter. Where the application does not run on X11 (Wayland, offscreen) the backend
// reports itself unavailable and grabs nothing.
#include "platform/HotKey.h"

#include <memory>

namespace kest {

std::unique_ptr<HotKeyBackend> makeHotKeyXcbBackend();

} // namespace kest
