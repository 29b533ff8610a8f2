#pragma once
// Text from the user, the data file, a server or the AI is shown as text, never as markup.
//
// A QLabel left at Qt's default format (AutoText) renders anything that looks like HTML, and a
// tooltip does the same: a prompt of `<img src="/dev/zero">` would make a label read that file
// for ever, a title with `width=900` would make a tooltip of that size. Every label and tooltip
// that shows such text goes through here.
#include <QColor>
#include <QString>
#include <optional>

class QFont;
class QLabel;
class QWidget;

namespace kest::PlainText {

// Makes the label show its text as written, now and after every later setText(); returns it.
QLabel* label(QLabel* label);
// A new label showing `text` as written; it remembers its height for the widths last asked
// (see WrappingLabel), so word wrap set now or later stays cheap to lay out.
QLabel* newLabel(const QString& text = {}, QWidget* parent = nullptr);
// The same in the font given.
QLabel* newLabel(const QString& text, const QFont& font, QWidget* parent = nullptr);

// What a label adds to its text; what is left unset keeps QLabel's own behaviour.
struct Options {
    QColor color{}; // the text's colour (WindowText); invalid: the palette's
    bool wrap = false; // word wrap
    // Takes the width it is offered; a wrapping label keeps asking for height-for-width.
    bool expand = false;
    Qt::Alignment alignment = {};
    std::optional<Qt::TextInteractionFlags> interaction{};
    // The text is markup the caller built from escaped text: never text from elsewhere as is.
    bool richText = false;
    QString name{}; // the object name
};
// A new label showing `text` in the font, with the options given.
QLabel* newLabel(const QString& text, const QFont& font, const Options& options, QWidget* parent = nullptr);
// The label shows `text` as written.
void set(QLabel* label, const QString& text);

// A tooltip that shows `text` as written (empty stays empty: no tooltip).
QString toolTip(const QString& text);
void setToolTip(QWidget* widget, const QString& text);

} // namespace kest::PlainText
