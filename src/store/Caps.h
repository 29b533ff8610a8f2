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

} // namespace kest::Caps
