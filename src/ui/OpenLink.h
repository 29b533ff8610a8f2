#pragma once
// Opening a web address in the user's browser without failing silently: when the system
// cannot open it (no browser, no handler), a small window-modal dialog says so and shows the
// address, selected, with a button that copies it.
#include <QDialog>
#include <QUrl>

class QLineEdit;

namespace kest {

// Opens `url`; on failure shows the dialog over `parent`'s window. Returns whether the system
// opened the address. An empty or invalid address opens nothing and shows nothing.
bool openLink(const QUrl& url, QWidget* parent);

class OpenLinkFailedDialog : public QDialog {
    Q_OBJECT
public:
    OpenLinkFailedDialog(const QUrl& url, QWidget* parent = nullptr);
    QString address() const { return m_address; }
    // The dialog on screen for `parent`'s window, if any (tests look it up this way).
    static OpenLinkFailedDialog* shownFor(QWidget* parent);

private:
    QString m_address;
    QLineEdit* m_field = nullptr;
};

} // namespace kest
