#pragma once
// The number of a step in a small circle: white on the brand blue while the step is the one
// to do now, quiet otherwise.
#include <QWidget>

namespace kest {

class StepBadge final : public QWidget {
    Q_OBJECT
public:
    explicit StepBadge(int number, QWidget* parent = nullptr);
    void setHighlighted(bool on);
    bool isHighlighted() const { return m_highlighted; }
    QSize sizeHint() const override { return {18, 18}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int m_number;
    bool m_highlighted = false;
};

} // namespace kest
