#include "simulations/physics/transistor_flow/streams.h"

#include <gtest/gtest.h>

namespace TRANSISTOR_LAB {
namespace {

TEST(TransistorStreams, OnlySlowBaseElectronsOfARunningStreamAreNudged) {
  struct Case {
    Vec2 velocity;
    bool held;
    bool nudged;
  } cases[] = {
      {{0.5f, 0.5f}, false, true},  // speed² 0.5
      {{0, -0.99f}, false, true},   // falling slowly counts too
      {{1, 0}, false, false},       // speed² exactly 1 is not below it
      {{0.2f, 0}, true, false},     // a held stream stands still, before the flap or past it
      {{0, 0}, true, false},       {{-3, 0}, false, false},
  };
  for (auto& c : cases)
    EXPECT_EQ(NeedsNudge(c.velocity, c.held), c.nudged) << c.velocity.x << "," << c.velocity.y << " " << c.held;
}

TEST(TransistorStreams, TheGateTurnsTheOtherWayAboutTheScreenAxis) {
  Vec3 m = MirroredEuler({10, 20, 35});
  EXPECT_EQ(m, (Vec3{10, 20, -35}));
}

}  // namespace
}  // namespace TRANSISTOR_LAB
