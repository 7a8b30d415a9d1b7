#include "simulations/physics/series_circuit_builder/circuit.h"

#include <gtest/gtest.h>

namespace ElectricCurrent {
namespace {

PartValues Battery(float volts, bool reversed = false) { return {MainObject::Battery, volts, 0, true, reversed}; }
PartValues Bulb(float ohms) { return {MainObject::Bulb, 0, ohms, true, false}; }
PartValues Wire() { return {MainObject::Wire, 0, 0, true, false}; }

// Joins the given end points in pairs.
std::vector<int> Joined(int parts, std::initializer_list<std::pair<int, int>> pairs) {
  std::vector<int> partner(parts * 2, kFree);
  for (auto [a, b] : pairs) {
    partner[a] = b;
    partner[b] = a;
  }
  return partner;
}

// Three parts head to tail: 0 right to 1 left, 1 right to 2 left, 2 right to 0 left.
std::vector<int> RingOfThree() { return Joined(3, {{1, 2}, {3, 4}, {5, 0}}); }

TEST(CircuitModel, ASeriesLoopSharesItsCurrent) {
  // 6 V and 0 ohm battery, a 2 ohm bulb and a wire: 2 ohms, 3 A, 6 V and 18 W at the bulb.
  std::vector<PartValues> parts{Battery(6), Bulb(2), Wire()};
  LoopSolution s = SolveLoop(parts, WalkLoop(1, RingOfThree()));
  EXPECT_TRUE(s.closed);
  EXPECT_FLOAT_EQ(s.resistance, 2);
  EXPECT_FLOAT_EQ(s.voltage, 6);
  EXPECT_FLOAT_EQ(s.current, 3);
  Glow g = BulbGlow(2 * s.current * s.current);
  EXPECT_NEAR(g.alpha, 0.226f, 1e-5f);
  EXPECT_NEAR(g.scale, 1.04f, 1e-5f);

  // The lab's own parts: 12 V across two 6 ohm bulbs gives 1 A and 6 W each.
  parts = {Battery(12), Bulb(6), Bulb(6)};
  s = SolveLoop(parts, WalkLoop(0, RingOfThree()));
  EXPECT_FLOAT_EQ(s.current, 1);
}

TEST(CircuitModel, BatteriesAddWithTheirSignRoundTheLoop) {
  // Battery 0's right end on battery 1's right end: they face each other. Then 1 to a bulb and back to 0.
  std::vector<int> facing = Joined(3, {{1, 3}, {2, 4}, {5, 0}});
  struct Case {
    bool firstReversed, secondReversed;
    float volts;
  } cases[] = {{false, false, 0}, {false, true, 24}, {true, false, 24}, {true, true, 0}};
  for (const Case& c : cases) {
    std::vector<PartValues> parts{Battery(12, c.firstReversed), Battery(12, c.secondReversed), Bulb(6)};
    LoopSolution s = SolveLoop(parts, WalkLoop(2, facing));
    EXPECT_FLOAT_EQ(s.voltage, c.volts) << c.firstReversed << c.secondReversed;
    EXPECT_FLOAT_EQ(s.current, c.volts / 6);
  }
  // Unequal batteries against each other: the larger wins by the difference, from wherever the walk starts.
  std::vector<PartValues> parts{Battery(12), Battery(5), Bulb(7)};
  for (int start : {0, 1, 2}) EXPECT_FLOAT_EQ(SolveLoop(parts, WalkLoop(start, facing)).current, 1);
}

TEST(CircuitModel, AnOpenGroupOrOpenSwitchCarriesNothing) {
  std::vector<PartValues> parts{Battery(12), Bulb(6), Wire()};
  std::vector<int> chain = Joined(3, {{1, 2}, {3, 4}});  // the wire's right end is free
  EXPECT_FALSE(WalkLoop(0, chain));
  LoopSolution open = SolveLoop(parts, WalkLoop(0, chain));
  EXPECT_FALSE(open.closed);
  EXPECT_EQ(open.current, 0);
  EXPECT_EQ(open.resistance, 0);

  parts[2] = {MainObject::Switch, 0, 0, false, false};
  EXPECT_FALSE(SolveLoop(parts, WalkLoop(0, RingOfThree())).closed);
  parts[2].isOn = true;
  EXPECT_FLOAT_EQ(SolveLoop(parts, WalkLoop(0, RingOfThree())).current, 2);

  parts = {Wire(), Bulb(6), Wire()};  // no battery
  LoopSolution none = SolveLoop(parts, WalkLoop(0, RingOfThree()));
  EXPECT_TRUE(none.closed);
  EXPECT_EQ(none.current, 0);
  EXPECT_FALSE(BulbGlow(0).lit);
}

TEST(CircuitModel, GroupsFollowTheJunctions) {
  std::vector<int> partner = Joined(5, {{1, 2}, {3, 4}, {7, 8}});
  auto groups = Groups(5, partner);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0], (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(groups[1], (std::vector<int>{3, 4}));
  // A loop walked from any part visits every part once.
  auto loop = WalkLoop(2, RingOfThree());
  ASSERT_TRUE(loop);
  EXPECT_EQ(loop->size(), 3u);
  EXPECT_EQ((*loop)[0].part, 2);
}

TEST(CircuitModel, BulbGlowGrowsWithPowerAndABlownBulbIsDark) {
  struct Case {
    float watts;
    bool lit;
    float alpha, scale;
  } cases[] = {
      {1.19f, false, 0, 1},        {1.2f, true, 0.1084f, 1.00267f}, {25, true, 0.275f, 1.05556f},
      {50, true, 0.45f, 1.11111f}, {900, true, 0.45f, 3.0f},        {1800, true, 0.45f, 5.0f},
      {1800.5f, false, 0, 1},
  };
  for (const Case& c : cases) {
    Glow g = BulbGlow(c.watts);
    EXPECT_EQ(g.lit, c.lit) << c.watts;
    EXPECT_NEAR(g.alpha, c.alpha, 1e-4f) << c.watts;
    EXPECT_NEAR(g.scale, c.scale, 1e-4f) << c.watts;
  }
}

TEST(CircuitModel, AJoinedEndPointIsNoSnapPartner) {
  // Battery 0 with bulb 1 on its right end. A second bulb 2 may not join where they meet: that junction would hold
  // three ends and put the two bulbs in parallel.
  std::vector<int> partner = Joined(3, {{1, 2}});
  EXPECT_FALSE(IsSnapPartner(LeftEnd(2), RightEnd(0), partner));
  EXPECT_FALSE(IsSnapPartner(LeftEnd(2), LeftEnd(1), partner));
  EXPECT_TRUE(IsSnapPartner(LeftEnd(2), RightEnd(1), partner)) << "the free end of the chain takes it";
  EXPECT_TRUE(IsSnapPartner(LeftEnd(2), LeftEnd(0), partner));
  EXPECT_FALSE(IsSnapPartner(LeftEnd(2), RightEnd(2), partner)) << "not its own other end";
  // The bulb already touches the battery at one end; its other end may not go onto the battery's other end.
  EXPECT_FALSE(IsSnapPartner(RightEnd(1), LeftEnd(0), partner));
  EXPECT_TRUE(IsSnapPartner(RightEnd(1), LeftEnd(2), partner));
  EXPECT_TRUE(IsSnapPartner(RightEnd(0), LeftEnd(1), partner)) << "a junction stays with its own partner";
}

}  // namespace
}  // namespace ElectricCurrent
