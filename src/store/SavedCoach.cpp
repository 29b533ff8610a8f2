#include "store/SavedCoach.h"

#include "store/DataCodec.h"
#include "store/Loc.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <mutex>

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

namespace {
bool isText(const QJsonObject& o, QLatin1StringView key) { return o.value(key).isString(); }
bool isOptionalText(const QJsonObject& o, QLatin1StringView key)
{
    return absent(o, key) || o.value(key).isString();
}
bool isInteger(const QJsonObject& o, QLatin1StringView key)
{
    const QJsonValue v = o.value(key);
    return v.isDouble() && v.toInteger(0) == v.toInteger(1);
}
} // namespace

bool SavedCoach::isValidJson(const QJsonObject& o)
{
    // The same rules as fromJson, as type checks only: no text is copied out.
    const QJsonValue ms = o.value(QLatin1String("messages"));
    if (!ms.isArray())
        return false;
    for (const QJsonValue m : ms.toArray()) {
        if (!m.isObject())
            return false;
        const QJsonObject mo = m.toObject();
        if (!isText(mo, QLatin1String("role")) || !isText(mo, QLatin1String("text"))
            || !isOptionalText(mo, QLatin1String("sent")))
            return false;
    }
    if (!absent(o, QLatin1String("scores"))) {
        const QJsonValue sv = o.value(QLatin1String("scores"));
        if (!sv.isObject())
            return false;
        const QJsonObject so = sv.toObject();
        for (const char* key : {"voice", "hook", "clarity", "length", "cta"})
            if (!isInteger(so, QLatin1String(key)))
                return false;
        if (!isOptionalText(so, QLatin1String("kind")))
            return false;
    }
    if (!isText(o, QLatin1String("system")) || !isText(o, QLatin1String("firstUser"))
        || !isText(o, QLatin1String("draftSent")))
        return false;
    const QJsonValue date = o.value(QLatin1String("date"));
    return date.isString() && parseDate(date.toString()).has_value();
}

// --- StoredCoach ------------------------------------------------------------------------------

struct StoredCoach::Text {
    QByteArray json;
    mutable std::once_flag made;
    mutable std::optional<SavedCoach> record;

    const std::optional<SavedCoach>& review() const
    {
        // Checked when it was read, so it reads again; should it not, the post has no review
        // rather than a made-up one.
        std::call_once(made, [this] { record = SavedCoach::fromJson(QJsonDocument::fromJson(json).object()); });
        return record;
    }
};

StoredCoach::StoredCoach(const SavedCoach& coach) : m_record(std::make_shared<const SavedCoach>(coach)) {}

StoredCoach::StoredCoach(const std::optional<SavedCoach>& coach)
{
    if (coach)
        m_record = std::make_shared<const SavedCoach>(*coach);
}

StoredCoach StoredCoach::fromCheckedJson(QByteArray json)
{
    StoredCoach c;
    auto text = std::make_shared<Text>();
    text->json = std::move(json);
    c.m_text = std::move(text);
    return c;
}

std::optional<SavedCoach> StoredCoach::get() const
{
    if (m_record)
        return *m_record;
    if (m_text)
        return m_text->review();
    return std::nullopt;
}

const SavedCoach& StoredCoach::operator*() const
{
    static const SavedCoach none;
    if (m_record)
        return *m_record;
    if (m_text && m_text->review())
        return *m_text->review();
    return none;
}

QJsonObject StoredCoach::toJson() const
{
    if (m_record)
        return m_record->toJson();
    if (m_text)
        return QJsonDocument::fromJson(m_text->json).object();
    return {};
}

bool StoredCoach::operator==(const StoredCoach& other) const
{
    if (m_record == other.m_record && m_text == other.m_text)
        return true; // the same one, or both absent
    if (has_value() != other.has_value())
        return false;
    if (m_text && other.m_text && m_text->json == other.m_text->json)
        return true;
    return get() == other.get();
}

} // namespace kest
