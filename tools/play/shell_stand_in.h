#pragma once
// Stands in for the shell's leave and restart in play-through tests, counting them instead of changing scene.
// Make it after the player, whose shell registers its own operations when it starts.
#include "shell/navigation/navigation.h"

namespace explore {

struct ShellStandIn {
  int leaves = 0, restarts = 0;
  ShellStandIn() {
    navigation::SetOperations([this] { ++leaves; }, [this] { ++restarts; });
  }
  ~ShellStandIn() { navigation::ClearOperations(); }
  ShellStandIn(const ShellStandIn&) = delete;
  ShellStandIn& operator=(const ShellStandIn&) = delete;
};

}  // namespace explore
