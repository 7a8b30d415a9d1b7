/*
 * Checks Evaluate against the full truth table of both gate types: marker speeds, bulb, row number
 * and the three texts for all eight switch settings.
 */
#include "simulations/physics/logic_gate_switches/gates.h"

#include <gtest/gtest.h>

namespace LogicGate {
namespace {

TEST(LogicGate, SwitchesInParallelMakeAnOrGateAndInSeriesAnAndGate) {
  struct Case {
    GateType type;
    bool a, b;
    // Speeds are compared exactly, so these must be the very floats Evaluate returns. A lone
    // closed switch expects 0.42 on the first branch but 0.4 on the second.
    float first, second, main;
    bool bulb;
    int row;
    const char* output;
  } cases[] = {
      {GateType::OR, true, true, 0.2f, 0.2f, 0.4f, true, 3, "1"},
      {GateType::OR, true, false, 0.42f, 0, 0.4f, true, 1, "1"},
      {GateType::OR, false, true, 0, 0.4f, 0.4f, true, 2, "1"},
      {GateType::OR, false, false, 0, 0, 0, false, 0, "0"},
      {GateType::AND, true, true, 0, 0, 0.4f, true, 3, "1"},
      {GateType::AND, true, false, 0, 0, 0, false, 1, "0"},
      {GateType::AND, false, true, 0, 0, 0, false, 2, "0"},
      {GateType::AND, false, false, 0, 0, 0, false, 0, "0"},
  };
  for (auto& c : cases) {
    GateState s = Evaluate(c.type, c.a, c.b);
    // Labels a failure with gate and inputs, such as "OR 10" for A closed and B open.
    std::string name = std::string(c.type == GateType::OR ? "OR " : "AND ") + (c.a ? "1" : "0") + (c.b ? "1" : "0");
    EXPECT_EQ(s.first, c.first) << name;
    EXPECT_EQ(s.second, c.second) << name;
    EXPECT_EQ(s.main, c.main) << name;
    EXPECT_EQ(s.bulb, c.bulb) << name;
    EXPECT_EQ(s.row, c.row) << name;
    EXPECT_EQ(s.a, c.a ? "1" : "0") << name;
    EXPECT_EQ(s.b, c.b ? "1" : "0") << name;
    EXPECT_EQ(s.output, c.output) << name;
  }
}

}  // namespace
}  // namespace LogicGate
