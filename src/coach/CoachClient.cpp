/*
 * Composes what the coach and the translator send to the AI, and turns the answer to a scoring
 * request into CoachScores. The builders only return text or a schema; scores() and translate()
 * are the functions that start a request. scores() sends scoringSystem(), userMessage() and
 * scoringSchema() together and gives the reply to a CoachScoresJob, which passes the answer
 * through decodeScores() and reports the result by signal. userMessage() also reads the current
 * strategy, voice profile and signature, so the same post can give a different message later.
 */
#include "coach/CoachClient.h"

#include "ai/AI.h"
#include "coach/PostPreview.h"
#include "store/Caps.h"
#include "store/Graphemes.h"
#include "store/Post.h"
#include "store/SecondBrain.h"
#include "store/Strategy.h"
#include "store/UnicodeStyle.h"
#include "tactics/SignatureStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <algorithm>

namespace kest {

// A job that goes away takes its request with it. The members still exist here: QObject's
// destructor, which deletes children and drops connections, runs only afterwards.
CoachScoresJob::~CoachScoresJob() { cancel(); }

// Can be called more than once; a second call finds no reply and does nothing further. The flag
// matters when the AI was not ready: then there is no reply to cancel, and the failure queued by
// scores() checks it instead.
void CoachScoresJob::cancel()
{
    m_cancelled = true;
    if (m_reply) {
        m_reply->cancel();
        // Deleted later rather than at once, because cancel() may be reached from a slot that is
        // still handling one of the reply's signals.
        m_reply->deleteLater();
    }
    // The QPointer would clear itself only when the deferred deletion happens; until then it would
    // still point to the cancelled reply.
    m_reply = nullptr;
}

// Both connections use the job as their context, so Qt drops them when the job is destroyed.
void CoachScoresJob::watch(AIJsonReply* reply)
{
    m_reply = reply;
    connect(reply, &AIJsonReply::finished, this, [this](const QByteArray& json) {
        // Forgotten before the signal goes out: a receiver that cancels or deletes the job in
        // response then does not cancel a request that has already ended. For the same reason
        // nothing touches the job after the emit.
        m_reply = nullptr;
        if (const std::optional<CoachScores> s = CoachClient::decodeScores(json))
            Q_EMIT finished(*s);
        else
            Q_EMIT failed(CoachError::server(L(QStringLiteral("The coach couldn't score this draft."))));
    });
    connect(reply, &AIJsonReply::failed, this, [this](const CoachError& e) {
        m_reply = nullptr;
        Q_EMIT failed(e);
    });
}

namespace CoachClient {

// The order matters. systemPrompt() asks for the three numbered fixes "under the last heading", so
// "Top 3 fixes" has to stay at the end. The list is built on each call and so follows a change of
// interface language.
QStringList sections()
{
    return {L(QStringLiteral("What works")),          L(QStringLiteral("Voice match")),
            L(QStringLiteral("Hook")),                L(QStringLiteral("Clarity & structure")),
            L(QStringLiteral("Length & formatting")), L(QStringLiteral("Call to action")),
            L(QStringLiteral("Top 3 fixes"))};
}

QString systemPrompt(Lang language, Voice voice)
{
    // Each heading gets its Markdown mark here and a line of its own in the join below, such as
    // "### Hook", so the model can copy it exactly as it should appear.
    QStringList headings;
    for (const QString& s : sections())
        headings << QStringLiteral("### ") + s;
    return QStringLiteral("You are a warm but honest LinkedIn writing coach. Review the user's draft post.\nRules:\n"
                          "- Write ONLY in ")
        + nativeName(language)
        + QStringLiteral(
               ". Never switch language.\n"
               "- Quote the user's own lines (in quotes) when you comment on them.\n"
               "- You are a coach, not a ghostwriter. NEVER write text for the author: no rewritten sentences, no "
               "alternative hooks, no example lines, no drafts. Explain what to change and why, so the author writes "
               "it in their own voice.\n"
               "- Be specific and practical. No generic advice, no filler, no greeting.\n"
               "- Judge the hook only on the text that appears before \"…see more\".\n"
               "- The author chose this voice for the post. Use it as the lens for your opinion and match your own "
               "tone to it:\n  ")
        + coachGuide(voice)
        + QStringLiteral(
               "\n- RESPECT THE AUTHOR'S OWN STYLE. Their vocabulary, expressions, personality and way of telling "
               "things are theirs. Under the voice-match heading, give your honest OPINION of how well the draft fits "
               "the chosen voice (what fits, what feels different), but do NOT tell them to change their style, "
               "words, tone or personality. No instructions in that section.\n"
               "- Your fixes must be about the post's effectiveness (hook clarity, structure, readability, length, "
               "call to action), never about changing who they are or how they express themselves.\n"
               "- Use exactly these Markdown section headings, in this order, each followed by 1–3 short bullet "
               "points:\n")
        + headings.join(u'\n') + QStringLiteral("\n- Under the last heading give exactly 3 numbered, concrete fixes.");
}

// Opens with a line break because systemPrompt() ends without one, so the two can be joined
// directly. It lifts the heading layout for the conversation but repeats the language rule and the
// ban on writing text for the author.
QString chatAddendum(Lang language)
{
    return QStringLiteral("\nAfter your review, the author may reply to your feedback. In that conversation:\n"
                          "- Answer like a real coach talking to them: short paragraphs, no section headings, ")
        + nativeName(language)
        + QStringLiteral(
               " only.\n"
               "- Stay specific to their draft and explain your reasoning. If they make a good point, say so and "
               "adjust your advice.\n"
               "- Don't just agree to please them. If you still think your feedback is right, say so kindly and "
               "explain why, with evidence from their draft.\n"
               "- If they share an updated draft, react to what changed.\n"
               "- You still NEVER write text for them: no rewritten sentences, hooks or example lines. Guide them so "
               "they write it themselves.");
}

QString userMessage(const Post& post, const QString& headline, Voice voice)
{
    // The lengths, the visible part and the quoted draft all come from this trimmed text, so blank
    // space around it is not counted: "  Hello\n\n" goes in as "Hello".
    const QString draft = post.text.trimmed();
    // No fold means that nothing is hidden, so the whole draft counts as visible.
    const QString visible = PostPreview::fold(draft).value_or(draft);
    const qsizetype firstLine = Graphemes::count(PostPreview::firstLine(draft));

    // One entry per bullet, without the dash. A fact that does not apply is simply not added, and
    // so leaves no empty bullet in the join at the end.
    QStringList facts;
    facts << QStringLiteral("Draft length: ") + QString::number(Graphemes::count(draft))
            + QStringLiteral(" characters (LinkedIn allows up to 3000)");
    facts << QStringLiteral("Text visible before \"…see more\": \"") + visible + u'"';
    facts << QStringLiteral("First line length: ") + QString::number(firstLine) + QStringLiteral(" characters");
    if (post.prompt)
        facts << QStringLiteral("The author started from this prompt: ") + *post.prompt;
    if (!headline.isEmpty())
        facts << QStringLiteral("Author's headline: ") + headline;
    // The kind and the pillar sit inside this block because they are reported only against a
    // strategy. A post that has both sends neither while no strategy is saved.
    if (const std::optional<Strategy> strategy = StrategyContext::current()) {
        facts << strategy->coachFacts()
                + QStringLiteral(" In your review, briefly say whether this post serves that goal, as an opinion; "
                                 "never ask the author to change their voice");
        if (post.kind)
            facts << QStringLiteral("The author tagged this as a ") + promptLabel(*post.kind) + QStringLiteral(" post");
        // A pillar that the strategy does not find adds no fact.
        if (const std::optional<Pillar> pillar = strategy->pillar(post.pillar))
            facts << QStringLiteral("Content pillar: ") + pillar->name;
    }
    if (const std::optional<SecondBrain> brain = SecondBrainContext::current())
        facts << QStringLiteral("The author's real voice, learned from their published posts: ") + brain->summary
                + QStringLiteral(" Tone: ") + brain->tone.join(QStringLiteral(", "))
                + QStringLiteral(". Under the voice-match heading, compare the draft with this real voice");
    // The signature is reported on its own: the draft quoted below and the length given above are
    // both without it.
    if (const std::optional<Signature> sig = SignatureStore::shared().pick(post.id))
        facts << QStringLiteral("When published, Kestrin adds this call-to-action signature after the draft (it is "
                                "not part of the draft): \"")
                + sig->text.trimmed()
                + QStringLiteral("\". Judge the call to action including this signature. Do not ask for another "
                                 "call to action if it already does the job");

    // The triple quotes set the author's words apart from the facts and instructions around them.
    // The ban on writing for the author comes again after the draft, as the last thing the model
    // reads.
    return QStringLiteral("Facts about the draft:\n- ") + facts.join(QStringLiteral("\n- "))
        + QStringLiteral("\n\nDraft:\n\"\"\"\n") + draft
        + QStringLiteral("\n\"\"\"\n\nThe author's voice for this post: ") + rawValue(voice).toUpper()
        + QStringLiteral(". Under the voice-match heading, share your opinion of how well it fits that voice, without "
                         "asking them to change their style. Write your feedback in a tone that fits this voice.\n"
                         "Remember: give feedback only. Do not write any sentence, hook or line for the author. "
                         "Describe what to change and why.");
}

// The five names before the colons have to match the properties in scoringSchema(), since they are
// what tells the model the meaning of each number.
QString scoringSystem(Voice voice)
{
    // The prompt lists the readable labels while the schema accepts the raw values. Both walk
    // allPostKinds(), so a new kind reaches the two together and in the same order.
    QStringList labels;
    for (PostKind k : allPostKinds())
        labels << promptLabel(k);
    return QStringLiteral("You are a strict, fair LinkedIn writing coach. Rate the draft from 1 to 10 on each point. "
                          "Use the full range: 5 is average, 9–10 only for excellent work.\n"
                          "- voice: how well it fits the chosen voice (")
        + rawValue(voice).toLower() + QStringLiteral("). ") + coachGuide(voice)
        + QStringLiteral("\n- hook: how strongly the text before \"…see more\" makes people want to keep reading.\n"
                         "- clarity: clarity and structure; easy to follow, logical flow.\n"
                         "- length: length and formatting for LinkedIn; scannable, good line breaks.\n"
                         "- cta: the call to action or ending; does it invite a response or next step.\n"
                         "- kind: which kind of LinkedIn post this is: ")
        + labels.join(QStringLiteral("; ")) + QStringLiteral(".\nReply with JSON only.");
}

// States types but no range. The limits of 1 to 10 are asked for in scoringSystem() and enforced
// in decodeScores().
JsonSchema scoringSchema()
{
    const QJsonObject integer{{QStringLiteral("type"), QStringLiteral("integer")}};
    QJsonArray kinds;
    for (PostKind k : allPostKinds())
        kinds << rawValue(k);
    QJsonObject props;
    // A point added here also belongs in the required list below, in the prompt and in the
    // clamping; otherwise the model may leave it out or its value goes unchecked.
    for (const char* key : {"voice", "hook", "clarity", "length", "cta"})
        props.insert(QLatin1String(key), integer);
    props.insert(QStringLiteral("kind"),
                 QJsonObject{{QStringLiteral("type"), QStringLiteral("string")}, {QStringLiteral("enum"), kinds}});
    return JsonSchema{{QStringLiteral("type"), QStringLiteral("object")},
                      {QStringLiteral("properties"), props},
                      {QStringLiteral("required"),
                       QJsonArray{QStringLiteral("voice"), QStringLiteral("hook"), QStringLiteral("clarity"),
                                  QStringLiteral("length"), QStringLiteral("cta"), QStringLiteral("kind")}}};
}

// An answer has to pass three steps: parse as JSON, be an object, and be accepted by
// CoachScores::fromJson(). Words around the JSON fail the first, and a bare array such as [7]
// fails the second.
std::optional<CoachScores> decodeScores(const QByteArray& json)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    std::optional<CoachScores> s = CoachScores::fromJson(doc.object());
    if (!s)
        return std::nullopt;
    // Goes through pointers so that the record itself is changed: 12 becomes 10, 0 becomes 1 and 7
    // stays. A number out of range is therefore corrected, not treated as a failed answer.
    for (qint64* v : {&s->voice, &s->hook, &s->clarity, &s->length, &s->cta})
        *v = std::clamp<qint64>(*v, 1, 10);
    return s;
}

// Returns the job before any outcome is known; the result arrives by signal.
CoachScoresJob* scores(const Post& post, Voice voice, const QString& headline, QObject* parent)
{
    auto* job = new CoachScoresJob(parent);
    AI* ai = AI::shared();
    if (!ai->isReady()) {
        // Sends nothing; reported on the next turn like every other outcome, so the caller
        // can connect first.
        QTimer::singleShot(0, job, [job] {
            // Covers a cancel between the call and this turn. If the job was deleted instead, the
            // timer does not run this at all, since the job is its context.
            if (!job->isCancelled())
                Q_EMIT job->failed(CoachError::notInstalled());
        });
        return job;
    }
    // The messages are composed now, so edits made to the post while the request runs do not
    // affect this rating.
    job->watch(ai->json(scoringSystem(voice), userMessage(post, headline, voice), scoringSchema(), 0, job));
    return job;
}

// The language name goes in twice: as the target, and in the rule that lines already in that
// language stay as they are, which matters for a post that mixes languages.
Conversation translationMessages(const QString& text, const QString& languageName)
{
    const QString system =
        QStringLiteral("You are a professional translator for LinkedIn posts. Translate the user's post into ")
        + languageName
        + QStringLiteral(".\nRules:\n- Output ONLY the translated post. No notes, no quotes, no explanations, no title.\n"
                         "- Keep the author's meaning, tone and voice. Do not add, remove, improve or summarize anything.\n"
                         "- Keep the exact same line breaks and empty lines, emojis, bullet symbols, numbers, hashtags, "
                         "@mentions and links.\n- If a line is already in ")
        + languageName + QStringLiteral(", keep it as it is.");
    return {ChatMessage::system(system), ChatMessage::user(UnicodeStyle::plain(text))};
}

// If the limit for a text were 6000, the stream would be given 6001. A result of 6000 then counts
// as whole, and one more shows that it was too long.
AIStream* translate(const QString& text, const QString& languageName, QObject* parent)
{
    // One more than is kept, so the job that keeps it still sees that it ran past.
    return AI::shared()->stream(translationMessages(text, languageName), 0.2, parent, Caps::translationChars(text) + 1);
}

} // namespace CoachClient

} // namespace kest
