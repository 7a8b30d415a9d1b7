#pragma once
// What the drag-to-slot activities' play-through tests share: what is shown, the victory dialog's lit stars, and a
// stand-in for the shell's leave and restart.
#include <string>

#include "shell/navigation/navigation.h"
#include "tools/play/player.h"

namespace explore::drag_to_slot_testing {

// Whether the object at `path` is shown (every object the player lists is).
inline bool Shown(Player& pupil, const std::string& path) {
  for (const std::string& line : pupil.Objects())
    if (line.rfind(path, 0) == 0 && (line.size() == path.size() || line[path.size()] == ' ')) return true;
  return false;
}

// Stars lit on the victory dialog: a star is lit by showing its "Lit" child.
inline int LitStars(Player& pupil) {
  int lit = 0;
  for (int i = 1; i <= 3; ++i)
    lit += Shown(pupil, "Lesson/Victory/Slide/Card/Stars/Star " + std::to_string(i) + "/Lit");
  return lit;
}

// Counts the shell's leaves and restarts while a test runs. Make it after the player, whose shell registers its own.
struct Shell {
  int leaves = 0, restarts = 0;
  Shell() {
    navigation::SetOperations([this] { ++leaves; }, [this] { ++restarts; });
  }
  ~Shell() { navigation::ClearOperations(); }
};

}  // namespace explore::drag_to_slot_testing
