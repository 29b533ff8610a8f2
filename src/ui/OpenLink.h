#pragma once
// Opening a web address in the user's browser, or a folder in the file manager, without
// failing silently: when the system cannot open it (no browser, no handler), a small
// window-modal dialog says so and shows the address or the folder's path, selected, with a
// button that copies it.
#include <QDialog>
#include <QUrl>

#include <functional>

class QLineEdit;

namespace kest {

// Whether an address was opened; called once, now or later.
using OpenResult = std::function<void(bool opened)>;

// Hands `url` to the desktop's opener ("xdg-open" on the PATH, started directly with the
// address as its one argument) and learns how it ended: a zero exit status, or still running
// after openerGrace(), counts as opened; failing to start, a crash or any other status does
// not. `done` runs on the main thread, and not at all when `context` (when given) is gone by
// then. An empty or invalid address opens nothing: `done(false)` at once.
void openExternally(const QUrl& url, QObject* context, OpenResult done);

// How long a still-running opener is waited for before it counts as opened (a browser that
// stays in the foreground never exits). Tests shorten or lengthen it.
int openerGrace();
void setOpenerGrace(int milliseconds);

// Opens `url` through openExternally(); on failure shows the dialog over `parent`'s window
// (when `parent` was given, only while it still exists). `done`, when given, learns the
// result too. An empty or invalid address opens nothing and shows nothing.
void openLink(const QUrl& url, QWidget* parent, OpenResult done = {});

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
