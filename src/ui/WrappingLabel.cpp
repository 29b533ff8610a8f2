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
    for (Entry& e : m_entries)
        e = Entry{};
    m_next = 0;
}

int WrappingLabel::heightForWidth(int width) const
{
    // A picture or an empty label costs nothing to measure.
    if (text().isEmpty() || width < 0)
        return QLabel::heightForWidth(width);
    Inputs now = inputs();
    if (!m_valid || !(now == m_inputs)) {
        forget();
        m_inputs = std::move(now);
        m_valid = true;
    }
    for (const Entry& e : m_entries)
        if (e.width == width)
            return e.height;
    const int height = QLabel::heightForWidth(width);
    m_entries[m_next] = {width, height};
    m_next = (m_next + 1) % kWidths;
    return height;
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
