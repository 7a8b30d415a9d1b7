// The chain's rules against the figures worked out from them by hand.
#include "simulations/physics/energy_conversion_chain/energy_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace EnergyChain {
namespace {

TEST(EnergyRules, PedallingFrameTimeFollowsTheBandsAndTheirEdges) {
  struct Case {
    // 0.5 lies on a band edge and comes back unchanged, while its neighbours 0.49 and 0.51 are
    // divided by 30 and 35.
    float v, seconds;
  } cases[] = {{0.05f, 0.15f}, {0.5f, 0.5f},         {0.49f, 0.49f / 30}, {0.51f, 0.51f / 35},
               {0.1f, 0.1f},   {0.95f, 0.95f / 130}, {1, 1.0f / 130},     {0, 0}};
  for (auto c : cases) EXPECT_FLOAT_EQ(CycleFrameSeconds(c.v), c.seconds) << c.v;
}

TEST(EnergyRules, ARiderOutOfStaminaStopsOnThe27thPassAndAStillSliderCostsNothing) {
  CyclePass still = NextCyclePass(0, kFullStamina);
  EXPECT_FALSE(still.on);
  EXPECT_EQ(still.stamina, kFullStamina);
  int stamina = kFullStamina;
  // Stamina falls from 26 to 0 over these passes, each fed the result of the one before; ASSERT
  // ends the test at the first failure, because later passes would start from a wrong count.
  for (int pass = 1; pass <= 26; ++pass) {
    CyclePass p = NextCyclePass(0.6f, stamina);
    ASSERT_TRUE(p.on) << pass;
    stamina = p.stamina;
  }
  CyclePass tired = NextCyclePass(0.6f, stamina);
  EXPECT_FALSE(tired.on);
  EXPECT_TRUE(tired.exhausted);
  // An exhausted pass still carries its delay, 1.1 - 0.6.
  EXPECT_NEAR(tired.delay, 0.5f, 1e-6f);
}

TEST(EnergyRules, KettleFlowsOnlyBetweenTheBoilAndTheFlameGoingOut) {
  EXPECT_FALSE(NextKettlePass(kKettleRestY).on);
  // The limit itself counts as off, since 1.5 is not below kKettleOff.
  EXPECT_FALSE(NextKettlePass(-1.5f).on);
  KettlePass top = NextKettlePass(kKettleTopY);
  EXPECT_TRUE(top.on);
  // 0.7 - 0.66 leaves 0.04; at 0.5 the same sum gives -0.16 with the pass still on.
  EXPECT_NEAR(top.delay, 0.04f, 1e-6f);
  EXPECT_LT(NextKettlePass(-0.5f).delay, 0) << "steam but no packet";
}

TEST(EnergyRules, TapFlowTableAndTheRunningTapAlwaysDelivers) {
  struct Case {
    // 5 and 36 both expect zero flow but differ in changed: 5 lies in a low band that sets the
    // flow to 0, 36 on an edge that leaves it alone.
    float a, speed, drop;
    bool changed;
  } cases[] = {{5, 0, 0, true},           {30, 2, 0.025f, true}, {40, 1.75f, 0.035f, true}, {50, 1.5f, 0.045f, true},
               {60, 1.2f, 0.055f, true},  {70, 1, 0.065f, true}, {75, 1.3f, 0.075f, true},  {90, 1.4f, 0.085f, true},
               {100, 1.4f, 0.085f, true}, {36, 0, 0, false},     {0, 0, 0, false},          {101, 0, 0, false}};
  for (auto c : cases) {
    TapFlow f = TapFlowFor(c.a);
    EXPECT_EQ(f.changed, c.changed) << c.a;
    if (c.changed) {
      EXPECT_FLOAT_EQ(f.tapSpeed, c.speed) << c.a;
    }
    EXPECT_FLOAT_EQ(f.dropSize, c.drop) << c.a;
  }
  // The mend: a strong stream (63° to 72° open, tapSpeed 1) waits 0.1 s between passes instead of never emitting.
  TapPass strong = NextTapPass(1, 1);
  EXPECT_TRUE(strong.on);
  EXPECT_FLOAT_EQ(strong.delay, kMinTapPassDelay);
  EXPECT_FLOAT_EQ(NextTapPass(2, 1).delay, 1) << "one pass a second";
  // The previous delay of 1 plays no part while the tap runs; only the shut tap below gives back
  // the one it was handed.
  EXPECT_NEAR(NextTapPass(1.2f, 1).delay, 0.2f, 1e-6f);
  EXPECT_NEAR(NextTapPass(1.75f, 1).delay, 0.75f, 1e-6f);
  TapPass shut = NextTapPass(0, 0.3f);
  EXPECT_FALSE(shut.on);
  EXPECT_FLOAT_EQ(shut.delay, 0.3f);
}

TEST(EnergyRules, TheTapHandleGoesBackToTheNearerEndOfItsTravel) {
  // 100 is under the midpoint 135 and goes to 360, 200 is over it and goes to 270; 362 and 630
  // first wrap to 2 and 270.
  struct Case {
    float in, out;
  } cases[] = {{300, 300}, {270, 270}, {359, 359}, {-60, 300}, {2, 360},  {-2, 358},
               {100, 360}, {200, 270}, {260, 270}, {362, 360}, {630, 270}};
  for (auto c : cases) EXPECT_FLOAT_EQ(ClampTapAngle(c.in), c.out) << c.in;
}

TEST(EnergyRules, ConvertersTurnAtTheWorkedRates) {
  EXPECT_FLOAT_EQ(KettleTurbineDegreesPerSecond(-0.9f), -54);
  EXPECT_FLOAT_EQ(KettleTurbineDegreesPerSecond(-1.2f), -7.2f);
  EXPECT_FLOAT_EQ(KettleTurbineDegreesPerSecond(-0.5f), -60);
  EXPECT_FLOAT_EQ(KettleTurbineDegreesPerSecond(-1.6f), 0);
  // 1 / 20 and 2 / 40 both make 0.05, so speeds 1 and 2 turn alike, while 1.5 / 20 gives the
  // faster 75.
  EXPECT_FLOAT_EQ(TapTurbineDegreesPerSecond(1), 50) << "the tap at speed 1 still turns the turbine";
  EXPECT_FLOAT_EQ(TapTurbineDegreesPerSecond(2), 50);
  EXPECT_FLOAT_EQ(TapTurbineDegreesPerSecond(1.5f), 75);
  EXPECT_FLOAT_EQ(WheelDegreesPerSecond(0.8f), 100);
}

TEST(EnergyRules, OneInEveryNPacketsBecomesHeatStartingWithTheFirst) {
  int counter = 0;
  std::vector<bool> heat;
  // Seven packets cover two full cycles of 3 and the start of a third, so the counter's return to
  // 0 is seen twice.
  for (int i = 0; i < 7; ++i) {
    HeatRelease r = NextHeatRelease(counter, 3);
    heat.push_back(r.heat);
    counter = r.next;
  }
  EXPECT_EQ(heat, (std::vector<bool>{true, false, false, true, false, false, true}));
  EXPECT_TRUE(NextHeatRelease(0, 1).heat);
  EXPECT_EQ(NextHeatRelease(0, 1).next, 0) << "a cycle of 1 loses every packet";
}

TEST(EnergyRules, ABeakerWarmsSlowlyAndALampAtOnce) {
  EXPECT_FLOAT_EQ(HeatingStep(4), 0.003f) << "half way through the 8 s change: half of 0.006";
  EXPECT_FLOAT_EQ(LampStep(0.25f), 0.5f);
  // 2 / 0.5 is 4, which the clamp holds at 1.
  EXPECT_FLOAT_EQ(LampStep(2), 1) << "from half a second on the glow is all the way there";
}

}  // namespace
}  // namespace EnergyChain
