#include <gtest/gtest.h>

#include "simulations/physics/rheostat/rheostat.h"

namespace RHEOSTAT_LAB {
namespace {

TEST(Rheostat, TheContactPicksTheTurnsInTheCircuit) {
  struct Case {
    float x;
    int value;
  } cases[] = {{-3.05f, 0}, {-9, 0}, {0, 11}, {3.37f, 24}, {5, 24}, {-2.8f, 0}, {-2.7f, 1}};
  for (auto& c : cases) EXPECT_EQ(ContactValue(c.x), c.value) << c.x;
  // Children 0 … 7 are the rest of the circuit; then blocks of 9, the ninth keeping its own name.
  EXPECT_EQ(CornerName(3, 0), "");
  EXPECT_EQ(CornerName(8, 0), "P") << "the first turn is always in the circuit";
  EXPECT_EQ(CornerName(16, 0), "") << "a turn's end point keeps its name";
  EXPECT_EQ(CornerName(17, 0), "P1");
  EXPECT_EQ(CornerName(17, 1), "P");
  EXPECT_EQ(CornerName(8 + 9 * 24, 24), "P") << "at the right end all 25 turns are in";
}

// Worked by hand with a 4 ohm bulb and 0.5 ohm a turn: I / I(1 turn) = (4 + 0.5) / (4 + 0.5 n).
TEST(Rheostat, TheCurrentFallsAsTurnsAreAddedButNeverStops) {
  struct Case {
    int value;
    float share;
  } cases[] = {{0, 1}, {11, 4.5f / 10}, {24, 4.5f / 16.5f}};
  for (auto& c : cases) {
    EXPECT_NEAR(CurrentShare(c.value), c.share, 1e-5f) << c.value;
    EXPECT_NEAR(ElectronAdvance(1, 30, c.value), 150 * c.share, 1e-3f) << "150 path points a second with one turn";
    EXPECT_NEAR(NeedleAngle(c.value), -40 * c.share, 1e-4f);
    EXPECT_NEAR(RoomGrey(c.value), 0.25f + 0.5f * c.share, 1e-5f);
  }
  EXPECT_GT(CurrentShare(24), 0.25f) << "a rheostat at its largest resistance still passes a current";
  EXPECT_EQ(TurnsIn(24), 25);
}

}  // namespace
}  // namespace RHEOSTAT_LAB
