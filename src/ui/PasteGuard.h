#pragma once
// One watch over every text box of the application: a paste (Ctrl+V, Shift+Insert, the middle
// button's selection paste) into a line, a plain text box or a rich text box goes ahead only
// when the clipboard holds something that box takes (text, or HTML for a rich one). With
// nothing on it, or only formats no text box takes, the paste does nothing.
//
// Why it exists: when nothing on the X display owns the clipboard (a fresh session), the
// toolkit's text boxes read the first format of an empty list while pasting and the process
// dies. Stopping the paste before it reaches the box means that path is never run, for every
// text box there is and every one added later, without each having to remember it.
#include <QClipboard>
#include <QObject>

namespace kest {

class PasteGuard final : public QObject {
    Q_OBJECT
public:
    // Watches every widget of the running application from now on; once is enough, a second
    // call changes nothing. The watch belongs to the application object.
    static void install();
    static bool isInstalled();

    // Whether the clipboard (or the X selection) holds what a text box takes.
    static bool hasPastable(QClipboard::Mode mode, bool rich);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit PasteGuard(QObject* parent)
        : QObject(parent)
    {
    }
};

} // namespace kest
