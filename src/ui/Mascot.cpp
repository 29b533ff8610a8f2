/*
 * Turns a mood into its image name and resource path, and a name back into its mood, with the
 * switch in rawValue() as the one table behind both directions.
 */
#include "ui/Mascot.h"

#include <QtGlobal>

#include <array>

// The images live in this static library's resources; a static library's resource
// initialiser is only linked in when something names it.
static void initUiResources()
{
    static const bool done = [] {
        // Q_INIT_RESOURCE must not be used inside a namespace, so this function stays outside
        // kest.
        Q_INIT_RESOURCE(ui);
        return true;
    }();
    Q_UNUSED(done);
}

namespace kest {
namespace {
// A mood missing here still has a name, but mascotFromRawValue() would not find it.
constexpr std::array<Mascot, 7> all{Mascot::happy, Mascot::celebrate, Mascot::nudge, Mascot::worried,
                                    Mascot::sad, Mascot::writing, Mascot::sleepy};
}

QString rawValue(Mascot m)
{
    switch (m) {
    case Mascot::happy: return QStringLiteral("mascotHappy");
    case Mascot::celebrate: return QStringLiteral("mascotCelebrate");
    case Mascot::nudge: return QStringLiteral("mascotNudge");
    case Mascot::worried: return QStringLiteral("mascotWorried");
    case Mascot::sad: return QStringLiteral("mascotSad");
    case Mascot::writing: return QStringLiteral("mascotWriting");
    case Mascot::sleepy: return QStringLiteral("mascotSleepy");
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return QStringLiteral("mascotHappy");
}

std::optional<Mascot> mascotFromRawValue(const QString& raw)
{
    for (Mascot m : all)
        if (rawValue(m) == raw)
            return m;
    return std::nullopt;
}

void ensureImageResources() { ::initUiResources(); }

QString imagePath(Mascot m)
{
    ensureImageResources();
    // Mascot::sad gives ":/images/mascotSad.svg".
    return QStringLiteral(":/images/") + rawValue(m) + QStringLiteral(".svg");
}

} // namespace kest
