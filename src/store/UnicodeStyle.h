#pragma once
// Bold and italic for plain-text posts: letters and digits swapped for their look-alikes in
// Mathematical Sans-Serif Bold / Italic, which keep their look once pasted into LinkedIn.
// Everything here works on Unicode scalars, never on grapheme clusters, so a decomposed
// accent stays a separate mark after its (styled) base letter.
#include <QString>
#include <optional>

namespace kest::UnicodeStyle {

enum class Style { bold, italic };

// First code points of the styled alphabets.
inline constexpr char32_t boldUpper = 0x1D5D4;
inline constexpr char32_t boldLower = 0x1D5EE;
inline constexpr char32_t boldDigit = 0x1D7EC;
inline constexpr char32_t italicUpper = 0x1D608;
inline constexpr char32_t italicLower = 0x1D622;

// Styled letters and digits back to ASCII; every other scalar is kept.
QString plain(const QString& s);
bool isBold(const QString& s);   // some scalar is a bold letter or digit
bool isItalic(const QString& s); // some scalar is an italic letter
// ASCII letters (and digits when a digit base is given) to the alphabet starting at the bases.
QString map(const QString& s, char32_t upper, char32_t lower, std::optional<char32_t> digit);

QString bold(const QString& s);   // map(plain(s)) with the bold alphabet
QString italic(const QString& s); // map(plain(s)) with the italic alphabet; digits stay ASCII

// What the Bold/Italic button makes of a selected text: plain when the selection already
// holds any character of that style (the other style is dropped too), else restyled.
QString toggle(const QString& selected, Style style);

} // namespace kest::UnicodeStyle
