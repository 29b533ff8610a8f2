#pragma once
// Quick capture: a small floating panel near the top of the screen where an idea is typed and
// saved with Return; Esc closes it.
#include <QObject>
#include <QPointer>
#include <QWidget>


namespace kest {

class KestStore;

class QuickCapture : public QObject {
    Q_OBJECT
public:
    static QuickCapture& shared();

    // The one store; set by the application at launch.
    QPointer<KestStore> store;

    // The open capture panel, or none.
    QWidget* panel() const { return m_panel; }
    // Closes any panel still open and opens a new one, focused and in front.
    void show();
    // Closes the panel, if one is open, and forgets it.
    void close();

Q_SIGNALS:
    void panelChanged();

private:
    QuickCapture() = default;
    void save(const QString& text);

    QPointer<QWidget> m_panel;
};

} // namespace kest
