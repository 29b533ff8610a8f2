#include "coach/PostPreview.h"

#include "store/Graphemes.h"

namespace kest {

std::optional<QString> PostPreview::fold(const QString& text)
{
    Graphemes::Walker walker(text);
    int line = 1;
    int count = 0;
    int lastSpace = -1;          // its index in characters
    qsizetype lastSpaceAt = 0;   // and in UTF-16 units
    for (;;) {
        const qsizetype at = walker.position();
        const QStringView c = walker.next();
        if (c.isEmpty())
            return std::nullopt;
        if (c == u"\n" && ++line > maxLines)
            return text.left(at);
        if (c == u" ") {
            lastSpace = count;
            lastSpaceAt = at;
        }
        if (++count == maxChars) {
            if (lastSpace >= minBeforeSpace)
                return text.left(lastSpaceAt);
            return text.left(walker.position());
        }
    }
}

} // namespace kest
