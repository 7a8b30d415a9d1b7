/*
 * Keeps the shell's operations in file-level slots and forwards Leave, Restart and TurnScreen to
 * them. Each call tests its own slot first, because calling an empty std::function throws; an
 * empty slot logs a warning instead.
 */
#include "shell/navigation/navigation.h"

#include "engine/core/log.h"

namespace explore::navigation {

namespace {
Operation leaveOperation;
Operation restartOperation;
Turn turnOperation;
}  // namespace

void SetOperations(Operation leave, Operation restart, Turn turn) {
  leaveOperation = std::move(leave);
  restartOperation = std::move(restart);
  turnOperation = std::move(turn);
}

// Overwriting the slots also releases whatever the old operations captured.
void ClearOperations() { SetOperations({}, {}, {}); }

void Leave() {
  if (leaveOperation) {
    leaveOperation();
  } else {
    Log::Warning("No shell to leave through");
  }
}

void Restart() {
  if (restartOperation) {
    restartOperation();
  } else {
    Log::Warning("No shell to restart through");
  }
}

void TurnScreen(bool portrait) {
  if (turnOperation) {
    turnOperation(portrait);
  } else {
    Log::Warning("No shell to turn the screen through");
  }
}

}  // namespace explore::navigation
