#pragma once
// What the benchmarks that run parts of the application in their own process start with:
// settings in a private folder (never the user's), the application's fonts, and a store on a
// temporary folder with settings of its own, past onboarding.
#include "store/AppSettings.h"
#include "store/KestStore.h"
#include "store/Prefs.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>

namespace kest::bench {

// Made before QApplication and any QSettings: every preference (Prefs::shared() included)
// goes to a private folder.
struct PrivateSettings {
    QTemporaryDir config;
    PrivateSettings()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        qputenv("HOME", QFile::encodeName(config.path())); // test mode keeps settings under HOME
        QStandardPaths::setTestModeEnabled(true);
    }
};

// Members in the order they are made; they go in the reverse order, the store first.
struct BenchApp {
    PrivateSettings home;
    QApplication app;
    QTemporaryDir data;
    QSettings qs{data.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    AppSettings settings{&qs};
    KestStore store{settings, storeOptions(data)};

    BenchApp(int& argc, char** argv) : app(argc, argv)
    {
        Fonts::install();
        Prefs::shared().set(PrefKeys::onboardingDone, true);
    }

    // The seconds per state the first argument asks for (5 at least), else `fallback`.
    static int seconds(int argc, char** argv, int fallback) { return argc > 1 ? std::max(5, atoi(argv[1])) : fallback; }

private:
    static KestStore::Options storeOptions(const QTemporaryDir& data)
    {
        KestStore::Options o;
        o.dataDir = data.path();
        return o;
    }
};

} // namespace kest::bench
