// A Kestrin started the way main() starts it, on folders the test chooses (through the XDG
// variables), for the stop signals and the second launch. It prints one line per event:
// "ready" once launched with an unsaved change, "handed-over" when another copy runs, and
// "reopened <visible>" when a later launch asked for the main window.
#include "platform/SingleInstance.h"
#include "shell/Application.h"
#include "store/KestStore.h"
#include "ui/Prefs.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrin"));
    QApplication::setOrganizationName(QStringLiteral("Kestrin"));
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = app.arguments();
    const QString dataDir = args.value(1);
    const QString idea = args.value(2, QStringLiteral("An idea from the probe"));

    kest::SingleInstance instance(dataDir);
    if (instance.start() == kest::SingleInstance::Role::handedOver) {
        std::printf("handed-over\n");
        std::fflush(stdout);
        return 0;
    }
    kest::KestStore::removeStaleCopies(dataDir);
    kest::Prefs::shared().set(kest::PrefKeys::onboardingDone, true);

    kest::Application::Options o;
    o.dataDir = dataDir;
    o.globalHotKeys = false;
    o.trayIcon = false;
    kest::Application kestrin(o);
    QObject::connect(&instance, &kest::SingleInstance::reopenRequested, &kestrin, [&] {
        kestrin.showMain();
        std::printf("reopened %d\n", kestrin.window() && kestrin.window()->isVisible() ? 1 : 0);
        std::fflush(stdout);
    });
    QTimer::singleShot(0, &kestrin, [&] {
        kestrin.launch();
        kestrin.window()->hide();
        // The start's own write first, so the idea is the first change of the next one.
        kestrin.store.saveNow();
        // Left to the debounced save: only the stop path can put it on disk in time.
        kestrin.store.addIdea(idea);
        std::printf("ready\n");
        std::fflush(stdout);
    });
    return app.exec();
}
