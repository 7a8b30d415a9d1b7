#pragma once
// The rules of the switch gates as plain functions: which paths carry current, how fast their markers run, and what
// the truth table and the bulb show.
#include <string>

namespace LogicGate {

enum class GateType { OR, AND };

// The speeds of a gate's paths: its two switches' own branches and the common path through battery and bulb.
struct GateState {
  float first, second, main;  // marker speeds (the AND gate sets only main)
  bool bulb;
  int row;  // the truth-table row, A + 2B
  std::string a, b, output;
};

// Switches in parallel (OR) or in series (AND), closed or open.
GateState Evaluate(GateType type, bool a, bool b);

}  // namespace LogicGate
