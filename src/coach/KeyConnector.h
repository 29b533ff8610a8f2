#pragma once
// Checking a key and connecting it, apart from any view. The key form starts a check and
// may be replaced (the user clicks another card, or a key of the other provider switches the
// active provider) before the provider answers; the check still runs to its end under the AI
// object, and its result reaches the form only while the form exists.
#include "ai/AIProvider.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

namespace kest {

class AI;
class AIModelsReply;

struct KeyCheckResult {
    QStringList models; // the key's model ids; empty when the check failed
    QString error;      // what to show under the form; empty on success
    bool saved = false; // the key is now stored
    bool keyringFailed = false; // the key checked out but could not be stored
};

class KeyConnector final : public QObject {
    Q_OBJECT
public:
    // Lists the models the key may use with the provider; when save is set and the list is
    // not empty, stores the key, makes the provider active and picks a model for it. The
    // connector deletes itself after finished().
    static KeyConnector* start(AI& ai, const QString& key, AIProvider provider, bool save);

    // The model to use after a successful listing: the current one when it is listed, else
    // Anthropic's preferred model when listed, else the first one.
    static QString chooseModel(AIProvider provider, const QString& current, const QStringList& models);

    // The stored key of a provider, empty when there is none. Never shown or logged.
    static QString storedKey(const AI& ai, AIProvider provider);
    static QString currentModel(const AI& ai, AIProvider provider);
    static void setModel(AI& ai, AIProvider provider, const QString& id);

Q_SIGNALS:
    void finished(const kest::KeyCheckResult& result);

private:
    KeyConnector(AI& ai, const QString& key, AIProvider provider, bool save);
    void run();
    void onModels(const QStringList& ids);
    void finish(const KeyCheckResult& result);

    QPointer<AI> m_ai;
    QString m_key;
    AIProvider m_provider;
    bool m_save;
    QPointer<AIModelsReply> m_reply;
};

} // namespace kest

Q_DECLARE_METATYPE(kest::KeyCheckResult)
