#pragma once
// The pure edits behind the editor's toolbar, on a text and a selection counted in UTF-16
// units. Each gives the range to replace, its replacement and what to select afterwards.
#include "store/UnicodeStyle.h"

#include <QString>
#include <optional>

namespace kest {

struct TextEdit {
    qsizetype start = 0;  // range to replace
    qsizetype length = 0;
    QString replacement;
    bool selectReplacement = false; // else the caret goes after the replacement

    qsizetype selectionStart() const { return selectReplacement ? start : start + replacement.size(); }
    qsizetype selectionEnd() const { return start + replacement.size(); }
    // The text with the edit applied.
    QString applyTo(const QString& text) const
    {
        return text.left(start) + replacement + text.mid(start + length);
    }
};

namespace BulletRule {
// The whole lines the selection touches (the caret's line when nothing is selected), with the
// line break that ends the last of them.
void lineRange(const QString& text, qsizetype selStart, qsizetype selLen, qsizetype* start, qsizetype* length);
// Bullets ("• ") every line of that range, or takes them all off when every line has one.
TextEdit apply(const QString& text, qsizetype selStart, qsizetype selLen);
} // namespace BulletRule

namespace StyleToggle {
// Widens a range so it neither starts nor ends inside a surrogate pair.
void snapToScalars(const QString& text, qsizetype* start, qsizetype* length);
// Bold/italic on the selection, left selected; none for a bare caret.
std::optional<TextEdit> apply(const QString& text, qsizetype selStart, qsizetype selLen, UnicodeStyle::Style style);
} // namespace StyleToggle

} // namespace kest
