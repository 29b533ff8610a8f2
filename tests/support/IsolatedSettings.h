#pragma once
// One private settings folder per test process, so nothing a test writes reaches the user's.
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace kest::test {

// Before any QSettings exists: every preference (Prefs::shared() included) goes to a private
// folder.
inline void isolateSettings()
{
    static QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("HOME", QFile::encodeName(config.path()));
    QStandardPaths::setTestModeEnabled(true);
}

} // namespace kest::test
