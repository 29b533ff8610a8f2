/*
 * Works out toolbar edits without touching an editor: each apply returns a TextEdit for the caller
 * to carry out. Bullets act on the whole lines that lineRange finds, while styles act on the
 * selection itself, once snapToScalars has widened it to whole surrogate pairs.
 */
#include "ui/TextRules.h"

#include <QStringList>

namespace kest {

namespace BulletRule {

void lineRange(const QString& text, qsizetype selStart, qsizetype selLen, qsizetype* start, qsizetype* length)
{
    selStart = qBound<qsizetype>(0, selStart, text.size());
    selLen = qBound<qsizetype>(0, selLen, text.size() - selStart);
    qsizetype s = selStart;
    while (s > 0 && text.at(s - 1) != u'\n')
        --s;
    // The last line touched is the one holding the selection's last character, so a
    // selection that ends right after a line break does not take in the next line.
    qsizetype last = selLen > 0 ? selStart + selLen - 1 : selStart;
    qsizetype e = last;
    // Selecting the first three units of "ab\ncd" ends on the break, so the range is "ab\n".
    if (selLen > 0 && text.at(last) == u'\n') {
        e = last + 1;
    } else {
        while (e < text.size() && text.at(e) != u'\n')
            ++e;
        if (e < text.size())
            ++e; // the line break that ends the line
    }
    *start = s;
    *length = e - s;
}

TextEdit apply(const QString& text, qsizetype selStart, qsizetype selLen)
{
    static const QString bullet = QStringLiteral("\u2022 ");
    qsizetype start = 0, length = 0;
    lineRange(text, selStart, selLen, &start, &length);
    const QString block = text.mid(start, length);
    const bool endsWithBreak = block.endsWith(u'\n');
    QStringList lines = block.split(u'\n');
    // "a\nb\n" splits into "a", "b" and an empty tail, which would otherwise get a bullet of its
    // own.
    if (endsWithBreak)
        lines.removeLast();
    bool allBulleted = true;
    for (const QString& l : lines)
        allBulleted = allBulleted && l.startsWith(bullet);
    for (QString& l : lines) {
        // In a mixed block only the bare lines gain a bullet, so none is doubled; the next call
        // then removes them all.
        if (allBulleted)
            l.remove(0, 2);
        else if (!l.startsWith(bullet))
            l.prepend(bullet);
    }
    QString out = lines.join(u'\n');
    if (endsWithBreak)
        out += u'\n';
    return TextEdit{start, length, out, false};
}

} // namespace BulletRule

namespace StyleToggle {

void snapToScalars(const QString& text, qsizetype* start, qsizetype* length)
{
    qsizetype s = qBound<qsizetype>(0, *start, text.size());
    qsizetype e = qBound<qsizetype>(s, *start + *length, text.size());
    if (s > 0 && s < text.size() && text.at(s).isLowSurrogate() && text.at(s - 1).isHighSurrogate())
        --s;
    if (e > 0 && e < text.size() && text.at(e).isLowSurrogate() && text.at(e - 1).isHighSurrogate())
        ++e;
    *start = s;
    *length = e - s;
}

std::optional<TextEdit> apply(const QString& text, qsizetype selStart, qsizetype selLen, UnicodeStyle::Style style)
{
    // Tested before snapping, because a caret inside a surrogate pair would widen to the whole
    // pair. The second test catches a selection clamped to nothing.
    if (selLen <= 0)
        return std::nullopt;
    snapToScalars(text, &selStart, &selLen);
    if (selLen <= 0)
        return std::nullopt;
    const QString selected = text.mid(selStart, selLen);
    return TextEdit{selStart, selLen, UnicodeStyle::toggle(selected, style), true};
}

} // namespace StyleToggle

} // namespace kest
