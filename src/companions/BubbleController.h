#pragma once
// The floating mascot bubble. For now it never shows: evaluate() decides nothing, there is no
// panel and no snooze is spent. The application wires it exactly as it will wire the real one.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace kest {

class KestStore;
class AppSettings;

class BubbleController : public QObject {
    Q_OBJECT
public:
    BubbleController(KestStore& store, AppSettings& settings, QObject* parent = nullptr);

    // Decides now whether the bubble shows.
    void evaluate();

    // Run when the user clicks the bubble.
    std::function<void()> onOpen = [] {};
    // The bubble hides while this answers true.
    std::function<bool()> isMainFocused = [] { return false; };

    // The bubble's floating panel: none until the bubble has been shown once.
    QWidget* panel() const { return m_panel; }
    int snoozesLeft() const { return m_snoozesLeft; }
    void snooze();

Q_SIGNALS:
    void snoozesLeftChanged();

private:
    KestStore& m_store;
    AppSettings& m_settings;
    QPointer<QWidget> m_panel;
    int m_snoozesLeft = 2;
};

} // namespace kest
