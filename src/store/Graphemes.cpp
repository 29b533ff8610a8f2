#include "store/Graphemes.h"

#include <algorithm>

namespace kest::Graphemes {

void Walker::refill()
{
    // A window that ends inside the text may cut its last cluster short, so only boundaries
    // before the window's last one are trusted; a single cluster longer than the window
    // widens it until a later boundary shows up.
    for (;;) {
        const qsizetype avail = m_text.size() - m_pos;
        const qsizetype len = std::min(avail, m_window);
        m_windowStart = m_pos;
        m_finder = QTextBoundaryFinder(QTextBoundaryFinder::Grapheme, m_text.data() + m_pos, len);
        if (len == avail) {
            m_windowEnd = m_text.size();
            return;
        }
        m_finder.toEnd();
        const qsizetype lastInside = m_finder.toPreviousBoundary(); // the boundary before the cut
        if (lastInside > 0) {
            m_windowEnd = m_windowStart + lastInside;
            m_finder.setPosition(0);
            return;
        }
        m_window *= 2;
    }
}

QStringView Walker::next()
{
    if (m_pos >= m_text.size())
        return {};
    if (m_pos >= m_windowEnd)
        refill();
    m_finder.setPosition(m_pos - m_windowStart);
    qsizetype end = m_finder.toNextBoundary();
    end = end <= 0 ? m_text.size() : m_windowStart + end;
    const QStringView cluster = m_text.mid(m_pos, end - m_pos);
    m_pos = end;
    return cluster;
}

qsizetype count(QStringView text)
{
    qsizetype n = 0;
    forEach(text, [&](QStringView) {
        ++n;
        return true;
    });
    return n;
}

QString left(QStringView text, qsizetype n)
{
    if (n <= 0)
        return {};
    Walker w(text);
    for (qsizetype i = 0; i < n; ++i)
        if (w.next().isEmpty())
            break;
    return text.left(w.position()).toString();
}

} // namespace kest::Graphemes
