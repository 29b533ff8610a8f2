#pragma once
// The client of the local model server's chat API: a streamed reply and a JSON-schema answer.
// It keeps no state: the engine names the server and the model before every request, and is
// asked first to make sure a server answers. The caller's schema goes to the server as it is
// and the temperature is sent along.
#include "ai/ChatMessage.h"

class QObject;

namespace kest {

class AIStream;
class AIJsonReply;
class CoachEngine;

namespace LocalBackend {

AIStream* stream(CoachEngine& engine, const Conversation& conversation, double temperature,
                 QObject* parent = nullptr);
AIJsonReply* json(CoachEngine& engine, const QString& system, const QString& user, const JsonSchema& schema,
                  double temperature, QObject* parent = nullptr);

} // namespace LocalBackend
} // namespace kest
