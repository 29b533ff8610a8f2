#pragma once
// Splits a byte stream into text lines as the bytes arrive. A line ends at LF, CR or CRLF
// (even when the CR and the LF come in different chunks); each complete line is decoded as
// UTF-8, so a character split across chunks comes out whole. Only the unfinished tail is kept
// between chunks, so the cost of a chunk is proportional to its size. A line longer than
// maxLine ends the reading (overflowed()): a server that never ends its line cannot fill memory.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace kest {

class LineReader {
public:
    static constexpr qsizetype maxLine = 1024 * 1024;

    // Feeds a chunk; calls out(const QString& line) for each complete line. out returns false
    // to stop; feed then returns false and keeps nothing further of the chunk. A line over
    // maxLine also makes feed return false, and from then on overflowed() is true.
    template<typename Out>
    bool feed(QByteArrayView chunk, Out&& out)
    {
        if (m_overflow)
            return false;
        qsizetype i = 0;
        const qsizetype n = chunk.size();
        const char* d = chunk.data();
        if (m_skipLF && n > 0) {
            m_skipLF = false;
            if (d[0] == '\n')
                i = 1;
        }
        while (i < n) {
            qsizetype j = i;
            while (j < n && d[j] != '\n' && d[j] != '\r')
                ++j;
            if (m_tail.size() + (j - i) > maxLine) {
                m_overflow = true;
                m_tail.clear();
                return false;
            }
            if (j == n) {
                m_tail.append(d + i, n - i);
                break;
            }
            bool go;
            if (m_tail.isEmpty()) {
                go = out(QString::fromUtf8(d + i, j - i));
            } else {
                m_tail.append(d + i, j - i);
                const QString line = QString::fromUtf8(m_tail);
                m_tail.truncate(0); // keeps the buffer for the next line
                go = out(line);
            }
            if (d[j] == '\r') {
                if (j + 1 < n) {
                    if (d[j + 1] == '\n')
                        ++j;
                } else {
                    m_skipLF = true; // a LF opening the next chunk belongs to this line end
                }
            }
            i = j + 1;
            if (!go)
                return false;
        }
        return true;
    }

    // The body ended: delivers a last line that had no terminator.
    template<typename Out>
    bool finish(Out&& out)
    {
        m_skipLF = false;
        if (m_overflow)
            return false;
        if (m_tail.isEmpty())
            return true;
        const QString line = QString::fromUtf8(m_tail);
        m_tail.truncate(0); // keeps the buffer for the next line
        return out(line);
    }

    bool overflowed() const { return m_overflow; }

private:
    QByteArray m_tail;
    bool m_skipLF = false;
    bool m_overflow = false;
};

} // namespace kest
