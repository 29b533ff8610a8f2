#pragma once
// The banner at the foot of the sidebar: the offer of a newer version (a click opens its
// download page), else the greeting after an update with a link to the release notes and a
// cross, else nothing at all (hidden, taking no room).
#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QPushButton;
class QToolButton;

namespace kest {

class UpdateCenter;
class WhatsNewSheet;

class UpdateBanner : public QWidget {
    Q_OBJECT
public:
    enum class State { none, offer, updated };

    explicit UpdateBanner(UpdateCenter& updates, QWidget* parent = nullptr);

    State state() const { return m_state; }
    QAbstractButton* offerButton() const { return m_offer; }
    QPushButton* notesButton() const { return m_notesButton; }
    QToolButton* closeButton() const { return m_close; }
    WhatsNewSheet* sheet() const; // while the notes are open

    // Opens the release notes, as "What's new →" does.
    void showNotes();

protected:
    void changeEvent(QEvent* e) override;

private:
    void refresh();

    UpdateCenter& m_updates;
    State m_state = State::none;
    QAbstractButton* m_offer = nullptr;
    QWidget* m_updatedRow = nullptr;
    QLabel* m_updatedTitle = nullptr;
    QPushButton* m_notesButton = nullptr;
    QToolButton* m_close = nullptr;
    QPointer<WhatsNewSheet> m_sheet;
};

} // namespace kest
