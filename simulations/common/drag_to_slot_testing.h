#pragma once
// What the drag-to-slot activities' play-through tests share: the victory dialog's lit stars and its exit
// confirmation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "shell/navigation/navigation.h"
#include "tools/play/player.h"
#include "tools/play/shell_stand_in.h"

namespace explore::drag_to_slot_testing {

// Stars lit on the victory dialog: a star is lit by showing its "Lit" child.
inline int LitStars(Player& pupil) {
  int lit = 0;
  for (int i = 1; i <= 3; ++i) lit += pupil.Shows("Lesson/Victory/Slide/Card/Stars/Star " + std::to_string(i) + "/Lit");
  return lit;
}

// The victory form's exit confirmation, as a pupil meets it from the top bar: it asks first, Stay closes it and
// leaves nothing, and Yes leaves through the shell.
inline void ExpectLeavingAsksFirstAndYesLeaves(Player& pupil) {
  explore::ShellStandIn shell;  // after the player, so it stands in for the shell's leave and restart
  auto asking = [&] {
    auto texts = pupil.Texts();
    return std::find(texts.begin(), texts.end(), "Leave the activity?") != texts.end();
  };
  pupil.Tap("Top bar/Leave");
  EXPECT_TRUE(asking());
  EXPECT_EQ(shell.leaves, 0);
  pupil.Checkpoint("exit");
  pupil.Tap("Stay");
  EXPECT_FALSE(asking());
  EXPECT_EQ(shell.leaves, 0);
  pupil.Tap("Top bar/Leave");
  pupil.Tap("Exit/Card/Yes");
  EXPECT_EQ(shell.leaves, 1);
}

}  // namespace explore::drag_to_slot_testing
