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

TEST(Rheostat, TheCurrentFallsInAStraightLineAsTurnsAreAdded) {
  EXPECT_EQ(CurrentShare(0), 1);
  EXPECT_NEAR(CurrentShare(24), -0.00008f, 1e-6f) << "0.04167 a step, not 1 / 24";
  EXPECT_NEAR(NeedleAngle(0), -40, 1e-5f);
  EXPECT_NEAR(RoomGrey(0), 0.75f, 1e-6f);
  EXPECT_NEAR(RoomGrey(24), 0.25f, 1e-4f);
  EXPECT_NEAR(ElectronAdvance(1, 30, 0), 150, 1e-4f) << "150 path points a second with one turn";
  EXPECT_EQ(ElectronAdvance(1, 30, 24), 0) << "the electrons stand still at the last turn";
}

}  // namespace
}  // namespace RHEOSTAT_LAB
