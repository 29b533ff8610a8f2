#include "ai/AI.h"

#include "ai/AnthropicBackend.h"
#include "ai/CoachEngine.h"
#include "ai/Http.h"
#include "ai/LocalBackend.h"
#include "ai/OpenAIBackend.h"
#include "platform/SecretKeyStore.h"
#include "store/Format.h"
#include "store/Loc.h"
#include "store/Prefs.h"

#include <QNetworkAccessManager>

namespace kest {
namespace {
AI* s_override = nullptr; // a test's facade
} // namespace

AI::AI(const CloudEndpoints& endpoints, KeyStore& keys, Prefs& prefs, CoachEngine& engine, QObject* parent)
    : QObject(parent)
    , m_endpoints(endpoints)
    , m_keys(keys)
    , m_prefs(prefs)
    , m_engine(engine)
    , m_nam(HTTP::newManager(false, this))
{
    // Reading the stored choice writes nothing back.
    m_provider = providerFromRaw(m_prefs.get(PrefKeys::aiProvider)).value_or(AIProvider::local);
    m_anthropicModel = m_prefs.get(PrefKeys::aiAnthropicModel);
    m_openaiModel = m_prefs.get(PrefKeys::aiOpenAIModel);
    // Views that watch only AI (readiness, the model label) also follow the local engine; the
    // news arrives one event-loop turn after the engine's own.
    connect(&m_engine, &CoachEngine::changed, this, &AI::changed, Qt::QueuedConnection);
}

AI::~AI()
{
    if (s_override == this)
        s_override = nullptr;
}

void AI::setShared(AI* ai) { s_override = ai; }

AI* AI::shared()
{
    if (s_override)
        return s_override;
    // Created on first use and kept for the whole run on purpose: streams and key reads may
    // still be asked for while the application shuts down. Create it before the first window,
    // so that the one wait for the keyring happens then.
    static AI* ai = [] {
        auto* keys = new SecretKeyStore(keychainService());
        keys->preload({account(AIProvider::anthropic), account(AIProvider::openai)});
        auto* a = new AI(CloudEndpoints::production(), *keys, Prefs::shared(), *CoachEngine::shared());
        return a;
    }();
    return ai;
}

QString AI::keychainService() { return QStringLiteral("com.quorvanlabs.kestrin.ai"); }

QString AI::account(AIProvider provider) { return QStringLiteral("ai-key-") + rawValue(provider); }

void AI::setProvider(AIProvider provider)
{
    m_provider = provider;
    m_prefs.set(PrefKeys::aiProvider, rawValue(provider));
    Q_EMIT providerChanged(provider);
    Q_EMIT changed();
}

void AI::setAnthropicModel(const QString& model)
{
    m_anthropicModel = model;
    m_prefs.set(PrefKeys::aiAnthropicModel, model);
    Q_EMIT changed();
}

void AI::setOpenaiModel(const QString& model)
{
    m_openaiModel = model;
    m_prefs.set(PrefKeys::aiOpenAIModel, model);
    Q_EMIT changed();
}

std::optional<QString> AI::storedKey(AIProvider provider) const
{
    if (provider == AIProvider::local)
        return std::nullopt;
    return m_keys.get(account(provider));
}

QString AI::key(AIProvider provider) const { return storedKey(provider).value_or(QString()); }

bool AI::isReady() const
{
    switch (m_provider) {
    case AIProvider::local:
        return m_engine.state().kind == CoachEngine::State::Kind::ready;
    case AIProvider::anthropic:
        return !key(AIProvider::anthropic).isEmpty() && !m_anthropicModel.isEmpty();
    case AIProvider::openai:
        return !key(AIProvider::openai).isEmpty() && !m_openaiModel.isEmpty();
    }
    return false;
}

QString AI::modelLabel() const
{
    switch (m_provider) {
    case AIProvider::anthropic:
        return QStringLiteral("Claude \u00B7 ") + m_anthropicModel;
    case AIProvider::openai:
        return QStringLiteral("ChatGPT \u00B7 ") + m_openaiModel;
    case AIProvider::local:
        break;
    }
    return format(L(QStringLiteral("%@ \u00B7 running on this computer")), m_engine.model());
}

KeyStoreResult AI::saveKey(const QString& key, AIProvider provider)
{
    const QString trimmed = key.trimmed();
    // A blank or control character inside a key would reach an HTTP header; no provider issues
    // such keys, so it is a paste gone wrong.
    if (!HTTP::isHeaderSafe(trimmed))
        return KeyStoreResult::failure(
            L(QStringLiteral("That key has spaces or line breaks inside. Copy it again from the provider's page.")));
    // Written in place: the old key stays until the new one is safely stored.
    const KeyStoreResult r = m_keys.set(account(provider), trimmed);
    if (!r)
        return KeyStoreResult::failure(L(QStringLiteral(
            "Couldn't save the key in your system keyring. Unlock the keyring and try again.")));
    ++m_keysVersion;
    Q_EMIT changed();
    return r;
}

KeyStoreResult AI::removeKey(AIProvider provider)
{
    const KeyStoreResult r = m_keys.remove(account(provider));
    if (!r)
        return KeyStoreResult::failure(L(QStringLiteral(
            "Couldn't remove the key from your system keyring. Unlock the keyring and try again.")));
    if (provider == m_provider)
        setProvider(AIProvider::local);
    ++m_keysVersion;
    Q_EMIT changed();
    return r;
}

AIStream* AI::stream(const Conversation& messages, double temperature, QObject* parent, qsizetype answerLimit)
{
    AIStream* s = nullptr;
    switch (m_provider) {
    case AIProvider::anthropic:
        s = AnthropicBackend::stream(
            *m_nam, m_endpoints, messages, m_anthropicModel, key(AIProvider::anthropic), parent);
        break;
    case AIProvider::openai:
        s = OpenAIBackend::stream(*m_nam, m_endpoints, messages, m_openaiModel, key(AIProvider::openai), parent);
        break;
    case AIProvider::local: s = LocalBackend::stream(m_engine, messages, temperature, parent); break;
    }
    if (!s) {
        // Not reached: every provider is handled above.
        s = new AIStream(parent);
        s->startLater([s] { s->fail(CoachError::notInstalled()); });
    }
    // The backends build their request on the next turn, so they read the limit from here.
    s->setAnswerLimit(answerLimit);
    return s;
}

AIJsonReply* AI::json(const QString& system, const QString& user, const JsonSchema& schema, double temperature,
    QObject* parent, qsizetype answerLimit)
{
    AIJsonReply* r = nullptr;
    if (isReady()) {
        switch (m_provider) {
        case AIProvider::anthropic:
            r = AnthropicBackend::json(
                *m_nam, m_endpoints, system, user, schema, m_anthropicModel, key(AIProvider::anthropic), parent);
            break;
        case AIProvider::openai:
            r = OpenAIBackend::json(
                *m_nam, m_endpoints, system, user, schema, m_openaiModel, key(AIProvider::openai), parent);
            break;
        case AIProvider::local: r = LocalBackend::json(m_engine, system, user, schema, temperature, parent); break;
        }
    }
    if (!r) {
        r = new AIJsonReply(parent);
        r->startLater([r] { r->fail(CoachError::notInstalled()); });
    }
    r->setAnswerLimit(answerLimit);
    return r;
}

AIModelsReply* AI::models(AIProvider provider, const QString& key, QObject* parent) const
{
    switch (provider) {
    case AIProvider::anthropic:
        return AnthropicBackend::models(*m_nam, m_endpoints, key, parent);
    case AIProvider::openai:
        return OpenAIBackend::models(*m_nam, m_endpoints, key, parent);
    case AIProvider::local:
        break;
    }
    auto* r = new AIModelsReply(parent);
    r->startLater([r] { r->complete({}); });
    return r;
}

} // namespace kest
