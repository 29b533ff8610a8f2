#include "store/EditCounter.h"

#include <algorithm>

namespace kest {

bool EditCounter::splitsAt(QStringView t, qsizetype k)
{
    if (k <= 0 || k >= t.size())
        return true;
    const char16_t c = t[k].unicode(), before = t[k - 1].unicode();
    return (c == u' ' || c == u'\n') && before < 0x80 && before != u'\r';
}

qint64 EditCounter::operator()(const QString& text)
{
    const QString& old = m_text;
    qint64 value;
    if (text.isSharedWith(old) || text == old) {
        return m_value;
    } else if (old.isEmpty() || text.isEmpty()) {
        value = m_count(text);
    } else {
        // The edit lies between a common beginning and a common end.
        const qsizetype most = std::min(text.size(), old.size());
        qsizetype p = 0;
        while (p < most && text[p] == old[p])
            ++p;
        qsizetype s = 0;
        while (s < most - p && text[text.size() - 1 - s] == old[old.size() - 1 - s])
            ++s;
        // Out to split points whose two characters lie in the common parts.
        qsizetype from = std::max<qsizetype>(p - 1, 0);
        while (!splitsAt(text, from))
            --from;
        qsizetype to = std::min(text.size() - s + 1, text.size());
        while (!splitsAt(text, to))
            ++to;
        const qsizetype shift = old.size() - text.size();
        if (to - from < text.size() / 2)
            value = m_value - m_count(QStringView(old).mid(from, to + shift - from))
                  + m_count(QStringView(text).mid(from, to - from));
        else
            value = m_count(text);
    }
    m_text = text;
    m_value = value;
    return value;
}

} // namespace kest
