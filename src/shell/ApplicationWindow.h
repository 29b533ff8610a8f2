#pragma once
// The main window's frame: 1120 x 740 on first run, then wherever the user left it. Closing
// only hides it (Kestrin keeps running in the tray); Ctrl+Q quits.
#include <QMainWindow>

namespace kest {

class ApplicationWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ApplicationWindow(QWidget* parent = nullptr);

    // Stores the frame under "KestrinMain/geometry".
    void saveFrame() const;

Q_SIGNALS:
    void quitRequested();
    void settingsRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

} // namespace kest
