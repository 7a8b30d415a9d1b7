#include "kit/lesson_frame.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "kit/dialog.h"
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

// A dialog drawn under the top bar (a start card) fades the bar with the screen behind it; one drawn over the bar
// covers it, and the bar comes back when the dialog goes.
TEST(LessonFrame, ADialogUnderTheTopBarFadesTheBarWhileItShows) {
  World world;
  auto& frame = world.CreateObject("Lesson").Add<kit::LessonFrame>();
  Object& bar = world.CreateObject("Top bar");
  bar.Add<Canvas>().sortOrder = 5;
  auto& fade = bar.Add<CanvasGroup>();
  frame.topBar = Ref<Canvas>(bar.Get<Canvas>());
  auto dialog = [&](const char* name, int order) -> kit::Dialog& {
    Object& o = world.CreateObject(name);
    o.Add<Canvas>().sortOrder = order;
    o.SetActive(false);
    return o.Add<kit::Dialog>();
  };
  kit::Dialog& start = dialog("Start", 4);
  kit::Dialog& result = dialog("Result", 6);
  world.Frame(0.1f);
  EXPECT_FLOAT_EQ(fade.alpha, 1);
  start.Show();
  world.Frame(0.1f);
  EXPECT_LT(fade.alpha, 0.5f);
  start.Hide();
  result.Show();
  world.Frame(0.1f);
  EXPECT_FLOAT_EQ(fade.alpha, 1) << "a dialog over the bar dims it with its own dim";
}

}  // namespace
}  // namespace explore
