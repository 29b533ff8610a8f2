#pragma once
// The floating mascot bubble: in a corner of the desktop it nudges the user while today's
// goal is open, with a message and a mood that follow the time of day, today's work and the
// streak. Two 30-minute snoozes a day; the user can drag it anywhere and it stays there.
//
// The controller decides (show or hide), picks the content and keeps the snoozes; the panel is
// made on the first show and then only faded in and out.
#include "store/KestStore.h"
#include "ui/Mascot.h"

#include <QDateTime>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

namespace kest {

class KestStore;
class AppSettings;
class FloatingPanel;

class BubbleController : public QObject {
    Q_OBJECT
public:
    BubbleController(KestStore& store, AppSettings& settings, QObject* parent = nullptr);
    ~BubbleController() override;

    // Decides now whether the bubble shows, refreshes its content, and fades it in or out.
    // Cheap: nothing visible happens when nothing changed.
    void evaluate();

    // Run when the user clicks the bubble.
    std::function<void()> onOpen = [] {};
    // The bubble hides while this answers true.
    std::function<bool()> isMainFocused = [] { return false; };
    // A random index in [0, n): which of a row's messages is shown. Tests seed their own.
    std::function<int(int n)> pick;

    // The bubble's floating panel: none until the bubble has been shown once.
    QWidget* panel() const;
    // Visible, also while fading out.
    bool isShowing() const;
    int snoozesLeft() const { return m_snoozesLeft; }
    Mascot mood() const { return m_mood; }
    QString message() const { return m_message; }

    // One of today's two snoozes: hides the bubble for 30 minutes.
    void snooze();
    // Shows the bubble for 60 s whatever the other rules say; ends a running snooze.
    void preview();
    // Forgets the dragged position; a panel goes back to the default corner.
    void resetPosition();

    // The view's gestures: a click on the text or the mascot, and a drag of the mascot in
    // global pointer positions.
    void open();
    void dragMoved(const QPoint& globalMouse);
    void dragEnded();

    // The content table: the row for the time of day (minutes after midnight), today's status,
    // the evening time and the streak. Texts translated and filled in.
    struct Content {
        Mascot mood;
        QStringList texts;
    };
    static Content contentFor(const TodayStatus& status, int minutes, int eveningMinutes, qint64 streak,
                              bool hasReadyDraft);
    // Whether the bubble shows, from everything the rules look at. The preview wins over all.
    struct Situation {
        TodayStatus status;
        bool enabled = true;
        int minutes = 0;        // now, after midnight
        int bubbleMinutes = 960;
        bool snoozed = false;   // a snooze is running
        bool mainFocused = false;
        bool onboardingDone = true;
        bool previewing = false;
    };
    static bool shouldShow(const Situation& s);
    // "{x, y}" and back; anything unreadable is (0, 0).
    static QPoint parseOrigin(const QString& text);
    static QString originText(const QPoint& p);
    // The panel's corner when nothing is saved: bottom right of the area, 12 px in.
    static QPoint defaultOrigin(const QRect& area);

    static constexpr int kWidth = 270;
    static constexpr int kHeight = 220;

Q_SIGNALS:
    void snoozesLeftChanged();
    // Mood or message changed.
    void contentChanged();

private:
    void refreshSnoozes();
    void updateContent(const TodayStatus& status);
    void present();
    void hide();
    FloatingPanel* makePanel();
    void placePanel(FloatingPanel* panel);

    KestStore& m_store;
    AppSettings& m_settings;
    QPointer<FloatingPanel> m_panel;
    Mascot m_mood = Mascot::nudge;
    QString m_message;
    int m_snoozesLeft = 2;
    std::optional<QDateTime> m_snoozedUntil;
    std::optional<QDateTime> m_previewUntil;
    QString m_moodKey;
    std::optional<QPoint> m_dragStartMouse;
    std::optional<QPoint> m_dragStartOrigin;
    QTimer m_wake; // evaluates when a preview or a snooze runs out
};

} // namespace kest
