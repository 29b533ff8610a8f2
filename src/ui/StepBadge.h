#pragma once
// The number of a step in a small circle: white on the brand blue while the step is the one
// to do now, quiet otherwise.
#include <QWidget>

namespace kest {

class StepBadge final : public QWidget {
    Q_OBJECT
public:
    // A badge `diameter` px wide with its number in a bold font of `fontPx`; a badge that is
    // not highlighted is drawn quiet.
    explicit StepBadge(int number, QWidget* parent = nullptr, int diameter = 18, qreal fontPx = 11,
                       bool highlighted = false);
    void setHighlighted(bool on);
    QSize sizeHint() const override { return {m_diameter, m_diameter}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int m_number;
    int m_diameter;
    qreal m_fontPx;
    bool m_highlighted;
};

} // namespace kest
