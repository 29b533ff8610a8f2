#pragma once
// The text a label shows of a stored text: all of it up to `max` characters, else its first
// `max` characters and "…". A label lays its whole text out each time its size is asked, which
// for a text far beyond a screenful (a hand-edited file, a runaway answer) keeps the interface
// busy for seconds; only the display is cut, the text itself is untouched.
#include <QString>

namespace kest::LongText {

constexpr qsizetype shownChars = 2000;
QString shown(const QString& text, qsizetype max = shownChars);

} // namespace kest::LongText
