#pragma once
// The reward pop-up: a card with the celebrating mascot, a title, the XP gained and what else
// was earned, over every window, with a chime and confetti. It closes by itself after 7 s or
// on "Keep going"; a second reward replaces the first and starts the 7 s anew.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <functional>

class QWidget;

namespace kest {

struct Reward;

class CelebrationWindow : public QObject {
    Q_OBJECT
public:
    static CelebrationWindow& shared();
    // Closes any open pop-up and shows this reward.
    void show(const Reward& reward);
    // Cancels the automatic close and removes the pop-up at once; nothing when none is open.
    void close();

    // The open pop-up, or none.
    QWidget* panel() const { return m_panel; }
    // The automatic close, for tests.
    const QTimer& autoClose() const { return m_closeTimer; }
    void setAutoCloseMs(int ms) { m_closeTimer.setInterval(ms); }
    // Draws the confetti's random numbers; tests hand in a seeded one.
    std::function<double(double, double)> uniform;

    // What the card says.
    struct Row {
        QString symbol;
        QString text;
        enum class Tint { flame, blue, ice } tint;
        bool operator==(const Row&) const = default;
    };
    static QString title(const Reward& reward);
    static QList<Row> rows(const Reward& reward);
    // Top-left corner of the 460 × 470 pop-up in a usable area: centred, 40 px above the middle.
    static QPoint origin(const QRect& area);

private:
    CelebrationWindow();
    QPointer<QWidget> m_panel;
    QTimer m_closeTimer;
};

} // namespace kest
