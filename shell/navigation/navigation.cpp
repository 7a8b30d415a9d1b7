#include "shell/navigation/navigation.h"

#include "engine/core/log.h"

namespace explore::navigation {

namespace {
Operation leaveOperation;
Operation restartOperation;
}  // namespace

void SetOperations(Operation leave, Operation restart) {
  leaveOperation = std::move(leave);
  restartOperation = std::move(restart);
}

void ClearOperations() { SetOperations({}, {}); }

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

}  // namespace explore::navigation
