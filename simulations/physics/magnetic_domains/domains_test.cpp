/*
 * Pins down the limits of the domain rules: the angle at which a domain stops counting as aligned,
 * the ends of both speed ranges and the share at which poles begin to show.
 */
#include "simulations/physics/magnetic_domains/domains.h"

#include <gtest/gtest.h>

#include <set>

namespace PHY12C17MAGNETIZATIONDEMGANETIZATION {
namespace {

using explore::Quat;
using explore::Vec3;

TEST(MagneticDomainRules, ADomainCountsAsLinedUpWithinAboutNineDegreesEitherWay) {
  // The band's edge lies between 9° and 9.3°. 351° is the same direction as -9°, and 180° fails
  // because a domain pointing backwards is not aligned.
  struct Case {
    float degrees;
    bool aligned;
  } cases[] = {{0, true}, {9, true}, {-9, true}, {351, true}, {9.3f, false}, {-9.3f, false}, {180, false}, {90, false}};
  for (auto& c : cases) EXPECT_EQ(Aligned(Quat::Euler(0, 0, c.degrees)), c.aligned) << c.degrees;
}

TEST(MagneticDomainRules, SpeedsAreWholeNumbersWithBothEndsIncluded) {
  // A fixed seed keeps the draws the same on every run, and 500 of them are enough to meet every
  // value of both ranges.
  explore::Random random(3);
  std::set<int> pass, heat;
  for (int i = 0; i < 500; ++i) {
    pass.insert(PassSpeed(random));
    heat.insert(HeatSpeed(random));
  }
  EXPECT_EQ(pass, (std::set<int>{60, 61, 62, 63, 64}));
  EXPECT_EQ(*heat.begin(), 30);
  EXPECT_EQ(*heat.rbegin(), 39);
  // Ten different whole numbers with ends 30 and 39 can only be the full range.
  EXPECT_EQ(heat.size(), 10u);
}

}  // namespace
}  // namespace PHY12C17MAGNETIZATIONDEMGANETIZATION

namespace PHY12C17MAGNETIZATIONDEMGANETIZATION {
namespace {
// Unmagnetised iron has a few domains along the bar by chance: its ends show no poles until more line up than that.
TEST(MagneticDomainRules, TheEndsShowPolesOnlyBeyondTheDomainsChanceLinesUp) {
  // 3 of 12 is exactly the stray share and still gives 0; 9 of 12 gives (0.75 - 0.25) / 0.75 =
  // 2/3.
  struct {
    int aligned;
    float strength;
  } cases[] = {{0, 0}, {1, 0}, {3, 0}, {6, 1 / 3.0f}, {9, 2 / 3.0f}, {12, 1}};
  for (auto c : cases) EXPECT_NEAR(PoleStrength(c.aligned, 12), c.strength, 1e-6f) << c.aligned << " of 12";
  EXPECT_EQ(PoleStrength(0, 0), 0);
}
}  // namespace
}  // namespace PHY12C17MAGNETIZATIONDEMGANETIZATION
