#pragma once
// The motivation notes. Until they land there is no note: nothing is unread and nothing opens.
#include <QObject>
#include <QString>
#include <optional>

namespace kest {

class NoteCenter : public QObject {
    Q_OBJECT
public:
    static NoteCenter& shared();

    // Shows the floating envelope while a note is unread and onboarding is done.
    void evaluate();
    // The first built-in note not read yet (its id), or none.
    std::optional<QString> unread() const { return m_unread; }
    // Opens the given note, else the unread one, else the last one.
    void open(const std::optional<QString>& note = std::nullopt);

Q_SIGNALS:
    void unreadChanged();

private:
    NoteCenter() = default;
    std::optional<QString> m_unread;
};

} // namespace kest
