#pragma once
// The soft wash behind a screen's header: a rounded rectangle (22 px corners unless told) filled from one
// colour at the top left to another at the bottom right; by default Brand.sky at 35 % to
// Brand.blue at 12 %.
#include <QColor>
#include <QWidget>

class QVBoxLayout;

namespace kest {

class GradientPanel : public QWidget {
    Q_OBJECT
public:
    explicit GradientPanel(QWidget* parent = nullptr);
    GradientPanel(const QColor& from, const QColor& to, QWidget* parent = nullptr, qreal radius = 22);

    // Makes the panel a screen's header: `leading` (a mascot, an emoji; a child of the panel)
    // beside a 26 px bold title named `titleName` over a secondary 14 px subtitle. Returns the
    // column holding the texts.
    QVBoxLayout* makeHeader(QWidget* leading, const QString& title, const QString& titleName, const QString& subtitle);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor m_from;
    QColor m_to;
    qreal m_radius;
};

} // namespace kest
