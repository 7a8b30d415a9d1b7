#pragma once
// A window's events as the frame's input: every finger and the mouse as touches (the first down is the primary
// pointer), in pixels from the bottom left; keys pressed and held, text and wheel. Down and up may fall in one frame;
// a touch still counts in the frame in which it ends.
#include "engine/render/window.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_input.h"

namespace explore {

// Folds one event into this frame's input. Returns false for a quit.
bool ApplyWindowEvent(const InputEvent& event, InputState& input, float screenHeight);
// The window's notices to the program: minimised or hidden pauses it and shown again resumes it (World::SetPaused);
// closing it ends it (World::Quit, whose quit and disabling calls run at once). Returns false for a quit.
bool ApplyWindowNotice(const InputEvent& event, World& world);
// Clears what lasts one frame (down, up, wheel, keys, text) before the next frame's events.
void BeginInputFrame(InputState& input);

}  // namespace explore
