#include "store/EditCounter.h"

#include <algorithm>
#include <cstring>

namespace kest {

bool EditCounter::splitsAt(QStringView t, qsizetype k)
{
    if (k <= 0 || k >= t.size())
        return true;
    const char16_t c = t[k].unicode(), before = t[k - 1].unicode();
    return (c == u' ' || c == u'\n') && before < 0x80 && before != u'\r';
}

namespace {
// Whole blocks compared with memcmp first: a draft's two versions share nearly all of it.
constexpr qsizetype block = 64;

qsizetype commonPrefix(const QChar* a, const QChar* b, qsizetype n)
{
    qsizetype i = 0;
    while (i + block <= n && std::memcmp(a + i, b + i, block * sizeof(QChar)) == 0)
        i += block;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

// `aEnd` and `bEnd` point past the ends; at most n characters back.
qsizetype commonSuffix(const QChar* aEnd, const QChar* bEnd, qsizetype n)
{
    qsizetype i = 0;
    while (i + block <= n && std::memcmp(aEnd - i - block, bEnd - i - block, block * sizeof(QChar)) == 0)
        i += block;
    while (i < n && aEnd[-1 - i] == bEnd[-1 - i])
        ++i;
    return i;
}
} // namespace

void EditCounter::remember(const QString& text, qint64 value, int replacing)
{
    for (int i = replacing; i > 0; --i)
        m_entries[i] = std::move(m_entries[i - 1]);
    m_entries[0] = Entry{text, value};
}

qint64 EditCounter::operator()(const QString& text)
{
    for (int i = 0; i < kept; ++i) {
        if (text.isSharedWith(m_entries[i].text) && text.size() == m_entries[i].text.size()) {
            const qint64 v = m_entries[i].value;
            remember(text, v, i);
            return v;
        }
    }
    if (!text.isEmpty()) {
        for (int i = 0; i < kept; ++i) {
            const QString& old = m_entries[i].text;
            if (old.isEmpty())
                continue;
            // The edit lies between a common beginning and a common end.
            const qsizetype most = std::min(text.size(), old.size());
            const qsizetype p = commonPrefix(text.constData(), old.constData(), most);
            const qsizetype s = commonSuffix(text.constData() + text.size(), old.constData() + old.size(), most - p);
            // Out to split points whose two characters lie in the common parts.
            qsizetype from = std::max<qsizetype>(p - 1, 0);
            while (!splitsAt(text, from))
                --from;
            qsizetype to = std::min(text.size() - s + 1, text.size());
            while (!splitsAt(text, to))
                ++to;
            if (to - from >= text.size() / 2)
                continue;
            const qsizetype shift = old.size() - text.size();
            const qint64 v = m_entries[i].value - m_count(QStringView(old).mid(from, to + shift - from))
                + m_count(QStringView(text).mid(from, to - from));
            remember(text, v, kept - 1);
            return v;
        }
    }
    const qint64 v = m_count(text);
    remember(text, v, kept - 1);
    return v;
}

} // namespace kest
