/*
 * Turns posts, answers and drafts into requests to the AI service, and its replies back into typed
 * results. To build a profile, ask questions or check a draft, a prompt pair and a JSON schema go
 * out through AI::json(), and a job object decodes the reply and emits finished or failed. The
 * draft itself is plain text and comes back as a stream. Two things tie the steps together: an
 * empty facts string means there is no story to tell, and drafting and checking are held to the
 * same rules().
 */
#include "brain/SecondBrainAI.h"

#include "ai/AI.h"
#include "store/Caps.h"
#include "store/Graphemes.h"
#include "store/Post.h"
#include "store/UnicodeStyle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <algorithm>

namespace kest {

BrainJob::~BrainJob() { cancel(); }

// The flag goes up first and nothing here takes it down again, so a cancelled job sends neither
// finished nor failed. Calling it again is harmless, as m_reply is null after the first time.
void BrainJob::cancel()
{
    m_cancelled = true;
    if (m_reply) {
        m_reply->cancel();
        m_reply->deleteLater();
    }
    m_reply = nullptr;
}

// Shared by the jobs below, which pass only what to do with the JSON. m_reply is cleared before
// done() runs, so a cancel() from a slot that hears the result doesn't touch a reply that has
// ended. A cancellation reported by the reply itself is swallowed, not passed on as an error.
void BrainJob::watch(AIJsonReply* reply, std::function<void(const QByteArray&)> done)
{
    m_reply = reply;
    connect(reply, &AIJsonReply::finished, this, [this, done](const QByteArray& json) {
        m_reply = nullptr;
        if (!m_cancelled)
            done(json);
    });
    connect(reply, &AIJsonReply::failed, this, [this](const CoachError& e) {
        m_reply = nullptr;
        if (!m_cancelled && !e.isCancelled())
            Q_EMIT failed(e);
    });
}

// The two numbers aren't in the model's reply, so they are captured here and added when it is
// decoded. JSON that arrives but can't be decoded becomes a failure with its own message.
void BrainBuildJob::start(AIJsonReply* reply, qint64 builtFrom, qint64 averageLength)
{
    watch(reply, [this, builtFrom, averageLength](const QByteArray& json) {
        if (const std::optional<SecondBrain> b = SecondBrainAI::decodeBuild(json, builtFrom, averageLength))
            Q_EMIT finished(*b);
        else
            Q_EMIT failed(CoachError::server(L(QStringLiteral("The coach couldn't read your posts. Try again."))));
    });
}

// Has no failure for an unreadable reply: decodeQuestions() then gives an empty list, so the
// receiver must cope with finished carrying no questions.
void BrainQuestionsJob::start(AIJsonReply* reply)
{
    watch(reply, [this](const QByteArray& json) { Q_EMIT finished(SecondBrainAI::decodeQuestions(json)); });
}

// The draft travels with the job because decodeCheck() measures the corrected post against it and
// may fall back on it.
void BrainCheckJob::start(AIJsonReply* reply, const QString& draft)
{
    watch(reply, [this, draft](const QByteArray& json) {
        if (const std::optional<DraftCheck> c = SecondBrainAI::decodeCheck(json, draft))
            Q_EMIT finished(*c);
        else
            Q_EMIT failed(CoachError::server(L(QStringLiteral("The coach couldn't check the draft."))));
    });
}

namespace SecondBrainAI {
namespace {

bool isLocal() { return AI::shared()->provider() == AIProvider::local; }

QJsonObject stringType() { return {{QStringLiteral("type"), QStringLiteral("string")}}; }
QJsonObject listType()
{
    return {{QStringLiteral("type"), QStringLiteral("array")}, {QStringLiteral("items"), stringType()}};
}

// The whole reply has to be one JSON object. An array, or an object with other text around it,
// gives nothing.
std::optional<QJsonObject> objectOf(const QByteArray& json)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

// A missing key gives an undefined value, which isn't a string, so missing and wrongly typed
// fields are refused alike.
bool readText(const QJsonObject& o, const char* key, QString& out)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isString())
        return false;
    out = v.toString();
    return true;
}

// One item that isn't a string refuses the whole list. By then out may hold the items before it,
// so it must not be used after a false.
bool readList(const QJsonObject& o, const char* key, QStringList& out)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isArray())
        return false;
    out.clear();
    for (const QJsonValue& item : v.toArray()) {
        if (!item.isString())
            return false;
        out << item.toString();
    }
    return true;
}

