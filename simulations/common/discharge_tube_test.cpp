#include "simulations/common/discharge_tube.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace discharge_tube {
namespace {

// The force on a moving charge, by the textbook's rules: an electric force along E for a positive charge and against
// it for a negative one; a magnetic force at right angles to v and B by the right-hand rule (x × y = z, y × z = x,
// z × x = y), reversed for a negative charge.
TEST(DischargeTube, TheForceOnAMovingChargeFollowsTheTextbooksRules) {
  const Vec3 right{1, 0, 0}, up{0, 1, 0}, down{0, -1, 0}, outOfScreen{0, 0, 1}, none{};
  struct Case {
    const char* what;
    float q;
    Vec3 e, b, force;
  } cases[] = {
      {"a positive charge is pushed along E", +1, down, none, down},
      {"a negative charge against it", -1, down, none, up},
      {"v to the right, B out of the screen: a positive charge is pushed down", +1, none, outOfScreen, down},
      {"and a negative one up", -1, none, outOfScreen, up},
      {"B along v pushes neither", -1, none, right, none},
  };
  for (const Case& c : cases) {
    Vec3 f = LorentzForce(c.q, right, c.e, c.b);
    EXPECT_EQ(f, c.force) << c.what;
  }
  EXPECT_EQ(LorentzForce(-2, right * 3, none, outOfScreen * 0.5f), up * 3) << "F = qvB in size";
}

TEST(DischargeTube, AParticleStepsTowardItsTargetAndLandsOnIt) {
  EXPECT_EQ(StepToward({0, 0, 0}, {4, 3, 0}, 1), (Vec3{0.8f, 0.6f, 0}));
  EXPECT_EQ(StepToward({0, 0, 0}, {4, 3, 0}, 6), (Vec3{4, 3, 0})) << "never past it";
  EXPECT_EQ(StepToward({1, 1, 0}, {1, 1, 0}, 1), (Vec3{1, 1, 0}));
}

// Sources of one beam take turns: each waits its `delay` once, then emits every `speed` seconds while shown.
TEST(DischargeTube, ASourceWaitsItsDelayOnceThenEmitsEverySpeedSeconds) {
  explore::World world;
  Object& electron = world.CreateObject("Electron");
  electron.Add<Particle>();
  electron.SetActive(false);
  Object& spawn = world.CreateObject("Spawn");
  spawn.SetActive(false);
  Source& source = spawn.Add<Source>();
  source.particle = Ref<Object>(&electron);
  source.speed = 0.5f;
  source.delay = 0.3f;
  source.isMidSpawnPoint = true;
  spawn.SetActive(true);
  auto emitted = [&] {
    int n = 0;
    for (Particle* p : world.FindAll<Particle>()) n += p->isStartMove;
    return n;
  };
  auto run = [&](float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) world.Frame(0.01f);
  };
  run(0.25f);
  EXPECT_EQ(emitted(), 0) << "still waiting its delay";
  run(0.1f);
  EXPECT_EQ(emitted(), 1) << "the first particle at 0.3 s";
  run(0.5f);
  EXPECT_EQ(emitted(), 2) << "the next 0.5 s later, with no second delay";
}

}  // namespace
}  // namespace discharge_tube
