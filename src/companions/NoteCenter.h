#pragma once
// The motivation notes: while a note is unread (and onboarding is done) a small envelope
// floats near the bottom-right corner of the screen; a click opens the note in a reader, and
// the reader's own button marks it read, which sends the envelope away for good.
#include "companions/MotivationNote.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>

namespace kest {

class FloatingPanel;

class NoteCenter : public QObject {
    Q_OBJECT
public:
    static NoteCenter& shared();

    // Recomputes the unread note and shows or hides the envelope.
    void evaluate();
    // The first built-in note not read yet (its id), or none.
    std::optional<QString> unread() const { return m_unread; }
    // Opens the given note, else the unread one, else the last one; the envelope goes.
    void open(const std::optional<QString>& note = std::nullopt);
    // Remembers the note as read and evaluates again.
    void markRead(const QString& id);

    // The ids under "readNotes"; a value that is not a list of texts counts as none.
    static QStringList readIds();

    // The envelope panel (none before its first show) and the reader open now (or none).
    QWidget* envelope() const;
    QWidget* reader() const { return m_reader; }
    // Top-left corner of the 190 × 110 envelope in a usable area.
    static QPoint envelopeOrigin(const QRect& area);

Q_SIGNALS:
    void unreadChanged();

private:
    NoteCenter() = default;
    void showEnvelope();

    std::optional<QString> m_unread;
    QPointer<FloatingPanel> m_panel;
    QPointer<QWidget> m_reader;
};

} // namespace kest
