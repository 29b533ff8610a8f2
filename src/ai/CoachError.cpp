#include "ai/CoachError.h"

#include "store/Loc.h"

namespace kest {

CoachError CoachError::tooLarge()
{
    return server(L(QStringLiteral("The answer was too large to read.")));
}

QString CoachError::description() const
{
    switch (m_kind) {
    case Kind::engineFailed:
    case Kind::server:
        return m_text;
    case Kind::unsupported:
        return L(QStringLiteral("The AI coach needs a 64-bit x86 or ARM processor."));
    case Kind::notInstalled:
        return L(QStringLiteral("Activate the AI coach first."));
    case Kind::network:
        return m_text;
    case Kind::timeout:
        return QStringLiteral("The request timed out.");
    case Kind::cancelled:
        return QStringLiteral("Cancelled.");
    case Kind::parse:
        return m_text;
    }
    return m_text;
}

} // namespace kest
