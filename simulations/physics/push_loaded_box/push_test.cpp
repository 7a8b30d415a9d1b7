#include "simulations/physics/push_loaded_box/push.h"

#include <gtest/gtest.h>

namespace Acceleration {
namespace {

// Friction against a push: up to the static limit N·μ it holds the load; moving, it is three quarters of that limit
// against the motion.
TEST(PushFriction, StaticUpToTheLimitThenKineticAgainstTheMotion) {
  struct Case {
    float force, normal, mu, v, friction;
    bool held;
  } cases[] = {
      {8, 100, 0.1f, 0, 8, true},           // at rest, 8 N against a 10 N limit: held
      {12, 100, 0.1f, 0, 10, false},        // beats the limit: friction is the limit, the cart starts
      {12, 100, 0.1f, 0.06f, 7.5f, false},  // moving right: kinetic, three quarters of the limit
      {0, 100, 0.1f, -3, -7.5f, false},     // moving left: friction pushes right
      {-12, 100, 0.1f, 0, -10, false},     {0, 100, 0.1f, 0.04f, 0, true},  // let go while creeping: stopped
      {0, 100, 0, 0.04f, 0, false},                                         // ice holds nothing
      {10, 100, 0.1f, 0.05f, 10, true},                                     // exactly the limit still holds
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Friction(c.force, c.normal, c.mu, c.v), c.friction) << c.force << " " << c.v;
    EXPECT_EQ(HeldByFriction(c.force, c.normal, c.mu, c.v), c.held) << c.force << " " << c.v;
  }
}

TEST(PushReadouts, BarsAccelerationNeedleAndLabels) {
  EXPECT_FLOAT_EQ(BarWidth(-250, 500), 50);
  EXPECT_FLOAT_EQ(ShownAcceleration(0.02468f, 0, 0.02f), 1.23f);
  EXPECT_FLOAT_EQ(AccelerationBar(1.25f), 0.25f);
  EXPECT_FLOAT_EQ(AccelerationBar(-0.75f), -0.15f);
  EXPECT_FLOAT_EQ(AccelerationBar(20), 1) << "500 N on the 25 kg sack stays on its track";
  EXPECT_FLOAT_EQ(AccelerationBar(-20), -1);
  EXPECT_FLOAT_EQ(NeedleAngle(0), 359);
  EXPECT_FLOAT_EQ(NeedleAngle(15), 269) << "half the full speed at half the sweep";
  EXPECT_FLOAT_EQ(NeedleAngle(5), 329) << "a linear dial: 5 m/s is a sixth of the sweep";
  EXPECT_FLOAT_EQ(NeedleAngle(-30), 179);
  EXPECT_FLOAT_EQ(NeedleAngle(40), 179);
  EXPECT_EQ(ForceLabel("Applied Force", -250), "Applied Force\n250 N");
  EXPECT_EQ(ForceLabel("Friction Force", 112.5f), "Friction Force\n112.5 N");
  EXPECT_EQ(ForceLabel("Sum of Forces", 189.5f), "Sum of Forces\n189.5 N") << "302 N − 112.5 N";
  EXPECT_EQ(ForceLabel("Sum of Forces", 0.04f), "Sum of Forces\n0 N");
  EXPECT_EQ(ForceLabel("Friction Force", 0.25f), "Friction Force\n0.2 N") << "half to even";
  EXPECT_FLOAT_EQ(PushForce(0.6038f, 500), 302) << "the slider's push is whole newtons";
  EXPECT_FLOAT_EQ(PushForce(-0.6038f, 500), -302);
  EXPECT_EQ(ForceReadout(-500), "−500 N") << "a true minus sign, as the acceleration has";
  EXPECT_EQ(ForceReadout(396.6f), "397 N");
  EXPECT_EQ(IcyRoadRange(31).max, 0) << "past the limit the push may only brake";
  EXPECT_EQ(IcyRoadRange(-31).min, 0);
  EXPECT_EQ(IcyRoadRange(10).min, -1);
}

}  // namespace
}  // namespace Acceleration
