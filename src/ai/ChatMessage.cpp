/*
 * Converts chat messages to JSON objects and back, and a whole conversation to an array in the
 * same order.
 */
#include "ai/ChatMessage.h"

namespace kest {

QJsonObject ChatMessage::toJson() const
{
    QJsonObject o;
    if (!role.isNull())
        o.insert(QStringLiteral("role"), role);
    o.insert(QStringLiteral("content"), content);
    return o;
}

ChatMessage ChatMessage::fromJson(const QJsonObject& o)
{
    ChatMessage m;
    // A missing or non-string role stays null, so toJson() leaves it out again; missing content
    // becomes empty.
    if (o.value(QStringLiteral("role")).isString())
        m.role = o.value(QStringLiteral("role")).toString();
    m.content = o.value(QStringLiteral("content")).toString();
    return m;
}

QJsonArray toJson(const Conversation& conversation)
{
    QJsonArray a;
    for (const ChatMessage& m : conversation)
        a.append(m.toJson());
    return a;
}

} // namespace kest
