/*
 * Checks the free functions behind the wave view with plain numbers and no scene: where crests
 * stand along a beam, and how one is cut at y = 0.
 */
#include "simulations/physics/total_internal_reflection/wave_fronts.h"

#include <gtest/gtest.h>

namespace TotalInternalReflection {
namespace {

using explore::Vec3;

TEST(TotalInternalReflectionWaveFronts, CrestsStandAWavelengthApartWhereThePhaseIsWhole) {
  struct Case {
    float from, to, phase, wavelength;
    std::vector<float> crests;
  };
  // Third case: the phase at -0.2 is 0.5 - 0.667 = -0.167, whose ceiling is 0, so the first crest
  // stands at (0 - 0.5) * 0.3 = -0.15.
  for (const Case& c : {
           Case{0, 1, 0, 0.25f, {0, 0.25f, 0.5f, 0.75f, 1}},
           Case{0, 1, -0.3f, 0.25f, {0.075f, 0.325f, 0.575f, 0.825f}},  // the wave has moved on 0.3 of a wave
           Case{-0.2f, 0.5f, 0.5f, 0.3f, {-0.15f, 0.15f, 0.45f}}, Case{0, 1, 0, 0, {}},  // no wavelength, no crests
       }) {
    auto got = CrestDistances(c.from, c.to, c.phase, c.wavelength);
    // Stops here on a size mismatch, since the loop below indexes both lists by got's size.
    ASSERT_EQ(got.size(), c.crests.size()) << c.phase;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.crests[i], 1e-5f) << i;
  }
}

TEST(TotalInternalReflectionWaveFronts, ACrestIsCutAtTheBoundary) {
  // The cut falls at t = 1 / (1 + 1) = 0.5, the origin, and both parts keep the a-to-b order.
  Crest across{{-1, 1, 0}, {1, -1, 0}};
  auto above = OnSide(across, true), below = OnSide(across, false);
  ASSERT_TRUE(above && below);
  EXPECT_EQ(above->a, (Vec3{-1, 1, 0}));
  EXPECT_EQ(above->b, (Vec3{0, 0, 0}));
  EXPECT_EQ(below->a, (Vec3{0, 0, 0}));
  EXPECT_EQ(below->b, (Vec3{1, -1, 0}));
  EXPECT_FALSE(OnSide({{0, -1, 0}, {1, -2, 0}}, true));
  EXPECT_TRUE(OnSide({{0, 2, 0}, {1, 1, 0}}, true));
}

}  // namespace
}  // namespace TotalInternalReflection
