// The slider lab's rules, apart from its scene: the read-outs and the meter's reading worked out by hand from the
// lab's state, and the sliders, spacing and snaps.
#include "simulations/physics/capacitor_slider_variant/slider_rules.h"

#include <gtest/gtest.h>

namespace CapacitorLab {
namespace {

using explore::Vec2;

TEST(CapacitorSliderRules, AreaGapSpacingAndSnaps) {
  EXPECT_DOUBLE_EQ(SliderArea(0), 100);
  EXPECT_DOUBLE_EQ(SliderArea(1), 400);
  EXPECT_DOUBLE_EQ(SliderSeparation(0.5), 6);
  EXPECT_EQ(Round2Text(0.3795), "0.38");
  EXPECT_EQ(Round2Text(0.125), "0.12") << "halves to even";
  EXPECT_EQ(Round2Text(0.2), "0.20") << "beside 0.38, never 0.2";
  EXPECT_EQ(Round2Text(0), "0.00");
  EXPECT_EQ(PlateGridSpacing(0, 0.5), (Vec2{70, 70})) << "an empty battery shows nothing close";
  EXPECT_EQ(PlateGridSpacing(6, 0), (Vec2{10, 5})) << "the strongest battery packs them closest";
  EXPECT_EQ(BatteryIndex(-6, 6), 6);
  EXPECT_EQ(BatteryIndex(3, 6), 3);
  EXPECT_EQ(SnapAngle(20, 0, 50, false), 0);
  EXPECT_EQ(SnapAngle(25, 0, 50, false), 50) << "a tie goes to the far end";
  EXPECT_EQ(SnapAngle(-30, -50, 50, true), -50);
  EXPECT_EQ(SnapAngle(25, -50, 50, true), 0) << "a tie with the middle stays open";
  // A blade turns to point at the finger: straight up or down is 0°, a finger to the left of an upright blade 90°.
  EXPECT_NEAR(BladeAngleTowards(0, 1, false), 0, 1e-4f);
  EXPECT_NEAR(BladeAngleTowards(-1, 1, false), 45, 1e-4f);
  EXPECT_NEAR(BladeAngleTowards(1, 1, false), -45, 1e-4f);
  EXPECT_NEAR(BladeAngleTowards(1, -1, true), 45, 1e-4f) << "a hanging blade swung right turns anticlockwise";
}

// A plate shows one sign for each 0.04 pC it holds: more charge, more signs; none when empty.
TEST(CapacitorSliderRules, ChargeSignsFollowTheCharge) {
  struct Case {
    double charge_pC;
    int signs;
  } cases[] = {{0.57, 14}, {0.41, 10}, {-0.57, 14}, {0, 0}, {0.004, 0}, {0.01, 1}, {2.66, 60}};
  for (auto c : cases) EXPECT_EQ(ChargeSymbolCount(c.charge_pC, 60), c.signs) << c.charge_pC;
}

// One field line for each 0.08 pC, two signs' worth: the field between the plates thins out as they empty.
TEST(CapacitorSliderRules, FieldLinesFollowTheCharge) {
  struct Case {
    double charge_pC;
    int lines;
  } cases[] = {{0.57, 7}, {0.38, 5}, {0.11, 1}, {-0.57, 7}, {0, 0}, {0.004, 0}, {0.01, 1}, {2.66, 33}, {9, 40}};
  for (auto c : cases) EXPECT_EQ(FieldLineCount(c.charge_pC, 40), c.lines) << c.charge_pC;
}

// Worked by hand from C = ε₀A/d with ε₀ = 8.854e-12 F/m, Q = |CV| and U = ½CV², rounded to two decimals (halves to
// even) and printed plainly: joined to the battery the plates take its voltage, parted they keep their own.
TEST(CapacitorSliderRules, ReadOutsFromTheStateOfThePlates) {
  struct Case {
    SliderCircuit circuit;
    const char *area, *gap, *pF, *pC, *pJ;
  } cases[] = {
      // 200 mm² at 2 + 8/3 mm: C = 200e-6 × 8.854e-12 ÷ 4.667e-3 = 0.3795 pF; Q = 0.5692 pC; U = 0.4269 pJ.
      {{200, 2 + 8.0 / 3, -1.5f, -1.5f, true}, "200 mm²", "4.67 mm", "0.38 pF", "0.57 pC", "0.43 pJ"},
      // The largest plates, closest: C = 1.7708 pF; Q = 2.6562 pC; U = 1.9922 pJ.
      {{400, 2, 1.5f, 1.5f, true}, "400 mm²", "2.00 mm", "1.77 pF", "2.66 pC", "1.99 pJ"},
      // The smallest, widest: C = 0.0885 pF; Q = 0.1328 pC; U = 0.0996 pJ, printed "0.1".
      {{100, 10, 1.5f, 1.5f, true}, "100 mm²", "10.00 mm", "0.09 pF", "0.13 pC", "0.10 pJ"},
      // Parted from the battery (now at 0) and widened to 10 mm holding -3.214 V: C = 0.1771 pF; Q = 0.5692 pC
      // stays; U = ½ × 0.1771 × 3.214² = 0.9148 pJ.
      {{200, 10, 0, -1.5f * 10 / (2 + 8.0f / 3), false}, "200 mm²", "10.00 mm", "0.18 pF", "0.57 pC", "0.91 pJ"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.pF);
    const SliderCircuit& s = c.circuit;
    EXPECT_EQ(SliderAreaText(s.areaMm2), c.area);
    EXPECT_EQ(SliderSeparationText(s.separationMm), c.gap);
    EXPECT_EQ(ReadOutText(SliderCapacitance_pF(s.areaMm2, s.separationMm), "pF"), c.pF);
    EXPECT_EQ(ReadOutText(SliderCharge_pC(s), "pC"), c.pC);
    EXPECT_EQ(ReadOutText(SliderEnergy_pJ(s), "pJ"), c.pJ);
  }
  EXPECT_DOUBLE_EQ(ShownValue(-0.126), 0.13) << "a magnitude, to two decimals";
}

TEST(CapacitorSliderRules, TheBarsByTheirTags) {
  struct Case {
    const char* tag;
    MeterBar bar;
  } cases[] = {
      {"T6", MeterBar::UpperBattery}, {"T7", MeterBar::LowerBattery}, {"T8", MeterBar::Upper}, {"T9", MeterBar::Lower},
      {"T11", MeterBar::BulbUpper},   {"T12", MeterBar::BulbLower},   {"T10", MeterBar::None}, {"", MeterBar::None}};
  for (auto& c : cases) EXPECT_EQ(BarTagged(c.tag), c.bar) << c.tag;
}

// The meter's reading from where its wire ends rest, the switch and the plates: the battery at -1.5 V; the plates,
// once parted, holding 0.75 V.
TEST(CapacitorSliderRules, MeterReadsFromTheWireEndsTheSwitchAndThePlates) {
  using B = MeterBar;
  enum Switch { Battery, Open, Bulb };
  struct Case {
    Switch at;
    B red, black;
    const char* reading;
  } cases[] = {
      {Battery, B::UpperBattery, B::LowerBattery, "−1.500 V"},  // across the battery, whatever the switch
      {Open, B::UpperBattery, B::LowerBattery, "−1.500 V"},
      {Open, B::LowerBattery, B::UpperBattery, "1.500 V"},
      {Battery, B::Upper, B::LowerBattery, "−1.500 V"},  // the plates joined to the battery
      {Battery, B::Lower, B::Upper, "1.500 V"},
      {Open, B::Upper, B::Lower, "0.750 V"},  // parted plates read what they hold
      {Open, B::Lower, B::Upper, "−0.750 V"},
      {Open, B::UpperBattery, B::Lower, "?"},  // across the open switch
      {Bulb, B::BulbUpper, B::Lower, "0.750 V"},
      {Bulb, B::Lower, B::BulbUpper, "−0.750 V"},
      {Open, B::BulbUpper, B::BulbLower, "?"},  // the bulb not joined
      {Battery, B::None, B::Lower, "?"},
  };
  for (auto& c : cases) {
    SliderCircuit s{200, 4, -1.5f, c.at == Battery ? -1.5f : 0.75f, c.at == Battery, c.at == Bulb, c.red, c.black};
    EXPECT_EQ(SliderMeterText(s), c.reading)
        << static_cast<int>(c.at) << " " << static_cast<int>(c.red) << " " << static_cast<int>(c.black);
  }
}

}  // namespace
}  // namespace CapacitorLab
