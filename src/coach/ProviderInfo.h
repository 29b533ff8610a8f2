#pragma once
// What the picker and the key form show for each provider: card texts, symbols, the key
// page link, the privacy line and the prefix the provider's API keys begin with.
#include "ai/AIProvider.h"

#include <QString>

namespace kest::ProviderInfo {

QString title(AIProvider provider);
QString subtitle(AIProvider provider);
QString symbol(AIProvider provider);
QString keyPageText(AIProvider provider); // empty for the local provider
QString privacyLine(AIProvider provider); // empty for the local provider
// The published beginning of the provider's secret keys. Anthropic's begins with OpenAI's,
// so whoever tests both must test Anthropic's first.
QString keyPrefix(AIProvider provider);

} // namespace kest::ProviderInfo
