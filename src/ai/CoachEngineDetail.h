#pragma once
// What the parts of the engine share: the local server's API paths, the request shape, the
// names we accept, and the state of a model download.
#include "ai/CoachEngine.h"
#include "ai/Http.h"
#include "ai/HttpTransfer.h"
#include "ai/LineReader.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>

namespace kest::engine {

inline constexpr qint64 diskMargin = 1'000'000'000;
inline const QString modelFamily = QStringLiteral("qwen3.5");

inline QUrl api(const QUrl& base, const QString& path)
{
    QUrl u = base;
    QString p = base.path();
    if (!p.endsWith(u'/'))
        p += u'/';
    u.setPath(p + path);
    return u;
}

// A tag suffix we accept as a file name and as a model name: no path separators, no dot-files.
inline bool isPlainName(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]*$"));
    return re.match(name).hasMatch();
}

inline QByteArray jsonBody(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

inline QNetworkRequest jsonRequest(const QUrl& url, int timeoutMs)
{
    QNetworkRequest r = HTTP::newRequest(url, timeoutMs);
    // Qt would otherwise label a body it sends as a web form.
    r.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    return r;
}

} // namespace kest::engine

namespace kest {


struct CoachEngine::Pull {
    quint64 gen = 0;
    ModelChoice choice;
    QHash<QString, double> completed; // digest -> bytes
    LineReader reader;
    QPointer<HttpTransfer> transfer;
    quint64 ticket = 0;
};

} // namespace kest
