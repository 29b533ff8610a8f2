#include "store/KestData.h"

#include "store/DataCodec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace kest {

using namespace codec;

const QList<GoalMode>& allGoalModes()
{
    static const QList<GoalMode> all{GoalMode::publishDaily, GoalMode::writeDaily};
    return all;
}

QString rawValue(GoalMode m)
{
    return m == GoalMode::publishDaily ? QStringLiteral("publishDaily")
                                       : QStringLiteral("writeDaily");
}

std::optional<GoalMode> goalModeFromRaw(const QString& raw)
{
    for (GoalMode m : allGoalModes())
        if (rawValue(m) == raw)
            return m;
    return std::nullopt;
}

namespace {

QJsonObject mapToJson(const QMap<QString, qint64>& m)
{
    QJsonObject o;
    for (auto it = m.begin(); it != m.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

// A defaulted key: missing or null gives the default, any other shape is an error.
QMap<QString, qint64> readDayMap(const QJsonObject& root, QLatin1StringView key)
{
    QMap<QString, qint64> out;
    if (absent(root, key))
        return out;
    const QJsonObject o = reqObject(root, key);
    for (auto it = o.begin(); it != o.end(); ++it) {
        try {
            out.insert(it.key(), asInt(it.value()));
        } catch (const DecodeError& e) {
            fail(QString(key) + u'.' + it.key() + e.message);
        }
    }
    return out;
}

QSet<QString> readDaySet(const QJsonObject& root, QLatin1StringView key)
{
    QSet<QString> out;
    if (absent(root, key))
        return out;
    const QStringList list = reqStringList(root, key);
    out = QSet<QString>(list.begin(), list.end());
    return out;
}

QByteArray rawJson(const QJsonValue& v)
{
    if (v.isObject())
        return QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
    if (v.isArray())
        return QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact);
    // A scalar: wrap it so the text stays valid JSON on its own.
    QJsonArray wrap{v};
    const QByteArray a = QJsonDocument(wrap).toJson(QJsonDocument::Compact);
    return a.mid(1, a.size() - 2);
}

} // namespace

QJsonObject KestData::toJson() const
{
    QJsonArray ps;
    for (const Post& p : posts)
        ps.append(p.toJson());
    QJsonObject o{{QLatin1String("posts"), ps},
                  {QLatin1String("xp"), xp},
                  {QLatin1String("dailyWords"), mapToJson(dailyWords)},
                  {QLatin1String("dailyIdeas"), mapToJson(dailyIdeas)},
                  {QLatin1String("freezes"), freezes},
                  {QLatin1String("frozenDays"), sortedArray(frozenDays)},
                  {QLatin1String("bestStreak"), bestStreak},
                  {QLatin1String("completedDays"), sortedArray(completedDays)}};
    if (lastProcessedDay)
        o.insert(QLatin1String("lastProcessedDay"), *lastProcessedDay);
    if (strategy)
        o.insert(QLatin1String("strategy"), strategy->toJson());
    if (secondBrain)
        o.insert(QLatin1String("secondBrain"), secondBrain->toJson());
    return o;
}

DecodedData decodeData(const QByteArray& bytes)
{
    DecodedData out;
    QJsonParseError perr;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &perr);
    if (perr.error != QJsonParseError::NoError) {
        out.error = QStringLiteral("not JSON: ") + perr.errorString();
        return out;
    }
    if (!doc.isObject()) {
        out.error = QStringLiteral("the root is not an object");
        return out;
    }
    const QJsonObject root = doc.object();
    try {
        KestData d;
        if (!absent(root, QLatin1String("posts"))) {
            const QJsonArray a = reqArray(root, QLatin1String("posts"));
            d.posts.reserve(a.size());
            for (qsizetype i = 0; i < a.size(); ++i) {
                const QJsonValue v = a.at(i);
                if (!v.isObject())
                    fail(QStringLiteral("posts[%1]: not an object").arg(i));
                QString err;
                auto p = Post::fromJson(v.toObject(), &err);
                if (!p)
                    fail(QStringLiteral("posts[%1].").arg(i) + err);
                d.posts.append(std::move(*p));
            }
        }
        if (!absent(root, QLatin1String("xp")))
            d.xp = reqInt(root, QLatin1String("xp"));
        d.dailyWords = readDayMap(root, QLatin1String("dailyWords"));
        d.dailyIdeas = readDayMap(root, QLatin1String("dailyIdeas"));
        if (!absent(root, QLatin1String("freezes")))
            d.freezes = reqInt(root, QLatin1String("freezes"));
        d.frozenDays = readDaySet(root, QLatin1String("frozenDays"));
        d.lastProcessedDay = optString(root, QLatin1String("lastProcessedDay"));
        if (!absent(root, QLatin1String("bestStreak")))
            d.bestStreak = reqInt(root, QLatin1String("bestStreak"));
        d.completedDays = readDaySet(root, QLatin1String("completedDays"));

        // The two feature records are tolerant: a bad one reads as absent, and its text is
        // handed back so it can be kept before a write drops it.
        if (!absent(root, QLatin1String("strategy"))) {
            const QJsonValue v = root.value(QLatin1String("strategy"));
            QString err;
            if (v.isObject())
                d.strategy = Strategy::fromJson(v.toObject(), &err);
            if (!d.strategy)
                out.unreadableStrategy = rawJson(v);
        }
        if (!absent(root, QLatin1String("secondBrain"))) {
            const QJsonValue v = root.value(QLatin1String("secondBrain"));
            QString err;
            if (v.isObject())
                d.secondBrain = SecondBrain::fromJson(v.toObject(), &err);
            if (!d.secondBrain)
                out.unreadableSecondBrain = rawJson(v);
        }
        out.data = std::move(d);
    } catch (const DecodeError& e) {
        out.error = e.message;
    }
    return out;
}

QByteArray encodeData(const KestData& data)
{
    return QJsonDocument(data.toJson()).toJson(QJsonDocument::Compact);
}

} // namespace kest
