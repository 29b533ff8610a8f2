#pragma once
// Stand-in for the coach's sidebar row until the coach lands: the plain label "AI Coach" with
// its symbol and no badge. The sidebar tells it when its row is selected.
#include <QWidget>

namespace kest {

class CoachSidebarRow : public QWidget {
    Q_OBJECT
public:
    explicit CoachSidebarRow(QWidget* parent = nullptr);
    void setSelected(bool selected);
    QString text() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool m_selected = false;
};

} // namespace kest
