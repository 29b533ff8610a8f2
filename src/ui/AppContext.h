#pragma once
// The shared objects every screen of the main window is built with.
namespace kest {

class KestStore;
class AppSettings;
class Navigator;
class BubbleController;

struct AppContext {
    KestStore* store = nullptr;
    AppSettings* settings = nullptr;
    Navigator* nav = nullptr;
    BubbleController* bubble = nullptr; // none until the desktop companions exist
};

} // namespace kest
