/*
 * Backs the key store interface with a plain hash, so items last only as long as the object; both
 * writers share one failure switch and one counter.
 */
#include "platform/KeyStore.h"

namespace kest {

std::optional<QString> MemoryKeyStore::get(const QString& account)
{
    auto it = m_items.constFind(account);
    if (it == m_items.cend())
        return std::nullopt;
    return *it;
}

KeyStoreResult MemoryKeyStore::set(const QString& account, const QString& value)
{
    // Counted before the failure check, so a refused write shows up in writeCount() too.
    ++m_writes;
    if (m_failWrites)
        return KeyStoreResult::failure(QStringLiteral("Cannot create an item in a locked collection"));
    m_items.insert(account, value);
    return KeyStoreResult::success();
}

KeyStoreResult MemoryKeyStore::remove(const QString& account)
{
    ++m_writes;
    if (m_failWrites)
        return KeyStoreResult::failure(QStringLiteral("Cannot delete an item in a locked collection"));
    m_items.remove(account);
    return KeyStoreResult::success();
}

} // namespace kest
