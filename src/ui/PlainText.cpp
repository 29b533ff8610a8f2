#include "ui/PlainText.h"

#include "ui/WrappingLabel.h"

#include <QLabel>
#include <QTextDocument>

namespace kest::PlainText {

QLabel* label(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* newLabel(const QString& text, QWidget* parent)
{
    // Any label may be set to wrap later, and a wrapped one is asked its height over and over.
    auto* l = new WrappingLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    return l;
}

QLabel* newLabel(const QString& text, const QFont& font, QWidget* parent)
{
    QLabel* l = newLabel(text, parent);
    l->setFont(font);
    return l;
}

QLabel* newLabel(const QString& text, const QFont& font, const Options& options, QWidget* parent)
{
    QLabel* l = newLabel(text, font, parent);
    if (options.richText)
        l->setTextFormat(Qt::RichText);
    if (!options.name.isEmpty())
        l->setObjectName(options.name);
    if (options.color.isValid()) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, options.color);
        l->setPalette(pal);
    }
    l->setWordWrap(options.wrap);
    if (options.alignment)
        l->setAlignment(options.alignment);
    if (options.interaction)
        l->setTextInteractionFlags(*options.interaction);
    if (options.expand) {
        // A new policy would drop the height-for-width that word wrap asked for, and the layout
        // would then give the label fewer lines than it needs.
        QSizePolicy sp(QSizePolicy::Expanding, QSizePolicy::Preferred);
        sp.setHeightForWidth(options.wrap);
        l->setSizePolicy(sp);
    }
    return l;
}

void set(QLabel* l, const QString& text)
{
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
}

QString toolTip(const QString& text)
{
    // Tooltips have no format of their own: text that might be markup is rendered as such.
    // Escaped inside a paragraph, it shows literally (line breaks kept).
    if (text.isEmpty() || !Qt::mightBeRichText(text))
        return text;
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

void setToolTip(QWidget* widget, const QString& text) { widget->setToolTip(toolTip(text)); }

} // namespace kest::PlainText
