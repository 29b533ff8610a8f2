/*
 * Converts the learned voice profile to and from JSON, words it as lines for a prompt, and holds
 * one process-wide copy behind a mutex. Decoding is all or nothing: the first bad key ends it, and
 * only a full profile goes through Caps::voiceProfile and out to the caller. The shared copy is
 * separate from that path and changes only through setCurrent.
 */
#include "store/SecondBrain.h"

#include "store/Caps.h"
#include "store/DataCodec.h"

#include <QMutex>

namespace kest {

using namespace codec;

// Empty texts and lists are written too, because fromJson asks for every key.
QJsonObject SecondBrain::toJson() const
{
    return QJsonObject{{QLatin1String("summary"), summary},
                       {QLatin1String("tone"), toArray(tone)},
                       {QLatin1String("hooks"), toArray(hooks)},
                       {QLatin1String("structure"), structure},
                       {QLatin1String("signatures"), toArray(signatures)},
                       {QLatin1String("formatting"), formatting},
                       {QLatin1String("themes"), toArray(themes)},
                       {QLatin1String("avoid"), toArray(avoid)},
                       {QLatin1String("language"), language},
                       {QLatin1String("builtFrom"), builtFrom},
                       {QLatin1String("averageLength"), averageLength},
                       {QLatin1String("updated"), dateText(updated)}};
}

std::optional<SecondBrain> SecondBrain::fromJson(const QJsonObject& o, QString* error)
{
    try {
        SecondBrain b;
        b.summary = reqString(o, QLatin1String("summary"));
        b.tone = reqStringList(o, QLatin1String("tone"));
        b.hooks = reqStringList(o, QLatin1String("hooks"));
        b.structure = reqString(o, QLatin1String("structure"));
        b.signatures = reqStringList(o, QLatin1String("signatures"));
        b.formatting = reqString(o, QLatin1String("formatting"));
        b.themes = reqStringList(o, QLatin1String("themes"));
        b.avoid = reqStringList(o, QLatin1String("avoid"));
        b.language = reqString(o, QLatin1String("language"));
        b.builtFrom = reqInt(o, QLatin1String("builtFrom"));
        b.averageLength = reqInt(o, QLatin1String("averageLength"));
        b.updated = reqDate(o, QLatin1String("updated"));
        // Has to come after all the fields are read, as it works on the filled profile.
        Caps::voiceProfile(b); // see there: a runaway profile would swell every prompt
        return b;
    } catch (const DecodeError& e) {
        if (error)
            *error = e.message;
        return std::nullopt;
    }
}

namespace SecondBrainContext {
namespace {
QMutex mutex;
// Built on first use. The reference is to be used only while mutex is held, so it must not be
// passed on.
std::optional<SecondBrain>& slot()
{
    static std::optional<SecondBrain> b;
    return b;
}
} // namespace

std::optional<SecondBrain> current()
{
    QMutexLocker lock(&mutex);
    // The copy is made before lock is released, so a setCurrent on another thread cannot change it
    // midway.
    return slot();
}

// Passing nullopt clears the stored profile.
void setCurrent(const std::optional<SecondBrain>& b)
{
    QMutexLocker lock(&mutex);
    slot() = b;
}
} // namespace SecondBrainContext

// The summary and the closing language line are always there, so an otherwise empty profile gives
// two lines. builtFrom and updated are left out of the prompt.
QString SecondBrain::promptText() const
{
    // Only a text with no characters or a list with no elements is left out: a text of spaces
    // or a list holding one empty text is still written.
    QStringList lines;
    lines << QStringLiteral("Summary: ") + summary;
    if (!tone.isEmpty())
        lines << QStringLiteral("Tone: ") + tone.join(QStringLiteral(", "));
    // Joined by bars, so a comma inside one pattern does not look like the start of the next.
    if (!hooks.isEmpty())
        lines << QStringLiteral("How they open posts (patterns to learn from, never to paste): ")
                + hooks.join(QStringLiteral(" | "));
    if (!structure.isEmpty())
        lines << QStringLiteral("How they build a post: ") + structure;
    if (!signatures.isEmpty())
        lines << QStringLiteral("Words and phrases they use: ") + signatures.join(QStringLiteral(" | "));
    if (!formatting.isEmpty())
        lines << QStringLiteral("Formatting: ") + formatting;
    if (!themes.isEmpty())
        lines << QStringLiteral("Themes they return to: ") + themes.join(QStringLiteral(", "));
    if (!avoid.isEmpty())
        lines << QStringLiteral("Things they never do: ") + avoid.join(QStringLiteral(" | "));
    lines << QStringLiteral("They usually write in: ") + language + QStringLiteral(". Typical length: about ")
            + QString::number(averageLength) + QStringLiteral(" characters.");
    return lines.join(u'\n');
}

} // namespace kest
