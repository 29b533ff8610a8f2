/*
 * Writes a fixed colour or a palette tone into the label's own WindowText role. A palette change
 * leads back to recolour, and m_recolouring marks the label's own write so that it doesn't start
 * another round.
 */
#include "ui/ToneLabel.h"

#include "ui/Fonts.h"

#include <QEvent>

namespace kest {

ToneLabel::ToneLabel(const QString& text, const QFont& font, Tone tone, QWidget* parent)
    : WrappingLabel(parent), m_tone(tone)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setFont(font);
    setText(text);
    recolour();
}

ToneLabel::ToneLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent)
    : ToneLabel(text, font, Tone::primary, parent)
{
    m_color = color;
    // Replaces the primary tone set by the delegated constructor; an invalid colour keeps that
    // tone.
    recolour();
}

void ToneLabel::changeEvent(QEvent* e)
{
    WrappingLabel::changeEvent(e);
    if (e->type() == QEvent::PaletteChange && !m_recolouring)
        recolour();
}

void ToneLabel::recolour()
{
    // Worked out from the text role, which this label never sets, so it keeps following the
    // window's palette.
    QColor c = m_color;
    if (!c.isValid()) {
        switch (m_tone) {
        case Tone::primary: c = Colors::label(this); break;
        case Tone::secondary: c = Colors::secondary(this); break;
        case Tone::tertiary: c = Colors::tertiary(this); break;
        }
    }
    // Skips a write, and the palette event it causes, when the colour is already right.
    if (palette().color(QPalette::WindowText) == c)
        return;
    m_recolouring = true;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, c);
    setPalette(p);
    m_recolouring = false;
}

} // namespace kest
