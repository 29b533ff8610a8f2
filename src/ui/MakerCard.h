#pragma once
// "Made by" the maker, with a way to follow them. Compact: one clickable row for the sidebar.
// Full: photo, texts and a "Follow on LinkedIn" button.
#include <QFrame>

class QPushButton;

namespace kest {

class MakerCard : public QFrame {
    Q_OBJECT
public:
    MakerCard(bool compact, qreal photoSize, QWidget* parent = nullptr);
    bool isCompact() const { return m_compact; }

Q_SIGNALS:
    void profileRequested(); // emitted before the profile opens

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void open();
    bool m_compact;
    bool m_hover = false;
};

} // namespace kest
