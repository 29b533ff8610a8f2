#pragma once
// Where API keys live. Reads are synchronous and cheap (callers ask on every redraw);
// writes report whether they reached the store, because on Linux a locked or missing
// keyring is an everyday situation the key form must be able to show.
#include <QHash>
#include <QString>
#include <optional>

namespace kest {

struct KeyStoreResult {
    bool ok = true;
    QString error; // the backend's own words, for the log and the form; never holds the key

    static KeyStoreResult success() { return {}; }
    static KeyStoreResult failure(const QString& why) { return {false, why}; }
    explicit operator bool() const { return ok; }
};

class KeyStore {
public:
    virtual ~KeyStore() = default;
    // The stored text of an account, or nothing when there is no (readable) item.
    virtual std::optional<QString> get(const QString& account) = 0;
    // Stores the text under the account, replacing an existing item in place: the old value
    // survives a failed write.
    virtual KeyStoreResult set(const QString& account, const QString& value) = 0;
    // Removes the item; removing an absent item succeeds.
    virtual KeyStoreResult remove(const QString& account) = 0;
};

// A key store in memory, for tests and for a run that must not touch the keyring.
class MemoryKeyStore final : public KeyStore {
public:
    std::optional<QString> get(const QString& account) override;
    KeyStoreResult set(const QString& account, const QString& value) override;
    KeyStoreResult remove(const QString& account) override;

    // Test hooks: make the next writes fail as a locked keyring would.
    void setFailWrites(bool fail) { m_failWrites = fail; }
    int writeCount() const { return m_writes; }

private:
    QHash<QString, QString> m_items;
    bool m_failWrites = false;
    int m_writes = 0;
};

} // namespace kest
