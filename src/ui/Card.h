#pragma once
// The rounded container screens group content in: 16 px corners, the control background and
// a faint outline. Its layout() holds the content, inset by the padding.
#include <QFrame>

class QVBoxLayout;

namespace kest {

class Card : public QFrame {
    Q_OBJECT
public:
    explicit Card(qreal padding = 16, QWidget* parent = nullptr);
    QVBoxLayout* content() const { return m_layout; }
    void setCornerRadius(qreal r);
    // Fill override (none: the palette's control background).
    void setFill(const QBrush& brush);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QVBoxLayout* m_layout;
    qreal m_radius = 16;
    QBrush m_fill;
};

} // namespace kest
