/*
 * Swaps letters and digits between ASCII and the styled alphabets by adding an offset to a code
 * point. Both the rewriting and the detecting functions go through one scalar walker, and styling
 * first strips any style already there.
 */
#include "store/UnicodeStyle.h"

namespace kest::UnicodeStyle {
namespace {

// Walks the text by scalars. A lone surrogate is passed through untouched (QString::toUcs4
// would turn it into U+FFFD), so plain() never alters text it has no business with.
template <typename F>
void forEachScalar(const QString& s, F f)
{
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = s.at(i);
        if (c.isHighSurrogate() && i + 1 < n && s.at(i + 1).isLowSurrogate()) {
            f(char32_t(QChar::surrogateToUcs4(c, s.at(i + 1))), true);
            // The low half was consumed with the high one; without this step it would be visited
            // again as a lone surrogate.
            ++i;
        } else {
            f(char32_t(c.unicode()), false);
        }
    }
}

template <typename F>
QString mapScalars(const QString& s, F f)
{
    QString out;
    out.reserve(s.size());
    forEachScalar(s, [&](char32_t c, bool pair) {
        // A surrogate outside a pair bypasses the mapping and is appended as it came.
        const char32_t r = pair || !QChar::isSurrogate(c) ? f(c) : c;
        if (QChar::requiresSurrogates(r)) {
            out.append(QChar(QChar::highSurrogate(r)));
            out.append(QChar(QChar::lowSurrogate(r)));
        } else {
            out.append(QChar(char16_t(r)));
        }
    });
    return out;
}

template <typename P>
bool anyScalar(const QString& s, P p)
{
    bool found = false;
    // The walk has no early exit, but once found is set the predicate is no longer called.
    forEachScalar(s, [&](char32_t c, bool) { found = found || p(c); });
    return found;
}

bool in(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

} // namespace

QString plain(const QString& s)
{
    // Position in the alphabet is preserved: boldUpper + 2 becomes 'C'.
    return mapScalars(s, [](char32_t c) -> char32_t {
        if (in(c, boldUpper, boldUpper + 25)) return U'A' + (c - boldUpper);
        if (in(c, italicUpper, italicUpper + 25)) return U'A' + (c - italicUpper);
        if (in(c, boldLower, boldLower + 25)) return U'a' + (c - boldLower);
        if (in(c, italicLower, italicLower + 25)) return U'a' + (c - italicLower);
        if (in(c, boldDigit, boldDigit + 9)) return U'0' + (c - boldDigit);
        return c;
    });
}

bool isBold(const QString& s)
{
    return anyScalar(s, [](char32_t c) {
        // One range covers both cases because boldLower is exactly boldUpper + 26. The italic
        // bases are spaced the same way.
        return in(c, boldUpper, boldLower + 25) || in(c, boldDigit, boldDigit + 9);
    });
}

bool isItalic(const QString& s)
{
    return anyScalar(s, [](char32_t c) { return in(c, italicUpper, italicLower + 25); });
}

QString map(const QString& s, char32_t upper, char32_t lower, std::optional<char32_t> digit)
{
    return mapScalars(s, [&](char32_t c) -> char32_t {
        if (in(c, U'A', U'Z')) return upper + (c - U'A');
        if (in(c, U'a', U'z')) return lower + (c - U'a');
        if (digit && in(c, U'0', U'9')) return *digit + (c - U'0');
        return c;
    });
}

// map() recognises ASCII only, so without plain() first, italic letters would stay italic instead
// of turning bold.
QString bold(const QString& s) { return map(plain(s), boldUpper, boldLower, boldDigit); }
QString italic(const QString& s) { return map(plain(s), italicUpper, italicLower, std::nullopt); }

QString toggle(const QString& selected, Style style)
{
    const bool has = style == Style::bold ? isBold(selected) : isItalic(selected);
    // A single styled character decides for the whole selection: with one bold letter among ten,
    // Bold removes the style.
    if (has)
        return plain(selected);
    return style == Style::bold ? bold(selected) : italic(selected);
}

} // namespace kest::UnicodeStyle
