#pragma once
// The editor's character counter against LinkedIn's limit of 3,000 characters.
#include <QString>

namespace kest {

inline constexpr qsizetype linkedInLimit = 3000;

// User-perceived characters (extended grapheme clusters): a flag, an emoji with skin tone or
// a letter with combining accents counts once; a styled bold letter (two UTF-16 units) once.
// An edit of the text counted last (on this thread) is counted over the changed stretch only,
// so a keystroke costs the same in a long draft as in a short one.
qsizetype charCount(const QString& text);

// "1234 / 3,000": plain digits, no grouping, the same in every language.
QString counterText(qsizetype count);

} // namespace kest
