#include "writing/CharCount.h"

#include "store/Graphemes.h"

namespace kest {

qsizetype charCount(const QString& text) { return Graphemes::count(text); }

QString counterText(qsizetype count)
{
    return QString::number(count) + QStringLiteral(" / 3,000");
}

} // namespace kest
