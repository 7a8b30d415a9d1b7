#include "simulations/common/marker_labelling.h"

#include <gtest/gtest.h>

namespace marker_labelling_test {

using namespace explore::marker_labelling;

TEST(MarkerLabellingClock, ShowsWholeMinutesAndSecondsRoundedDownAndNeverBelowZero) {
  struct Case {
    float seconds;
    const char* shown;
  };
  for (Case c : {Case{120, "02:00"}, Case{119.98f, "01:59"}, Case{60, "01:00"}, Case{59.5f, "00:59"},
                 Case{0.4f, "00:00"}, Case{0, "00:00"}, Case{-3, "00:00"}})
    EXPECT_EQ(ClockText(c.seconds), c.shown) << c.seconds;
}

TEST(MarkerLabellingGlide, GoesFromNoneOfTheWayToAllOfItAndNoFurther) {
  EXPECT_EQ(GlideFraction(0, kSwapSeconds), 0);
  EXPECT_FLOAT_EQ(GlideFraction(0.25f, kSwapSeconds), 0.25f);
  EXPECT_EQ(GlideFraction(2, kSwapSeconds), 1);
  EXPECT_EQ(GlideFraction(-1, kReturnSeconds), 0);
  EXPECT_EQ(GlideFraction(0.1f, 0), 1) << "a glide of no length arrives at once";
}

TEST(MarkerLabellingLink, IsRightOnlyOnThePartTheLabelNames) {
  EXPECT_TRUE(IsRightLink("Trachea", "Trachea"));
  EXPECT_FALSE(IsRightLink("Trachea", "Bronchi"));
  EXPECT_FALSE(IsRightLink("Trachea", "trachea"));
}

}  // namespace marker_labelling_test
