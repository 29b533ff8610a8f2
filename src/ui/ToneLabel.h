#pragma once
// A plain-text label in one tone of the palette (primary, secondary, tertiary) or in a fixed
// colour. The tone is worked out again whenever the palette changes, so the label reads well
// in light and dark whatever window it ends up in.
#include <QColor>
#include "ui/WrappingLabel.h"

namespace kest {

class ToneLabel : public WrappingLabel {
    Q_OBJECT
public:
    enum class Tone { primary, secondary, tertiary };
    ToneLabel(const QString& text, const QFont& font, Tone tone, QWidget* parent = nullptr);
    ToneLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* e) override;

private:
    void recolour();
    Tone m_tone = Tone::primary;
    QColor m_color;
    bool m_recolouring = false;
};

} // namespace kest
