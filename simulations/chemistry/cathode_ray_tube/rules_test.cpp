#include "simulations/chemistry/cathode_ray_tube/rules.h"

#include <gtest/gtest.h>

#include "simulations/common/discharge_tube.h"

namespace CathodeRayTube {
namespace {

// The textbook's account of the discharge tube: cathode rays are drawn to the positive plate and positive rays to the
// negative one; neutral rays bend in neither field. In a magnet, Fleming's left-hand rule with the conventional
// current (against the electrons' motion for cathode rays) gives the force: B out of the screen and the current to the
// left lifts the beam, the current to the right lowers it.
TEST(CathodeRayTubeRules, EachRayBendsAsItsChargeAndTheFieldSay) {
  struct Case {
    const char* setUp;
    explore::Vec3 e, b;
    bool first;  // NP or SN
    Bend cathode, positive, neutral;
  } cases[] = {
      {"positive plate on top", kFieldNP, {}, true, Bend::Top, Bend::Bottom, Bend::Middle},
      {"negative plate on top", kFieldPN, {}, false, Bend::Bottom, Bend::Top, Bend::Middle},
      {"S in front, N behind: B out of the screen", {}, kFieldSN, true, Bend::Top, Bend::Bottom, Bend::Middle},
      {"N in front, S behind: B into the screen", {}, kFieldNS, false, Bend::Bottom, Bend::Top, Bend::Middle},
  };
  for (const Case& c : cases) {
    const std::pair<RayKind, Bend> rays[] = {
        {RayKind::Cathode, c.cathode}, {RayKind::Positive, c.positive}, {RayKind::Neutral, c.neutral}};
    for (auto [kind, expected] : rays) {
      EXPECT_EQ(BendFor(kind, c.first, !c.first), expected) << c.setUp;
      // And the force F = q(E + v × B) on the beam's particles bends it the same way.
      explore::Vec3 force = discharge_tube::LorentzForce(ChargeOf(kind), kBeamDirection, c.e, c.b);
      EXPECT_EQ(BendOfForce(force), expected) << c.setUp << ", from the force";
    }
  }
  EXPECT_EQ(BendFor(RayKind::Cathode, false, false), Bend::Unchanged) << "no plates or poles shown";
  EXPECT_EQ(BendFor(RayKind::None, true, false), Bend::Unchanged);
}

TEST(CathodeRayTubeRules, OnlyPositiveRaysInAMagnetBendALittle) {
  EXPECT_TRUE(BendsALittle(RayKind::Positive, Experiment::Magnetic));
  EXPECT_FALSE(BendsALittle(RayKind::Positive, Experiment::Electric)) << "y = EL²/4V: the same for every mass";
  EXPECT_FALSE(BendsALittle(RayKind::Cathode, Experiment::Magnetic));
}

// Plates from x = −1.5 to 2.5, the screen at 6, a rise of 0.9 there: c × 4² + 2c × 4 × 3.5 = 0.9, so c = 0.9 / 44.
TEST(CathodeRayTubeRules, TheBeamCurvesBetweenThePlatesThenRunsStraight) {
  constexpr float c = 0.9f / 44;
  struct Case {
    float x, rise;
  } cases[] = {
      {-3, 0}, {-1.5f, 0}, {0.5f, c * 4}, {2.5f, c * 16}, {4.25f, c * 16 + 2 * c * 4 * 1.75f}, {6, 0.9f},
  };
  for (const Case& k : cases) EXPECT_NEAR(BeamRise(k.x, -1.5f, 2.5f, 6, 0.9f), k.rise, 1e-5f) << k.x;
  EXPECT_NEAR(BeamRise(6, -1.5f, 2.5f, 6, -0.9f), -0.9f, 1e-5f) << "a bend down";
}

TEST(CathodeRayTubeRules, EachExperimentSaysWhatItShows) {
  struct Case {
    Experiment experiment;
    RayKind kind;
    const char* finding;
  } cases[] = {
      {Experiment::Electric, RayKind::Cathode, "negatively charged"},
      {Experiment::Electric, RayKind::Positive, "positively charged"},
      {Experiment::Electric, RayKind::Neutral, "no charge"},
      {Experiment::Magnetic, RayKind::Cathode, "negatively charged"},
      {Experiment::Magnetic, RayKind::Positive, "heavier"},
      {Experiment::Magnetic, RayKind::Neutral, "no charge"},
      {Experiment::Wheel, RayKind::Cathode, "mass and momentum"},
      {Experiment::Shadow, RayKind::Neutral, "straight lines"},
  };
  for (const Case& c : cases) EXPECT_NE(Finding(c.experiment, c.kind).find(c.finding), std::string::npos) << c.finding;
}

}  // namespace
}  // namespace CathodeRayTube
