#pragma once
// Bounds for text that comes from a model (an answer, or such an answer kept in the data file
// by an older version or edited by hand). A model asked for four ideas can answer forty
// thousand, and every screen and prompt that shows or repeats them would pay for it; so what
// comes from a model is held to the sizes it was asked for, with room to spare, and the log
// says when something was dropped. Text the user wrote goes through here only where its
// original is kept aside.
#include <QList>
#include <QString>
#include <QtGlobal>

namespace kest {
struct SecondBrain;
}

namespace kest::Caps {

// Keeps the first max items; true (and a line in the log naming `what`) when some were dropped.
bool logDropped(const char* what, qsizetype kept, qsizetype had);
template<typename T>
bool list(QList<T>& items, qsizetype max, const char* what)
{
    if (items.size() <= max)
        return false;
    const qsizetype had = items.size();
    items.resize(max);
    return logDropped(what, max, had);
}

// Cuts the text to its first max characters (whole user-perceived characters); true (and a
// line in the log) when it was longer.
bool text(QString& text, qsizetype max, const char* what);
// Each item of the list cut as above.
bool texts(QList<QString>& items, qsizetype max, const char* what);

// A streamed answer from the coach (a review or a reply to the author): about four thousand
// words, several times what the side panel can sensibly show, and what a model is asked for.
// A longer one is stopped there and kept so; one kept longer by an older version is cut there
// when it is read.
constexpr qsizetype answerChars = 24000;

// A structured answer (a strategy, a voice profile, scores, questions), as JSON: several times
// the largest any of them is asked for. The decoders cap each field again.
constexpr qsizetype structuredChars = 48000;

// A post drafted by a model: four times the longest post LinkedIn takes (3,000 characters).
constexpr qsizetype draftChars = 12000;

// The longest translation kept for a text: three times its length and a little more covers
// any language pair. A longer one is a runaway answer (or such an answer kept by an older
// version) and is cut there, so the editor showing it stays responsive.
inline qsizetype translationChars(const QString& source) { return 3 * source.size() + 2000; }

// Holds a voice profile to the sizes the analysis asks the model for (tone 3-6 adjectives,
// hooks 3-5, signatures 4-10, themes 3-6, avoid 3-5, a few sentences per text), with room for
// long words. The profile goes into every drafting prompt and the coach's first message, so a
// runaway answer (or one kept by an older version) would be paid for on every request. True
// when something was cut.
bool voiceProfile(SecondBrain& profile);

} // namespace kest::Caps
