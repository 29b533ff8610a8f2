/*
 * Counts graphemes through one EditCounter per thread, so each thread has its own last text, and
 * formats the counter's label.
 */
#include "writing/CharCount.h"

#include "store/EditCounter.h"
#include "store/Graphemes.h"

namespace kest {

qsizetype charCount(const QString& text)
{
    thread_local EditCounter counter([](QStringView t) { return qint64(Graphemes::count(t)); });
    return qsizetype(counter(text));
}

QString counterText(qsizetype count)
{
    return QString::number(count) + QStringLiteral(" / 3,000");
}

} // namespace kest
