#include "store/Voice.h"

#include "store/Loc.h"

namespace kest {

const QList<Voice>& allVoices()
{
    static const QList<Voice> all{Voice::professional, Voice::conversational, Voice::funny,
                                  Voice::engaging,     Voice::storyteller,    Voice::inspiring};
    return all;
}

QString rawValue(Voice v)
{
    switch (v) {
    case Voice::professional: return QStringLiteral("professional");
    case Voice::conversational: return QStringLiteral("conversational");
    case Voice::funny: return QStringLiteral("funny");
    case Voice::engaging: return QStringLiteral("engaging");
    case Voice::storyteller: return QStringLiteral("storyteller");
    case Voice::inspiring: return QStringLiteral("inspiring");
    }
    return QStringLiteral("conversational");
}

std::optional<Voice> voiceFromRaw(const QString& raw)
{
    for (Voice v : allVoices())
        if (rawValue(v) == raw)
            return v;
    return std::nullopt;
}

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

} // namespace kest
