/*
 * Checks the tables at and just beside their bounds, then sweeps the handle across them to check
 * that they fit together. The remaining tests compare the read-out texts, the angle conversion,
 * the return path and the reflection with values worked by hand. No scene is needed, as the
 * functions under test depend only on their arguments.
 */
#include "simulations/physics/boyles_law/gas.h"

#include <gtest/gtest.h>

#include <optional>

namespace BoylesLaw {
namespace {

// A shared bound such as 448 or 420 must give the upper band's scale, and a tenth below it the
// lower one's. Just outside 169 and 464 there must be no scale at all.
TEST(BoylesLawTables, GasBandsIncludeBothEndsAndTheUpperBandWins) {
  struct Case {
    float x;
    std::optional<float> scale;
  } cases[] = {
      {464, 2.1f},
      {448, 2.1f},
      {447.9f, 2.0f},
      {420, 2.0f},
      {240, 1.0f},
      {239.9f, 0.9f},
      {169, 0.6f},
      {168.9f, std::nullopt},
      {464.1f, std::nullopt},
      {57, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(GasScale(c.x), c.scale) << "x = " << c.x;
}

// Unlike the gas bands, an upper bound already belongs to the next entry up: 463.9 gives 36 but
// 464 gives 40.
TEST(BoylesLawTables, NeedleEntriesIncludeTheirLowerBoundOnly) {
  struct Case {
    float x;
    std::optional<float> angle;
  } cases[] = {
      {276.3f, 0}, {276.29f, -4},          {464, 40},   {463.9f, 36},   {450, 32}, {1e30f, 40},
      {156, -133}, {155.9f, std::nullopt}, {160, -116}, {159.9f, -124},
  };
  for (const Case& c : cases) EXPECT_EQ(NeedleTarget(c.x), c.angle) << "x = " << c.x;
}

TEST(BoylesLawTables, PushingInPassesEveryAngleInOrder) {
  std::vector<float> seen;
  // The step of 0.05 is far smaller than the narrowest entry, 1 unit wide, so the sweep cannot
  // jump over an angle. It starts at 300, inside the entry for 8 degrees, and runs below 156,
  // where the table ends.
  for (float x = 300; x >= 155; x -= 0.05f) {
    auto a = NeedleTarget(x);
    // Only changes are recorded, so an angle that came back later would show up as an extra
    // element.
    if (a && (seen.empty() || seen.back() != *a)) seen.push_back(*a);
  }
  std::vector<float> expected;
  // The angles fall evenly by 4 as far as -116; the last two steps are uneven and are added by
  // hand.
  for (float a = 8; a >= -116; a -= 4) expected.push_back(a);
  expected.push_back(-124);
  expected.push_back(-133);
  EXPECT_EQ(seen, expected);
}

// The tables together keep the gauge's reading times the gas volume near 2.1 over the whole travel.
TEST(BoylesLawTables, GaugeReadingTimesVolumeStaysNearlyConstant) {
  for (float x = 169; x <= 450; x += 1) {
    // The sweep stays inside both tables, so neither lookup comes back empty.
    float volume = *GasScale(x);
    float pressure = DialReading(*NeedleTarget(x));
    // The tables move in steps, hence the wide tolerance: x = 169 gives 0.6 and -100 degrees, a
    // reading of 3.75 and a product of 2.25.
    EXPECT_NEAR(pressure * volume, 2.1f, 0.25f) << "x = " << x;
  }
}

// The card's numbers agree with each other as a pupil multiplies them, and with the law: p × V stays 2.1 atm·L
// all along the stroke (2.1 / 1.44 = 1.458 reads 1.46, and 1.46 × 1.44 = 2.10).
TEST(BoylesLawTables, ReadOutsMultiplyAsShownAndKeepTheLaw) {
  const struct {
    float volume;
    const char *p, *v, *product;
  } cases[] = {
      {2.1f, "p = 1.00 atm", "V = 2.10 L", "p × V = 2.1 atm·L"},
      {1.05f, "p = 2.00 atm", "V = 1.05 L", "p × V = 2.1 atm·L"},
      {1.44f, "p = 1.46 atm", "V = 1.44 L", "p × V = 2.1 atm·L"},
      {0.598f, "p = 3.51 atm", "V = 0.60 L", "p × V = 2.1 atm·L"},
      {0.79f, "p = 2.66 atm", "V = 0.79 L", "p × V = 2.1 atm·L"},
  };
  for (const auto& c : cases) {
    // The pressure comes from the unrounded volume: 2.1 / 0.598 shows 3.51, while the volume shows
    // 0.60, and 3.51 × 0.60 = 2.106 still shows 2.1.
    Readings r = ShownReadings(PressureAt(c.volume), c.volume);
    EXPECT_EQ(r.pressure, c.p);
    EXPECT_EQ(r.volume, c.v);
    EXPECT_EQ(r.product, c.product);
  }
  EXPECT_FLOAT_EQ(VolumeAt(450, 57, 187.33f), 393 / 187.33f);
  EXPECT_EQ(SignedAngle(328), -32);
  EXPECT_EQ(SignedAngle(32), 32);
}

TEST(BoylesLawTables, ReturnAndReflection) {
  explore::Vec3 s{200, 5, 0}, home{450, 5, 0};
  EXPECT_EQ(ReturnPosition(s, home, 0.5f).x, 325);
  // A fraction beyond 1 must stop at home rather than overshoot to 950.
  EXPECT_EQ(ReturnPosition(s, home, 3).x, 450);
  explore::Vec2 d = Reflect({0.6f, -0.8f}, {0, 1});
  EXPECT_FLOAT_EQ(d.x, 0.6f);
  EXPECT_FLOAT_EQ(d.y, 0.8f);
  EXPECT_EQ(Reflect({1, 0}, {-1, 0}).x, -1) << "either side's normal";
}

}  // namespace
}  // namespace BoylesLaw
