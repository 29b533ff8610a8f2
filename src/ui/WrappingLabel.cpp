#include "ui/WrappingLabel.h"

#include <QEvent>

namespace kest {

WrappingLabel::Inputs WrappingLabel::inputs() const
{
    Inputs in;
    in.text = text();
    in.font = font();
    in.contents = contentsMargins();
    in.minimum = minimumSize();
    in.maximumWidth = maximumWidth();
    in.margin = margin();
    in.indent = indent();
    in.frameWidth = frameWidth();
    in.alignment = alignment();
    in.format = textFormat();
    in.interaction = textInteractionFlags();
    in.direction = layoutDirection();
    in.buddy = buddy();
    in.wordWrap = wordWrap();
    return in;
}

void WrappingLabel::forget() const
{
    m_valid = false;
    m_line.reset();
    for (Entry& e : m_entries)
        e = Entry{};
    m_next = 0;
}

int WrappingLabel::heightForWidth(int width) const
{
    // A picture or an empty label costs nothing to measure.
    if (text().isEmpty() || width < 0)
        return QLabel::heightForWidth(width);
    check();
    for (const Entry& e : m_entries)
        if (e.width == width)
            return e.height;
    const int height = QLabel::heightForWidth(width);
    m_entries[m_next] = {width, height};
    m_next = (m_next + 1) % kWidths;
    return height;
}

void WrappingLabel::check() const
{
    Inputs now = inputs();
    if (!m_valid || !(now == m_inputs)) {
        forget();
        m_inputs = std::move(now);
        m_valid = true;
    }
}

std::optional<QSize> WrappingLabel::lineSize() const
{
    ensurePolished(); // a style sheet may set the font or the padding
    // Only where QLabel's measure is the font's bounding box of the text plus the contents
    // margins: a text control (rich or selectable text, a focusable label), a frame, margin,
    // indent or mnemonic would each add their part.
    if (wordWrap() || textFormat() != Qt::PlainText || text().isEmpty() || margin() != 0 || indent() >= 0
        || frameWidth() != 0 || buddy() || focusPolicy() != Qt::NoFocus
        || (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable)))
        return std::nullopt;
    check();
    if (!m_line) {
        const QMargins cm = contentsMargins();
        const QSize extra(cm.left() + cm.right(), cm.top() + cm.bottom());
        // QLabel keeps tabs expanded and drops the centring, which changes no size.
        const int flags = int(alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs;
        const QRect br = fontMetrics().boundingRect(QRect(0, 0, 2000 - extra.width(), 2000), flags, text());
        m_line = (br.size() + extra).expandedTo(minimumSize());
    }
    return m_line;
}

QSize WrappingLabel::sizeHint() const
{
    if (const std::optional<QSize> s = lineSize())
        return *s;
    return QLabel::sizeHint();
}

QSize WrappingLabel::minimumSizeHint() const
{
    if (const std::optional<QSize> s = lineSize())
        return *s;
    return QLabel::minimumSizeHint();
}

void WrappingLabel::changeEvent(QEvent* e)
{
    switch (e->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LanguageChange:
    case QEvent::LayoutDirectionChange:
        forget();
        break;
    default:
        break;
    }
    QLabel::changeEvent(e);
}

bool WrappingLabel::event(QEvent* e)
{
    // Another screen may measure the same font differently.
    if (e->type() == QEvent::ScreenChangeInternal)
        forget();
    return QLabel::event(e);
}

} // namespace kest
