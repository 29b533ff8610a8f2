/*
 * Turns a strategy into prompts and JSON schemas, sends them to the coach and turns the answer
 * back into strategy records. Each request hands out a StrategyReply at once and answers later
 * through its signals. The returned bytes are first decoded into the plain Gen records, where a
 * missing or mistyped key rejects the answer, and then cleaned into pillars and ideas with fresh
 * ids. The reply's done flag is shared by the success, failure and cancel paths: whichever comes
 * first sets it, and the handlers stay silent after that.
 */
#include "strategy/StrategyAI.h"

#include "ai/AI.h"
#include "store/Caps.h"
#include "store/Graphemes.h"
#include "store/Post.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>
#include <algorithm>

namespace kest {

namespace {

QString couldNotBuild() { return L(QStringLiteral("The coach couldn't build a strategy. Try again.")); }

// Ids are made here and never taken from the model's answer, so pillars of two answers can't
// collide when StrategyJobs merges them.
QString newID() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

QJsonObject stringType() { return QJsonObject{{QStringLiteral("type"), QStringLiteral("string")}}; }

// The allowed kinds come from allPostKinds(), so a new kind reaches the schema without an edit
// here. They are raw values because clean() maps them back with postKindFromRaw().
QJsonObject ideaSchema()
{
    QJsonArray kinds;
    for (PostKind k : allPostKinds())
        kinds.append(rawValue(k));
    QJsonObject kind = stringType();
    kind.insert(QStringLiteral("enum"), kinds);
    return QJsonObject{
        {QStringLiteral("type"), QStringLiteral("object")},
        {QStringLiteral("properties"), QJsonObject{{QStringLiteral("text"), stringType()}, {QStringLiteral("kind"), kind}}},
        {QStringLiteral("required"), QJsonArray{QStringLiteral("text"), QStringLiteral("kind")}},
    };
}

// With min and max both 4, as the callers here pass, the schema asks for exactly four ideas.
QJsonObject ideaList(int min, int max)
{
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("array")},
                       {QStringLiteral("minItems"), min},
                       {QStringLiteral("maxItems"), max},
                       {QStringLiteral("items"), ideaSchema()}};
}

// The counts in this schema are a request, not a guarantee. decodeStrategy() checks keys and types
// again but sets no minimum: an answer with two pillars still decodes, and one with five is cut to
// four.
QJsonObject strategySchema()
{
    const QJsonObject pillar{
        {QStringLiteral("type"), QStringLiteral("object")},
        {QStringLiteral("properties"),
         QJsonObject{{QStringLiteral("name"), stringType()},
                     {QStringLiteral("why"), stringType()},
                     {QStringLiteral("emoji"), stringType()},
                     {QStringLiteral("ideas"), ideaList(4, 4)}}},
        {QStringLiteral("required"),
         QJsonArray{QStringLiteral("name"), QStringLiteral("why"), QStringLiteral("emoji"), QStringLiteral("ideas")}},
    };
    return QJsonObject{
        {QStringLiteral("type"), QStringLiteral("object")},
        {QStringLiteral("properties"),
         QJsonObject{{QStringLiteral("positioning"), stringType()},
                     {QStringLiteral("pillars"),
                      QJsonObject{{QStringLiteral("type"), QStringLiteral("array")},
                                  {QStringLiteral("minItems"), 3},
                                  {QStringLiteral("maxItems"), 4},
                                  {QStringLiteral("items"), pillar}}}}},
        {QStringLiteral("required"), QJsonArray{QStringLiteral("positioning"), QStringLiteral("pillars")}},
    };
}

// The list is wrapped in an object and not sent as a bare array, because object() refuses any
// other top level and ideas() looks it up by its key.
QJsonObject moreSchema()
{
    return QJsonObject{
        {QStringLiteral("type"), QStringLiteral("object")},
        {QStringLiteral("properties"), QJsonObject{{QStringLiteral("ideas"), ideaList(4, 4)}}},
        {QStringLiteral("required"), QJsonArray{QStringLiteral("ideas")}},
    };
}

// The answer's records, decoded strictly: every key listed must be there with its type;
// other keys are ignored.
struct GenIdea {
    QString text;
    QString kind;
};
struct GenPillar {
    QString name, why, emoji;
    QList<GenIdea> ideas;
};
struct GenStrategy {
    QString positioning;
    QList<GenPillar> pillars;
};

