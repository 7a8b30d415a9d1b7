#pragma once
// The checker: it counts the devices and cables in the network area, runs the network when the run toggle goes on
// (a signal along every cable), and then judges what was built against the chosen topology, with a win or a lose
// panel for four seconds.
#include "engine/scene/schema.h"
#include "engine/scene/single_instance.h"
#include "simulations/computing/network_topology_builder/topology_rules.h"

namespace NetworkTopologies {

class UIHandler;

class TopologyHandler : public explore::SingleInstance<TopologyHandler> {
 public:
  int node = 0;      // devices in the network area
  int vertices = 0;  // cables, ordinary and bus
  float signalTransitionDuration = 1.5f;
  explore::Ref<UIHandler> uIHandler;

  void OnStart() override;
  void RunNetwork();
  void CheckTopologyResult();
  void ClosePanels();
  bool IsCorrectTopology();
  bool IsStarTopology() { return IsStar(Snapshot()); }
  bool IsRingTopology() { return IsRing(Snapshot()); }
  bool IsMeshTopology() { return IsMesh(Snapshot()); }
  bool IsTreeTopology() { return IsTree(Snapshot()); }
  bool IsBusTopology() { return IsBus(Snapshot()); }

  // What the pupil has built, as the checks see it: every shown connector point and the cables between them.
  static Network Snapshot();
};

// Plays a named sound through the scene's sound bank.
void PlaySound(const char* name);

}  // namespace NetworkTopologies
