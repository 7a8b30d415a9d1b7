// The tilting view's rules: five degrees a world unit of drag, kept between the top and the side view.
#include "simulations/common/tilt_view.h"

#include <gtest/gtest.h>

namespace explore {
namespace {

TEST(TiltViewRules, DragsTiltFiveDegreesAUnitBetweenTopAndSide) {
  EXPECT_FLOAT_EQ(DraggedTilt(45, 2), 55);
  EXPECT_FLOAT_EQ(DraggedTilt(45, 10), 90) << "clamped at the side view";
  EXPECT_FLOAT_EQ(DraggedTilt(45, -10), 0) << "clamped at the top view";
  EXPECT_FLOAT_EQ(DraggedTurn(-120, -2), -130);
  EXPECT_FLOAT_EQ(SwingTilt(45, 0, 0.1f), 35);
  EXPECT_FLOAT_EQ(SwingTilt(5, 0, 0.1f), 0) << "never past the top view";
  EXPECT_FLOAT_EQ(SwingTilt(85, 90, 0.1f), 90);
}

}  // namespace
}  // namespace explore