// Numbers from 1 and sets the texts apart, so the model can tell where one ends: the first post
// gets the heading "--- Post 1 ---" on a line of its own.
QString labelled(const QStringList& excerpts, const QString& label)
{
    QStringList parts;
    for (qsizetype i = 0; i < excerpts.size(); ++i)
        parts << QStringLiteral("--- ") + label + QLatin1Char(' ') + QString::number(i + 1) + QStringLiteral(" ---\n")
                     + excerpts[i];
    return parts.join(QStringLiteral("\n\n"));
}

} // namespace

// Takes posts in the order given until the next excerpt would go over the budget, and stops there
// instead of looking for a shorter one. With a budget of 5000 and 2200 a post, two full excerpts
// make 4400 and a third would make 6600, so two go in. The first is taken whatever its size, so a
// list with posts never gives an empty sample.
QStringList sample(const QList<Post>& posts, qint64 budgetChars, qint64 perPost)
{
    QStringList out;
    qint64 total = 0;
    for (const Post& p : posts) {
        const QString excerpt = Graphemes::left(UnicodeStyle::plain(p.text), perPost);
        const qint64 n = Graphemes::count(excerpt);
        if (total + n > budgetChars && !out.isEmpty())
            break;
        out << excerpt;
        total += n;
    }
    return out;
}

// The middle length, which a few very long or short posts hardly move. With an even number of
// posts it takes the upper of the middle two: 200, 400, 800 and 1500 give 800. Without posts it is
// 900, so the length rule in the prompt still has a number to name.
qint64 medianLength(const QList<Post>& posts)
{
    if (posts.isEmpty())
        return 900;
    QList<qint64> counts;
    counts.reserve(posts.size());
    for (const Post& p : posts)
        counts << Graphemes::count(p.text);
    std::sort(counts.begin(), counts.end());
    return counts[counts.size() / 2];
}

QString buildSystem(Lang language)
{
    return QStringList{
        QStringLiteral("You analyze a LinkedIn author's real posts and describe their writing voice so precisely that a "
                       "ghostwriter could imitate it."),
        QStringLiteral("Rules:"),
        QStringLiteral("- Base every point on evidence in the posts. No generic advice, no praise."),
        QStringLiteral("- summary: 2\u20133 sentences on who this author sounds like and how they talk to readers."),
        QStringLiteral("- tone: 3\u20136 adjectives."),
        QStringLiteral("- hooks: 3\u20135 patterns they use to open posts, each with a short real example in quotes."),
        QStringLiteral("- structure: how a typical post is built, from first line to ending."),
        QStringLiteral("- signatures: 4\u201310 words, phrases or expressions they really use, copied exactly."),
        QStringLiteral("- formatting: line breaks, sentence length, emojis, lists, hashtags, typical length."),
        QStringLiteral("- themes: 3\u20136 topics they keep coming back to."),
        QStringLiteral("- avoid: 3\u20135 things they never do (for example: hashtags, corporate jargon, emojis)."),
        QStringLiteral("- language: the language most posts are written in, as its English name (e.g. \"Spanish\")."),
        QStringLiteral("- Write every description in ") + nativeName(language)
            + QStringLiteral(", but copy quotes and signature phrases exactly as written."),
        QStringLiteral("Reply with JSON only."),
    }.join(QLatin1Char('\n'));
}

// The prompt says newest first and nothing here sorts, so the posts must come in that order.
QString buildUser(const QStringList& excerpts)
{
    return QStringLiteral("The author's posts, newest first:\n\n") + labelled(excerpts, QStringLiteral("Post"));
}

