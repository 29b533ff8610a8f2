#pragma once
// The flame and the streak number: sunrise flame from a streak of 1, a grey one below.
#include <QWidget>

namespace kest {

class StreakChip : public QWidget {
    Q_OBJECT
public:
    StreakChip(int streak, bool big, QWidget* parent = nullptr);
    void setStreak(int streak);
    int streak() const { return m_streak; }
    bool flameIsLit() const { return m_streak >= 1; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QFont numberFont() const;
    int m_streak;
    bool m_big;
};

} // namespace kest
