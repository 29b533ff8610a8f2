#include "tactics/Tactic.h"

#include <QStringList>

namespace kest {

std::optional<Tactic> Tactic::find(const std::optional<QString>& id)
{
    if (!id)
        return std::nullopt;
    return std::nullopt; // no tactic in the catalogue yet
}

QString Tactic::coachNote() const
{
    QStringList parts;
    for (const TacticStep& s : steps)
        parts << s.title + QStringLiteral(" (") + s.guide + u')';
    return QStringLiteral("The author is following the \"") + name + QStringLiteral("\" tactic: ")
        + parts.join(QStringLiteral(" → "))
        + QStringLiteral(". Under the clarity & structure heading, comment on how well the draft follows this tactic.");
}

} // namespace kest
