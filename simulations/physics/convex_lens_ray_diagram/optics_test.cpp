#include "simulations/physics/convex_lens_ray_diagram/optics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace OpticGeometry {
namespace {

using explore::Vec2;
using explore::Vec3;

// Whether c lies on the line through a and b.
bool OnLine(Vec3 a, Vec3 b, Vec3 c, float tolerance = 1e-3f) {
  float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  return std::fabs(cross) / (b - a).Length() < tolerance;
}

// A textbook's table for a convex lens of focal length 10 cm (1/u + 1/v = 1/f, m = -v/u, real is positive),
// with the object's point 1 cm above the axis.
TEST(ConvexLensOptics, TheImageIsWhereTheLensFormulaPutsIt) {
  struct Case {
    float u, f;
    ImageKind kind;
    float v, m;
  };
  for (Case c : {
           Case{30, 10, ImageKind::kReal, 15, -0.5f},  // beyond 2F: between F and 2F, diminished
           Case{20, 10, ImageKind::kReal, 20, -1},     // at 2F: at 2F, same size
           Case{15, 10, ImageKind::kReal, 30, -2},     // between F and 2F: beyond 2F, magnified
           Case{12.5f, 10, ImageKind::kReal, 50, -4},  // just beyond F: far off, much larger
           Case{5, 10, ImageKind::kVirtual, 10, 2},    // inside F: on the object's side, upright, magnified
           Case{2.5f, 10, ImageKind::kVirtual, 10.0f / 3, 4.0f / 3},
           Case{10, 10, ImageKind::kAtFocus, 0, 0},  // at F: the rays leave parallel
       }) {
    SCOPED_TRACE(testing::Message() << "u = " << c.u << ", f = " << c.f);
    LensImage image = ImageOf(c.u, 1, c.f, {0, 0});
    EXPECT_EQ(image.kind, c.kind);
    if (c.kind == ImageKind::kAtFocus) continue;
    EXPECT_NEAR(image.v, c.v, 1e-4f);
    EXPECT_NEAR(image.m, c.m, 1e-5f);
    float side = c.kind == ImageKind::kReal ? 1 : -1;
    EXPECT_NEAR(image.position.x, side * c.v, 1e-4f);
    EXPECT_NEAR(image.position.y, c.m, 1e-5f) << "the point 1 cm up lands m cm up";
  }
  // A lens away from the origin measures from itself.
  LensImage moved = ImageOf(30, 2, 10, {3, 1});
  EXPECT_NEAR(moved.position.x, 18, 1e-4f);
  EXPECT_NEAR(moved.position.y, 0, 1e-5f);
  EXPECT_EQ(ImageOf(NAN, 1, 10, {0, 0}).kind, ImageKind::kNone);
}

// An object a hair beyond F throws its image towards infinity: it is held at x = 500 on the ray through the centre,
// so the rays drawn to it still meet there.
TEST(ConvexLensOptics, AnImageBeyondTheLimitStaysOnTheRayThroughTheCentre) {
  LensImage image = ImageOf(5.01f, 2, 5, {0, 0});  // v would be 2505
  EXPECT_EQ(image.kind, ImageKind::kReal);
  EXPECT_FLOAT_EQ(image.position.x, kPositionLimit);
  EXPECT_NEAR(image.position.y / image.position.x, -2 / 5.01f, 1e-5f) << "on the line from the tip through O";
  EXPECT_NEAR(image.m, -kPositionLimit / 5.01f, 1e-3f);
}

TEST(ConvexLensOptics, ReadingsLensThicknessFadeAndFan) {
  // On the stage's one scale of 24 cm a unit, F at 2 units is 48 cm from the lens.
  EXPECT_EQ(FocalText(2), "48 cm");
  EXPECT_EQ(FocalText(3.5f), "84 cm");
  EXPECT_EQ(FocalText(4.1f), "98 cm");         // 98.4, whole centimetres
  EXPECT_EQ(FocalText(4.5833333f), "110 cm");  // 109.99999 in floats
  EXPECT_EQ(FocalText(5), "120 cm");
  EXPECT_EQ(DiameterText(1), "60 cm");
  EXPECT_EQ(DiameterText(1.5f), "90 cm");
  EXPECT_EQ(DiameterText(2), "120 cm");
  // A longer focal length is a flatter lens.
  EXPECT_FLOAT_EQ(LensThickness(2), 1.5f);
  EXPECT_FLOAT_EQ(LensThickness(5), 1.2f);
  EXPECT_GT(LensThickness(3), LensThickness(4));
  EXPECT_FLOAT_EQ(ImageAlpha(0, 1), 1);
  EXPECT_FLOAT_EQ(ImageAlpha(2, 1), 0.8f);
  EXPECT_NEAR(ImageAlpha(std::sqrt(41.0f), 1), 0.360f, 1e-3f);
  EXPECT_FLOAT_EQ(ImageAlpha(15, 1), 0.1f);
  EXPECT_FLOAT_EQ(ImageAlpha(15, 2), 0.25f);
  EXPECT_FLOAT_EQ(FanAngle(0, 20), -60);
  EXPECT_NEAR(FanAngle(1, 20), -53.684f, 1e-3f);
  EXPECT_FLOAT_EQ(FanAngle(19, 20), 60);
  EXPECT_FLOAT_EQ(FanAngle(1, 2), 60);
}

// The principal rays of a textbook diagram, f = 5: every drawn bend lies on one straight ray.
TEST(ConvexLensOptics, ThePrincipalRaysMeetAtTheImage) {
  Vec3 F{5, 0, 0}, Fprime{-5, 0, 0};
  {
    SCOPED_TRACE("real: the tip at (-10, 2), its image at (10, -2)");
    Vec3 O{-10, 2, 0}, I{10, -2, 0};
    Ray parallel = ParallelRay(O, {0, 2, 0}, F, I, false);
    ASSERT_EQ(parallel.light.size(), 4u);
    EXPECT_TRUE(parallel.back.empty()) << "a real image needs no line traced back";
    EXPECT_FLOAT_EQ(parallel.light[0].y, parallel.light[1].y) << "parallel to the axis up to the lens";
    EXPECT_TRUE(OnLine(parallel.light[1], parallel.light[2], parallel.light[3])) << "through F to the image";
    EXPECT_FLOAT_EQ(parallel.light[3].x, 10);
    Ray focal = FocalRay(O, {0, -2, 0}, Fprime, I, false);
    ASSERT_EQ(focal.light.size(), 4u);
    EXPECT_FLOAT_EQ(focal.light[0].x, O.x) << "from the tip";
    EXPECT_TRUE(OnLine(focal.light[0], focal.light[1], focal.light[2])) << "through F' to the lens";
    EXPECT_FLOAT_EQ(focal.light[2].y, focal.light[3].y) << "parallel after the lens";
    Ray central = CentralRay(O, I, false);
    ASSERT_EQ(central.light.size(), 3u);
    EXPECT_TRUE(OnLine(central.light[0], central.light[2], {0, 0, 0})) << "straight through the centre";
    for (const Ray& ray : {parallel, focal, central})
      for (Vec3 p : ray.light) EXPECT_FLOAT_EQ(p.z, kRayDepth);
  }
  {
    SCOPED_TRACE("virtual: the tip at (-2.5, 2), its image at (-5, 4)");
    Vec3 O{-2.5f, 2, 0}, I{-5, 4, 0};
    Ray parallel = ParallelRay(O, {0, 2, 0}, F, I, true);
    ASSERT_EQ(parallel.light.size(), 4u);
    EXPECT_GT(parallel.light[3].x, 1000) << "through F and on, far to the right";
    EXPECT_TRUE(OnLine(F, parallel.light[3], F + (F - I), 0.05f));
    ASSERT_EQ(parallel.back.size(), 2u);
    EXPECT_TRUE(OnLine(parallel.back[0], F, parallel.back[1])) << "traced back from the lens it comes from the image";
    EXPECT_FLOAT_EQ(parallel.back[1].x, I.x);
    Ray focal = FocalRay(O, {0, 4, 0}, Fprime, I, true);
    ASSERT_EQ(focal.light.size(), 3u);
    EXPECT_TRUE(OnLine(Fprime, O, focal.light[1]))
        << "a ray from the tip as if from F' meets the lens at the image's height";
    float drop = (focal.light[2].y - focal.light[1].y) / (focal.light[2].x - focal.light[1].x);
    EXPECT_NEAR(drop, 0, 1e-6f) << "and leaves parallel";
    EXPECT_GT(focal.light[2].x, 1000);
    EXPECT_FLOAT_EQ(focal.back[1].y, 4);
    Ray central = CentralRay(O, I, true);
    ASSERT_EQ(central.light.size(), 3u);
    EXPECT_TRUE(OnLine(central.light[0], central.light[2], {0, 0, 0})) << "through the centre and on";
    EXPECT_GT(central.light[2].x, 100);
    EXPECT_TRUE(OnLine(I, O, {0, 0, 0}));
    EXPECT_FLOAT_EQ(central.back[1].x, I.x);
  }
}

// A ray through the lens's top: to a real image it ends there; a virtual image's ray goes on from the lens, away
// from the image, and the line back to the image is its extension, so the lens does not seem to reflect light.
TEST(ConvexLensOptics, ARayThroughTheLensLeavesItForwardForAVirtualImage) {
  Vec3 O{-2.5f, 2, 0}, top{0, 1.25f, 0}, I{-5, 4, 0};
  Ray real = RayThroughLens({-10, 2, 0}, top, {10, -2, 0}, false);
  ASSERT_EQ(real.light.size(), 3u);
  EXPECT_FLOAT_EQ(real.light[0].x, -10) << "from the object";
  EXPECT_FLOAT_EQ(real.light[2].x, 10) << "to the image";
  EXPECT_TRUE(real.back.empty());
  Ray seen = RayThroughLens(O, top, I, true);
  ASSERT_EQ(seen.light.size(), 3u);
  EXPECT_FLOAT_EQ(seen.light[0].x, O.x);
  EXPECT_FLOAT_EQ(seen.light[1].x, top.x);
  EXPECT_GT(seen.light[2].x, 500) << "forward, to the right of the lens";
  EXPECT_TRUE(OnLine(I, top, seen.light[2])) << "along the line from the image through the lens point";
  ASSERT_EQ(seen.back.size(), 2u);
  EXPECT_FLOAT_EQ(seen.back[0].y, top.y);
  EXPECT_FLOAT_EQ(seen.back[1].x, I.x);
}

TEST(ConvexLensOptics, ARayIsCutWhereItLeavesTheView) {
  View view{-10, -5, 10, 5};
  // From inside to far away: cut at the right edge.
  Points out = TrimToView({{0, 0, kRayDepth}, {1000, 0, kRayDepth}}, view);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_FLOAT_EQ(out[1].x, 10);
  EXPECT_FLOAT_EQ(out[1].z, kRayDepth);
  // From far left through the view to far right, bending inside it: both ends cut, the bend kept.
  Points through = TrimToView({{-100, 0, 0}, {0, 2, 0}, {100, -8, 0}}, view);
  ASSERT_EQ(through.size(), 3u);
  EXPECT_FLOAT_EQ(through[0].x, -10);
  EXPECT_NEAR(through[0].y, 1.8f, 1e-5f);
  EXPECT_FLOAT_EQ(through[1].y, 2);
  EXPECT_FLOAT_EQ(through[2].x, 10);
  EXPECT_NEAR(through[2].y, 1, 1e-5f);
  // Wholly inside: as it was.
  Points inside = TrimToView({{-1, 0, 0}, {1, 1, 0}, {2, -1, 0}}, view);
  EXPECT_EQ(inside.size(), 3u);
  // A middle point outside the view: one line cannot be cut in two, so it is left whole.
  Points broken = TrimToView({{0, 0, 0}, {50, 0, 0}, {0, 1, 0}}, view);
  EXPECT_EQ(broken.size(), 3u);
  EXPECT_FLOAT_EQ(broken[1].x, 50);
}

// Heads on legs that run side by side: the first keeps its middle, the next shifts along its leg to the nearest
// place clear of it, and one with no clear place is left off.
TEST(ConvexLensOptics, HeadsOnLegsRunningCloseShiftOrGo) {
  Leg a{{0, 0, 0}, {10, 0, 0}}, b{{0, 0.3f, 0}, {10, 0.3f, 0}}, shortLeg{{4.8f, 0.1f, 0}, {5.2f, 0.1f, 0}};
  auto placed = SpreadHeads({a, b, std::nullopt, shortLeg}, 0.9f);
  ASSERT_EQ(placed.size(), 4u);
  ASSERT_TRUE(placed[0] && placed[1]);
  EXPECT_NEAR(placed[0]->x, 5, 1e-4f) << "half way along";
  EXPECT_NEAR(placed[1]->x, 4, 1e-4f) << "the nearest clear place, 0.4 of the way";
  EXPECT_NEAR(placed[1]->y, 0.3f, 1e-4f) << "on its own leg";
  EXPECT_FALSE(placed[2]) << "no leg, no head";
  EXPECT_FALSE(placed[3]) << "every place on it comes within the clearance";
}

}  // namespace
}  // namespace OpticGeometry
