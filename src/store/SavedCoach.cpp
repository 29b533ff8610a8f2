#include "store/SavedCoach.h"

#include "store/DataCodec.h"
#include "store/Loc.h"

#include <QJsonArray>

namespace kest {

using namespace codec;

QJsonObject CoachScores::toJson() const
{
    QJsonObject o{{QLatin1String("voice"), voice},
                  {QLatin1String("hook"), hook},
                  {QLatin1String("clarity"), clarity},
                  {QLatin1String("length"), length},
                  {QLatin1String("cta"), cta}};
    if (kind)
        o.insert(QLatin1String("kind"), *kind);
    return o;
}

std::optional<CoachScores> CoachScores::fromJson(const QJsonObject& o, QString* error)
{
    try {
        CoachScores s;
        s.voice = reqInt(o, QLatin1String("voice"));
        s.hook = reqInt(o, QLatin1String("hook"));
        s.clarity = reqInt(o, QLatin1String("clarity"));
        s.length = reqInt(o, QLatin1String("length"));
        s.cta = reqInt(o, QLatin1String("cta"));
        s.kind = optString(o, QLatin1String("kind"));
        return s;
    } catch (const DecodeError& e) {
        if (error)
            *error = e.message;
        return std::nullopt;
    }
}

QJsonObject SavedCoach::Message::toJson() const
{
    QJsonObject o{{QLatin1String("role"), role}, {QLatin1String("text"), text}};
    if (sent)
        o.insert(QLatin1String("sent"), *sent);
    return o;
}

std::optional<SavedCoach::Message> SavedCoach::Message::fromJson(const QJsonObject& o,
                                                                 QString* error)
{
    try {
        Message m;
        m.role = reqString(o, QLatin1String("role"));
        m.text = reqString(o, QLatin1String("text"));
        m.sent = optString(o, QLatin1String("sent"));
        return m;
    } catch (const DecodeError& e) {
        if (error)
            *error = e.message;
        return std::nullopt;
    }
}

QJsonObject SavedCoach::toJson() const
{
    QJsonArray ms;
    for (const Message& m : messages)
        ms.append(m.toJson());
    QJsonObject o{{QLatin1String("messages"), ms},
                  {QLatin1String("system"), system},
                  {QLatin1String("firstUser"), firstUser},
                  {QLatin1String("draftSent"), draftSent},
                  {QLatin1String("date"), dateText(date)}};
    if (scores)
        o.insert(QLatin1String("scores"), scores->toJson());
    return o;
}

std::optional<SavedCoach> SavedCoach::fromJson(const QJsonObject& o, QString* error)
{
    try {
        SavedCoach c;
        const QJsonArray ms = reqArray(o, QLatin1String("messages"));
        c.messages.reserve(ms.size());
        for (qsizetype i = 0; i < ms.size(); ++i) {
            QString err;
            std::optional<Message> m;
            try {
                m = Message::fromJson(asObject(ms.at(i)), &err);
            } catch (const DecodeError& e) {
                err = e.message;
            }
            if (!m)
                fail(QStringLiteral("messages[%1].").arg(i) + err);
            c.messages.append(*m);
        }
        if (!absent(o, QLatin1String("scores"))) {
            QString err;
            std::optional<CoachScores> s;
            try {
                s = CoachScores::fromJson(asObject(o.value(QLatin1String("scores"))), &err);
            } catch (const DecodeError& e) {
                err = e.message;
            }
            if (!s)
                fail(QStringLiteral("scores.") + err);
            c.scores = s;
        }
        c.system = reqString(o, QLatin1String("system"));
        c.firstUser = reqString(o, QLatin1String("firstUser"));
        c.draftSent = reqString(o, QLatin1String("draftSent"));
        c.date = reqDate(o, QLatin1String("date"));
        return c;
    } catch (const DecodeError& e) {
        if (error)
            *error = e.message;
        return std::nullopt;
    }
}

QList<QPair<QString, qint64>> CoachScores::items() const
{
    return {{L(QStringLiteral("Voice match")), voice},
            {L(QStringLiteral("Hook")), hook},
            {L(QStringLiteral("Clarity & structure")), clarity},
            {L(QStringLiteral("Length & formatting")), length},
            {L(QStringLiteral("Call to action")), cta}};
}

QString CoachScores::promptNote() const
{
    return QStringLiteral("\n\nYou already scored this draft (out of 10): voice match ") + QString::number(voice)
        + QStringLiteral(", hook ") + QString::number(hook) + QStringLiteral(", clarity & structure ")
        + QString::number(clarity) + QStringLiteral(", length & formatting ") + QString::number(length)
        + QStringLiteral(", call to action ") + QString::number(cta)
        + QStringLiteral(". Keep your written feedback consistent with these scores.");
}

} // namespace kest