// A missing key reads as an undefined value, so it fails the same way as null or a number. An
// empty string passes; whether blanks are acceptable is decided later. On false, out is left as it
// was.
bool text(const QJsonObject& o, const char* key, QString& out)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isString())
        return false;
    out = v.toString();
    return true;
}

// One bad item fails the whole list. Items before it may already be in out by then, so a caller
// must drop out when this returns false. An empty array is accepted and adds nothing.
bool ideas(const QJsonObject& o, QList<GenIdea>& out)
{
    const QJsonValue v = o.value(QLatin1String("ideas"));
    if (!v.isArray())
        return false;
    for (const QJsonValue& item : v.toArray()) {
        if (!item.isObject())
            return false;
        GenIdea idea;
        if (!text(item.toObject(), "text", idea.text) || !text(item.toObject(), "kind", idea.kind))
            return false;
        // Applied to the raw text, ahead of the trimming and quote removal in clean().
        Caps::text(idea.text, StrategyCaps::ideaChars, "an idea");
        out << idea;
    }
    return true;
}

// Gives nothing both for broken JSON and for valid JSON whose top level is an array. Words around
// the JSON are a parse error too, which is why the system prompts ask for JSON only.
std::optional<QJsonObject> object(const QByteArray& json)
{
    QJsonParseError e;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &e);
    if (e.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

// All or nothing for the pillars it reads: one without a "why" makes the whole answer undecodable.
// Blank names and blank positionings get through here and are judged in build().
std::optional<GenStrategy> decodeStrategy(const QByteArray& json)
{
    const auto o = object(json);
    if (!o)
        return std::nullopt;
    GenStrategy s;
    if (!text(*o, "positioning", s.positioning) || !o->value(QLatin1String("pillars")).isArray())
        return std::nullopt;
    Caps::text(s.positioning, StrategyCaps::positioningChars, "a positioning");
    const QJsonArray pillars = o->value(QLatin1String("pillars")).toArray();
    for (const QJsonValue& item : pillars) {
        // Tested before the item is looked at, so surplus pillars can't spoil an answer. With five
        // pillars the fifth pass finds four kept, logs 4 of 5 and stops, even if the fifth is
        // malformed.
        if (s.pillars.size() == StrategyCaps::pillars) {
            Caps::logDropped("pillars", s.pillars.size(), pillars.size());
            break;
        }
        if (!item.isObject())
            return std::nullopt;
        const QJsonObject p = item.toObject();
        GenPillar pillar;
        if (!text(p, "name", pillar.name) || !text(p, "why", pillar.why) || !text(p, "emoji", pillar.emoji)
            || !ideas(p, pillar.ideas))
            return std::nullopt;
        Caps::text(pillar.name, StrategyCaps::pillarNameChars, "a pillar name");
        Caps::text(pillar.why, StrategyCaps::pillarWhyChars, "a pillar's reason");
        s.pillars << pillar;
    }
    return s;
}

std::optional<QList<GenIdea>> decodeIdeas(const QByteArray& json)
{
    const auto o = object(json);
    QList<GenIdea> out;
    if (!o || !ideas(*o, out))
        return std::nullopt;
    return out;
}

// Straight and curly double quotes only. Apostrophes and single quotes are left alone, since they
// can belong to the last or first word.
bool isQuote(QChar c) { return c == u'"' || c == QChar(0x201C) || c == QChar(0x201D); }

// Every list of ideas asks for four: the first four usable ones are kept (see Caps).
QList<StrategyIdea> clean(const QList<GenIdea>& answer, const QString& pillarID)
{
    QList<StrategyIdea> out;
    for (const GenIdea& g : answer) {
        // Counts the ideas kept, not those read, so a blank one doesn't use up a place. Of six
        // ideas with the second blank, the first, third, fourth and fifth are kept, and the loop
        // stops at the sixth.
        if (out.size() == StrategyCaps::ideasPerAnswer) {
            Caps::logDropped("ideas", out.size(), answer.size());
            break;
        }
        // Quotes come off only once the outer white space is gone; white space that stood
        // between a quote and the words stays.
        QString t = g.text.trimmed();
        // The kept text is the half-open range from b to e. For "Why?" with its quotes, six
        // characters long, b ends at 1 and e at 5, so mid(1, 4) gives the bare word and its
        // question mark. A text of nothing but quotes ends with b equal to e and is skipped below.
        qsizetype b = 0, e = t.size();
        while (b < e && isQuote(t[b]))
            ++b;
        while (e > b && isQuote(t[e - 1]))
            --e;
        t = t.mid(b, e - b);
        if (t.isEmpty())
            continue;
        StrategyIdea idea;
        idea.id = newID();
        idea.pillarID = pillarID;
        // The decoder accepts any string as a kind, whatever the schema's enum says. An unknown
        // one falls back to value, so a usable idea isn't lost over its label.
        idea.kind = postKindFromRaw(g.kind).value_or(PostKind::value);
        idea.text = t;
        idea.used = false;
        out << idea;
    }
    return out;
}

// Only a truly empty answer is replaced; one made of spaces goes into the prompt as it is.
QString orNotGiven(const QString& answer) { return answer.isEmpty() ? QStringLiteral("(not given)") : answer; }

} // namespace

