#pragma once
// How a lesson leaves or restarts: through the shell, which registers its operations here when it starts. Lessons
// and the kit call these and know nothing else of the shell.
#include <functional>

namespace explore::navigation {

using Operation = std::function<void()>;
using Turn = std::function<void(bool portrait)>;
void SetOperations(Operation leave, Operation restart, Turn turn = {});
void ClearOperations();
// Returns at once; the scene is replaced in a later frame.
void Leave();
void Restart();
// Turns the screen to portrait or landscape within a lesson (a mode of it laid out the other way); the next item
// opens in its own orientation whatever this left.
void TurnScreen(bool portrait);

}  // namespace explore::navigation
