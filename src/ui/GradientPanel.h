#pragma once
// The soft sky-to-blue wash behind a screen's header: a rounded rectangle (22 px corners)
// filled from Brand.sky at 35 % (top left) to Brand.blue at 12 % (bottom right).
#include <QWidget>

namespace kest {

class GradientPanel : public QWidget {
    Q_OBJECT
public:
    explicit GradientPanel(QWidget* parent = nullptr) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace kest
