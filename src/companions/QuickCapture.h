#pragma once
// Quick capture: a small floating panel near the top of the screen where an idea is typed and
// saved with Return; Esc closes it. Each opening is a new panel with an empty field.
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>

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
    // Closes the panel, if one is open, and forgets it; a pending close goes with it.
    void close();

    // Top-left corner of the 560 × 96 panel in a screen's usable area: centred, its top edge
    // 28 % of the height down less the panel's height.
    static QPoint origin(const QRect& area);
    // How long the confirmation stays before the panel closes.
    static constexpr int kConfirmMs = 900;

Q_SIGNALS:
    void panelChanged();

private:
    QuickCapture() = default;
    // Stores the idea and writes it at once; `written` hears how the write went. False when
    // there is no store to take it.
    bool save(const QString& text, std::function<void(bool written)> written);

    QPointer<QWidget> m_panel;
};

} // namespace kest