// The names have to match the lines in buildSystem() and the reads in decodeBuild(), so a new
// field needs all three. The flag marks the fields that are lists of strings.
JsonSchema buildSchema()
{
    static const QList<std::pair<const char*, bool>> keys{
        {"summary", false}, {"tone", true},  {"hooks", true}, {"structure", false}, {"signatures", true},
        {"formatting", false}, {"themes", true}, {"avoid", true}, {"language", false}};
    QJsonObject props;
    QJsonArray required;
    for (const auto& [key, isList] : keys) {
        props.insert(QLatin1String(key), isList ? listType() : stringType());
        required.append(QLatin1String(key));
    }
    return {{QStringLiteral("type"), QStringLiteral("object")},
            {QStringLiteral("properties"), props},
            {QStringLiteral("required"), required}};
}

// All or nothing: one missing or wrongly typed field refuses the whole profile.
std::optional<SecondBrain> decodeBuild(const QByteArray& json, qint64 builtFrom, qint64 averageLength)
{
    const std::optional<QJsonObject> o = objectOf(json);
    if (!o)
        return std::nullopt;
    SecondBrain b;
    if (!readText(*o, "summary", b.summary) || !readList(*o, "tone", b.tone) || !readList(*o, "hooks", b.hooks)
        || !readText(*o, "structure", b.structure) || !readList(*o, "signatures", b.signatures)
        || !readText(*o, "formatting", b.formatting) || !readList(*o, "themes", b.themes)
        || !readList(*o, "avoid", b.avoid) || !readText(*o, "language", b.language))
        return std::nullopt;
    // A profile without its summary is an answer of blanks: it must not replace the one learned.
    if (b.summary.trimmed().isEmpty())
        return std::nullopt;
    // The model's text is capped first; the values set after it come from the app and not from the
    // reply.
    Caps::voiceProfile(b);
    b.builtFrom = builtFrom;
    b.averageLength = averageLength;
    b.updated = QDateTime::currentDateTime();
    return b;
}

// The sample is cut to fit the provider: at 2500 a post, 14000 holds five full excerpts for the
// local one and 150000 holds sixty for the others. The post count and the median length are still
// taken from all the posts, not just the sampled ones.
BrainBuildJob* build(const QList<Post>& posts, Lang language, QObject* parent)
{
    auto* job = new BrainBuildJob(parent);
    AI* ai = AI::shared();
    const qint64 budget = ai->provider() == AIProvider::local ? 14000 : 150000;
    const QStringList excerpts = sample(posts, budget, 2500);
    job->start(ai->json(buildSystem(language), buildUser(excerpts), buildSchema(), 0.2, job), posts.size(),
               medianLength(posts));
    return job;
}

QString questionsSystem(Lang language)
{
    return QStringLiteral("You help a LinkedIn author write a post from their own real experience.\n"
                          "Ask 2 or 3 short, concrete questions whose answers give the real material for this post: "
                          "what actually happened, a real detail, number or result, who it was for, what they think.\n"
                          "Rules:\n- Write the questions in ")
        + englishName(language)
        + QStringLiteral(", in a friendly, direct tone. Each one under 15 words.\n"
                         "- Ask only what the post needs. Never ask about style, length or hashtags.\n"
                         "Reply with JSON only.");
}

QString questionsUser(const QString& topic, std::optional<PostKind> kind, const std::optional<Strategy>& strategy)
{
    QString u = QStringLiteral("Post idea: ") + topic;
    if (kind)
        u += QStringLiteral("\nPost type: ") + promptLabel(*kind) + QLatin1Char('.');
    if (strategy)
        u += QStringLiteral("\nTheir goal: ") + strategy->coachFacts();
    return u;
}

JsonSchema questionsSchema()
{
    return {{QStringLiteral("type"), QStringLiteral("object")},
            {QStringLiteral("properties"), QJsonObject{{QStringLiteral("questions"), listType()}}},
            {QStringLiteral("required"), QJsonArray{QStringLiteral("questions")}}};
}

