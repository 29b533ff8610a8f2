#pragma once
// A small indeterminate progress indicator: twelve fading spokes that turn while the spinner is
// on screen. Its timer runs only while the widget is visible and its window is neither hidden
// nor minimised.
#include <QPointer>
#include <QWidget>

class QTimer;
class QWindow;

namespace kest {

class Spinner : public QWidget {
    Q_OBJECT
public:
    explicit Spinner(int diameter = 16, QWidget* parent = nullptr);
    bool isSpinning() const;
    QSize sizeHint() const override { return QSize(m_diameter, m_diameter); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void follow();
    int m_diameter;
    int m_step = 0;
    QTimer* m_timer;
    QPointer<QWindow> m_window;
};

} // namespace kest
