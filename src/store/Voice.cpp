/*
 * Gives each voice its fixed texts: a raw key, a translated title and subtitle, an emoji and an
 * English guide for the coach. The functions keep no state beyond one constant list, so they can
 * be called in any order. The raw key is the form to keep outside the enum: rawValue writes it and
 * voiceFromRaw finds the voice again by comparing against those same keys. A new voice needs an
 * entry in the list and a case in each switch, since nothing derives one from the other.
 */
#include "store/Voice.h"

#include "store/Loc.h"

namespace kest {

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. voiceFromRaw searches this list, so a voice left out of it could be written as a key
// but not read back.
const QList<Voice>& allVoices()
{
    static const QList<Voice> all{Voice::professional, Voice::conversational, Voice::funny,
                                  Voice::engaging,     Voice::storyteller,    Voice::inspiring};
    return all;
}

// The keys are plain literals that bypass translation, so they stay the same in every interface
// language. Changing one means that text saved with the old key no longer matches in voiceFromRaw.
QString rawValue(Voice v)
{
    // There is no default case, which lets a compiler that checks enum switches warn when a voice
    // is missing here.
    switch (v) {
    case Voice::professional: return QStringLiteral("professional");
    case Voice::conversational: return QStringLiteral("conversational");
    case Voice::funny: return QStringLiteral("funny");
    case Voice::engaging: return QStringLiteral("engaging");
    case Voice::storyteller: return QStringLiteral("storyteller");
    case Voice::inspiring: return QStringLiteral("inspiring");
    }
    // Reached when the value is none of the enumerators, for example after a cast from an integer.
    // The result is still a key that voiceFromRaw accepts.
    return QStringLiteral("conversational");
}

// Tries the voices in list order and compares whole keys. "funny" gives Voice::funny, while
// "Funny", "funny " and an empty string give nullopt. The choice of a fallback is left to the
// caller, unlike in rawValue.
std::optional<Voice> voiceFromRaw(const QString& raw)
{
    for (Voice v : allVoices())
        if (rawValue(v) == raw)
            return v;
    return std::nullopt;
}

// Looks the title up at each call, so nothing here holds on to an earlier translation. It is for
// display: the text varies with the language and can't be fed to voiceFromRaw.
QString title(Voice v)
{
    switch (v) {
    case Voice::professional: return L(QStringLiteral("Professional"));
    case Voice::conversational: return L(QStringLiteral("Conversational"));
    case Voice::funny: return L(QStringLiteral("Funny"));
    case Voice::engaging: return L(QStringLiteral("Engaging"));
    case Voice::storyteller: return L(QStringLiteral("Storyteller"));
    case Voice::inspiring: return L(QStringLiteral("Inspiring"));
    }
    // A value outside the enum gives an empty title, not another voice's name.
    return {};
}

QString emoji(Voice v)
{
    switch (v) {
    case Voice::professional: return QStringLiteral("💼");
    case Voice::conversational: return QStringLiteral("💬");
    case Voice::funny: return QStringLiteral("😄");
    case Voice::engaging: return QStringLiteral("🔥");
    case Voice::storyteller: return QStringLiteral("📖");
    case Voice::inspiring: return QStringLiteral("✨");
    }
    return {};
}

QString subtitle(Voice v)
{
    switch (v) {
    case Voice::professional:
        return L(QStringLiteral("Credible, clear and polished. Insights and expertise."));
    case Voice::conversational:
        return L(QStringLiteral("Like talking to a friend. Warm, simple, human."));
    case Voice::funny: return L(QStringLiteral("Witty and playful. Makes people smile, then think."));
    case Voice::engaging: return L(QStringLiteral("Built to spark comments and shares."));
    case Voice::storyteller: return L(QStringLiteral("Personal stories with a lesson at the end."));
    case Voice::inspiring: return L(QStringLiteral("Uplifting and motivating. Moves people to act."));
    }
    return {};
}

// These texts skip L() on purpose of their use: they instruct the coach in English whatever the
// interface language is. Each one first describes good posts in that voice, then how the coach
// itself should speak, so an edit should keep both halves.
QString coachGuide(Voice v)
{
    switch (v) {
    case Voice::professional:
        return QStringLiteral(
            "PROFESSIONAL: credible, precise and polished. Good posts lead with a clear insight or data point, use "
            "concrete expertise, avoid slang, filler and excessive emojis, keep a confident but humble tone, and end "
            "with a thoughtful question or takeaway. As a coach, speak like a senior editor: concise, respectful, precise.");
    case Voice::conversational:
        return QStringLiteral(
            "CONVERSATIONAL: warm, simple and human, like talking to a friend over coffee. Good posts use short "
            "sentences, everyday words, first person, contractions and a relaxed rhythm; no corporate jargon. As a "
            "coach, speak casually and warmly, like a supportive friend who writes well.");
    case Voice::funny:
        return QStringLiteral(
            "FUNNY: witty, playful and self-aware. Good posts use a surprising setup and punchline, exaggeration, "
            "relatable situations or self-deprecating humor, with clean timing and line breaks that land the joke, and "
            "still leave a real point. Jokes must not punch down. As a coach, be playful and light in your own wording "
            "(a bit of humor is welcome) while giving real, useful feedback.");
    case Voice::engaging:
        return QStringLiteral(
            "ENGAGING: built to start conversations. Good posts open with a bold claim, contrarian take or open loop, "
            "invite opinions, use scannable formatting, and end with a specific question people want to answer. Avoid "
            "engagement bait like 'comment YES'. As a coach, be energetic and direct, focused on what will make people "
            "stop, react and reply.");
    case Voice::storyteller:
        return QStringLiteral(
            "STORYTELLER: personal narrative. Good posts open in the middle of a moment, have a clear arc (situation, "
            "tension, turning point, lesson), use sensory and specific details, and end with a lesson the reader can "
            "apply. As a coach, speak like a story editor: notice scenes, pacing, tension and the payoff.");
    case Voice::inspiring:
        return QStringLiteral(
            "INSPIRING: uplifting and motivating without being cheesy. Good posts are grounded in a real experience, "
            "show vulnerability, deliver a hopeful message and a clear call to act, and avoid empty clichés. As a "
            "coach, be encouraging and heartfelt, and call out clichés kindly.");
    }
    return {};
}

} // namespace kest
