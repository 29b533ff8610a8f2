#pragma once
// System symbol names drawn with glyphs of the Material Icons font. Screens name symbols the
// way the design does ("flame.fill", "square.and.pencil"); this layer picks the glyph. A name
// the map does not know draws a neutral glyph and is logged once, so gaps show in the log.
#include <QBrush>
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QPainter;
class QRectF;

namespace kest::Symbols {

// The glyph's code point, or 0 when the name is unknown.
char32_t codePoint(const QString& name);
bool isKnown(const QString& name);
// True for names whose outline form is drawn by stroking the filled glyph ("paperplane").
bool isOutline(const QString& name);
// Every mapped name, for tests and for checking the icon font.
QStringList names();

// Paints the symbol centred in rect, sized to fit its height, filled with brush.
void paint(QPainter& p, const QRectF& rect, const QString& name, const QBrush& brush);
// A device-pixel-ratio aware pixmap of size px × px.
QPixmap pixmap(const QString& name, int px, const QColor& color, qreal dpr = 0);
// An icon whose normal and disabled forms follow the given colour.
QIcon icon(const QString& name, const QColor& color, int px = 16);

} // namespace kest::Symbols
