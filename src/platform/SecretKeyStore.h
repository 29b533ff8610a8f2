#pragma once
// API keys in the system keyring (the Secret Service, through qtkeychain).
//
// qtkeychain is asynchronous while its callers want an answer now. Reads are therefore
// cached: the first read of an account (or preload()) asks the keyring once, and set()/remove()
// keep the cache in step, so a view that asks on every redraw never reaches D-Bus. Writes,
// and those first reads, wait for the job in a local event loop that ignores user input;
// they happen only in explicit actions (start-up, saving or removing a key), never in paint
// code. Main thread only: the Secret Service answers through the caller's event loop.
//
// There is no insecure fallback: when no keyring can be reached a write fails and says so;
// nothing is ever written to a plain file.
#include "platform/KeyStore.h"

#include <QStringList>

namespace kest {

class SecretKeyStore final : public KeyStore {
public:
    explicit SecretKeyStore(const QString& service);

    std::optional<QString> get(const QString& account) override;
    KeyStoreResult set(const QString& account, const QString& value) override;
    KeyStoreResult remove(const QString& account) override;

    // Reads the accounts into the cache now, so the first window does not wait for the keyring.
    void preload(const QStringList& accounts);
    // Forgets what was read, e.g. after the user unlocked the keyring.
    void forget();

    // How long a single keyring job may take before it counts as failed.
    void setJobTimeoutMs(int ms) { m_jobTimeoutMs = ms; }

private:
    QString m_service;
    QHash<QString, std::optional<QString>> m_cache;
    int m_jobTimeoutMs = 30000;
};

} // namespace kest