// Blank questions are skipped and reading stops at three, so from five with the second blank, the
// first, third and fourth are kept. An unreadable reply and one without questions both give an
// empty list.
QStringList decodeQuestions(const QByteArray& json)
{
    const std::optional<QJsonObject> o = objectOf(json);
    QStringList raw;
    if (!o || !readList(*o, "questions", raw))
        return {};
    QStringList out;
    for (const QString& q : raw) {
        QString t = q.trimmed();
        Caps::text(t, 300, "a question"); // each one asked for under 15 words
        if (!t.isEmpty())
            out << t;
        if (out.size() == 3)
            break;
    }
    return out;
}

BrainQuestionsJob* questions(const QString& topic, std::optional<PostKind> kind, Lang language,
                             const std::optional<Strategy>& strategy, QObject* parent)
{
    auto* job = new BrainQuestionsJob(parent);
    job->start(AI::shared()->json(questionsSystem(language), questionsUser(topic, kind, strategy), questionsSchema(),
                                  0.3, job));
    return job;
}

// Keeps a question only together with its answer and drops pairs with a blank one. If nothing was
// answered the result is empty, which draftMessages(), checkSystem() and checkUser() read as
// having no story.
QString facts(const QList<QPair<QString, QString>>& pairs)
{
    QStringList kept;
    for (const auto& [question, answer] : pairs) {
        const QString a = answer.trimmed();
        if (!a.isEmpty())
            kept << QStringLiteral("Q: ") + question + QStringLiteral("\nA: ") + a;
    }
    return kept.join(QStringLiteral("\n\n"));
}

// One list for both writing and checking, so the editor pass doesn't work against what the writer
// was told. hasFacts swaps a single line: with answers the model may use only those, without them
// it must not tell a story at all. The length asked for is the profile's averageLength, which
// build() fills from medianLength().
QString rules(Lang language, const SecondBrain& brain, bool hasFacts)
{
    const QString en = englishName(language);
    return QStringList{
        QStringLiteral("- Write the WHOLE post in ") + en
            + QStringLiteral(", from the first word to the last. Never switch languages, even if the author's examples "
                             "or phrases are in another language: translate the idea, don't paste the phrase."),
        QStringLiteral("- Sound like the author: their tone, rhythm, sentence length, vocabulary and formatting, about ")
            + QString::number(brain.averageLength)
            + QStringLiteral(" characters. Learn from their hook patterns; never copy a hook or a sentence from their "
                             "posts."),
        QStringLiteral("- Use ONLY the facts the author gave you. ")
            + (hasFacts ? QStringLiteral("Never add events, numbers, dates, timelines, clients or results that are not "
                                         "in their answers.")
                        : QStringLiteral("They gave no story, so write an opinion or lesson post about the idea itself. "
                                         "Do not tell any story, anecdote, client case or result, and do not imply one "
                                         "happened.")),
        QStringLiteral("- At most 2 placeholders in [square brackets], and only for a fact that is truly missing. Each "
                       "placeholder names the exact fact in a few words, in ")
            + en + QStringLiteral(". Prefer no placeholders."),
        QStringLiteral("- Keep it consistent: one point of view (I or we), and times and numbers that agree with each "
                       "other."),
        QStringLiteral("- The first lines must make people click \"\u2026see more\" (about 140 characters are visible)."),
        QStringLiteral("- Avoid these AI-writing habits:"),
        QStringLiteral("- \"Not X, but Y\" / \"It wasn't X. It was Y.\" contrasts and reversals."),
        QStringLiteral("- Slogans and aphorisms (\"People don't buy perfection. They buy proof.\")."),
        QStringLiteral("- \"Here's what I learned\", \"Here is what happened\", \"Let that sink in\", \"The truth is\"."),
        QStringLiteral("- Groups of three for rhythm, rhetorical questions as filler, and more than one list."),
        QStringLiteral("- Generic motivation endings (\"You don't need X. You need Y.\")."),
        QStringLiteral("- Don't add hashtags unless the author uses them. Don't add a sign-off or call-to-action "
                       "signature: Kestrin adds the author's own."),
    }.join(QLatin1Char('\n'));
}

