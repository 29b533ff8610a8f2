#pragma once
// Saving the settings file so that a failed save leaves the file as it was.
//
// QSettings writes through QSaveFile's buffer, and in Qt 6.4 a write that runs out of room
// there is not noticed: on a disk with one free page (taken by its own lock file) it puts an
// empty copy in place of the file, reports no error, and the next start knows nothing of the
// user. Every save of the settings goes through save() here instead: the file it replaced is
// kept under a second name while QSettings writes, the new file is checked (every key there,
// whole to its last line), and a file that fails the check is swapped back. The failure is
// kept, so the save warning can show it, until a save succeeds.
#include <QSettings>
#include <QString>
#include <functional>

namespace kest {

namespace SettingsFile {

// Writes the changes `settings` holds to its file. False when that failed: the file then holds what it held before, and the values stay in
// `settings` to be written by the next save. Main thread only.
bool save(QSettings& settings);

// Whether the last save of some settings file failed, why, and where that file is.
bool failing();
QString error();
QString folder();
// Called after every save whose outcome differs from the one before (failing() changed, or
// the reason did). Returns an id for unwatch().
int watch(std::function<void()> onChange);
void unwatch(int id);

// The name of the copy kept during a save ("Kestrin.conf.kestrin-kept").
QString keptCopyName(const QString& path);

} // namespace SettingsFile

// The application's settings object: also the saves QSettings starts by itself (after a
// change, once the event loop turns, and when it is destroyed) go through SettingsFile::save.
class SafeSettings final : public QSettings {
public:
    using QSettings::QSettings;
    ~SafeSettings() override;

protected:
    bool event(QEvent* event) override;
};

} // namespace kest
