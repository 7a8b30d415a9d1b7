#pragma once
// The circuit builder's model as plain functions: parts with two end points, junctions between end points, the
// groups they make, when a group is a closed series loop, the loop's current and each bulb's glow.
//
// End points are numbered part × 2 (left) and part × 2 + 1 (right). `partner[end]` is the end it is joined to, or
// kFree. An end point holds at most one partner, so a group is always a chain or a single loop: parallel branches
// cannot be made, and every closed group really is a series loop.
#include <optional>
#include <vector>

namespace ElectricCurrent {

enum class MainObject { Wire, Bulb, Resistor, Battery, Switch };

constexpr int kFree = -1;
constexpr float kDimmestWatts = 1.2f;    // below this a bulb stays dark
constexpr float kBrightestWatts = 1800;  // above this it is dark, like a blown bulb
constexpr float kFullAlphaWatts = 50;    // the glow is at its most opaque from here on
constexpr float kLeastAlpha = 0.1f;
constexpr float kAlphaRange = 0.35f;
constexpr float kScaleRange = 4;

struct PartValues {
  MainObject kind = MainObject::Wire;
  float voltage = 0;      // a battery's voltage
  float resistance = 0;   // ohms; counted for every kind
  bool isOn = true;       // a switch is closed while on; other kinds stay on
  bool reversed = false;  // a battery's plus terminal is its right end point unless it is reversed
};

inline int LeftEnd(int part) { return part * 2; }
inline int RightEnd(int part) { return part * 2 + 1; }
inline int PartOf(int end) { return end / 2; }
inline int SiblingOf(int end) { return end ^ 1; }

// The parts that are joined to one another, each group in order of its lowest part.
std::vector<std::vector<int>> Groups(int partCount, const std::vector<int>& partner);

// One part on the way round a loop, and whether the walk leaves it through its right end point.
struct LoopStep {
  int part;
  bool leavesRight;
};

// The walk round the group that holds `part`, when every end point of that group is joined (and so the group is one
// loop); nothing for an open group.
std::optional<std::vector<LoopStep>> WalkLoop(int part, const std::vector<int>& partner);

// The sum of the batteries' voltages round the loop, each counted positive when the walk leaves it through its plus
// terminal: two batteries that face each other cancel.
float LoopVoltage(const std::vector<PartValues>& parts, const std::vector<LoopStep>& loop);

struct LoopSolution {
  bool closed = false;   // every end joined and every switch closed
  float voltage = 0;     // volts driving the loop, whichever way round
  float resistance = 0;  // ohms
  float current = 0;     // amperes; 0 for a loop without resistance, which the slider ranges never make with a bulb
};
LoopSolution SolveLoop(const std::vector<PartValues>& parts, const std::optional<std::vector<LoopStep>>& loop);

// What a bulb carrying `watts` shows.
struct Glow {
  bool lit = false;
  float alpha = 0;
  float scale = 1;
};
Glow BulbGlow(float watts);

// Whether end point `end`, while dragged or carried, may be joined to `candidate`. A candidate already joined to
// another end point is no partner (a junction holds two end points), and neither is an end point of the part that
// `end`'s own part already touches at its other end: one part would otherwise lie on another from end to end.
bool IsSnapPartner(int end, int candidate, const std::vector<int>& partner);

}  // namespace ElectricCurrent