// Puts examples of the same kind first by adding them ahead of the full list; the seen set then
// drops their second appearance. From a, b, c, d where b and d match, the joined list is b, d, a,
// b, c, d and the result b, d, a, c. At most six come out.
QList<Post> orderExamples(const QList<Post>& examples, std::optional<PostKind> kind)
{
    QList<Post> ordered;
    if (kind)
        for (const Post& p : examples)
            if (p.kind && *p.kind == *kind)
                ordered << p;
    ordered << examples;
    QList<Post> out;
    QSet<QUuid> seen;
    for (const Post& p : ordered) {
        if (seen.contains(p.id))
            continue;
        seen.insert(p.id);
        out << p;
        if (out.size() == 6)
            break;
    }
    return out;
}

// The system message carries the voice, the strategy and the rules; the user message carries the
// topic, the facts and the sample posts. A pillar is mentioned only when there is a strategy too.
Conversation draftMessages(const QString& topic, std::optional<PostKind> kind, const std::optional<Pillar>& pillar,
                           const QString& facts, Lang language, const SecondBrain& brain,
                           const std::optional<Strategy>& strategy, const QList<Post>& examples)
{
    // Six excerpts of 2200 come to 13200, so 30000 holds every example, while 5000 holds two full
    // ones. Ordering comes before sampling, so examples of the matching kind are the last to be
    // dropped.
    const qint64 budget = isLocal() ? 5000 : 30000;
    const QStringList excerpts = sample(orderExamples(examples, kind), budget, 2200);

    QString strategyText;
    if (strategy) {
        strategyText = strategy->coachFacts();
        if (pillar)
            strategyText += QStringLiteral(" This post belongs to their content pillar \"") + pillar->name
                + QStringLiteral("\": ") + pillar->why;
    }
    // The same flag picks the rule in the system message and the wording in the user message, so
    // the two can't contradict each other.
    const bool hasFacts = !facts.isEmpty();

    QString system = QStringLiteral("You are the author's Second Brain: you write LinkedIn posts in their voice, from "
                                    "their real material, to move them toward their goal.\n\n"
                                    "THE AUTHOR'S VOICE (learned from their real posts):\n")
        + brain.promptText() + QStringLiteral("\n\n");
    if (!strategyText.isEmpty())
        system += QStringLiteral("THEIR GOAL AND STRATEGY:\n") + strategyText + QLatin1Char('\n');
    system += QStringLiteral("\nRules:\n") + rules(language, brain, hasFacts)
        + QStringLiteral("\n- Output ONLY the post text. No title, no notes, no quotes around it.");

    QString user = QStringLiteral("Write a LinkedIn post about: ") + topic;
    if (kind)
        user += QStringLiteral("\nPost type: ") + promptLabel(*kind) + QLatin1Char('.');
    if (hasFacts)
        user += QStringLiteral("\n\nTHE AUTHOR'S REAL MATERIAL (the only facts you may use):\n") + facts;
    else
        user += QStringLiteral("\n\nThe author's material: none. Write an opinion or lesson post, with no story.");
    if (!excerpts.isEmpty())
        user += QStringLiteral("\n\nReal posts by the author, ONLY to feel their voice. Do not reuse their content, "
                               "stories, numbers or sentences:\n\n")
            + labelled(excerpts, QStringLiteral("Example"));
    // Said again at the very end because the examples just above may be in another language and
    // pull the draft towards it.
    user += QStringLiteral("\n\nRemember: the whole post in ") + englishName(language) + QLatin1Char('.');
    return {ChatMessage::system(system), ChatMessage::user(user)};
}

