#include "platform/FloatingWindow.h"
#include "platform/HugePages.h"
#include "platform/SingleInstance.h"
#include "shell/Application.h"
#include "store/KestStore.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QTimer>

#include <future>
#include <system_error>

namespace {
constexpr int kSettledMs = 4000;
} // namespace

int main(int argc, char* argv[])
{
    // The data file is read and decoded while Qt, the platform plugin and the fonts start:
    // a large file costs little more than an empty one. The store waits for it.
    const QString dataDir = kest::KestStore::defaultDataDir();
    kest::KestStore::preload(dataDir);

    // The floating companions and the hot keys need X11: in a Wayland session with XWayland,
    // run there unless the user chose a platform.
    if (kest::FloatingWindow::preferXWayland(qEnvironmentVariable("QT_QPA_PLATFORM"),
                                             qEnvironmentVariable("WAYLAND_DISPLAY"),
                                             qEnvironmentVariable("XDG_SESSION_TYPE"), qEnvironmentVariable("DISPLAY")))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // With nothing else on screen changing, the caret's blink is all that paints. Through
    // shared memory every blink would first wait for the X server to finish reading the last
    // one (a round trip: a second wakeup a blink, all day); the caret's few pixels cost less
    // through the socket, and typing and switching screens cost the same either way.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrin"));
    QApplication::setOrganizationName(QStringLiteral("Kestrin"));
    QApplication::setApplicationVersion(QStringLiteral(KESTRIN_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("kestrin"));
    // Kestrin lives in the tray: closing the main window does not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    // A second launch hands over to the running copy (which shows its main window) and ends
    // before it writes any data (the early read is only waited for).
    kest::SingleInstance instance(dataDir);
    if (!dataDir.isEmpty() && instance.start() == kest::SingleInstance::Role::handedOver)
        return 0;
    // This copy owns the folder now: what a crash left half-written there can go.
    kest::KestStore::removeStaleCopies(dataDir);

    kest::Fonts::install();
    kest::Application kestrin;
    QObject::connect(&instance, &kest::SingleInstance::reopenRequested, &kestrin, &kest::Application::showMain);
    QTimer::singleShot(0, &kestrin, &kest::Application::launch);
    // Once the start has settled (the file read and the first screen up), what the process
    // holds from now on is mostly what it read: into 2 MB pages with it, on a thread of its
    // own, so every later wakeup costs less. Memory taken later stays in small pages.
    std::future<kest::HugePages::Result> gathering;
    QTimer::singleShot(kSettledMs, &app, [&gathering] {
        try {
            gathering = std::async(std::launch::async, [] { return kest::HugePages::gather(); });
        } catch (const std::system_error&) {
            // No thread to spare: the pages stay as they are.
        }
    });
    return app.exec();
}
