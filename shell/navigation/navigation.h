#pragma once
// How a lesson leaves or restarts: through the shell, which registers its operations here when it starts. Lessons
// and the kit call these and know nothing else of the shell.
#include <functional>

namespace explore::navigation {

using Operation = std::function<void()>;
void SetOperations(Operation leave, Operation restart);
void ClearOperations();
// Returns at once; the scene is replaced in a later frame.
void Leave();
void Restart();

}  // namespace explore::navigation
