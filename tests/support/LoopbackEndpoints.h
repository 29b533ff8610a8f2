#pragma once
// Cloud endpoints that point at a loopback server. Lives with the tests only: the application
// never links this, so nothing in it can send a key anywhere but the providers.
#include "ai/CloudEndpoints.h"

#include <QString>

namespace kest::test {

inline CloudEndpoints loopbackEndpoints(quint16 port)
{
    CloudEndpoints e;
    const QString base = QStringLiteral("http://127.0.0.1:%1/v1/").arg(port);
    e.anthropicBase = QUrl(base);
    e.openaiBase = QUrl(base);
    return e;
}

} // namespace kest::test
