#include "simulations/common/discharge_tube.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace discharge_tube
