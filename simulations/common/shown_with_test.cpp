/*
 * Steps a small world frame by frame to check that ShownWith copies its source's state.
 */
#include "simulations/common/shown_with.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace {

using namespace explore;

TEST(ShownWith, TheElementFollowsItsSourceBothWaysFromTheNextFrame) {
  World world;
  Object& tick = world.CreateObject("Tick");
  tick.SetActive(false);
  Object& card = world.CreateObject("Card");
  Object& mark = world.CreateObject("Mark", &card);
  auto& follow = card.Add<ShownWith>();
  follow.source = Ref<Object>(&tick);
  follow.element = Ref<Object>(&mark);
  // The source was hidden before the component was added, so this frame must bring the mark into
  // line without any change to react to.
  world.Frame(1.0f / 60);
  EXPECT_FALSE(mark.ActiveSelf());
  tick.SetActive(true);
  world.Frame(1.0f / 60);
  EXPECT_TRUE(mark.ActiveSelf());
  tick.SetActive(false);
  world.Frame(1.0f / 60);
  EXPECT_FALSE(mark.ActiveSelf());
}

}  // namespace
