/*
 * Checks UnmirroredScale for parent scales below, at and above zero.
 */
#include "simulations/common/scale_adjuster.h"

#include <gtest/gtest.h>

namespace explore {
namespace {

TEST(ScaleAdjuster, MirrorsBackOnlyUnderAMirroredParent) {
  struct Case {
    float parent;
    float x;
  } cases[] = {{-2, -1}, {-0.001f, -1}, {0, 1}, {2, 1}};
  for (const Case& c : cases) {
    Vec3 s = UnmirroredScale(c.parent);
    EXPECT_EQ(s.x, c.x) << c.parent;
    EXPECT_EQ(s.y, 1);
    EXPECT_EQ(s.z, 1);
    // The product is the net x scale: -2 times -1 gives 2. The small tolerance lets a parent scale
    // of 0 pass.
    EXPECT_GT(c.parent * s.x, -1e-9f) << "reads left to right in the world";
  }
}

}  // namespace
}  // namespace explore
