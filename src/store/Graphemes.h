#pragma once
// User-perceived characters (extended grapheme clusters): a flag, an emoji with a skin tone,
// a letter with combining accents or a CR LF pair each count as one. Every count of characters
// the user sees against a limit goes through here.
#include <QString>
#include <QStringView>
#include <QTextBoundaryFinder>

namespace kest::Graphemes {

// Walks the clusters of a text from the start. The boundary finder only ever sees a window of
// a few KiB ahead of the walk, so stopping early costs the same however long the text is.
class Walker {
public:
    explicit Walker(QStringView text) : m_text(text) {}
    // The next cluster; an empty view at the end of the text.
    QStringView next();
    // Where the next cluster starts, in UTF-16 units.
    qsizetype position() const { return m_pos; }

private:
    void refill();
    QStringView m_text;
    qsizetype m_pos = 0;
    qsizetype m_windowStart = 0;
    qsizetype m_windowEnd = 0; // boundaries up to here are known to be final
    qsizetype m_window = 4096;
    QTextBoundaryFinder m_finder;
};

// Calls f(cluster) for each cluster until it returns false.
template<typename F>
void forEach(QStringView text, F f)
{
    Walker w(text);
    for (QStringView c = w.next(); !c.isEmpty(); c = w.next())
        if (!f(c))
            return;
}

qsizetype count(QStringView text);
// The first n characters (the whole text when it has fewer).
QString left(QStringView text, qsizetype n);

} // namespace kest::Graphemes
