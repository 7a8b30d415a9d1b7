/*
 * Checks the rules that are plain functions of numbers and strings, so no scene, label or manager
 * is built. The row cases take their margins from kReservedScreenShare, so they follow a change to
 * that constant, while the card and diagram sizes are fixed here.
 */
#include "simulations/common/marker_labelling.h"

#include <gtest/gtest.h>

namespace marker_labelling_test {

using namespace explore::marker_labelling;

TEST(MarkerLabellingClock, ShowsWholeMinutesAndSecondsRoundedDownAndNeverBelowZero) {
  struct Case {
    float seconds;
    const char* shown;
  };
  // 59.5 must give "00:59": rounding to the nearest second would show a full minute again.
  for (Case c : {Case{120, "02:00"}, Case{119.98f, "01:59"}, Case{60, "01:00"}, Case{59.5f, "00:59"},
                 Case{0.4f, "00:00"}, Case{0, "00:00"}, Case{-3, "00:00"}})
    EXPECT_EQ(ClockText(c.seconds), c.shown) << c.seconds;
}

TEST(MarkerLabellingGlide, GoesFromNoneOfTheWayToAllOfItAndNoFurther) {
  EXPECT_EQ(GlideFraction(0, kSwapSeconds), 0);
  EXPECT_FLOAT_EQ(GlideFraction(0.25f, kSwapSeconds), 0.25f);
  // The fraction is applied to where the object now is, so a value above 1 would carry it past its
  // goal.
  EXPECT_EQ(GlideFraction(2, kSwapSeconds), 1);
  EXPECT_EQ(GlideFraction(-1, kReturnSeconds), 0);
  EXPECT_EQ(GlideFraction(0.1f, 0), 1) << "a glide of no length arrives at once";
}

TEST(MarkerLabellingLink, IsRightOnlyOnThePartTheLabelNames) {
  EXPECT_TRUE(IsRightLink("Trachea", "Trachea"));
  EXPECT_FALSE(IsRightLink("Trachea", "Bronchi"));
  // Letter case counts, so a scene must spell a part the same way on the label and the drop place.
  EXPECT_FALSE(IsRightLink("Trachea", "trachea"));
}

TEST(MarkerLabellingRows, SpreadOnATallerScreenUntilTheColumnsStandLevelWithTheDiagram) {
  // Rows 2 units above and below 0, cards 0.62 tall, a diagram 5.8 tall centred 0.35 down; the stage 12 x 6.75.
  struct Case {
    float halfHeight;
    const char* shape;
  };
  // At this spread, 1.295, the outer card edge stands 2 * 1.295 + 0.31 = 2.9 from the rows'
  // middle, the diagram's half height.
  const float kFull = (2.9f - 0.31f) / 2;
  for (Case c : {Case{2.5f, "a short screen"}, Case{3.375f, "16:9 and wider"}, Case{4, "3:2"}, Case{4.5f, "4:3"},
                 Case{6, "taller still"}}) {
    RowFit fit = FitRows(c.halfHeight, 2, 0.31f, -0.35f, 2.9f);
    float room = c.halfHeight * (1 - 2 * kReservedScreenShare);
    EXPECT_GE(fit.spread, 1) << c.shape;
    EXPECT_LE(fit.spread, kFull + 1e-5f) << c.shape;
    // The cards keep clear of the top bar and of Submit, unless the scene's own rows already reach them.
    if (fit.spread > 1) {
      EXPECT_LE(fit.middle + 2 * fit.spread + 0.31f, room + 1e-4f) << c.shape;
      EXPECT_GE(fit.middle - 2 * fit.spread - 0.31f, -room - 1e-4f) << c.shape;
    }
  }
  EXPECT_FLOAT_EQ(FitRows(2.5f, 2, 0.31f, -0.35f, 2.9f).spread, 1) << "no room: the scene's own rows";
  EXPECT_FLOAT_EQ(FitRows(2.5f, 2, 0.31f, -0.35f, 2.9f).middle, 0);
  // The room is 4.5 * 0.7333 = 3.3, and the lowest card edge, at -0.35 - 2.9 = -3.25, just fits.
  RowFit square = FitRows(4.5f, 2, 0.31f, -0.35f, 2.9f);
  EXPECT_FLOAT_EQ(square.spread, kFull) << "at 4:3 the columns stand as tall as the diagram";
  EXPECT_FLOAT_EQ(square.middle, -0.35f) << "and level with it";
  // A top row at 0 would make the divisor in kFull's formula zero.
  EXPECT_FLOAT_EQ(FitRows(4.5f, 0, 0.31f, -0.35f, 2.9f).spread, 1) << "no rows, nothing to spread";
}

}  // namespace marker_labelling_test
