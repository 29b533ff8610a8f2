// The local coach engine pointed at a model server that is already running (a loopback server
// of the walk or a benchmark): nothing of its own to start or download, and a machine that
// always has room for the model.
#pragma once

#include "ai/CoachEngine.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace kest::test {

inline EngineConfig outsideEngine(const QString& dataFolder, const QUrl& server)
{
    EngineConfig config;
    config.port = 1; // no server of our own
    config.dataFolder = dataFolder;
    config.externalURL = server;
    config.physicalMemory = [] { return quint64(16) << 30; };
    config.freeBytes = [](const QString&) { return std::optional<qint64>(qint64(100'000'000'000)); };
    config.trustListener = [](quint16) { return true; };
    return config;
}

} // namespace kest::test
