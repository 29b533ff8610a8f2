#pragma once
// The strip across the top of the main window while the data file (or the settings file)
// cannot be written: what is wrong, where, and that Kestrin keeps trying. It stays until a
// write succeeds; the store tries again on every change and on a timer, and "Try Again" asks
// at once.
#include <QFrame>

class QLabel;
class QPushButton;

namespace kest {

class KestStore;

class SaveWarningBar : public QFrame {
    Q_OBJECT
public:
    explicit SaveWarningBar(KestStore& store, QWidget* parent = nullptr);

    QString message() const; // what the strip says (both lines)

private:
    void refresh();

    KestStore& m_store;
    QLabel* m_icon;
    QLabel* m_title;
    QLabel* m_detail;
    QPushButton* m_retry;
};

} // namespace kest
