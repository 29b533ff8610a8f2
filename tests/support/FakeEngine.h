#pragma once
// The real CoachEngine driving the fake engine program (tests/support/fake-engine), in a
// temporary home: a free port, a data folder, the script the fake reads and the record it
// writes. Tests that use it define KEST_FAKE_ENGINE as the program's path.
#include "FreePort.h"
#include "ai/CoachEngine.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <memory>

namespace kest::test {

constexpr quint64 GiB = quint64(1) << 30;

struct FakeEngine {
    QTemporaryDir dir;
    quint16 port = freePort();
    QJsonObject script;

    FakeEngine()
    {
        script.insert(QStringLiteral("record"), recordPath());
        write();
        qputenv("KESTRIN_FAKE_ENGINE_SCRIPT", QFile::encodeName(scriptPath()));
        qputenv("KESTRIN_FAKE_MARKER", "marker-from-the-test");
    }

    QString scriptPath() const { return dir.filePath(QStringLiteral("script.json")); }
    QString recordPath() const { return dir.filePath(QStringLiteral("record.jsonl")); }
    QString dataFolder() const { return dir.filePath(QStringLiteral("data/Kestrin")); }

    void set(const QString& key, const QJsonValue& value)
    {
        script.insert(key, value);
        write();
    }
    void write() const
    {
        QFile f(scriptPath());
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(QJsonDocument(script).toJson());
    }

    EngineConfig config(quint64 memory = 16 * GiB, std::optional<qint64> free = qint64(100'000'000'000)) const
    {
        EngineConfig c;
        c.port = port;
        c.binaryPath = QStringLiteral(KEST_FAKE_ENGINE);
        c.dataFolder = dataFolder();
        c.pollCount = 120;
        c.pollIntervalMs = 50;
        // Nothing answers there: a real server on the default port must not take part.
        c.externalURL = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(freePort()));
        c.archSupported = true;
        c.physicalMemory = [memory] { return memory; };
        c.freeBytes = [free](const QString&) { return free; };
        return c;
    }

    // The fake's events, optionally only those of one kind.
    QList<QJsonObject> records(const QString& event = {}) const
    {
        QList<QJsonObject> out;
        QFile f(recordPath());
        if (!f.open(QIODevice::ReadOnly))
            return out;
        for (const QByteArray& line : f.readAll().split('\n')) {
            const QJsonObject o = QJsonDocument::fromJson(line).object();
            if (!o.isEmpty() && (event.isEmpty() || o.value(QStringLiteral("event")).toString() == event))
                out << o;
        }
        return out;
    }
    // The fake's events of one kind on one path.
    QList<QJsonObject> records(const QString& event, const QString& path) const
    {
        QList<QJsonObject> out;
        for (const QJsonObject& r : records(event))
            if (r.value(QStringLiteral("path")).toString() == path)
                out << r;
        return out;
    }
    QList<QJsonObject> requests(const QString& path) const { return records(QStringLiteral("request"), path); }

    // An installed model as the server leaves it: a manifest file named after the tag.
    void installManifest(const QString& name, const QString& registry = QStringLiteral("registry.ollama.ai")) const
    {
        const QString folder = dataFolder() + QStringLiteral("/Models/manifests/") + registry + QStringLiteral("/library/qwen3.5");
        QDir().mkpath(folder);
        QFile f(folder + u'/' + name);
        f.open(QIODevice::WriteOnly);
        f.write("{}");
    }
};

// The outcome of one ensureRunning() call.
struct Wait {
    bool done = false;
    std::optional<CoachError> error;
};

inline std::shared_ptr<Wait> ensure(CoachEngine& engine, QObject* context = nullptr)
{
    auto w = std::make_shared<Wait>();
    engine.ensureRunning(context, [w](const std::optional<CoachError>& e) {
        w->done = true;
        w->error = e;
    });
    return w;
}

} // namespace kest::test
