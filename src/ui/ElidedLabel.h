#pragma once
// A one-line label that never widens its layout: the text shrinks (down to a minimum scale
// of its font) and is then elided, with the full text as its tooltip.
#include <QFrame>

namespace kest {

class ElidedLabel : public QFrame {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& text = {}, QWidget* parent = nullptr);
    void setText(const QString& text);
    QString text() const { return m_text; }
    // 1 elides at once; 0.75 first lowers the pixel size to three quarters of the font's.
    void setMinimumScale(qreal scale);
    void setElideMode(Qt::TextElideMode mode);
    void setTextColor(const QColor& color);
    void setAlignment(Qt::Alignment a);
    // The font actually drawn with at the current width (after shrinking).
    QFont fittedFont() const;
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString m_text;
    qreal m_minScale = 1.0;
    Qt::TextElideMode m_mode = Qt::ElideRight;
    Qt::Alignment m_align = Qt::AlignLeft | Qt::AlignVCenter;
    QColor m_color;
};

} // namespace kest
