#include "engine/core/math.h"

#include <gtest/gtest.h>

namespace explore {
namespace {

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
  Quat manual = Quat::AngleAxis(40, {0, 1, 0}) * Quat::AngleAxis(30, {1, 0, 0}) * Quat::AngleAxis(50, {0, 0, 1});
  ExpectNear(q * Vec3{1, 2, 3}, manual * Vec3{1, 2, 3});
  ExpectNear(q.EulerAngles(), {30, 40, 50}, 1e-3f);
  ExpectNear(Quat::Euler(0, 0, -90).EulerAngles(), {0, 0, 270}, 1e-3f);
  EXPECT_NEAR(Quat::Euler(0, 0, 60).z, std::sin(30 * kDegToRad), 1e-6f);
}

TEST(Rotation, HundredsOfQuarterTurnsDriftLittle) {
  Quat q;
  Quat quarter = Quat::Euler(0, 0, 90);
  for (int i = 0; i < 400; ++i) q = (q * quarter).Normalized();
  ExpectNear(q * Vec3{1, 0, 0}, {1, 0, 0}, 1e-5f);
}

TEST(Rotation, LookRotationStaysFiniteForDegenerateDirections) {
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
  EXPECT_EQ(MoveTowards(Vec3{0, 0, 0}, Vec3{0.3f, 0.4f, 0}, 0.5f), (Vec3{0.3f, 0.4f, 0}));
  EXPECT_FLOAT_EQ(MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
}

TEST(Matrix, ZeroScaleInvertsWithoutNaN) {
  Mat4 m = Mat4::Trs({1, 2, 3}, Quat::Euler(0, 0, 30), {0, 1, 1});
  Mat4 inv = m.Inverse();
  for (float v : inv.m) EXPECT_TRUE(std::isfinite(v));
  Mat4 n = Mat4::Trs({1, 2, 3}, Quat::Euler(10, 20, 30), {2, -1, 3});
  ExpectNear(n.Inverse().TransformPoint(n.TransformPoint({4, 5, 6})), {4, 5, 6}, 1e-4f);
}

TEST(ColourText, ParsesHexAndRefusesJunk) {
  Color c;
  ASSERT_TRUE(Color::Parse("#1B2540", c));
  EXPECT_NEAR(c.r, 0x1B / 255.0f, 1e-6f);
  EXPECT_FLOAT_EQ(c.a, 1);
  ASSERT_TRUE(Color::Parse("#FF000080", c));
  EXPECT_NEAR(c.a, 128 / 255.0f, 1e-6f);
  for (const char* bad : {"1B2540", "#12345", "#GG0000", ""}) EXPECT_FALSE(Color::Parse(bad, c)) << bad;
}

}  // namespace
}  // namespace explore
