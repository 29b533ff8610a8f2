#pragma once
// The update rows of the settings screen: the running version with what is known about
// updates, the check button (or "Update now"), automatic checks, and the install switch that
// Linux cannot honour (kept visible, off and disabled, with a word on why).
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace kest {

class UpdateCenter;

class UpdateSettings : public QWidget {
    Q_OBJECT
public:
    // now: the moment "Last checked" is relative to (the wall clock unless given).
    explicit UpdateSettings(UpdateCenter& updates, std::function<QDateTime()> now = {}, QWidget* parent = nullptr);

    QLabel* versionLabel() const { return m_version; }
    QLabel* captionLabel() const { return m_caption; }
    QPushButton* checkButton() const { return m_button; }
    QCheckBox* autoCheckSwitch() const { return m_auto; }
    QCheckBox* installSwitch() const { return m_install; }

    void refresh();

protected:
    void changeEvent(QEvent* e) override;

private:
    UpdateCenter& m_updates;
    std::function<QDateTime()> m_now;
    QLabel* m_version;
    QLabel* m_caption;
    QPushButton* m_button;
    QCheckBox* m_auto;
    QCheckBox* m_install;
};

} // namespace kest
