/*
 * Turns hexadecimal text into opaque colours and builds the brand palette, the two gradients and
 * the post kind colours on that. The scanner never fails: text with no digits comes out black.
 * kindColor() first matches the reference against the brand names and otherwise hands it to the
 * same scanner.
 */
#include "ui/Brand.h"

#include <limits>

namespace kest {

QColor colorFromHex(const QString& hex)
{
    qsizetype i = 0;
    const qsizetype n = hex.size();
    while (i < n && hex.at(i).isSpace())
        ++i;
    // "0x" counts only when a hex digit follows, as with the system scanner.
    auto hexDigit = [](QChar c) -> int {
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9') return u - '0';
        if (u >= 'a' && u <= 'f') return u - 'a' + 10;
        if (u >= 'A' && u <= 'F') return u - 'A' + 10;
        return -1;
    };
    // The bound i + 2 < n keeps all three reads inside the text.
    if (i + 2 < n && hex.at(i) == u'0' && (hex.at(i + 1) == u'x' || hex.at(i + 1) == u'X')
        && hexDigit(hex.at(i + 2)) >= 0)
        i += 2;
    quint64 v = 0;
    bool overflow = false;
    for (; i < n; ++i) {
        const int d = hexDigit(hex.at(i));
        if (d < 0)
            break;
        // Tests the top four bits before the shift would push them out. Leading zeros never set
        // them, so only significant digits count towards the overflow.
        if (v > (std::numeric_limits<quint64>::max() >> 4))
            overflow = true;
        v = (v << 4) | quint64(d);
    }
    if (overflow)
        v = std::numeric_limits<quint64>::max();
    // Only the low 24 bits count: "3D7BFD" gives 61, 123, 253. Short forms are not expanded, so
    // "FFF" is 0, 15, 255, and in eight digits the first two are dropped.
    return QColor(int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF));
}

namespace Brand {
QColor blue() { return colorFromHex(QStringLiteral("3D7BFD")); }
QColor sky() { return colorFromHex(QStringLiteral("8EC5FF")); }
QColor flame() { return colorFromHex(QStringLiteral("FF7A2F")); }
QColor gold() { return colorFromHex(QStringLiteral("F5B300")); }
QColor ice() { return colorFromHex(QStringLiteral("7FD3F7")); }
QColor mint() { return colorFromHex(QStringLiteral("2FB394")); }

QLinearGradient gradient()
{
    QLinearGradient g(0, 0, 1, 1);
    // In object mode the coordinates run from 0 to 1 over the painted shape, so (0,0) to (1,1) is
    // its diagonal.
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, colorFromHex(QStringLiteral("4FA3FF")));
    g.setColorAt(1, colorFromHex(QStringLiteral("2648D8")));
    return g;
}

QLinearGradient sunrise()
{
    QLinearGradient g(0, 0, 0, 1);
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, colorFromHex(QStringLiteral("FFB36B")));
    g.setColorAt(1, colorFromHex(QStringLiteral("FF7A2F")));
    return g;
}
} // namespace Brand

QColor kindColor(PostKind kind)
{
    const QString ref = color(kind);
    if (ref == QLatin1String("Brand.flame"))
        return Brand::flame();
    if (ref == QLatin1String("Brand.blue"))
        return Brand::blue();
    if (ref == QLatin1String("Brand.mint"))
        return Brand::mint();
    if (ref == QLatin1String("Brand.gold"))
        return Brand::gold();
    if (ref == QLatin1String("Brand.sky"))
        return Brand::sky();
    if (ref == QLatin1String("Brand.ice"))
        return Brand::ice();
    // A new Brand name needs its own branch above: here "Brand.x" would be read as the hex digit B
    // and give a near-black blue.
    return colorFromHex(ref.startsWith(u'#') ? ref.mid(1) : ref);
}

} // namespace kest
