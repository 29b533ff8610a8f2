#pragma once
// The mascot's moods. Each raw value names an image among the application's resources.
#include <QString>
#include <optional>

namespace kest {

enum class Mascot { happy, celebrate, nudge, worried, sad, writing, sleepy };

QString rawValue(Mascot m);
// Exact and case-sensitive: "mascotHappy" is happy, "MascotHappy" and "happy" are none.
std::optional<Mascot> mascotFromRawValue(const QString& raw);
// The resource path of the mood's image.
QString imagePath(Mascot m);
// Makes the bundled images (":/images/...") available; imagePath() calls it.
void ensureImageResources();

} // namespace kest
