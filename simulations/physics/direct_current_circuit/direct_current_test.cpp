/*
 * Checks the circuit's plain functions against values worked out by hand, with no scene running.
 */
#include "simulations/physics/direct_current_circuit/direct_current.h"

#include <gtest/gtest.h>

#include <cmath>

namespace DirectCurrent {
namespace {

TEST(DirectCurrent, DriveIsOhmsLawScaledToOnePointAFrameAtTwelveVoltsAndOneOhm) {
  struct Case {
    // The second case: -6 / 12 / (2 / 10) / 10 = -0.25.
    float volts, ohms, drive;
  } cases[] = {{12, 1, 1}, {-6, 2, -0.25f}, {0, 5, 0}, {6, 2, 0.25f}, {12, 10, 0.1f}, {-12, 1, -1}};
  for (auto& c : cases) {
    EXPECT_NEAR(Drive(c.volts, c.ohms), c.drive, 1e-6f) << c.volts << " V, " << c.ohms << " ohm";
    EXPECT_NEAR(GlowAlpha(Drive(c.volts, c.ohms)), std::fabs(c.drive), 1e-6f);
  }
  EXPECT_EQ(CellScale(-0.5f).x, -1) << "a negative voltage mirrors the cell";
  // Zero is the boundary: only a voltage below it mirrors the cell.
  EXPECT_EQ(CellScale(0).x, 1);
}

TEST(DirectCurrent, GraphShowsLevelTracesThatFollowVoltageAndResistance) {
  // The voltage trace stands at peak × V / 12, the current trace at that ÷ R.
  Levels l = TraceLevels(2.6f, 12, 2);
  EXPECT_NEAR(l.voltage, 2.6f, 1e-6f);
  EXPECT_NEAR(l.current, 1.3f, 1e-6f);
  // 3 × -6 / 12 = -1.5 for the voltage, then -1.5 / 3 = -0.5 for the current.
  l = TraceLevels(3, -6, 3);
  EXPECT_NEAR(l.voltage, -1.5f, 1e-6f) << "a reversed cell puts both traces below the time axis";
  EXPECT_NEAR(l.current, -0.5f, 1e-6f);
}

}  // namespace
}  // namespace DirectCurrent
