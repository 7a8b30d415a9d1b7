#include "kit/lesson_frame.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "kit/game_clock.h"

namespace explore {
namespace {

// The lesson stands still under the help card and goes on when it closes, but a lesson the pupil paused stays
// paused after reading the help.
TEST(LessonFrame, TheHelpCardHoldsTheLessonStillAndLeavesAPupilsPauseAlone) {
  World world;
  Object& lesson = world.CreateObject("Lesson");
  Object& help = world.CreateObject("Help card");
  help.SetActive(false);
  auto& frame = lesson.Add<kit::LessonFrame>();
  frame.help = Ref<Object>(&help);

  frame.OnHelp();
  EXPECT_TRUE(help.ActiveSelf());
  EXPECT_TRUE(game_clock::Paused());
  frame.OnCloseHelp();
  EXPECT_FALSE(game_clock::Paused());

  game_clock::Pause();
  frame.OnHelp();
  frame.OnCloseHelp();
  EXPECT_TRUE(game_clock::Paused());
  game_clock::Resume();
}

}  // namespace
}  // namespace explore
