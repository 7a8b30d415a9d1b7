/*
 * Checks through the time scale that a pace set before or during a pause takes effect on resume,
 * and that loading a scene clears both.
 */
#include "kit/game_clock.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace explore {
namespace {

TEST(GameClock, PauseKeepsThePaceForResumeAndANewSceneStartsAtNormalSpeed) {
  World world;
  game_clock::SetSlowMotion(true);
  EXPECT_FLOAT_EQ(Time::Scale(), game_clock::kSlowMotion);
  game_clock::Pause();
  EXPECT_EQ(Time::Scale(), 0);
  game_clock::SetSlowMotion(true, 0.5f);  // the switch moved while paused: the pace waits
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(game_clock::Paused());
  game_clock::Resume();
  EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
  game_clock::SetSlowMotion(false);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(game_clock::SlowMotion());

  // Both settings are left on so that the load has something to reset.
  game_clock::SetSlowMotion(true);
  game_clock::Pause();
  std::string error;
  // An ASSERT, since the checks below mean nothing if the load failed.
  ASSERT_TRUE(world.LoadNow({"next", *Json::Parse(R"({"objects":[]})"), nullptr}, &error)) << error;
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(game_clock::Paused());
  EXPECT_FALSE(game_clock::SlowMotion());
}

}  // namespace
}  // namespace explore
