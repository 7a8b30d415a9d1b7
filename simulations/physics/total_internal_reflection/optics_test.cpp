// The optics against a textbook's figures: Snell's law, the critical angle, the Fresnel reflectance and the law of
// reflection, worked out by hand from n1 sin θ1 = n2 sin θ2.
#include "simulations/physics/total_internal_reflection/optics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TotalInternalReflection {
namespace {

using explore::Vec3;

// A ray coming down onto the boundary at θ degrees from the normal, from the upper left.
Vec3 Incoming(float degrees) {
  float r = degrees * explore::kDegToRad;
  return {std::sin(r), -std::cos(r), 0};
}
// The angle of a direction going down from the downward normal, and going up from the upward one.
float BelowAngle(Vec3 t) { return std::atan2(t.x, -t.y) * explore::kRadToDeg; }
float AboveAngle(Vec3 r) { return std::atan2(r.x, r.y) * explore::kRadToDeg; }

TEST(TotalInternalReflectionOptics, RaysBendAsSnellsLawSays) {
  struct Case {
    float n1, n2, incidence, refracted;  // degrees, worked out by hand
  };
  for (Case c : {
           Case{1.0f, 1.33f, 30, 22.08f},  // air to water: sin θ2 = 0.5 / 1.33
           Case{1.0f, 1.5f, 30, 19.47f},   // air to glass: sin θ2 = 0.5 / 1.5
           Case{1.0f, 1.5f, 60, 35.26f},   // sin θ2 = 0.866 / 1.5
           Case{1.5f, 1.0f, 30, 48.59f},   // glass to air: sin θ2 = 1.5 × 0.5, bent away from the normal
           Case{1.33f, 1.0f, 45, 70.12f},  // water to air: sin θ2 = 1.33 × 0.7071
           Case{1.0f, 1.0f, 40, 40.0f},    // the same index: straight on
           Case{1.5f, 1.5f, 0, 0.0f},      // along the normal: no bending
       }) {
    SCOPED_TRACE(testing::Message() << c.n1 << " to " << c.n2 << " at " << c.incidence << "°");
    Vec3 d = Incoming(c.incidence);
    EXPECT_NEAR(IncidenceAngle(d), c.incidence, 0.01f);
    EXPECT_FALSE(IsTotallyReflected(d, c.n1, c.n2));
    Vec3 t = RefractedDirection(d, c.n1, c.n2);
    EXPECT_NEAR(t.Length(), 1, 1e-5f);
    EXPECT_NEAR(BelowAngle(t), c.refracted, 0.02f);
    // The angle of reflection equals the angle of incidence, on the other side of the normal.
    EXPECT_NEAR(AboveAngle(ReflectedDirection(d)), c.incidence, 0.01f);
  }
}

TEST(TotalInternalReflectionOptics, BeyondTheCriticalAngleNoLightGetsOut) {
  struct Case {
    float n1, n2, critical;  // sin C = n2 / n1
  };
  for (Case c : {Case{1.5f, 1.0f, 41.81f}, Case{1.33f, 1.0f, 48.75f}, Case{1.6f, 1.33f, 56.23f}}) {
    SCOPED_TRACE(testing::Message() << c.n1 << " to " << c.n2);
    EXPECT_FALSE(IsTotallyReflected(Incoming(c.critical - 0.1f), c.n1, c.n2));
    EXPECT_TRUE(IsTotallyReflected(Incoming(c.critical + 0.1f), c.n1, c.n2));
    EXPECT_EQ(RefractedDirection(Incoming(c.critical + 1), c.n1, c.n2), Vec3{});
    EXPECT_FLOAT_EQ(ReflectedBrightness(c.critical + 1, c.n1, c.n2), 1);
    // Just short of it the refracted ray grazes the boundary.
    EXPECT_GT(BelowAngle(RefractedDirection(Incoming(c.critical - 0.1f), c.n1, c.n2)), 84);
  }
  // From the less dense medium there is no critical angle: even a grazing ray gets in.
  EXPECT_FALSE(IsTotallyReflected(Incoming(89.9f), 1.0f, 1.5f));
}

TEST(TotalInternalReflectionOptics, TheReflectedShareFollowsFresnelTimesTheBrightnessFactor) {
  struct Case {
    float incidence, n1, n2, share;  // the mean of rs² and rp², by hand, times 1.1
  };
  for (Case c : {
           Case{0, 1.0f, 1.33f, 0.0221f},                                   // ((1.33 − 1) / 2.33)² = 0.0201
           Case{30, 1.0f, 1.33f, 0.0232f}, Case{60, 1.0f, 1.33f, 0.0651f},  // rs = −0.3376, rp = −0.0661
           Case{0, 1.0f, 1.5f, 0.044f},                                     // (0.5 / 2.5)² = 0.04
           Case{56.31f, 1.0f, 1.5f, 0.0812f},  // Brewster's angle: rp = 0, so half of rs² = 0.1479
           Case{40, 1.5f, 1.0f, 0.2698f},      // just short of glass's critical angle
       }) {
    EXPECT_NEAR(ReflectedBrightness(c.incidence, c.n1, c.n2), c.share, 5e-4f)
        << c.incidence << "° from " << c.n1 << " to " << c.n2;
  }
}

// A beam's opacity is its share of the light as the screen's pixel value for it: drawn, it gives out that share.
TEST(TotalInternalReflectionOptics, ABeamLooksAsBrightAsItsShareOfTheLight) {
  for (float share : {0.0f, 0.044f, 0.27f, 0.73f, 1.0f})
    EXPECT_NEAR(std::pow(BeamOpacity(share), kScreenGamma), share, 1e-5f) << share;
  EXPECT_NEAR(BeamOpacity(0.044f), 0.241f, 1e-3f) << "the light glass reflects, plain to see";
  EXPECT_EQ(BeamOpacity(1.1f), 1) << "the brightness factor's overshoot near grazing";
  EXPECT_EQ(BeamOpacity(-0.1f), 0);
}

TEST(TotalInternalReflectionOptics, AMediumIsNamedOnlyWhenItsIndexIsThatMaterials) {
  struct Case {
    float index;
    const char* name;
  };
  for (Case c : {Case{1.0f, "Air"}, Case{1.0003f, "Air"}, Case{1.004f, "Air"}, Case{1.005f, ""}, Case{1.25f, ""},
                 Case{1.32f, ""}, Case{1.33f, "Water"}, Case{1.3349f, "Water"}, Case{1.34f, ""}, Case{1.45f, ""},
                 Case{1.49f, ""}, Case{1.5f, "Glass"}, Case{1.55f, ""}, Case{1.6f, "Dense glass"}}) {
    EXPECT_EQ(MediumName(c.index), c.name) << c.index;
  }
}

TEST(TotalInternalReflectionOptics, TheListAndTheSliderAgreeOnIndicesAndShades) {
  EXPECT_FLOAT_EQ(IndexOfEntry(0), 1.0f);
  EXPECT_FLOAT_EQ(IndexOfEntry(1), 1.33f);
  EXPECT_FLOAT_EQ(IndexOfEntry(2), 1.5f);
  EXPECT_FLOAT_EQ(IndexOfEntry(3), 1.6f);
  EXPECT_FLOAT_EQ(IndexOfEntry(kCustomEntry), 1.6f);
  for (auto [index, shade] : {std::pair{1.0f, 0}, {1.05f, 1}, {1.33f, 4}, {1.5f, 6}, {1.6f, 6}})
    EXPECT_EQ(BackgroundFor(index, 7), shade) << index;
  EXPECT_FLOAT_EQ(ToHundredths(1.3349f), 1.33f);
  EXPECT_FLOAT_EQ(ToHundredths(1.336f), 1.34f);
}

TEST(TotalInternalReflectionOptics, TheLaserTurnsBetweenStraightDownAndGrazingAndTheWaveViewStopsIt) {
  struct Case {
    float angle, dy;
    bool wave;
    float turned;
    bool stopped;
  };
  for (Case c : {
           Case{120, 5, false, 110, false},    // up by 5 units at 2° a unit: towards the normal
           Case{120, -20, false, 160, false},  // down: towards the boundary
           Case{120, -40, false, 180, false},  // no further than grazing
           Case{100, 20, false, 90, false},    // no further than straight down
           Case{160, -5, true, 166, true},     // the wave view stops at 166°
           Case{160, -2, true, 164, false},
       }) {
    Turn t = TurnHolder(c.angle, c.dy, 2, c.wave, 166);
    EXPECT_FLOAT_EQ(t.angle, c.turned) << c.angle << " by " << c.dy;
    EXPECT_EQ(t.stopped, c.stopped) << c.angle << " by " << c.dy;
  }
}

TEST(TotalInternalReflectionOptics, AToolDroppedNearThePointOfIncidenceGoesExactlyOntoIt) {
  EXPECT_EQ(SnapToIncidence({0.1f, 0.1f}), (explore::Vec2{0, 0}));
  EXPECT_EQ(SnapToIncidence({0.15f, -0.15f}), (explore::Vec2{0, 0}));
  EXPECT_EQ(SnapToIncidence({0.2f, 0}), (explore::Vec2{0.2f, 0}));
  EXPECT_EQ(SnapToIncidence({0, -0.16f}), (explore::Vec2{0, -0.16f}));
}

TEST(TotalInternalReflectionOptics, TheWaveBandsCornersGoRoundItWhateverItsSlant) {
  // A band 1 wide at the boundary running down to the right, steeply and then gently: its corners come out top
  // left, bottom left, top right, bottom right, so that the triangles (0, 1, 3) and (0, 3, 2) cover it once.
  for (float shift : {0.4f, 3.0f}) {
    auto c = SortVerticesClockwise({Vec3{0.5f, 0}, Vec3{-0.5f, 0}, Vec3{0.5f + shift, -5}, Vec3{-0.5f + shift, -5}});
    EXPECT_EQ(c[0], (Vec3{-0.5f, 0})) << shift;
    EXPECT_EQ(c[1], (Vec3{-0.5f + shift, -5})) << shift;
    EXPECT_EQ(c[2], (Vec3{0.5f, 0})) << shift;
    EXPECT_EQ(c[3], (Vec3{0.5f + shift, -5})) << shift;
  }
}

}  // namespace
}  // namespace TotalInternalReflection
