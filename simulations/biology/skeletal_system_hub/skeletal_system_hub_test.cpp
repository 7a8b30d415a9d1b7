// The skeletal system's hub played as a pupil plays it. The two drag modes are not yet covered: their cards do not
// yet follow their pieces inside a mode's copy.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "simulations/common/bone_naming_testing.h"
#include "tools/play/player.h"
#include "tools/play/shell_stand_in.h"

namespace {

using namespace explore::bone_naming_testing;

TEST(SkeletalSystemHub, NamingTurnsToPortraitAndBackToTheHubTurnsToLandscape) {
  explore::Player pupil("SkeletalSystemHub");
  pupil.Checkpoint("hub");
  pupil.Tap("Name the bones");
  pupil.Frames(2);
  EXPECT_LT(pupil.Width(), pupil.Height());
  Name(pupil, 6, "Ilium ");
  EXPECT_TRUE(pupil.Shows("Bone 6 marks/Tick"));
  pupil.Checkpoint("naming");
  pupil.Tap("Naming/Lesson/Top bar/Leave");
  pupil.Frames(2);
  EXPECT_GT(pupil.Width(), pupil.Height());
  EXPECT_TRUE(pupil.Shows("Hub panel"));
}

TEST(SkeletalSystemHub, TheHubsLeaveGoesThroughTheShell) {
  explore::Player pupil("SkeletalSystemHub");
  explore::ShellStandIn shell;
  pupil.Tap("Hub panel/Lesson/Top bar/Leave");
  EXPECT_EQ(shell.leaves, 1);
}

}  // namespace
