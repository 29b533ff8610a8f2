/*
 * Turns each provider into the fixed string that names it and back again, so a new enumerator must
 * be added to both the list and the switch to survive the round trip.
 */
#include "ai/AIProvider.h"

namespace kest {

const QList<AIProvider>& allProviders()
{
    static const QList<AIProvider> all{AIProvider::local, AIProvider::anthropic, AIProvider::openai};
    return all;
}

QString rawValue(AIProvider provider)
{
    switch (provider) {
    case AIProvider::local: return QStringLiteral("local");
    case AIProvider::anthropic: return QStringLiteral("anthropic");
    case AIProvider::openai: return QStringLiteral("openai");
    }
    // Reached only by a value outside the enumerators, which then reads as local.
    return QStringLiteral("local");
}

std::optional<AIProvider> providerFromRaw(const QString& raw)
{
    for (AIProvider p : allProviders())
        if (rawValue(p) == raw)
            return p;
    return std::nullopt;
}

QUrl keysURL(AIProvider provider)
{
    if (provider == AIProvider::anthropic)
        return QUrl(QStringLiteral("https://console.anthropic.com/settings/keys"));
    return QUrl(QStringLiteral("https://platform.openai.com/api-keys"));
}

} // namespace kest
