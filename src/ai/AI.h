#pragma once
// The one road from every feature to a language model. AI holds the user's choice of provider
// and models, knows whether that provider can answer now, keeps the API keys (in the system
// keyring only), and offers two operations: a streamed chat reply and an answer shaped by a
// JSON schema. Main thread only.
//
//   auto* s = AI::shared()->stream(messages, 0.6, this);   // owned by `this`
//   connect(s, &AIStream::chunk, ...); connect(s, &AIStream::failed, ...);
//
// Failures arrive as CoachError; a cancelled job says nothing.
#include "ai/AIProvider.h"
#include "ai/AIStream.h"
#include "store/Caps.h"
#include "ai/ChatMessage.h"
#include "ai/CloudEndpoints.h"
#include "platform/KeyStore.h"

#include <QObject>

class QNetworkAccessManager;

namespace kest {

class CoachEngine;
class Prefs;

class AI final : public QObject {
    Q_OBJECT
public:
    // Everything AI talks to is handed in, so tests can point it at a loopback server, a key
    // store in memory and a settings file of their own. shared() uses the real ones.
    AI(const CloudEndpoints& endpoints, KeyStore& keys, Prefs& prefs, CoachEngine& engine,
       QObject* parent = nullptr);
    ~AI() override;
    static AI* shared();
    // Tests put a facade of their own in place of the application's (nullptr restores it).
    static void setShared(AI* ai);

    // The keyring service and the account of each provider's key.
    static QString keychainService();
    static QString account(AIProvider provider);

    AIProvider provider() const { return m_provider; }
    QString anthropicModel() const { return m_anthropicModel; }
    QString openaiModel() const { return m_openaiModel; }
    // Each assignment is persisted, also when the value does not change.
    void setProvider(AIProvider provider);
    void setAnthropicModel(const QString& model);
    void setOpenaiModel(const QString& model);

    // Raised after every key save or removal, so views showing key state read again.
    int keysVersion() const { return m_keysVersion; }
    // The stored key of a provider (cached: cheap enough for every redraw).
    std::optional<QString> storedKey(AIProvider provider) const;

    // The local engine the local provider runs on.
    CoachEngine& engine() const { return m_engine; }

    // Cloud: a non-empty key and model id; local: the engine is ready.
    bool isReady() const;
    QString modelLabel() const;

    // Trims the key and stores it in the keyring. Fails, storing nothing, when the key has
    // whitespace or control characters inside or the keyring refuses it; the error is the text
    // to show. The active provider is not changed here.
    KeyStoreResult saveKey(const QString& key, AIProvider provider);
    // Removes the key; when it was the active provider's, the local coach becomes active.
    KeyStoreResult removeKey(AIProvider provider);

    // A streamed reply from the active provider. No readiness check: a cloud provider without
    // a key answers with its own refusal. The temperature reaches the local provider only.
    // answerLimit is the longest answer, in characters, that the asking place shows (see
    // AIJob::setAnswerLimit): the provider is asked for no more, and the stream ends there.
    AIStream* stream(const Conversation& messages, double temperature, QObject* parent = nullptr,
        qsizetype answerLimit = Caps::answerChars);
    // An answer shaped by the schema; fails with notInstalled (sending nothing) when not ready.
    // A structured answer larger than answerLimit characters of JSON ends with tooLarge.
    AIJsonReply* json(const QString& system, const QString& user, const JsonSchema& schema, double temperature,
        QObject* parent = nullptr, qsizetype answerLimit = Caps::structuredChars);
    // The model ids this key may use with a provider, in display order; empty for local. Reads
    // nothing of the current choice: the key form validates a key before saving it.
    AIModelsReply* models(AIProvider provider, const QString& key, QObject* parent = nullptr) const;

Q_SIGNALS:
    // Any observable member changed (provider, models, keys, or the local engine's state).
    void changed();
    void providerChanged(kest::AIProvider provider);

private:
    QString key(AIProvider provider) const;

    CloudEndpoints m_endpoints;
    KeyStore& m_keys;
    Prefs& m_prefs;
    CoachEngine& m_engine;
    QNetworkAccessManager* m_nam;
    AIProvider m_provider = AIProvider::local;
    QString m_anthropicModel;
    QString m_openaiModel;
    int m_keysVersion = 0;
};

} // namespace kest
