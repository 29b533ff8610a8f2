#pragma once
// The pieces the cloud clients share: the request every AI call starts from, the rules for
// where a key may go, the mapping of a failed answer to the line the user sees, the lifting of
// system messages out of a conversation, and the strict form of a JSON schema.
#include "ai/ChatMessage.h"
#include "ai/CoachError.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>
#include <optional>
#include <utility>

class QNetworkAccessManager;

namespace kest {

namespace HTTP {

// A request that follows no redirect (Qt would re-send the key headers to the new host),
// stores no cookies, uses no cache and gives up after timeoutMs without new data.
QNetworkRequest newRequest(const QUrl& url, int timeoutMs);

// A network manager for AI traffic: no cookie jar, no cache, no redirects.
// loopbackOnly also bypasses any proxy, so local traffic (drafts) never reaches one.
QNetworkAccessManager* newManager(bool loopbackOnly, QObject* parent);

// A key may go into a header only when it has no whitespace or control character (Qt would let
// CR/LF through and so let a pasted key add header lines) ...
bool isHeaderSafe(const QString& key);
// ... and only over https, or plain http to this machine.
bool mayCarryKey(const QUrl& url);

// Why a key must not go with a request to this URL, or nothing when it may.
std::optional<CoachError> refuseKey(const QUrl& url, const QString& key);

// The one line to show for a failed answer: the provider's message when the body has one,
// else a fixed text for 429 and 401, else "HTTP <status>".
QString errorMessage(const QByteArray& body, int status);

// The system messages' contents joined by a blank line, and every other message in order
// (messages without a role included).
std::pair<QString, Conversation> splitSystem(const Conversation& conversation);

// Error bodies are read up to this size; the rest is dropped.
constexpr qsizetype errorBodyCap = 1024 * 1024;
// A whole answer read by fetch() may be this large; a larger one ends the request with
// CoachError::tooLarge(). (Streamed answers are read line by line, each line capped.)
constexpr qsizetype fetchBodyCap = 8 * 1024 * 1024;
// What the network thread may hold unread for one answer. Without a bound a server that sends
// faster than the interface reads fills memory with bytes that are dropped once a cap is hit,
// and every read copies all of them; with it the socket waits for the reader.
constexpr qint64 readBufferBytes = 1024 * 1024;

} // namespace HTTP

namespace Schema {
// The strict form the providers' structured-output modes accept: every object forbids extra
// properties and requires all of its properties. Recurses through "properties" and "items" only.
JsonSchema strict(const JsonSchema& schema);
} // namespace Schema

} // namespace kest
