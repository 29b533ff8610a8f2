#pragma once
// Small painted pieces the tactic views share.
#include <QColor>
#include <QPixmap>
#include <QString>

namespace kest::TacticPaint {

// A numbered circle: filled with the colour and a white digit, or an outlined ring with the
// digit in the colour (the icon font has no numbered circles).
QPixmap numberCircle(int number, const QColor& color, int px, bool filled, qreal dpr);
// A rounded square tile of the colour holding a symbol in white.
QPixmap symbolTile(const QString& symbol, const QColor& color, int side, int radius, int symbolPx, qreal dpr);

} // namespace kest::TacticPaint
