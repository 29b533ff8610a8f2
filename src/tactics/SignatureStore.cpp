#include "tactics/SignatureStore.h"

namespace kest {

SignatureStore& SignatureStore::shared()
{
    static SignatureStore* s = new SignatureStore;
    return *s;
}

std::optional<Signature> SignatureStore::pick(const QUuid& postID) const
{
    Q_UNUSED(postID);
    return m_active;
}

QString SignatureStore::finalText(const QString& text, const QUuid& postID) const
{
    const std::optional<Signature> s = pick(postID);
    const QString draft = text.trimmed();
    if (!s || draft.isEmpty())
        return text;
    return draft + QStringLiteral("\n\n") + s->text.trimmed();
}

void SignatureStore::setActive(const std::optional<Signature>& signature)
{
    const bool same = (!m_active && !signature)
        || (m_active && signature && m_active->id == signature->id && m_active->text == signature->text);
    m_active = signature;
    if (!same)
        Q_EMIT changed();
}

} // namespace kest
