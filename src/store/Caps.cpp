#include "store/Caps.h"

#include "store/Graphemes.h"
#include "store/SecondBrain.h"

#include <QtGlobal>
#include <tuple>

namespace kest::Caps {

bool logDropped(const char* what, qsizetype kept, qsizetype had)
{
    qInfo("Kept the first %lld of %lld %s; the rest was dropped", qlonglong(kept), qlonglong(had), what);
    return true;
}

bool text(QString& text, qsizetype max, const char* what)
{
    // Cheap test first: a text of at most max UTF-16 units has at most max characters.
    if (text.size() <= max)
        return false;
    const QString cut = Graphemes::left(text, max);
    if (cut.size() == text.size())
        return false;
    qInfo("Cut %s to %lld characters (it had %lld UTF-16 units)", what, qlonglong(max),
          qlonglong(text.size()));
    text = cut;
    return true;
}

bool texts(QList<QString>& items, qsizetype max, const char* what)
{
    bool cut = false;
    for (QString& t : items)
        cut = text(t, max, what) || cut;
    return cut;
}

bool voiceProfile(SecondBrain& b)
{
    constexpr qsizetype textChars = 1500; // two or three sentences, a paragraph at most
    constexpr qsizetype itemChars = 300;  // an adjective, a phrase, a pattern with its short example
    bool cut = false;
    cut = text(b.summary, textChars, "a voice summary") || cut;
    cut = text(b.structure, textChars, "a voice structure") || cut;
    cut = text(b.formatting, textChars, "a voice formatting note") || cut;
    cut = text(b.language, 100, "a voice language") || cut;
    const std::tuple<QStringList*, qsizetype, const char*> lists[] = {
        {&b.tone, 6, "tone words"}, {&b.hooks, 5, "hook patterns"}, {&b.signatures, 10, "signature phrases"},
        {&b.themes, 6, "themes"},   {&b.avoid, 5, "things to avoid"}};
    for (const auto& [items, max, what] : lists) {
        cut = list(*items, max, what) || cut;
        cut = texts(*items, itemChars, what) || cut;
    }
    return cut;
}

} // namespace kest::Caps
