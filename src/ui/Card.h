#pragma once
// The rounded panel screens group content in. By default: 16 px corners, the control background
// and a faint outline, its content() column inset by the padding. A bare panel (built from a
// Look) paints the same way with the look given and leaves the layout to its owner.
#include <QBrush>
#include <QFrame>
#include <QPalette>

class QVBoxLayout;

namespace kest {

class Card : public QFrame {
    Q_OBJECT
public:
    // A colour a panel paints with: fixed, or a palette role at an opacity, read when painting
    // so it follows the light or dark palette; or nothing.
    class Paint {
    public:
        Paint() = default; // nothing
        Paint(const QBrush& brush)
            : m_brush(brush)
        {
        }
        Paint(const QColor& color)
            : m_brush(color)
        {
        }
        Paint(Qt::GlobalColor color)
            : m_brush(QColor(color))
        {
        }
        static Paint role(QPalette::ColorRole role, qreal opacity = 1);
        bool isNone() const { return m_role == QPalette::NoRole && m_brush.style() == Qt::NoBrush; }
        QBrush brush(const QWidget* w) const;

    private:
        QBrush m_brush;
        QPalette::ColorRole m_role = QPalette::NoRole;
        qreal m_opacity = 1;
    };

    struct Look {
        qreal radius = 16;
        Paint fill = Paint::role(QPalette::Base);
        Paint border = Paint::role(QPalette::Text, 0.06);
        // The outline's width; the shape is inset by half of it (even with no border drawn) so
        // the line lies inside the widget.
        qreal borderWidth = 1;
        // A soft shadow 3 px down in the 4 px kept free under the shape (the bottom contents margin).
        bool shadow = false;
    };
    // A faint wash of the text colour: the plain tinted box, no outline.
    static Look wash(qreal radius, qreal opacity);
    // One colour, no outline.
    static Look tint(qreal radius, const Paint& fill);

    explicit Card(qreal padding = 16, QWidget* parent = nullptr);
    // A bare panel: the look only, no layout of its own.
    Card(const Look& look, QWidget* parent);

    // The padded column (null on a bare panel).
    QVBoxLayout* content() const { return m_layout; }
    const Look& look() const { return m_look; }
    void setLook(const Look& look);
    void setCornerRadius(qreal r);
    void setFill(const Paint& fill);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QVBoxLayout* m_layout = nullptr;
    Look m_look;
};

} // namespace kest
