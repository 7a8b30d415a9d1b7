/*
 * Steps InputAxes with fixed frame times and checks the values that Read gives, from key easing to
 * scaled pointer and wheel movement.
 */
#include "engine/input/axes.h"

#include <gtest/gtest.h>

namespace explore {
namespace {

TEST(InputAxes, KeyboardAxesEaseAtThreeASecondAndTurnThroughZero) {
  InputAxes axes;
  const std::vector<std::string> right{"Right"}, left{"A"}, none;
  axes.Update(right, {}, {}, 0.1f);
  EXPECT_NEAR(axes.Read("Horizontal"), 0.3f, 1e-6f);
  // Ten more steps of 0.3 would pass 1, so this checks the clamp; exact equality holds because the
  // target itself is returned.
  for (int i = 0; i < 10; ++i) axes.Update(right, {}, {}, 0.1f);
  EXPECT_EQ(axes.Read("Horizontal"), 1);
  axes.Update(left, {}, {}, 0.1f);  // from rest the other way, not from +1
  EXPECT_NEAR(axes.Read("Horizontal"), -0.3f, 1e-6f);
  axes.Update(none, {}, {}, 0.05f);
  EXPECT_NEAR(axes.Read("Horizontal"), -0.15f, 1e-6f);
  axes.Update(none, {}, {}, 0);  // a paused frame moves nothing
  EXPECT_NEAR(axes.Read("Horizontal"), -0.15f, 1e-6f);
  // Two keys for the same direction count once, and a step of 3 is cut to 1.
  axes.Update({"Up", "W"}, {}, {}, 1);
  EXPECT_EQ(axes.Read("Vertical"), 1);
  axes.Update({"Left", "Right"}, {}, {}, 1);  // both held cancel
  EXPECT_EQ(axes.Read("Horizontal"), 0);
}

TEST(InputAxes, PointerAndWheelAxesAreThisFramesMovementScaled) {
  InputAxes axes;
  axes.Update({}, {12, -30}, {0, 2}, 1 / 60.0f);
  EXPECT_FLOAT_EQ(axes.Read("Mouse X"), 1.2f);
  EXPECT_FLOAT_EQ(axes.Read("Mouse Y"), -3);
  EXPECT_FLOAT_EQ(axes.Read("Mouse ScrollWheel"), 0.2f);
  // With no movement the pointer axes fall to 0 at once; they do not ease.
  axes.Update({}, {}, {}, 1 / 60.0f);
  EXPECT_EQ(axes.Read("Mouse X"), 0);
  EXPECT_EQ(axes.Read("Jump"), 0);  // no such axis
}

}  // namespace
}  // namespace explore
