#pragma once
// Text from the user, the data file, a server or the AI is shown as text, never as markup.
//
// A QLabel left at Qt's default format (AutoText) renders anything that looks like HTML, and a
// tooltip does the same: a prompt of `<img src="/dev/zero">` would make a label read that file
// for ever, a title with `width=900` would make a tooltip of that size. Every label and tooltip
// that shows such text goes through here.
#include <QString>

class QFont;
class QLabel;
class QWidget;

namespace kest::PlainText {

// Makes the label show its text as written, now and after every later setText(); returns it.
QLabel* label(QLabel* label);
// A new label showing `text` as written.
QLabel* newLabel(const QString& text = {}, QWidget* parent = nullptr);
// The same in the font given.
QLabel* newLabel(const QString& text, const QFont& font, QWidget* parent = nullptr);
// The label shows `text` as written.
void set(QLabel* label, const QString& text);

// A tooltip that shows `text` as written (empty stays empty: no tooltip).
QString toolTip(const QString& text);
void setToolTip(QWidget* widget, const QString& text);

} // namespace kest::PlainText
