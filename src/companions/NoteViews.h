#pragma once
// The motivation notes' two views: the floating envelope that rocks and bobs while a note is
// unread, and the reader window with the letter.
#include <functional>

class QWidget;

namespace kest {

class FloatingPanel;
struct MotivationNote;

constexpr int kEnvelopeWidth = 190;
constexpr int kEnvelopeHeight = 110;

// A hidden level-4 panel that never takes the focus; a click runs onClick. Owned by the caller.
FloatingPanel* makeEnvelopePanel(std::function<void()> onClick);
// A fixed-size titled window over other windows, deleted when closed. Its button (also
// Return) runs onDone and closes it; its window's close button only closes it.
QWidget* makeNoteReader(const MotivationNote& note, std::function<void()> onDone);

} // namespace kest
