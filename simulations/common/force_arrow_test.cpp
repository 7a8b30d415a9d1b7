#include "simulations/common/force_arrow.h"

#include <gtest/gtest.h>

namespace explore {
namespace {

// The tip covers the arrow's last part, so the whole arrow is as long as its force says; a short arrow is all tip.
TEST(ForceArrow, TheTipTakesTheEndOfTheArrowAndShrinksOnAShortOne) {
  struct Case {
    float length, tip, bar;
  } cases[] = {{4, 1.28f, 2.72f}, {1.28f, 1.28f, 0}, {0.5f, 0.5f, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    ArrowParts parts = SplitArrow(c.length, 1.28f);
    EXPECT_FLOAT_EQ(parts.tip, c.tip) << c.length;
    EXPECT_FLOAT_EQ(parts.bar, c.bar) << c.length;
    EXPECT_FLOAT_EQ(parts.tip + parts.bar, c.length) << "no fixed length added";
  }
}

}  // namespace
}  // namespace explore
