#pragma once
// A small emoji picker next to the caret, standing in for the system character palette.
#include <QFrame>

namespace kest {

class EmojiPopup : public QFrame {
    Q_OBJECT
public:
    explicit EmojiPopup(QWidget* parent = nullptr);
    void popUpAt(const QPoint& globalPos);
    static const QStringList& emojis();

Q_SIGNALS:
    void picked(const QString& emoji);
};

} // namespace kest
