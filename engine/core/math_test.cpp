/*
 * Checks vectors, quaternions, matrices, colour parsing, easing and random numbers against results
 * that can be worked out by hand. Rotations are judged mostly by where they send a known vector,
 * so the tests pin down behaviour rather than stored components. Degenerate input, such as a zero
 * scale or a zero time step, is expected to give finite values. The random-number test reseeds the
 * shared generator, whose state outlives that test.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace explore {
namespace {

// Compares by component, so eps bounds each axis and not the distance. A failure is reported at
// these lines and not at the caller's.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Rotation, QuarterTurnsFollowTheLeftHandedRules) {
  ExpectNear(Quat::Euler(90, 0, 0) * Vec3{0, 1, 0}, {0, 0, 1});
  ExpectNear(Quat::Euler(0, 90, 0) * Vec3{0, 0, 1}, {1, 0, 0});
  ExpectNear(Quat::Euler(0, 0, 90) * Vec3{1, 0, 0}, {0, 1, 0});
}

TEST(Rotation, EulerAnglesApplyZThenXThenYAndReadBackInRange) {
  Quat q = Quat::Euler(30, 40, 50);
  // Products act on a vector from right to left, so the z turn on the right comes first and the y
  // turn last.
  Quat manual = Quat::AngleAxis(40, {0, 1, 0}) * Quat::AngleAxis(30, {1, 0, 0}) * Quat::AngleAxis(50, {0, 0, 1});
  ExpectNear(q * Vec3{1, 2, 3}, manual * Vec3{1, 2, 3});
  ExpectNear(q.EulerAngles(), {30, 40, 50}, 1e-3f);
  // Angles read back from 0 up to 360, so -90 returns as 270.
  ExpectNear(Quat::Euler(0, 0, -90).EulerAngles(), {0, 0, 270}, 1e-3f);
  // A quaternion holds the sine of half its angle: 60° about z stores sin 30° = 0.5.
  EXPECT_NEAR(Quat::Euler(0, 0, 60).z, std::sin(30 * kDegToRad), 1e-6f);
}

TEST(Rotation, HundredsOfQuarterTurnsDriftLittle) {
  Quat q;
  Quat quarter = Quat::Euler(0, 0, 90);
  // 400 quarter turns make 100 full ones, so the x axis must come back to itself. Normalising at
  // each step keeps rounding from building up in the length.
  for (int i = 0; i < 400; ++i) q = (q * quarter).Normalized();
  ExpectNear(q * Vec3{1, 0, 0}, {1, 0, 0}, 1e-5f);
}

TEST(Rotation, LookRotationStaysFiniteForDegenerateDirections) {
  // Zero and NaN have no direction, and straight up or down is parallel to the y axis, where a
  // cross product with that axis has zero length.
  for (Vec3 dir : {Vec3{0, 0, 0}, Vec3{NAN, 0, 0}, Vec3{0, 1, 0}, Vec3{0, -5, 0}}) {
    Quat q = Quat::LookRotation(dir);
    EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));
  }
  ExpectNear(Quat::LookRotation({1, 0, 0}) * Vec3{0, 0, 1}, {1, 0, 0});
  ExpectNear(Quat::LookRotation({0, 1, 0}) * Vec3{0, 0, 1}, {0, 1, 0});
}

TEST(VectorMaths, NormalisingBlendsAndMoveTowards) {
  EXPECT_EQ((Vec3{1e-6f, 0, 0}).Normalized(), Vec3{});
  EXPECT_FLOAT_EQ(Lerp(0.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_FLOAT_EQ(Lerp(0.0f, 10.0f, -1.0f), 0.0f);
  // The distance is exactly the step (0.3, 0.4, 0.5), so the target itself must come back, without
  // rounding.
  EXPECT_EQ(MoveTowards(Vec3{0, 0, 0}, Vec3{0.3f, 0.4f, 0}, 0.5f), (Vec3{0.3f, 0.4f, 0}));
  EXPECT_FLOAT_EQ(MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
}

TEST(Matrix, ZeroScaleInvertsWithoutNaN) {
  // A zero x scale flattens the matrix, so no true inverse exists and only finite entries are
  // asked for.
  Mat4 m = Mat4::Trs({1, 2, 3}, Quat::Euler(0, 0, 30), {0, 1, 1});
  Mat4 inv = m.Inverse();
  for (float v : inv.m) EXPECT_TRUE(std::isfinite(v));
  // The negative y scale mirrors the space; going there and back must still restore the point.
  Mat4 n = Mat4::Trs({1, 2, 3}, Quat::Euler(10, 20, 30), {2, -1, 3});
  ExpectNear(n.Inverse().TransformPoint(n.TransformPoint({4, 5, 6})), {4, 5, 6}, 1e-4f);
}

TEST(ColourText, ParsesHexAndRefusesJunk) {
  Color c;
  ASSERT_TRUE(Color::Parse("#1B2540", c));
  EXPECT_NEAR(c.r, 0x1B / 255.0f, 1e-6f);
  EXPECT_FLOAT_EQ(c.a, 1);
  // With eight digits the last pair is alpha: 0x80 is 128.
  ASSERT_TRUE(Color::Parse("#FF000080", c));
  EXPECT_NEAR(c.a, 128 / 255.0f, 1e-6f);
  for (const char* bad : {"1B2540", "#12345", "#GG0000", ""}) EXPECT_FALSE(Color::Parse(bad, c)) << bad;
}

TEST(VectorMaths, ApproximateEqualityReflectionAndRotationBlends) {
  // The two differences, 0.000009 and 0.00002, bracket the tolerance from both sides.
  EXPECT_TRUE(Approximately(Vec3{1, 2, 3}, Vec3{1, 2, 3.000009f}));
  EXPECT_FALSE(Approximately(Vec3{1, 2, 3}, Vec3{1, 2, 3.00002f}));
  EXPECT_TRUE(Approximately(Vec2{0.1f + 0.2f, 0}, Vec2{0.3f, 0}));
  EXPECT_TRUE(Approximately(Color{0.5f, 0.5f, 0.5f, 1}, Color{0.500005f, 0.5f, 0.5f, 1}));
  EXPECT_FALSE(Approximately(Color{0.5f, 0.5f, 0.5f, 1}, Color{0.5f, 0.5f, 0.5f, 0.99f}));
  // The dot product with the normal is -1, so twice the normal is added: (1, -1, 0) becomes (1, 1,
  // 0).
  Vec3 r = Reflect({1, -1, 0}, {0, 1, 0});
  EXPECT_TRUE(Approximately(r, {1, 1, 0}));
  // Past its ends the spherical blend turns on: 90° and 1.5 of the way is 135°.
  Quat a = Quat::Identity(), b = Quat::Euler(0, 0, 90);
  EXPECT_NEAR(SlerpUnclamped(a, b, 1.5f).EulerAngles().z, 135, 1e-3f);
  EXPECT_NEAR(SlerpUnclamped(a, b, -0.5f).EulerAngles().z, 315, 1e-3f);
  EXPECT_NEAR(Slerp(a, b, 1.5f).EulerAngles().z, 90, 1e-3f);
  Quat half = Lerp(a, b, 0.5f);
  EXPECT_NEAR(half.EulerAngles().z, 45, 1e-3f);
  // Blending the components alone would leave a length of cos 22.5°, about 0.92, so this holds
  // only if Lerp normalises.
  EXPECT_NEAR(half.x * half.x + half.y * half.y + half.z * half.z + half.w * half.w, 1, 1e-5f);
}

TEST(VectorMaths, SmoothDampSettlesWithoutOvershootAndStandsStillWithNoTime) {
  float v = 0, x = 0;
  // 120 frames at 1/60 s are two seconds, well beyond the 0.3 s smoothing time.
  for (int frame = 0; frame < 120; ++frame) {
    x = SmoothDamp(x, 10, v, 0.3f, 1 / 60.0f);
    EXPECT_LE(x, 10);
  }
  EXPECT_NEAR(x, 10, 0.01f);
  float before = 2, speed = 3;
  // With no time passed, a speed worked out as distance over time would divide by zero; position
  // and speed must both stay as they were.
  float still = SmoothDamp(before, 10, speed, 0.3f, 0);
  EXPECT_EQ(still, before);
  EXPECT_EQ(speed, 3);
  speed = 1;
  EXPECT_EQ(SmoothDamp(10.0f, 10, speed, 0.3f, 0), 10);
  EXPECT_TRUE(std::isfinite(speed));
  Vec3 vel;
  // The last argument caps the speed at 1, so one frame may cover 1/60 although the target is
  // about 3.7 away.
  Vec3 p = SmoothDamp(Vec3{0, 0, 0}, Vec3{1, 2, 3}, vel, 0.1f, 1 / 60.0f, 1);
  EXPECT_LE(p.Length(), 1 / 60.0f + 1e-4f) << "held to the top speed";
}

TEST(RandomNumbers, PointsInTheUnitCircleAndSphereAndGeneratorsOfTheirOwn) {
  Random random(5);
  float farthest = 0;
  Vec3 sum;
  for (int i = 0; i < 2000; ++i) {
    Vec2 c = random.InsideUnitCircle();
    Vec3 s = random.InsideUnitSphere();
    EXPECT_LE(c.Length(), 1.0001f);
    EXPECT_LE(s.Length(), 1.0001f);
    farthest = std::max(farthest, s.Length());
    sum = sum + s;
  }
  // About 14% of a ball's volume lies beyond radius 0.95, so 2000 points reach it with near
  // certainty.
  EXPECT_GT(farthest, 0.95f) << "the whole ball, not a smaller one";
  EXPECT_LT((sum / 2000).Length(), 0.05f) << "centred";
  Random::Shared().Seed(9);
  float first = Random::FromPlatform().Value();
  // FromPlatform draws its seed from the shared generator and so advances it; without this second
  // seeding the next generator would differ.
  Random::Shared().Seed(9);
  EXPECT_EQ(Random::FromPlatform().Value(), first) << "a seeded run repeats";
}

}  // namespace
}  // namespace explore
