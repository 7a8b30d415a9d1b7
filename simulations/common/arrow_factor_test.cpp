/*
 * Runs a table of lengths through the halving and its wording together, then checks the lower
 * limit by itself.
 */
#include "simulations/common/arrow_factor.h"

#include <gtest/gtest.h>

namespace explore {
namespace {

TEST(ArrowFactor, HalvesUntilTheArrowFitsAndNamesTheStep) {
  struct Case {
    float length, room;
    float factor;
    const char* fraction;
  };
  for (Case c : {Case{2, 2, 1, ""}, Case{2.1f, 2, 0.5f, "½"}, Case{-7, 2, 0.25f, "¼"}, Case{15, 2, 0.125f, "⅛"},
                 Case{30, 2, 0.0625f, "1/16"}, Case{0, 2, 1, ""}}) {
    SCOPED_TRACE(c.length);
    EXPECT_EQ(HalvingFactor(c.length, c.room), c.factor);
    EXPECT_EQ(FactorFraction(HalvingFactor(c.length, c.room)), c.fraction);
  }
  // A length of 1000 would need 1/1024 to fit in 1, so the limit of 1/8 decides.
  EXPECT_EQ(HalvingFactor(1000, 1, 8), 0.125f) << "never below the smallest";
}

}  // namespace
}  // namespace explore
