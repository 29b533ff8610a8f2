#pragma once
// The soft wash behind a screen's header: a rounded rectangle (22 px corners unless told) filled from one
// colour at the top left to another at the bottom right; by default Brand.sky at 35 % to
// Brand.blue at 12 %.
#include <QColor>
#include <QWidget>

namespace kest {

class GradientPanel : public QWidget {
    Q_OBJECT
public:
    explicit GradientPanel(QWidget* parent = nullptr);
    GradientPanel(const QColor& from, const QColor& to, QWidget* parent = nullptr, qreal radius = 22);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor m_from;
    QColor m_to;
    qreal m_radius;
};

} // namespace kest