// Not wrapped in a BrainJob like the other requests: the caller gets the stream itself and has to
// follow and cancel it.
AIStream* draft(const QString& topic, std::optional<PostKind> kind, const std::optional<Pillar>& pillar,
                const QString& facts, Lang language, const SecondBrain& brain,
                const std::optional<Strategy>& strategy, const QList<Post>& examples, QObject* parent)
{
    return AI::shared()->stream(
        draftMessages(topic, kind, pillar, facts, language, brain, strategy, examples), 0.7, parent, Caps::draftChars);
}

// Whether there is a story is worked out again from the facts, so a check needs the same facts the
// draft was written from; with others the editor could strike out true details or accept invented
// ones.
QString checkSystem(const QString& facts, Lang language, const SecondBrain& brain)
{
    const QString en = englishName(language);
    return QStringLiteral("You are a strict editor. Check a LinkedIn draft against these rules and fix every problem "
                          "with the smallest possible change, keeping the author's voice:\n")
        + rules(language, brain, !facts.isEmpty()) + QStringLiteral("\nCheck especially: any sentence or phrase not in ")
        + en
        + QStringLiteral("; facts, numbers, dates or stories not in the author's material; contradictions in time, "
                         "numbers or point of view; placeholders that are vague or more than 2; the AI-writing "
                         "habits.\n- fixes: one short line per problem you fixed, in ")
        + en
        + QStringLiteral(". Empty if the draft was already fine.\n- post: the corrected post, or the same text if "
                         "nothing needed fixing.\nReply with JSON only.");
}

// States the lack of material in words, because an empty section would leave the model to guess
// whether stories are allowed.
QString checkUser(const QString& draft, const QString& facts)
{
    return QStringLiteral("THE AUTHOR'S REAL MATERIAL:\n")
        + (facts.isEmpty() ? QStringLiteral("none (opinion post, no story allowed)") : facts)
        + QStringLiteral("\n\nTHE DRAFT:\n") + draft;
}

// Both keys are required, so even a draft that needed nothing comes back with an empty fixes list
// and its full text, and decodeCheck() can treat a missing key as a failure.
JsonSchema checkSchema()
{
    return {{QStringLiteral("type"), QStringLiteral("object")},
            {QStringLiteral("properties"),
             QJsonObject{{QStringLiteral("fixes"), listType()}, {QStringLiteral("post"), stringType()}}},
            {QStringLiteral("required"), QJsonArray{QStringLiteral("fixes"), QStringLiteral("post")}}};
}

// Guards the draft against a correction that was cut short. A corrected post of half the length or
// less, an empty one included, is set aside: for a draft of 900, a post of 450 gives the original
// back with no fixes, and one of 451 is accepted. A reply that can't be decoded gives nothing.
std::optional<DraftCheck> decodeCheck(const QByteArray& json, const QString& draft)
{
    const std::optional<QJsonObject> o = objectOf(json);
    QStringList fixes;
    QString post;
    if (!o || !readList(*o, "fixes", fixes) || !readText(*o, "post", post))
        return std::nullopt;
    const QString corrected = post.trimmed();
    if (Graphemes::count(corrected) <= Graphemes::count(draft) / 2)
        return DraftCheck{draft, {}};
    QStringList kept;
    // Each fix is a copy, since Caps::text() works on the string in place. Blank ones are skipped
    // before the count is tested, so they don't use up the 20.
    for (QString f : fixes) {
        if (trimHorizontal(f).isEmpty())
            continue;
        if (kept.size() == 20) { // one short line per problem; more is no list a person reads
            Caps::logDropped("draft fixes", kept.size(), fixes.size());
            break;
        }
        Caps::text(f, 300, "a draft fix");
        kept << f;
    }
    return DraftCheck{corrected, kept};
}

BrainCheckJob* check(const QString& draft, const QString& facts, Lang language, const SecondBrain& brain,
                     QObject* parent)
{
    auto* job = new BrainCheckJob(parent);
    job->start(AI::shared()->json(checkSystem(facts, language, brain), checkUser(draft, facts), checkSchema(), 0.1,
                                  job),
               draft);
    return job;
}

} // namespace SecondBrainAI
} // namespace kest
