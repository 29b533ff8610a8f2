#pragma once
// Launch at login through an XDG autostart entry ($XDG_CONFIG_HOME/autostart/kestrin.desktop).
#include <QString>

namespace kest::LaunchAtLogin {

// Writes (true) or removes (false) the entry. `program` defaults to $APPIMAGE when set, else
// this executable. A failure is logged and returns false; nothing is shown.
bool set(bool on, const QString& program = {});
// The entry exists and is neither Hidden nor disabled for GNOME.
bool isEnabled();
QString entryPath();
// The Exec value for a program path, quoted by the Desktop Entry rules; empty when the path
// holds a line break or another control character.
QString execValue(const QString& program);

} // namespace kest::LaunchAtLogin
