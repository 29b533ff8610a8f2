#pragma once
// The two shapes every AI feature speaks: a conversation of chat messages, and a JSON
// schema that constrains a structured answer.
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace kest {

// One message: "role" is "system", "user" or "assistant". A null role means the message came
// without one; it is passed on as it is, without the member.
struct ChatMessage {
    QString role;
    QString content;

    static ChatMessage system(const QString& text) { return {QStringLiteral("system"), text}; }
    static ChatMessage user(const QString& text) { return {QStringLiteral("user"), text}; }
    static ChatMessage assistant(const QString& text) { return {QStringLiteral("assistant"), text}; }

    QJsonObject toJson() const;
    static ChatMessage fromJson(const QJsonObject& o);
    bool operator==(const ChatMessage&) const = default;
};

// Oldest first; a system message, when present, comes first.
using Conversation = QList<ChatMessage>;
QJsonArray toJson(const Conversation& conversation);

// A JSON schema in JSON-Schema form: {"type":"object","properties":{...},"required":[...]}.
using JsonSchema = QJsonObject;

} // namespace kest
