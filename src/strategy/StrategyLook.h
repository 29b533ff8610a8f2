#pragma once
// Small pieces the strategy views share: labels in one call, toned labels, and the
// numbered step heading.
#include "store/Strategy.h"
#include "ui/Fonts.h"
#include "ui/PlainText.h"
#include "ui/ToneLabel.h"

#include <QColor>
#include <QFont>
#include <QLabel>

class QVBoxLayout;

namespace kest::look {

using Colors::withAlpha;

void setTextColor(QWidget* w, const QColor& c);

// Plain-text labels in the palette's secondary and tertiary tones, on one line.
ToneLabel* secondary(const QString& text, const QFont& font, QWidget* parent = nullptr);
ToneLabel* tertiary(const QString& text, const QFont& font, QWidget* parent = nullptr);

// A symbol glyph as a label of the given pixel size and colour.
QLabel* symbol(const QString& name, int px, const QColor& color, QWidget* parent = nullptr);

// A vertical scroll area filling host, holding one column at most maxWidth wide, centred,
// with 28 px margins; returns the column's layout.
QVBoxLayout* scrollColumn(QWidget* host, int maxWidth, int spacing);

// A numbered step: the number in a blue 24 px circle, then the title.
QWidget* stepHeading(int number, const QString& title, QWidget* parent = nullptr);

} // namespace kest::look
