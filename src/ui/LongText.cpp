/*
 * Shortens text for display; the ellipsis comes on top of the cut.
 */
#include "ui/LongText.h"

#include "store/Graphemes.h"

namespace kest::LongText {

QString shown(const QString& text, qsizetype max)
{
    if (text.size() <= max)
        return text;
    return Graphemes::left(text, max) + QChar(0x2026);
}

} // namespace kest::LongText
