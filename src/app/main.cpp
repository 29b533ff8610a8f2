#include "platform/SingleInstance.h"
#include "shell/Application.h"
#include "store/KestStore.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrin"));
    QApplication::setOrganizationName(QStringLiteral("Kestrin"));
    QApplication::setApplicationVersion(QStringLiteral(KESTRIN_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("kestrin"));
    // Kestrin lives in the tray: closing the main window does not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    // A second launch hands over to the running copy (which shows its main window) and ends
    // before it reads or writes any data.
    const QString dataDir = kest::KestStore::defaultDataDir();
    kest::SingleInstance instance(dataDir);
    if (!dataDir.isEmpty() && instance.start() == kest::SingleInstance::Role::handedOver)
        return 0;

    kest::Fonts::install();
    kest::Application kestrin;
    QObject::connect(&instance, &kest::SingleInstance::reopenRequested, &kestrin, &kest::Application::showMain);
    QTimer::singleShot(0, &kestrin, &kest::Application::launch);
    return app.exec();
}
