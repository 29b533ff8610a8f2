#pragma once
// Which model answers: the local engine, or a cloud provider with the user's own key.
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

namespace kest {

enum class AIProvider { local, anthropic, openai };

const QList<AIProvider>& allProviders(); // local, anthropic, openai
QString rawValue(AIProvider provider);
std::optional<AIProvider> providerFromRaw(const QString& raw); // exact raw values only
// The page where the user creates an API key; every provider but Anthropic gets OpenAI's page.
QUrl keysURL(AIProvider provider);

} // namespace kest
