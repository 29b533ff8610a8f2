#pragma once
// The bubble's panel and what it shows: the speech bubble above the bobbing mascot, and on
// hover a snooze pill. Clicks open, a drag of the mascot moves the panel.
namespace kest {

class BubbleController;
class FloatingPanel;

// A hidden panel, 270 × 220, level 4, that never takes the focus; owned by the caller.
FloatingPanel* makeBubblePanel(BubbleController& controller);

} // namespace kest
