#pragma once
// Where the application's sounds are: synthesized at build time into share/kestrin/sounds
// beside bin/, in the build tree as in an installation.
#include <QString>

namespace kest::Sounds {

// The folder, from the running executable's own folder.
QString folder();
// A sound file by name ("chime.wav"); the file may be missing.
QString path(const QString& fileName);

} // namespace kest::Sounds
