#include "store/Caps.h"

#include "store/Graphemes.h"

#include <QtGlobal>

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

} // namespace kest::Caps
