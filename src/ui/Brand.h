#pragma once
// The brand colours and gradients every screen paints with.
#include "store/Strategy.h"

#include <QColor>
#include <QLinearGradient>
#include <QString>

namespace kest {

// A hexadecimal colour text ("3D7BFD", "0x3D7BFD") to an opaque sRGB colour. Scans like a
// C-library hex scanner without its surprises: leading white space is skipped, an optional
// 0x/0X is taken, digits of either case are read up to the first other character; no sign is
// accepted, and more than 16 digits saturate (white). Nothing scanned gives black.
QColor colorFromHex(const QString& hex);

// The colour of a post kind: its theme reference (color(PostKind)) resolved to a colour.
QColor kindColor(PostKind kind);

namespace Brand {
QColor blue();
QColor sky();
QColor flame();
QColor gold();
QColor ice();
QColor mint();
// Object-mode gradients: fill any shape with them and they stretch over its bounds.
QLinearGradient gradient(); // #4FA3FF top-left to #2648D8 bottom-right
QLinearGradient sunrise();  // #FFB36B top to #FF7A2F bottom
} // namespace Brand

} // namespace kest