// The flag is looked at first because coach is just a default value when the answer did not
// decode.
QString StrategyError::description() const
{
    return undecodable ? L(QStringLiteral("The coach's answer couldn't be read. Try again.")) : coach.description();
}

QString StrategyError::buildMessage() const { return undecodable ? couldNotBuild() : coach.description(); }

// Stops the AI request when its reply is deleted early. The pointer is a QPointer, so it reads
// null once the AI reply is gone.
StrategyReply::~StrategyReply()
{
    if (m_json)
        m_json->cancel();
}

void StrategyReply::cancel()
{
    // Set before the AI reply is cancelled: should that make it report a failure at once, the
    // handler finds the reply done and emits nothing.
    m_done = true;
    if (m_json)
        m_json->cancel();
}

// Shared by both system prompts. The labels are drawn from the same allPostKinds() list as the
// schema's enum, so prompt and schema offer the same kinds.
QString StrategyAI::rules(Lang lang)
{
    QStringList labels;
    for (PostKind k : allPostKinds())
        labels << promptLabel(k);
    return QStringLiteral("Rules:\n- Write everything in ") + nativeName(lang)
        + QStringLiteral(".\n- Post ideas are short prompts or questions (at most 14 words) that tell the author WHAT "
                         "to write about. Never write the post, a hook, or example sentences.\n- Make ideas specific "
                         "to the author's audience, offer and expertise. No generic advice.\n- Each idea has a kind: ")
        + labels.join(QStringLiteral("; "))
        + QStringLiteral(".\n- Spread the kinds so they follow the author's goal; offer ideas should be a minority.");
}

// Serves as the complete user message of build() and as the opening of moreUser().
QString StrategyAI::about(const Strategy& s)
{
    return goalSentence(s.goal) + QStringLiteral("\nWho they want to reach: ") + orNotGiven(s.audience)
        + QStringLiteral("\nWhat they offer or want: ") + orNotGiven(s.offer)
        + QStringLiteral("\nWhat they know a lot about: ") + orNotGiven(s.topics);
}

// The numbers in this text are repeated in strategySchema() and StrategyCaps. Change them
// together, or the prompt asks for one size while the schema or the caps hold the answer to
// another.
QString StrategyAI::buildSystem(Lang lang)
{
    return QStringLiteral(
               "You are a LinkedIn personal-brand strategist. Build a simple content strategy for the author.\n"
               "- positioning: one sentence, max 20 words: who they help and how, in plain words.\n"
               "- pillars: 3 or 4 content pillars (recurring topics) that connect what they know with their goal. "
               "Each has a short name (2-4 words), one sentence on why it serves the goal, one emoji, and 4 post "
               "ideas.\n")
        + rules(lang) + QStringLiteral("\nReply with JSON only.");
}

// The count of four here goes with moreSchema() and StrategyCaps::ideasPerAnswer.
QString StrategyAI::moreSystem(Lang lang)
{
    return QStringLiteral("You are a LinkedIn personal-brand strategist. Give 4 NEW post ideas for one content pillar.\n")
        + rules(lang) + QStringLiteral("\nReply with JSON only.");
}

QString StrategyAI::moreUser(const Strategy& s, const Pillar& pillar)
{
    // The pillar's ideas are listed so the model doesn't repeat them; the latest hundred are
    // plenty for that, and a pillar of thousands would swell every request.
    constexpr qsizetype listed = 100;
    // The end of the list is the part to keep, since StrategyJobs::moreIdeas() appends new ideas
    // there. With 250 ideas, mid(150) leaves the last hundred.
    QList<StrategyIdea> have = s.ideasFor(pillar);
    if (have.size() > listed)
        have = have.mid(have.size() - listed);
    QStringList lines;
    for (const StrategyIdea& idea : have)
        lines << QStringLiteral("- ") + idea.text;
    return about(s) + QStringLiteral("\nPillar: ") + pillar.name + QStringLiteral(" (") + pillar.why
        + QStringLiteral(")\nIdeas they already have (don't repeat):\n") + lines.join(u'\n');
}

