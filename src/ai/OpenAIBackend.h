#pragma once
// The client of the OpenAI Chat Completions API: a streamed chat reply, a JSON-schema answer
// and the list of chat models. It keeps no state; every call gets the endpoints, the model and
// the key.
#include "ai/ChatMessage.h"

class QNetworkAccessManager;
class QObject;

namespace kest {

struct CloudEndpoints;
class AIStream;
class AIJsonReply;
class AIModelsReply;

namespace OpenAIBackend {

AIStream* stream(QNetworkAccessManager& nam, const CloudEndpoints& endpoints, const Conversation& conversation,
                 const QString& model, const QString& key, QObject* parent = nullptr);
AIJsonReply* json(QNetworkAccessManager& nam, const CloudEndpoints& endpoints, const QString& system,
                  const QString& user, const JsonSchema& schema, const QString& model, const QString& key,
                  QObject* parent = nullptr);
// Chat models only, newest first.
AIModelsReply* models(QNetworkAccessManager& nam, const CloudEndpoints& endpoints, const QString& key,
                      QObject* parent = nullptr);

} // namespace OpenAIBackend
} // namespace kest
