#include "simulations/common/parallel_plate.h"

#include <gtest/gtest.h>

namespace explore::capacitor {
namespace {

TEST(ParallelPlate, CapacitanceChargeAndEnergyOverTheControlsRange) {
  struct Case {
    double area, gap, volts, pF, pC, pJ;
  } cases[] = {
      {100, 10, 1.5, 0.08854188, 0.13281282, 0.09960962},  // the smallest capacitor
      {400, 2, 1.5, 1.7708376, 2.6562564, 1.9921923},      // the largest
      {200, 6, -1.5, 0.29513960, 0.44270940, 0.33203205},  // a reversed battery gives the same magnitudes
      {300, 5, 0, 0.53125128, 0, 0},
  };
  for (auto& c : cases) {
    double C = Capacitance(c.area, c.gap);
    EXPECT_NEAR(C * kPico, c.pF, 1e-6) << c.area << " " << c.gap;
    EXPECT_NEAR(PlateCharge(C, c.volts) * kPico, c.pC, 1e-6);
    EXPECT_NEAR(StoredEnergy(C, c.volts) * kPico, c.pJ, 1e-6);
  }
}

TEST(ParallelPlate, PartedPlatesKeepTheirChargeWhenMoved) {
  // 400 mm² charged to 1.5 V and parted, then widened from 2.0 to 4.0 mm: C halves, so V doubles and U doubles.
  double before = Capacitance(400, 2), after = Capacitance(400, 4);
  double v = HeldVoltageAfterChange(1.5, before, after);
  EXPECT_NEAR(v, 3.0, 1e-9);
  EXPECT_NEAR(PlateCharge(after, v), PlateCharge(before, 1.5), 1e-18) << "Q = CV is kept";
  EXPECT_NEAR(StoredEnergy(after, v) * kPico, 3.98, 0.005);
  EXPECT_NEAR(HeldVoltageAfterChange(-1.5, before, after), -3.0, 1e-9) << "the sign is kept";
  EXPECT_EQ(HeldVoltageAfterChange(1.5, before, 0), 1.5) << "no capacitance, no change";
}

TEST(ParallelPlate, RampTimeGrowsWithAreaShrinksWithGapAndStopsAtFullScale) {
  EXPECT_DOUBLE_EQ(RampDischargeTime(1.5, 3, 0, 1), 3);  // smallest area, widest gap
  EXPECT_DOUBLE_EQ(RampDischargeTime(1.5, 3, 1, 0), 9);  // largest area, narrowest gap
  EXPECT_DOUBLE_EQ(RampDischargeTime(-0.75, 3, 0, 1), 1.5);
  EXPECT_DOUBLE_EQ(RampDischargeTime(3.0, 3, 1, 0), 9) << "a parted, widened capacitor is capped at full scale";
  EXPECT_DOUBLE_EQ(RampDischargeTime(0, 3, 1, 0), 0);
}

TEST(ParallelPlate, ExponentialDischargeFactor) {
  // sqrt(400 / 4) × 1 × 1 pF = 10 s: one step of 0.02 s keeps exp(-0.002) of the charge.
  EXPECT_NEAR(DischargeFactor(0.02, 400, 4, 1, 1), 0.998002, 1e-6);
  EXPECT_EQ(DischargeFactor(0.02, 400, 4, 1, 0), 0) << "no capacitance holds nothing";
}

}  // namespace
}  // namespace explore::capacitor
