// A Kestrin started the way main() starts it, on folders the test chooses (through the XDG
// variables), for the stop signals and the second launch. It prints one line per event:
// "ready" once launched with an unsaved change, "handed-over" when another copy runs, and
// "reopened <visible>" when a later launch asked for the main window. With "celebrate" as its
// third argument it types past the daily word goal, so the reward pop-up shows with its chime,
// says "celebrated", and quits through the tray menu's Quit when a line "quit" arrives. With a
// route name there instead ("strategy", "feedback", "settings", "drafts": the longest draft
// opened) the window stays up on that route and "ready" comes once it is built.
#include "companions/CelebrationWindow.h"
#include "platform/SingleInstance.h"
#include "shell/Application.h"
#include "shell/TrayMenu.h"
#include "store/KestStore.h"
#include "store/Post.h"
#include "store/Prefs.h"

#include <QApplication>
#include <QMainWindow>
#include <QMetaEnum>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrin"));
    QApplication::setOrganizationName(QStringLiteral("Kestrin"));
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = app.arguments();
    const QString dataDir = args.value(1);
    const QString idea = args.value(2, QStringLiteral("An idea from the probe"));
    const bool celebrate = args.value(3) == QLatin1String("celebrate");
    const QString route = celebrate ? QString() : args.value(3);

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
        if (route.isEmpty())
            kestrin.window()->hide();
        // The start's own write first, so the idea is the first change of the next one.
        kestrin.store.saveNow();
        // Left to the debounced save: only the stop path can put it on disk in time.
        kestrin.store.addIdea(idea);
        if (!route.isEmpty()) {
            const QMetaEnum sections = QMetaEnum::fromType<kest::Navigator::Section>();
            const auto section = kest::Navigator::Section(sections.keyToValue(route.toLatin1().constData()));
            kestrin.nav.setSection(section);
            if (section == kest::Navigator::Section::drafts) {
                const QList<kest::Post> drafts = kestrin.store.posts(kest::PostStatus::draft);
                const auto longest = std::max_element(drafts.cbegin(), drafts.cend(), [](const kest::Post& a, const kest::Post& b) {
                    return a.text.size() + a.translation.value_or(QString()).size()
                        < b.text.size() + b.translation.value_or(QString()).size();
                });
                if (longest != drafts.cend())
                    kestrin.nav.open(*longest);
            }
            // Once the route is built and painted.
            QTimer::singleShot(0, &kestrin, [] {
                std::printf("ready\n");
                std::fflush(stdout);
            });
            return;
        }
        std::printf("ready\n");
        std::fflush(stdout);
        if (!celebrate)
            return;
        const kest::Post draft = kestrin.store.newDraft();
        kestrin.store.updateText(draft.id, QStringLiteral("word ").repeated(2000));
        std::printf("celebrated %d\n", kest::CelebrationWindow::shared().panel() ? 1 : 0);
        std::fflush(stdout);
    });
    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, &kestrin, [&] {
        char line[64];
        const ssize_t n = ::read(STDIN_FILENO, line, sizeof line);
        if (n <= 0)
            commands.setEnabled(false);
        else if (QByteArray(line, int(n)).startsWith("quit"))
            kestrin.runCommand(kest::TrayCommand::quit);
    });
    return app.exec();
}
