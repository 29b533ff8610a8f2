#pragma once
// Text styles in device-independent pixels (one design point = one logical pixel). Fonts are
// always sized with setPixelSize: point sizes would come out a third larger at 96 dpi.
#include <QColor>
#include <QFont>

class QWidget;

namespace kest {

enum class TextStyle { largeTitle, title, title2, title3, headline, body, callout, subheadline, footnote, caption };

namespace Fonts {
// Loads the bundled font families (Material Icons) and makes Inter the application font when
// it is installed. Safe to call more than once; call after the QApplication exists.
void install();
QString uiFamily();   // "Inter" when installed, else the system sans
QString iconFamily(); // the Material Icons family, empty when the font is missing
QFont ui(qreal px, QFont::Weight weight = QFont::Normal);
QFont style(TextStyle style);
QFont serif(qreal px, QFont::Weight weight = QFont::Normal);
} // namespace Fonts

// The label colours of the widget's palette: primary text, then ~55 % and ~30 % of it.
namespace Colors {
QColor label(const QWidget* w);
QColor secondary(const QWidget* w);
QColor tertiary(const QWidget* w);
QColor primaryAt(const QWidget* w, qreal opacity);
// The colour at the given opacity (0 to 1).
QColor withAlpha(QColor c, qreal alpha);
QColor controlBackground(const QWidget* w);
bool isDark(const QWidget* w);
// Sets the colour the widget draws its text in (a label's WindowText).
void setText(QWidget* w, const QColor& c);
} // namespace Colors

} // namespace kest
