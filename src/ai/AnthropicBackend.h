#pragma once
// The client of the Anthropic Messages API: a streamed chat reply, a JSON-schema answer and the
// model list. It keeps no state; every call gets the endpoints, the model and the key.
#include "ai/ChatMessage.h"

#include <QJsonObject>
#include <QNetworkRequest>

class QNetworkAccessManager;

namespace kest {

struct CloudEndpoints;
class AIStream;
class AIJsonReply;
class AIModelsReply;

namespace AnthropicBackend {

AIStream* stream(QNetworkAccessManager& nam, const CloudEndpoints& endpoints, const Conversation& conversation,
                 const QString& model, const QString& key, QObject* parent = nullptr);
AIJsonReply* json(QNetworkAccessManager& nam, const CloudEndpoints& endpoints, const QString& system,
                  const QString& user, const JsonSchema& schema, const QString& model, const QString& key,
                  QObject* parent = nullptr);
AIModelsReply* models(QNetworkAccessManager& nam, const CloudEndpoints& endpoints, const QString& key,
                      QObject* parent = nullptr);

// For the models that support it, asks the server to fall back to another model when the
// chosen one is overloaded.
void addFallback(QJsonObject& body, QNetworkRequest& request, const QString& model);

} // namespace AnthropicBackend
} // namespace kest
