#include "simulations/physics/logic_gate_switches/gates.h"

namespace LogicGate {

namespace {
constexpr float kFull = 0.4f;    // the common path's speed whenever the bulb is lit
constexpr float kShared = 0.2f;  // each branch's speed when both share the current
constexpr float kOnlyA = 0.42f;  // branch A alone runs a little faster than branch B alone
const char* Digit(bool on) { return on ? "1" : "0"; }
}  // namespace

GateState Evaluate(GateType type, bool a, bool b) {
  bool out = type == GateType::OR ? (a || b) : (a && b);
  GateState s{0, 0, out ? kFull : 0, out, (a ? 1 : 0) + (b ? 2 : 0), Digit(a), Digit(b), Digit(out)};
  if (type == GateType::OR) {
    if (a && b)
      s.first = s.second = kShared;
    else if (a)
      s.first = kOnlyA;
    else if (b)
      s.second = kFull;
  }
  return s;
}

}  // namespace LogicGate