// Returns before any answer is there, so the caller can connect to the reply first. Nothing here
// deletes the reply after it ends; that is left to the caller or the parent.
StrategyReply* StrategyAI::build(const Strategy& strategy, Lang lang, QObject* parent)
{
    auto* reply = new StrategyReply(parent);
    AIJsonReply* json = AI::shared()->json(buildSystem(lang), about(strategy), strategySchema(), 0.3, reply);
    reply->m_json = json;
    QObject::connect(json, &AIJsonReply::failed, reply, [reply](const CoachError& e) {
        if (reply->isDone())
            return;
        // Marked done before the signal goes out, so a slot that asks isDone() sees an ended
        // request.
        reply->finish();
        Q_EMIT reply->failed(StrategyError::of(e));
    });
    // The strategy is captured by value: the answer is laid over the strategy as it was when the
    // request started, and later edits are not in it. StrategyJobs::generate() merges for that
    // reason.
    QObject::connect(json, &AIJsonReply::finished, reply, [reply, strategy](const QByteArray& bytes) {
        if (reply->isDone())
            return;
        reply->finish();
        const auto answer = decodeStrategy(bytes);
        if (!answer) {
            Q_EMIT reply->failed(StrategyError::decode());
            return;
        }
        Strategy out = strategy;
        out.positioning = answer->positioning.trimmed();
        // The loop below appends, so the old entries have to go first. StrategyJobs::generate()
        // relies on this too: it joins the result with the stored lists, and old pillars left in
        // here would be saved twice.
        out.pillars.clear();
        out.ideas.clear();
        for (const GenPillar& g : answer->pillars) {
            Pillar p;
            p.id = newID();
            p.name = trimHorizontal(g.name);
            p.why = trimHorizontal(g.why);
            // Cut by graphemes and not by QChars, because a single emoji can take several code
            // units and half of one would not display.
            p.emoji = Graphemes::left(trimHorizontal(g.emoji), 2);
            out.pillars << p;
            // The ideas carry the id made just above, which is their only link to the pillar.
            out.ideas << clean(g.ideas, p.id);
        }
        // An answer of blanks would replace the user's strategy with nothing: a strategy needs
        // its positioning and at least one pillar with a name.
        const bool named = std::any_of(
            out.pillars.cbegin(), out.pillars.cend(), [](const Pillar& p) { return !p.name.trimmed().isEmpty(); });
        // One named pillar is enough, and unnamed ones beside it are kept. The error is a coach
        // error rather than decode(), since the JSON itself was readable.
        if (!named || out.positioning.isEmpty()) {
            Q_EMIT reply->failed(StrategyError::of(CoachError::server(couldNotBuild())));
            return;
        }
        // StrategyJobs replaces this time with the store's own clock before it saves.
        out.updated = QDateTime::currentDateTime();
        Q_EMIT reply->built(out);
    });
    return reply;
}

StrategyReply* StrategyAI::moreIdeas(const Strategy& strategy, const Pillar& pillar, Lang lang, QObject* parent)
{
    auto* reply = new StrategyReply(parent);
    AIJsonReply* json = AI::shared()->json(moreSystem(lang), moreUser(strategy, pillar), moreSchema(), 0.7, reply);
    reply->m_json = json;
    QObject::connect(json, &AIJsonReply::failed, reply, [reply](const CoachError& e) {
        if (reply->isDone())
            return;
        reply->finish();
        Q_EMIT reply->failed(StrategyError::of(e));
    });
    // Just the id is kept for the handler, because the caller's pillar may no longer exist when
    // the answer arrives.
    const QString pillarID = pillar.id;
    QObject::connect(json, &AIJsonReply::finished, reply, [reply, pillarID](const QByteArray& bytes) {
        if (reply->isDone())
            return;
        reply->finish();
        const auto answer = decodeIdeas(bytes);
        if (!answer) {
            Q_EMIT reply->failed(StrategyError::decode());
            return;
        }
        // The list can be empty when every idea was blank or only quotes; that still counts as an
        // answer, not as a failure.
        Q_EMIT reply->ideasReady(clean(*answer, pillarID));
    });
    return reply;
}

} // namespace kest
