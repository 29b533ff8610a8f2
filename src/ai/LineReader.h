#pragma once
// Splits a byte stream into text lines as the bytes arrive. A line ends at LF, CR or CRLF
// (even when the CR and the LF come in different chunks); each complete line is decoded as
// UTF-8, so a character split across chunks comes out whole. Only the unfinished tail is kept
// between chunks, so the cost of a chunk is proportional to its size.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace kest {

class LineReader {
public:
    // Feeds a chunk; calls out(const QString& line) for each complete line. out returns false
    // to stop; feed then returns false and keeps nothing further of the chunk.
    template<typename Out>
    bool feed(QByteArrayView chunk, Out&& out)
    {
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
        if (m_tail.isEmpty())
            return true;
        const QString line = QString::fromUtf8(m_tail);
        m_tail.truncate(0); // keeps the buffer for the next line
        return out(line);
    }

private:
    QByteArray m_tail;
    bool m_skipLF = false;
};

} // namespace kest
