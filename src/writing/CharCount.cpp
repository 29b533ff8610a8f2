#include "writing/CharCount.h"

#include <QTextBoundaryFinder>

namespace kest {

qsizetype charCount(const QString& text)
{
    if (text.isEmpty())
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype n = 0;
    while (finder.toNextBoundary() != -1)
        ++n;
    return n;
}

QString counterText(qsizetype count)
{
    return QString::number(count) + QStringLiteral(" / 3,000");
}

} // namespace kest
