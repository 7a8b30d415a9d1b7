/*
 * Works out what a set of joined parts does electrically. The partner table, indexed by part end,
 * gives the end joined to it or kFree; Groups and WalkLoop follow it, and SolveLoop turns a walked
 * loop into resistance, voltage and current. BulbGlow maps power to brightness and size, while
 * IsSnapPartner decides which ends may join.
 */
#include "simulations/physics/series_circuit_builder/circuit.h"

#include <algorithm>
#include <cmath>

namespace ElectricCurrent {

std::vector<std::vector<int>> Groups(int partCount, const std::vector<int>& partner) {
  std::vector<int> groupOf(partCount, -1);
  std::vector<std::vector<int>> groups;
  for (int first = 0; first < partCount; ++first) {
    if (groupOf[first] >= 0) continue;
    std::vector<int> group{first};
    groupOf[first] = static_cast<int>(groups.size());
    // The group grows while it is being scanned, so the index reaches parts added on the way.
    // Parts are marked when added, so one joined at both ends enters once.
    for (size_t i = 0; i < group.size(); ++i) {
      for (int end : {LeftEnd(group[i]), RightEnd(group[i])}) {
        int other = partner[end];
        if (other == kFree || groupOf[PartOf(other)] >= 0) continue;
        groupOf[PartOf(other)] = groupOf[first];
        group.push_back(PartOf(other));
      }
    }
    std::sort(group.begin(), group.end());
    groups.push_back(std::move(group));
  }
  return groups;
}

std::optional<std::vector<LoopStep>> WalkLoop(int part, const std::vector<int>& partner) {
  std::vector<LoopStep> loop;
  int entered = LeftEnd(part);
  // Each end has one partner, so the walk either comes back to where it began or meets a free end.
  for (size_t guard = 0; guard <= partner.size(); ++guard) {
    int leaving = SiblingOf(entered);
    loop.push_back({PartOf(entered), leaving == RightEnd(PartOf(entered))});
    int next = partner[leaving];
    if (next == kFree) return std::nullopt;
    if (next == LeftEnd(part)) return loop;
    entered = next;
  }
  return std::nullopt;
}

float LoopVoltage(const std::vector<PartValues>& parts, const std::vector<LoopStep>& loop) {
  float sum = 0;
  for (const LoopStep& step : loop) {
    const PartValues& p = parts[step.part];
    if (p.kind != MainObject::Battery) continue;
    // A battery left by its right end counts as plus, unless it is reversed. Two 1.5 volt
    // batteries facing opposite ways therefore sum to 0.
    bool leavesPlus = step.leavesRight != p.reversed;
    sum += leavesPlus ? p.voltage : -p.voltage;
  }
  return sum;
}

LoopSolution SolveLoop(const std::vector<PartValues>& parts, const std::optional<std::vector<LoopStep>>& loop) {
  LoopSolution s;
  if (!loop) return s;
  // One part switched off leaves the whole loop open, with the solution still at its defaults.
  for (const LoopStep& step : *loop)
    if (!parts[step.part].isOn) return s;
  s.closed = true;
  for (const LoopStep& step : *loop) s.resistance += parts[step.part].resistance;
  s.voltage = std::fabs(LoopVoltage(parts, *loop));
  s.current = s.resistance > 0 ? s.voltage / s.resistance : 0;
  return s;
}

Glow BulbGlow(float watts) {
  Glow g;
  // Written as a negated range so that a NaN power also leaves the bulb unlit.
  if (!(watts >= kDimmestWatts && watts <= kBrightestWatts)) return g;
  g.lit = true;
  g.alpha = kLeastAlpha + kAlphaRange * std::clamp(watts / kFullAlphaWatts, 0.0f, 1.0f);
  g.scale = 1 + kScaleRange * std::clamp(watts / kBrightestWatts, 0.0f, 1.0f);
  return g;
}

bool IsSnapPartner(int end, int candidate, const std::vector<int>& partner) {
  if (candidate == kFree || PartOf(candidate) == PartOf(end)) return false;
  if (partner[end] != kFree && partner[end] != candidate) return false;
  if (partner[candidate] != kFree && partner[candidate] != end) return false;
  // Refuses a candidate whose part already touches this part's other end, so two parts cannot
  // close a loop between themselves.
  int touching = partner[SiblingOf(end)];
  return touching == kFree || PartOf(touching) != PartOf(candidate);
}

}  // namespace ElectricCurrent
