/*
 * Shared helpers for the cloud and local clients, none of which keeps state between calls. A call
 * is built on newRequest() and sent through a manager from newManager(), with refuseKey() deciding
 * beforehand whether the key may travel to that URL. When the answer has a failing status,
 * errorMessage() turns its body into one line of text. splitSystem() and strict() reshape what
 * goes into a request body, and both build new values and leave their arguments untouched.
 */
#include "ai/Http.h"

#include "store/Loc.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <algorithm>

namespace kest {
namespace HTTP {

QNetworkRequest newRequest(const QUrl& url, int timeoutMs)
{
    QNetworkRequest r(url);
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    r.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    r.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    r.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    r.setTransferTimeout(timeoutMs);
    return r;
}

QNetworkAccessManager* newManager(bool loopbackOnly, QObject* parent)
{
    // The parent owns the manager, and transfers started on it are its children, so destroying the
    // parent ends them too.
    auto* nam = new QNetworkAccessManager(parent);
    nam->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // No cache is the default; cookies are kept out per request (newRequest).
    if (loopbackOnly)
        nam->setProxy(QNetworkProxy::NoProxy);
    return nam;
}

bool isHeaderSafe(const QString& key)
{
    // An empty key passes, since it has no character to object to. The category test catches
    // control characters that isSpace() doesn't count, such as NUL.
    return std::none_of(key.cbegin(), key.cend(), [](QChar c) {
        return c.isSpace() || c.category() == QChar::Other_Control;
    });
}

bool mayCarryKey(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    // Only a literal loopback address: a name could resolve anywhere.
    QHostAddress host(url.host());
    return !host.isNull() && host.isLoopback();
}

std::optional<CoachError> refuseKey(const QUrl& url, const QString& key)
{
    // A key with a line break would add header lines of its own; the provider would refuse a
    // key with blanks anyway, so this reads like any rejected key.
    if (!isHeaderSafe(key))
        return CoachError::server(L(QStringLiteral("That API key was rejected. Check it in AI Coach settings.")));
    if (!mayCarryKey(url))
        return CoachError::network(int(QNetworkReply::ProtocolUnknownError),
                                   QStringLiteral("Refusing to send an API key over an unencrypted connection."));
    return std::nullopt;
}

QString errorMessage(const QByteArray& body, int status)
{
    // A body that isn't valid JSON, including one cut off at errorBodyCap, gives a null document
    // and falls through to the texts chosen by status.
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (doc.isObject()) {
        // Two shapes are understood: {"error":{"message":"text"}} and {"error":"text"}. An error
        // object without a string message falls through to the status.
        const QJsonValue error = doc.object().value(QStringLiteral("error"));
        if (error.isObject()) {
            const QJsonValue message = error.toObject().value(QStringLiteral("message"));
            if (message.isString())
                return message.toString();
        }
        if (error.isString())
            return error.toString();
    }
    if (status == 429)
        return L(QStringLiteral("The provider says you're over your rate limit or out of credit."));
    if (status == 401)
        return L(QStringLiteral("That API key was rejected. Check it in AI Coach settings."));
    return QStringLiteral("HTTP ") + QString::number(status);
}

std::pair<QString, Conversation> splitSystem(const Conversation& conversation)
{
    QStringList system;
    Conversation rest;
    for (const ChatMessage& m : conversation) {
        if (m.role == QLatin1String("system"))
            system.append(m.content);
        else
            rest.append(m);
    }
    // With messages system A, user B, system C the result is "A\n\nC" and a conversation holding
    // only B. Without system messages the first part is empty.
    return {system.join(QStringLiteral("\n\n")), rest};
}

} // namespace HTTP

namespace Schema {

JsonSchema strict(const JsonSchema& schema)
{
    JsonSchema out = schema;
    // Only the plain string "object" matches. A type given as a list, such as ["object","null"],
    // leaves this level without the added rules.
    if (out.value(QStringLiteral("type")) == QLatin1String("object")) {
        out.insert(QStringLiteral("additionalProperties"), false);
        const QJsonValue props = out.value(QStringLiteral("properties"));
        // An object that lists no properties is still closed to extra ones, but gets no "required"
        // list.
        if (props.isObject()) {
            QJsonObject strictProps = props.toObject();
            QStringList names;
            for (auto it = strictProps.begin(); it != strictProps.end(); ++it) {
                names.append(it.key());
                if (it.value().isObject())
                    it.value() = strict(it.value().toObject());
            }
            std::sort(names.begin(), names.end());
            out.insert(QStringLiteral("properties"), strictProps);
            // Replaces any list already there, so optional properties become required: with
            // properties a and b, "required": ["a"] turns into ["a","b"].
            out.insert(QStringLiteral("required"), QJsonArray::fromStringList(names));
        }
    }
    // Outside the object branch, so that an array schema has its element schema rewritten too. An
    // "items" that isn't an object stays as it is.
    const QJsonValue items = out.value(QStringLiteral("items"));
    if (items.isObject())
        out.insert(QStringLiteral("items"), strict(items.toObject()));
    return out;
}

} // namespace Schema
} // namespace kest
