#pragma once
// A QLabel that remembers its height for the last few widths it was asked about, and measures
// a label on one line once.
//
// A word-wrapped label lays its text out again for every heightForWidth(), and layouts ask
// many times per pass with the same few widths: on a screen full of wrapped texts that
// shaping was most of a route switch. The answer is kept as long as nothing that goes into
// it changed; every such input (text, format, font, wrap, margins, indent, alignment, size
// limits, direction, interaction) is compared on each call, so no setter needs to be hooked,
// and font, style, language and screen changes drop it as well.
//
// A label that does not wrap measures the same whatever width it is offered, yet QLabel lays
// its text out three times for its size hints (its natural size, its height on one line, its
// narrowest width). An emoji costs most there: the toolkit decodes its picture again for every
// layout. Such a label is measured once, as QLabel measures it, as long as its inputs hold.
#include <QFont>
#include <QLabel>
#include <QMargins>
#include <optional>

namespace kest {

class WrappingLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappingLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    explicit WrappingLabel(const QString& text, QWidget* parent = nullptr) : QLabel(text, parent) {}

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;

private:
    // What QLabel's height for a width depends on, besides the width.
    struct Inputs {
        QString text;
        QFont font;
        QMargins contents;
        QSize minimum;
        int maximumWidth = 0;
        int margin = 0;
        int indent = 0;
        int frameWidth = 0;
        Qt::Alignment alignment;
        Qt::TextFormat format = Qt::AutoText;
        Qt::TextInteractionFlags interaction;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        const QWidget* buddy = nullptr;
        bool wordWrap = false;
        bool operator==(const Inputs&) const = default;
    };
    Inputs inputs() const;
    void forget() const;
    // Keeps what is remembered only while the inputs are those it was worked out from.
    void check() const;
    // The size of a label whose text is measured on one line the way QLabel does it; none for
    // any other label (wrapped, rich, selectable, with a frame, margin, indent or buddy).
    std::optional<QSize> lineSize() const;

    static constexpr int kWidths = 6;
    struct Entry {
        int width = -1;
        int height = 0;
    };
    mutable Inputs m_inputs;
    mutable Entry m_entries[kWidths];
    mutable int m_next = 0; // the entry the next new width replaces
    mutable bool m_valid = false;
    mutable std::optional<QSize> m_line;
};

} // namespace kest
