/*
 * Checks the compass arithmetic on plain values, with no scene, camera or component: the grid's
 * extent and order, the edge test, the field and glow of a two-pole magnet, and the headings and
 * texts at their limits.
 */
#include "simulations/common/compass_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace explore::compass {
namespace {

TEST(CompassGrid, CoversTheVisibleAreaWidenedByTwoUnitsOneCompassAUnit) {
  GridBounds b = GridAround({-8.9f, -5}, {8.9f, 5});
  EXPECT_EQ(b.left, -10);
  EXPECT_EQ(b.bottom, -7);
  EXPECT_EQ(b.right, 10);
  EXPECT_EQ(b.top, 7);
  auto points = GridPoints(b);
  ASSERT_EQ(points.size(), 280u) << "20 columns by 14 rows, the right and top bounds excluded";
  EXPECT_EQ(points[0], (Vec3{-10, -7, 0}));
  EXPECT_EQ(points[1], (Vec3{-10, -6, 0})) << "column by column";
  EXPECT_EQ(points.back(), (Vec3{9, 6, 0}));
}

// The grid reaches past the stage; only compasses whose needle cannot cross the stage's edge are shown.
TEST(CompassGrid, ACompassIsShownOnlyWhollyOnTheStage) {
  // With a reach of 0.35, a centre at 7.6 ends at 7.95, inside the edge at 8, while 7.7 ends at
  // 8.05. A centre on the edge itself always fails.
  struct Case {
    Vec2 at;
    bool shown;
  } cases[] = {{{0, 0}, true}, {{7.6f, 0}, true}, {{7.7f, 0}, false}, {{0, -4.5f}, false}, {{-8, 4}, false}};
  for (auto& c : cases)
    EXPECT_EQ(compass::WhollyOnStage(c.at, 0.35f, {-8, -4.5f}, {8, 4.5f}), c.shown) << c.at.x << "," << c.at.y;
}

TEST(CompassGrid, CompassesPointFromTheNorthPoleToTheSouthAndGlowNearThem) {
  std::vector<Pole> magnet{{{-1, 0, 0}, +1, 1}, {{1, 0, 0}, -1, 1}};
  // Each pole is one unit away and adds 1 along +x, one pushing and the other pulling, so both B.x
  // and a come to 2.
  FieldSample middle = FieldAt({0, 0, 0}, magnet);
  EXPECT_NEAR(middle.B.x, 2, 1e-5f);
  EXPECT_NEAR(middle.B.y, 0, 1e-5f);
  EXPECT_NEAR(middle.a, 2, 1e-5f);
  float heading = 99;
  ASSERT_TRUE(HeadingFor(middle.B, false, heading));
  EXPECT_NEAR(heading, 0, 1e-4f) << "along +x, from N toward S";

  // Each pole is now √2 away and adds a field of length 1/2 at 45 degrees. The y parts cancel and
  // the x parts sum to √0.5, while a is 2/√2 = √2.
  FieldSample above = FieldAt({0, 1, 0}, magnet);
  EXPECT_NEAR(above.B.Length(), std::sqrt(0.5f), 1e-4f);
  EXPECT_NEAR(above.B.y, 0, 1e-5f);
  EXPECT_NEAR(above.a, std::sqrt(2.0f), 1e-4f);

  // Flipping both poles reverses every compass and leaves every glow as it was.
  std::vector<Pole> flipped{{{-1, 0, 0}, -1, 1}, {{1, 0, 0}, +1, 1}};
  for (Vec3 p : {Vec3{0, 1, 0}, Vec3{3, -2, 0}, Vec3{-4, 0.5f, 0}}) {
    FieldSample s = FieldAt(p, magnet), f = FieldAt(p, flipped);
    EXPECT_NEAR(f.B.x, -s.B.x, 1e-5f);
    EXPECT_NEAR(f.B.y, -s.B.y, 1e-5f);
    // Exact equality holds because the sign never enters the sum for a.
    EXPECT_EQ(f.a, s.a);
  }
  std::vector<Pole> ignored{{{-1, 0, 0}, 0, 1}};
  EXPECT_EQ(FieldAt({2, 2, 0}, ignored).a, 0) << "a pole of sign 0 is left out";
}

TEST(CompassGrid, BrightnessHeadingsInNoFieldAndPercentages) {
  EXPECT_EQ(Glow(2, 0), 0) << "strength 0 hides every compass";
  // 2 / 1.11 is about 1.8; Glow does not clamp it.
  EXPECT_GE(Glow(2, 1), 1) << "a compass a unit from both poles is fully lit";
  EXPECT_EQ(Measure(std::numeric_limits<float>::infinity()), kMaxV) << "a compass on a pole";
  EXPECT_EQ(Measure(-0.5f), 0.5f);

  float heading = 42;
  EXPECT_FALSE(HeadingFor({}, true, heading)) << "the generator's compasses keep their heading";
  EXPECT_EQ(heading, 42);
  EXPECT_TRUE(HeadingFor({}, false, heading));
  EXPECT_EQ(heading, 0) << "the field lab's turn back to the unturned heading";
  // A length of 1e-4 is above the 1e-5 limit, so even a guarded compass turns.
  EXPECT_TRUE(HeadingFor({0, -1e-4f, 0}, true, heading));
  EXPECT_NEAR(heading, -90, 1e-3f);

  struct Case {
    float fraction;
    const char* text;
  } cases[] = {{0.755f, "75 %"}, {0.999f, "99 %"}, {1, "100 %"}, {0, "0 %"}, {0.2f, "20 %"}};
  for (auto& c : cases) EXPECT_EQ(PercentText(c.fraction), c.text) << c.fraction;
}

}  // namespace
}  // namespace explore::compass
