/*
 * Converts the content strategy records to JSON and back, supplies the fixed texts and default
 * percentages behind post kinds and brand goals, and holds one current strategy for other threads
 * to read. Raw names tie these together: they are the stored form of a kind or goal, the keys of
 * the mix, and what the FromRaw lookups compare against. Decoding signals trouble by throwing
 * DecodeError inside a record, and each fromJson turns that into nullopt plus a message, with the
 * strategy putting the place in front of what its pillars and ideas report.
 */
#include "store/Strategy.h"

#include "store/DataCodec.h"
#include "store/Loc.h"

#include <QJsonArray>
#include <QMutex>
#include <algorithm>
#include <cmath>

namespace kest {

using namespace codec;

// postKindFromRaw() searches this list and mixTotal() sums over it, so a kind added to the enum
// but not here could be written to JSON yet not read back, and its target would be missing from
// the total.
const QList<PostKind>& allPostKinds()
{
    // Built once on the first call, which C++ makes thread-safe, and it lives until exit, so
    // callers may keep the reference.
    static const QList<PostKind> all{PostKind::personal, PostKind::value, PostKind::proof,
                                     PostKind::opinion, PostKind::offer};
    return all;
}

// These strings are stored, both as an idea's kind and as mix keys. Renaming one makes existing
// ideas fail to decode with "unknown kind" and leaves the old mix entry under a key target() no
// longer looks up.
QString rawValue(PostKind k)
{
    switch (k) {
    case PostKind::personal: return QStringLiteral("personal");
    case PostKind::value: return QStringLiteral("value");
    case PostKind::proof: return QStringLiteral("proof");
    case PostKind::opinion: return QStringLiteral("opinion");
    case PostKind::offer: return QStringLiteral("offer");
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new kind lacks a case.
    return QStringLiteral("value");
}

// The inverse of rawValue() by trying each kind, so the two cannot drift apart. The match is
// exact, case included: "proof" is found, "Proof" gives nullopt.
std::optional<PostKind> postKindFromRaw(const QString& raw)
{
    for (PostKind k : allPostKinds())
        if (rawValue(k) == raw)
            return k;
    return std::nullopt;
}

QString title(PostKind k)
{
    switch (k) {
    case PostKind::personal: return L(QStringLiteral("Personal"));
    case PostKind::value: return L(QStringLiteral("Value"));
    case PostKind::proof: return L(QStringLiteral("Proof"));
    case PostKind::opinion: return L(QStringLiteral("Opinion"));
    case PostKind::offer: return L(QStringLiteral("Offer"));
    }
    return {};
}

QString emoji(PostKind k)
{
    switch (k) {
    case PostKind::personal: return QStringLiteral("🙋");
    case PostKind::value: return QStringLiteral("🧠");
    case PostKind::proof: return QStringLiteral("🏆");
    case PostKind::opinion: return QStringLiteral("💬");
    case PostKind::offer: return QStringLiteral("🎯");
    }
    return {};
}

QString subtitle(PostKind k)
{
    switch (k) {
    case PostKind::personal: return L(QStringLiteral("Stories, lessons, behind the scenes"));
    case PostKind::value: return L(QStringLiteral("Teach something: how-tos, tips, frameworks"));
    case PostKind::proof: return L(QStringLiteral("Results, case studies, wins with numbers"));
    case PostKind::opinion: return L(QStringLiteral("Takes and questions that start conversations"));
    case PostKind::offer: return L(QStringLiteral("Your product, service or newsletter"));
    }
    return {};
}

QString color(PostKind k)
{
    switch (k) {
    case PostKind::personal: return QStringLiteral("Brand.flame");
    case PostKind::value: return QStringLiteral("Brand.blue");
    case PostKind::proof: return QStringLiteral("Brand.mint");
    // The one kind with a literal colour instead of a Brand name, so whatever resolves these
    // references has to accept both forms.
    case PostKind::opinion: return QStringLiteral("#9B6BFF");
    case PostKind::offer: return QStringLiteral("Brand.gold");
    }
    return {};
}

const QList<BrandGoal>& allBrandGoals()
{
    static const QList<BrandGoal> all{BrandGoal::product, BrandGoal::clients, BrandGoal::career,
                                      BrandGoal::audience, BrandGoal::authority};
    return all;
}

// Stored as the strategy's goal. A changed string makes Strategy::fromJson() reject the whole
// strategy, since an unknown goal is an error there.
QString rawValue(BrandGoal g)
{
    switch (g) {
    case BrandGoal::product: return QStringLiteral("product");
    case BrandGoal::clients: return QStringLiteral("clients");
    case BrandGoal::career: return QStringLiteral("career");
    case BrandGoal::audience: return QStringLiteral("audience");
    case BrandGoal::authority: return QStringLiteral("authority");
    }
    // The same goal a default-constructed Strategy starts with.
    return QStringLiteral("career");
}

std::optional<BrandGoal> brandGoalFromRaw(const QString& raw)
{
    for (BrandGoal g : allBrandGoals())
        if (rawValue(g) == raw)
            return g;
    return std::nullopt;
}

QString title(BrandGoal g)
{
    switch (g) {
    case BrandGoal::product: return L(QStringLiteral("Sell a product or software"));
    case BrandGoal::clients: return L(QStringLiteral("Win clients for my services"));
    case BrandGoal::career: return L(QStringLiteral("Get hired or promoted"));
    case BrandGoal::audience: return L(QStringLiteral("Grow an audience or newsletter"));
    case BrandGoal::authority: return L(QStringLiteral("Become a known expert"));
    }
    return {};
}

QString subtitle(BrandGoal g)
{
    switch (g) {
    case BrandGoal::product:
        return L(QStringLiteral(
            "Founders and makers. Build trust in the problem you solve before you pitch."));
    case BrandGoal::clients:
        return L(QStringLiteral(
            "Coaches, consultants, freelancers. People buy from people they know."));
    case BrandGoal::career:
        return L(QStringLiteral("Show your skills and results so the right people notice you."));
    case BrandGoal::audience:
        return L(QStringLiteral("Creators. Give generously and turn readers into subscribers."));
    case BrandGoal::authority:
        return L(QStringLiteral("Speakers, authors, leaders. Strong ideas and a clear point of view."));
    }
    return {};
}

QString emoji(BrandGoal g)
{
    switch (g) {
    case BrandGoal::product: return QStringLiteral("🚀");
    case BrandGoal::clients: return QStringLiteral("🤝");
    case BrandGoal::career: return QStringLiteral("💼");
    case BrandGoal::audience: return QStringLiteral("📣");
    case BrandGoal::authority: return QStringLiteral("🎤");
    }
    return {};
}

// Each row adds up to 100, for example 15 + 40 + 20 + 10 + 15 for product. Nothing checks this at
// run time, so after changing one number another in the row has to give way.
QMap<PostKind, qint64> defaultMix(BrandGoal g)
{
    // All five parameters have the same type, so two swapped numbers would compile unnoticed. The
    // order is that of allPostKinds().
    auto row = [](qint64 personal, qint64 value, qint64 proof, qint64 opinion, qint64 offer) {
        return QMap<PostKind, qint64>{{PostKind::personal, personal},
                                      {PostKind::value, value},
                                      {PostKind::proof, proof},
                                      {PostKind::opinion, opinion},
                                      {PostKind::offer, offer}};
    };
    switch (g) {
    case BrandGoal::product: return row(15, 40, 20, 10, 15);
    case BrandGoal::clients: return row(30, 35, 15, 10, 10);
    // No offers for this goal, in line with the "No selling" in its goalSentence(). The zero is
    // still stored as an entry.
    case BrandGoal::career: return row(25, 40, 20, 15, 0);
    case BrandGoal::audience: return row(25, 45, 5, 15, 10);
    case BrandGoal::authority: return row(20, 40, 10, 25, 5);
    }
    return row(0, 0, 0, 0, 0);
}

// Left out of translation on purpose of its use in coachFacts(), which puts it after a lead-in and
// adds further sentences behind it. Each text therefore has to end with a full stop and no
// trailing space.
QString goalSentence(BrandGoal g)
{
    switch (g) {
    case BrandGoal::product:
        return QStringLiteral(
            "GOAL: sell a product or software. Build trust in the problem before the product: "
            "show the pain customers feel, teach around it, share proof from real users and the "
            "founder's story building it. Promote the product only in a minority of posts, never "
            "as a hard sell in every post.");
    case BrandGoal::clients:
        return QStringLiteral(
            "GOAL: win clients for services (coach, consultant, freelancer). People hire people "
            "they know and trust: share personal stories and lessons, teach the method "
            "generously, show client transformations (with permission), and make occasional "
            "clear invitations to work together.");
    case BrandGoal::career:
        return QStringLiteral(
            "GOAL: get hired or promoted. Show skills through results and how they think: "
            "projects, lessons, wins with numbers, opinions about their field. No selling; make "
            "it easy for recruiters and leaders to see their value.");
    case BrandGoal::audience:
        return QStringLiteral(
            "GOAL: grow an audience or newsletter. Give away a lot of value, have a recognizable "
            "point of view and personality, and regularly invite people to subscribe.");
    case BrandGoal::authority:
        return QStringLiteral(
            "GOAL: become a known expert, speaker or author. Strong, original opinions, "
            "frameworks with a name, deep expertise and stories from the stage or the field; "
            "start conversations.");
    }
    return {};
}

// --- Records --------------------------------------------------------------------------------

QJsonObject Pillar::toJson() const
{
    return QJsonObject{{QLatin1String("id"), id},
                       {QLatin1String("name"), name},
                       {QLatin1String("why"), why},
                       {QLatin1String("emoji"), emoji}};
}

// All four keys are required. The first one that fails ends the decode and the half-filled pillar
// is dropped. The error text is written only on failure, so a caller's string keeps its old
// content on success.
std::optional<Pillar> Pillar::fromJson(const QJsonObject& o, QString* error)
{
    try {
        Pillar p;
        p.id = reqString(o, QLatin1String("id"));
        p.name = reqString(o, QLatin1String("name"));
        p.why = reqString(o, QLatin1String("why"));
        p.emoji = reqString(o, QLatin1String("emoji"));
        return p;
    } catch (const DecodeError& e) {
        if (error)
            *error = e.message;
        return std::nullopt;
    }
}

namespace {
// Reads a kind by its raw name. fail() throws, so the dereference below it is reached only with a
// value. The message starts with the key, and inside a strategy it becomes, say, "ideas[2].kind:
// unknown kind".
PostKind reqKind(const QJsonObject& o, QLatin1StringView key)
{
    const auto k = postKindFromRaw(reqString(o, key));
    if (!k)
        fail(QString(key) + QStringLiteral(": unknown kind"));
    return *k;
}
} // namespace

// The kind goes out as its raw name, not its number, so reordering the enum leaves stored ideas
// intact.
QJsonObject StrategyIdea::toJson() const
{
    return QJsonObject{{QLatin1String("id"), id},
                       {QLatin1String("pillarID"), pillarID},
                       {QLatin1String("kind"), rawValue(kind)},
                       {QLatin1String("text"), text},
                       {QLatin1String("used"), used}};
}

// The pillarID is taken as it stands and not compared with the strategy's pillars. An idea whose
// pillar is gone still loads; it just turns up in no ideasFor() result.
std::optional<StrategyIdea> StrategyIdea::fromJson(const QJsonObject& o, QString* error)
{
    try {
        StrategyIdea i;
        i.id = reqString(o, QLatin1String("id"));
        i.pillarID = reqString(o, QLatin1String("pillarID"));
        i.kind = reqKind(o, QLatin1String("kind"));
        i.text = reqString(o, QLatin1String("text"));
        i.used = reqBool(o, QLatin1String("used"));
        return i;
    } catch (const DecodeError& e) {
        if (error)
            *error = e.message;
        return std::nullopt;
    }
}

Strategy::Strategy(BrandGoal goal_, const QString& audience_, const QString& offer_,
                   const QString& topics_, const QDateTime& now)
    : goal(goal_), audience(audience_), offer(offer_), topics(topics_), updated(now)
{
    // Moves the defaults from enum keys to the raw-name keys the mix uses. All five kinds get an
    // entry, so a career strategy holds "offer" with 0.
    const auto m = defaultMix(goal_);
    for (auto it = m.begin(); it != m.end(); ++it)
        mix.insert(rawValue(it.key()), it.value());
}

// Accepts a missing id so that callers need no check of their own. If two pillars share an id the
// first wins. The result is a copy: changing it does not change the strategy.
std::optional<Pillar> Strategy::pillar(const std::optional<QString>& id) const
{
    if (!id)
        return std::nullopt;
    for (const Pillar& p : pillars)
        if (p.id == *id)
            return p;
    return std::nullopt;
}

// A hand-edited value may lie outside 0 to 100 and is shown as it is, but held to a million
// either way, so sums and differences of the targets cannot overflow.
qint64 Strategy::target(PostKind k) const
{
    constexpr qint64 bound = 1'000'000;
    // A kind without an entry counts as 0. Only the returned number is clamped: a stored 5000000
    // is reported as 1000000 but written back by toJson() unchanged.
    return std::clamp<qint64>(mix.value(rawValue(k), 0), -bound, bound);
}

// Sums the known kinds only, so an unknown key in the mix does not count. A strategy fresh from
// its constructor gives 100; an edited one can give anything within five million either way.
qint64 Strategy::mixTotal() const
{
    qint64 sum = 0;
    for (PostKind k : allPostKinds())
        sum += target(k);
    return sum;
}

// Matches on the id alone and keeps the stored order. The ideas are copies, so marking one as used
// has to be done in the strategy itself.
QList<StrategyIdea> Strategy::ideasFor(const Pillar& p) const
{
    QList<StrategyIdea> out;
    for (const StrategyIdea& i : ideas)
        if (i.pillarID == p.id)
            out.append(i);
    return out;
}

QString Strategy::coachFacts() const
{
    QString s = QStringLiteral("The author's LinkedIn goal: ") + goalSentence(goal);
    // Empty fields are skipped so the prompt holds no sentence without content. The full stop is
    // added here, so a positioning that already ends in one gets two.
    if (!positioning.isEmpty())
        s += QStringLiteral(" Their positioning: ") + positioning + u'.';
    if (!audience.isEmpty())
        s += QStringLiteral(" They want to reach: ") + audience + u'.';
    return s;
}

QJsonObject Strategy::toJson() const
{
    QJsonArray ps, is;
    for (const Pillar& p : pillars)
        ps.append(p.toJson());
    for (const StrategyIdea& i : ideas)
        is.append(i.toJson());
    QJsonObject m;
    // Walks the stored map rather than the known kinds, which is what lets unknown keys survive a
    // load and a save.
    for (auto it = mix.begin(); it != mix.end(); ++it)
        m.insert(it.key(), it.value());
    return QJsonObject{{QLatin1String("goal"), rawValue(goal)},
                       {QLatin1String("audience"), audience},
                       {QLatin1String("offer"), offer},
                       {QLatin1String("topics"), topics},
                       {QLatin1String("positioning"), positioning},
                       {QLatin1String("pillars"), ps},
                       {QLatin1String("mix"), m},
                       {QLatin1String("ideas"), is},
                       {QLatin1String("updated"), dateText(updated)}};
}

// All or nothing: one bad pillar, idea or mix value rejects the entire strategy, and the message
// names the first problem met in the order read below.
std::optional<Strategy> Strategy::fromJson(const QJsonObject& o, QString* error)
{
    try {
        // Starts with an empty mix, not the goal's defaults. A kind missing from the stored mix
        // therefore stays missing, and its target() is 0.
        Strategy s;
        const auto g = brandGoalFromRaw(reqString(o, QLatin1String("goal")));
        if (!g)
            fail(QStringLiteral("goal: unknown goal"));
        s.goal = *g;
        s.audience = reqString(o, QLatin1String("audience"));
        s.offer = reqString(o, QLatin1String("offer"));
        s.topics = reqString(o, QLatin1String("topics"));
        s.positioning = reqString(o, QLatin1String("positioning"));
        const QJsonArray ps = reqArray(o, QLatin1String("pillars"));
        for (qsizetype i = 0; i < ps.size(); ++i) {
            QString err;
            const auto p = Pillar::fromJson(asObject(ps.at(i)), &err);
            // The inner message is prefixed with the zero-based position, so trouble in the third
            // pillar starts with "pillars[2].".
            if (!p)
                fail(QStringLiteral("pillars[%1].").arg(i) + err);
            s.pillars.append(*p);
        }
        const QJsonObject m = reqObject(o, QLatin1String("mix"));
        for (auto it = m.begin(); it != m.end(); ++it) {
            // asInt() sees only the value and cannot name its key, so the error is caught here and
            // raised again with "mix." and the key in front. Thrown from the handler, it leaves
            // this inner try and lands in the outer catch.
            try {
                s.mix.insert(it.key(), asInt(it.value()));
            } catch (const DecodeError& e) {
                fail(QStringLiteral("mix.") + it.key() + e.message);
            }
        }
        const QJsonArray is = reqArray(o, QLatin1String("ideas"));
        for (qsizetype i = 0; i < is.size(); ++i) {
            QString err;
            const auto idea = StrategyIdea::fromJson(asObject(is.at(i)), &err);
            if (!idea)
                fail(QStringLiteral("ideas[%1].").arg(i) + err);
            s.ideas.append(*idea);
        }
        s.updated = reqDate(o, QLatin1String("updated"));
        return s;
    } catch (const DecodeError& e) {
        if (error)
            *error = e.message;
        return std::nullopt;
    }
}

// Counts tagged posts only; untagged is left out, so shares are percentages of the posts that have
// a kind.
qint64 MixActual::total() const
{
    qint64 sum = 0;
    for (qint64 c : counts)
        sum += c;
    return sum;
}

qint64 MixActual::share(PostKind k) const
{
    const qint64 t = total();
    // Without this an empty count would divide zero by zero, and rounding the resulting NaN gives
    // no defined number.
    if (t == 0)
        return 0;
    // One post of eight is 12.5 and becomes 13. Each share is rounded by itself, so they need not
    // add up to 100: three kinds with one post each give 33 + 33 + 33 = 99.
    return std::lround(double(counts.value(k, 0)) / double(t) * 100.0);
}

namespace StrategyContext {
namespace {
// Guards slot(); both functions below hold it for the whole access.
QMutex mutex;
// A static inside a function is created on first use, so it does not depend on the order in which
// globals are initialised. The reference points at the shared object, so use it only while holding
// the mutex.
std::optional<Strategy>& slot()
{
    static std::optional<Strategy> s;
    return s;
}
} // namespace

// The copy is made before the lock is released, as the return value is built before locals are
// destroyed. The caller owns a snapshot that a later setCurrent() does not touch.
std::optional<Strategy> current()
{
    QMutexLocker lock(&mutex);
    return slot();
}

// Passing nullopt clears the strategy, after which current() returns nullopt too.
void setCurrent(const std::optional<Strategy>& s)
{
    QMutexLocker lock(&mutex);
    slot() = s;
}
} // namespace StrategyContext

// Each label opens with the same word rawValue() gives for that kind; keep the two in step.
QString promptLabel(PostKind k)
{
    switch (k) {
    case PostKind::personal: return QStringLiteral("personal (a story, lesson or behind the scenes)");
    case PostKind::value: return QStringLiteral("value (teaches something: how-to, tips, a framework)");
    case PostKind::proof: return QStringLiteral("proof (results, a case study, a win with numbers)");
    case PostKind::opinion: return QStringLiteral("opinion (a take or question that starts a conversation)");
    case PostKind::offer: return QStringLiteral("offer (promotes a product, service or newsletter)");
    }
    return {};
}

} // namespace kest
