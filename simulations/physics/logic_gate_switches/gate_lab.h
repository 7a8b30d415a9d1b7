#pragma once
// The logic-gates lab's components: the gate choice and its truth table, each current path with its switch, and
// the lever that a tap flips.
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/label.h"
#include "simulations/common/flow_markers.h"
#include "simulations/physics/logic_gate_switches/gates.h"

namespace LogicGate {

using explore::Label;
using explore::Object;
using explore::Ref;
using explore::SpriteRenderer;

// One current path of a board and the switch on it. Its markers run 2 × NormalizedPeak points a frame.
class GateCurrentFlowController : public explore::flow::FlowMarkers {
 public:
  bool IsCircuitClose = false;

  void OnStart() override;
  void OnFrame() override;
  // Markers show only on a path that carries a current, and only while its board does.
  void OnEnable() override { ShowMarkers(); }
  void OnDisable() override { SetMarkersActive(false); }
  void OnButtonSet(Ref<Object> handle);
  void OnNormalizedPeakSet(float v) { NormalizedPeak = v; }

 private:
  explore::Routine Turn(Ref<Object> handle, float to);
  void ShowMarkers();
  bool shown_ = false;
};

// A switch's lever: a tap on its collider opens or closes the switch.
class SwitchLever : public explore::Component {
 public:
  Ref<GateCurrentFlowController> path;
  Ref<Object> handle;  // the lever that turns
  void OnPointerTap(const explore::PointerEvent&) override;
};

class LogicGateController : public explore::Component {
 public:
  GateType type = GateType::OR;
  Ref<Object> OR_GATE, AND_GATE;
  Ref<GateCurrentFlowController> Switch_OR_1, Switch_OR_2, Switch_OR_Main;
  std::vector<Ref<SpriteRenderer>> OR_BulbSprite;
  Ref<Object> OR_Options;
  Ref<Label> OR_SwitchAText, OR_SwitchBText, OR_OutputText;
  Ref<GateCurrentFlowController> Switch_AND_1, Switch_AND_2, Switch_AND_Main;
  std::vector<Ref<SpriteRenderer>> AND_BulbSprite;
  Ref<Object> AND_Options;
  Ref<Label> AND_SwitchAText, AND_SwitchBText, AND_OutputText;

  void OnStart() override { OnOrGate(); }
  void OnFrame() override;
  void OnOrGate();
  void OnAndGate();
};

}  // namespace LogicGate

ENUM_NAMES(LogicGate::GateType, "OR", "AND");
