// An answer that fits a JSON schema, for the model servers of the walk and the benchmarks:
// every field filled, enums taken in turn, arrays as long as the schema allows.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <algorithm>

namespace kest::test {

// `text` fills the free-text fields: %1 is the field's name, %2 a running number.
inline QJsonValue schemaAnswer(const QJsonObject& schema, const QString& key, int& serial, const QString& text)
{
    ++serial;
    if (schema.contains(QStringLiteral("enum"))) {
        const QJsonArray options = schema.value(QStringLiteral("enum")).toArray();
        return options.at(serial % options.size());
    }
    const QString type = schema.value(QStringLiteral("type")).toString();
    if (type == QLatin1String("object")) {
        QJsonObject o;
        const QJsonObject props = schema.value(QStringLiteral("properties")).toObject();
        for (auto it = props.begin(); it != props.end(); ++it)
            o.insert(it.key(), schemaAnswer(it.value().toObject(), it.key(), serial, text));
        return o;
    }
    if (type == QLatin1String("array")) {
        const int min = schema.value(QStringLiteral("minItems")).toInt(3);
        const int max = schema.value(QStringLiteral("maxItems")).toInt(std::max(min, 3));
        const int n = std::clamp(std::max(min, 3), min, max);
        QJsonArray a;
        for (int i = 0; i < n; ++i)
            a.append(schemaAnswer(schema.value(QStringLiteral("items")).toObject(), key, serial, text));
        return a;
    }
    if (type == QLatin1String("integer"))
        return schema.contains(QStringLiteral("minimum")) ? schema.value(QStringLiteral("minimum")).toInt() + 1 : 7;
    if (type == QLatin1String("number"))
        return 0.5;
    if (type == QLatin1String("boolean"))
        return true;
    if (key == QLatin1String("emoji"))
        return QStringLiteral("🧭");
    return text.arg(key).arg(serial);
}

} // namespace kest::test
