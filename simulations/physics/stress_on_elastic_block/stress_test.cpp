/*
 * Checks how boxes become a load, a sinking height, a narrow-shape weight and a stress, then the
 * dented block and the text of a reading. The first case runs a chain: boxes give the load, the
 * load the target height, the height the weight. The others call the functions directly, with
 * numbers small enough to work by hand.
 */
#include "simulations/physics/stress_on_elastic_block/stress.h"

#include <gtest/gtest.h>

#include <vector>

#include "simulations/physics/stress_on_elastic_block/block_mesh.h"

namespace STRESS_LAB {
namespace {

TEST(StressRules, TheLoadCountsShownBoxesByTheirHeightAndSetsTheTarget) {
  constexpr float kMax = 0, kMin = -1.2f;
  // One unit of load is a tenth of the way down, so a load of 2 gives y = -0.24 and a weight of
  // 100 × 0.96 / 1.2 = 80.
  float step = TravelStep(kMax, kMin);
  EXPECT_FLOAT_EQ(step, 0.12f);
  struct Case {
    std::vector<BoxState> boxes;
    float load, narrowWeight;
  };
  const Case cases[] = {
      {{{2, true}}, 2, 80},                                              // one upright box: a fifth of the way
      {{{1, true}, {1, true}, {1, true}, {1, true}, {1, true}}, 5, 50},  // five flat: half-way
      {{{2, true}, {2, true}, {2, true}, {2, true}, {2, true}}, 10, 0},  // five upright: all the way to Min
      {{{1, true}, {1, false}, {1, false}}, 1, 90},                      // hidden boxes weigh nothing
  };
  for (const Case& c : cases) {
    float load = TotalLoad(c.boxes);
    EXPECT_FLOAT_EQ(load, c.load);
    float y = TargetY(kMax, step, load);
    EXPECT_NEAR(NarrowShapeWeight(y, kMin, kMax - kMin), c.narrowWeight, 1e-4f);
  }
}

TEST(StressRules, StressIsForceOverAreaAndTheNarrowFaceDoublesIt) {
  EXPECT_FLOAT_EQ(StressPascal(1, false), 1000);  // 20 N on 0.02 m²
  EXPECT_FLOAT_EQ(StressPascal(1, true), 2000);   // 20 N on 0.01 m²
  EXPECT_FLOAT_EQ(StressPascal(5, true), 10000);
  EXPECT_FLOAT_EQ(ApproachFactor(1.0f / 60), 0.05f);
  EXPECT_FLOAT_EQ(ApproachFactor(1), 1) << "a long frame never overshoots";
  EXPECT_FLOAT_EQ(Approach(0, 100, 0.05f), 5);
}

TEST(StressRules, TheTroughIsFlatUnderTheFaceAndEasesOutOverTheRim) {
  // A face 1 wide ends at 0.5 and its 0.8 rim at 1.3, so 0.9 is half-way along the rim and half as
  // deep.
  EXPECT_EQ(DentAt(0.4f, 1, 0.8f, 0.5f), 0.5f);
  EXPECT_EQ(DentAt(0.5f, 1, 0.8f, 0.5f), 0.5f);
  EXPECT_NEAR(DentAt(0.9f, 1, 0.8f, 0.5f), 0.25f, 1e-6f);
  EXPECT_EQ(DentAt(1.31f, 1, 0.8f, 0.5f), 0);
  EXPECT_EQ(DentAt(-3, 1, 0.8f, 0.5f), 0);

  explore::MeshData flat = BuildBlock({8, 3, 1}, 2, 0.8f, 0);
  explore::MeshData dented = BuildBlock({8, 3, 1}, 2, 0.8f, 1.2f);
  // The loop indexes both meshes by the dented one's count, so a mismatch has to end the test
  // here.
  ASSERT_EQ(flat.positions.size(), dented.positions.size()) << "one shape needs the same vertices";
  float lowestTop = 0;
  for (size_t i = 0; i < dented.positions.size(); ++i) {
    EXPECT_EQ(flat.positions[i].x, dented.positions[i].x);
    if (flat.positions[i].y == 0) lowestTop = std::min(lowestTop, dented.positions[i].y);
    if (flat.positions[i].y == -3) {
      EXPECT_EQ(dented.positions[i].y, -3) << "the bottom stays put";
    }
  }
  EXPECT_FLOAT_EQ(lowestTop, -1.2f);
}

}  // namespace
TEST(StressRules, PascalsFromFiveFiguresOnAreGroupedInThrees) {
  // Four digits stay together; longer numbers are split from the right by no-break spaces.
  EXPECT_EQ(PascalText(1000), "1000 Pa");
  EXPECT_EQ(PascalText(5000), "5000 Pa");
  EXPECT_EQ(PascalText(10000), "10\u00A0000 Pa");
  EXPECT_EQ(PascalText(1234567), "1\u00A0234\u00A0567 Pa");
}

}  // namespace STRESS_LAB
