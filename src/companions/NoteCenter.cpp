/*
 * Decides which note is unread and moves the user from envelope to reader to read. The stored list
 * of read ids is the source of truth: evaluate() derives m_unread and the envelope's visibility
 * from it, and markRead() writes the list before evaluating again. A click on the envelope calls
 * open(), which hides it; if the reader is then closed without marking, the envelope returns at
 * the next evaluate().
 */
#include "companions/NoteCenter.h"

#include "companions/FloatingPanel.h"
#include "companions/NoteViews.h"
#include "store/Prefs.h"

#include <QSet>

namespace kest {

namespace {
constexpr int kFadeInMs = 400;
}

NoteCenter& NoteCenter::shared()
{
    // Held by pointer and not deleted, so no destructor runs during static teardown.
    static NoteCenter* n = new NoteCenter;
    return *n;
}

QWidget* NoteCenter::envelope() const { return m_panel; }

QStringList NoteCenter::readIds() { return Prefs::shared().get(PrefKeys::readNotes); }

QPoint NoteCenter::envelopeOrigin(const QRect& area)
{
    // For a 1920 × 1040 area at (0, 0) this gives (1706, 690).
    return QPoint(area.x() + area.width() - kEnvelopeWidth - 24, area.y() + area.height() - 240 - kEnvelopeHeight);
}

void NoteCenter::evaluate()
{
    const QStringList read = readIds();
    std::optional<QString> unread;
    for (const MotivationNote& n : MotivationNote::all()) {
        if (!read.contains(n.id)) {
            unread = n.id;
            break;
        }
    }
    if (unread != m_unread) {
        // Stored before the signal, so a slot that calls unread() sees the new value.
        m_unread = unread;
        Q_EMIT unreadChanged();
    }
    if (m_unread && Prefs::shared().get(PrefKeys::onboardingDone)) {
        showEnvelope();
        return;
    }
    if (m_panel)
        m_panel->hide();
}

void NoteCenter::showEnvelope()
{
    if (!m_panel)
        m_panel = makeEnvelopePanel([this] { open(); });
    if (m_panel->isVisible()) {
        m_panel->followCompositor(); // one that started since the show
        return;
    }
    const auto area = ScreenAreas::main();
    if (!area)
        return;
    m_panel->move(envelopeOrigin(*area));
    m_panel->present(kFadeInMs);
}

void NoteCenter::open(const std::optional<QString>& id)
{
    const QList<MotivationNote>& all = MotivationNote::all();
    const MotivationNote* note = nullptr;
    // An unknown id leaves note null and falls through to the unread note, then to the last.
    if (id)
        note = MotivationNote::find(*id);
    if (!note && m_unread)
        note = MotivationNote::find(*m_unread);
    if (!note && !all.isEmpty())
        note = &all.last();
    if (!note)
        return;
    if (m_reader)
        m_reader->close();
    const QString noteId = note->id;
    QPointer<NoteCenter> self(this);
    QWidget* reader = makeNoteReader(*note, [self, noteId] {
        if (self)
            self->markRead(noteId);
    });
    m_reader = reader;
    if (const auto area = ScreenAreas::main())
        reader->move(area->center() - QPoint(reader->width() / 2, reader->height() / 2));
    reader->show();
    reader->raise();
    reader->activateWindow();
    if (m_panel)
        m_panel->hide();
}

void NoteCenter::markRead(const QString& id)
{
    QStringList read = readIds();
    if (!read.contains(id))
        read << id;
    // Also cleans up repeats that were already stored.
    read.removeDuplicates();
    Prefs::shared().set(PrefKeys::readNotes, read);
    evaluate();
}

} // namespace kest
