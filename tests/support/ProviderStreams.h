#pragma once
// Streamed answers as the cloud providers write them. Chat Completions sends "data:" chunks with
// text deltas, a chunk with the finish reason and "data: [DONE]"; the Messages API sends
// message_start, a text block of content_block_delta events, message_delta and message_stop.
// A whole answer always ends with that closing event: the clients take a body that ends before
// it for a dropped connection.
#include "ai/AIProvider.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QStringList>

namespace kest::test::wire {

inline QByteArray data(const QJsonObject& o)
{
    return "data: " + QJsonDocument(o).toJson(QJsonDocument::Compact) + "\n\n";
}

inline QByteArray event(const QByteArray& type, const QJsonObject& o) { return "event: " + type + '\n' + data(o); }

// One piece of the answer's text.
inline QByteArray piece(AIProvider provider, const QString& text)
{
    if (provider == AIProvider::anthropic)
        return event("content_block_delta",
            {{QStringLiteral("type"), QStringLiteral("content_block_delta")}, {QStringLiteral("index"), 0},
                {QStringLiteral("delta"),
                    QJsonObject{
                        {QStringLiteral("type"), QStringLiteral("text_delta")}, {QStringLiteral("text"), text}}}});
    const QJsonObject delta{{QStringLiteral("content"), text}};
    return data({{QStringLiteral("choices"),
        QJsonArray{QJsonObject{{QStringLiteral("index"), 0}, {QStringLiteral("delta"), delta}}}}});
}

// What comes before the first piece (nothing for Chat Completions).
inline QByteArray opening(AIProvider provider)
{
    if (provider != AIProvider::anthropic)
        return {};
    const QJsonObject message{{QStringLiteral("id"), QStringLiteral("msg_test")},
        {QStringLiteral("type"), QStringLiteral("message")}, {QStringLiteral("role"), QStringLiteral("assistant")}};
    const QJsonObject block{{QStringLiteral("type"), QStringLiteral("text")}, {QStringLiteral("text"), QString()}};
    return event("message_start",
               {{QStringLiteral("type"), QStringLiteral("message_start")}, {QStringLiteral("message"), message}})
        + event("content_block_start",
            {{QStringLiteral("type"), QStringLiteral("content_block_start")}, {QStringLiteral("index"), 0},
                {QStringLiteral("content_block"), block}});
}

// What comes after the last piece, the closing event last.
inline QByteArray closing(AIProvider provider)
{
    if (provider == AIProvider::anthropic)
        return event("content_block_stop",
                   {{QStringLiteral("type"), QStringLiteral("content_block_stop")}, {QStringLiteral("index"), 0}})
            + event("message_delta",
                {{QStringLiteral("type"), QStringLiteral("message_delta")},
                    {QStringLiteral("delta"),
                        QJsonObject{{QStringLiteral("stop_reason"), QStringLiteral("end_turn")}}}})
            + event("message_stop", {{QStringLiteral("type"), QStringLiteral("message_stop")}});
    const QJsonObject finish{{QStringLiteral("index"), 0}, {QStringLiteral("delta"), QJsonObject{}},
        {QStringLiteral("finish_reason"), QStringLiteral("stop")}};
    return data({{QStringLiteral("choices"), QJsonArray{finish}}}) + "data: [DONE]\n\n";
}

// A whole answer in these pieces, a chunk of the body each: the opening goes with the first
// piece and the closing events make the last chunk. `whole` false leaves the closing out.
inline QList<QByteArray> answer(AIProvider provider, const QStringList& pieces, bool whole = true)
{
    QList<QByteArray> parts;
    QByteArray head = opening(provider);
    for (const QString& p : pieces) {
        parts << head + piece(provider, p);
        head.clear();
    }
    if (!head.isEmpty())
        parts << head;
    if (whole)
        parts << closing(provider);
    return parts;
}

} // namespace kest::test::wire
