#pragma once
// A selectable card: a rounded rectangle that is one button over its whole area, tinted in the
// brand blue while selected. The content is whatever the subclass lays out inside it; clicks on
// the content reach the card, so the empty middle selects it as well as the texts do.
#include <QAbstractButton>

class QLabel;

namespace kest {

class SelectCard : public QAbstractButton {
    Q_OBJECT
public:
    // Opacities of the fill and of the 1 px inner border, selected and not.
    struct Look {
        qreal radius = 12;
        qreal fillOn = 0.08;
        qreal fillOff = 0.03;
        qreal borderOn = 0.5;
        qreal borderOff = 0.08;
    };
    explicit SelectCard(const Look& look, QWidget* parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    // The check mark every card ends with: filled in the brand blue when selected, else an empty
    // circle in the secondary colour.
    static void showCheck(QLabel* label, bool selected, int px);
    // A text colour for a label inside the card (which draws in the button's text role).
    static void tint(QWidget* label, const QColor& color);

protected:
    void paintEvent(QPaintEvent* e) override;
    void childEvent(QChildEvent* e) override;
    void changeEvent(QEvent* e) override;
    virtual void restyle() {}

private:
    Look m_look;
    bool m_selected = false;
};

} // namespace kest
