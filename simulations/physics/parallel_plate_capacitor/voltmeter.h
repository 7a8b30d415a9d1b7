#pragma once
// The capacitor lab's voltmeter: taken from its tray, dragged about with its red and black probes, each probe
// finding the conducting part its tip touches. The model makes the reading from the parts' signs and roles.
#include "engine/render/line_renderer.h"
#include "engine/scene/schema.h"
#include "simulations/common/probe_meter.h"
#include "simulations/physics/parallel_plate_capacitor/controls.h"

namespace CapacitorLab {

enum class DragUIType { Custom, Meter, Wire };

class VMeterItem : public explore::MeterTray {};

// The meter's body or a probe's handle: dragged one at a time, back at its start when shown again.
class DragUIItem : public explore::StageDraggable {
 public:
  DragUIType UIType = DragUIType::Meter;
  Vec3 startPos;

  void OnCreate() override { startPos = Owner().LocalPosition(); }
  void OnEnable() override;

 protected:
  bool CanBegin() override;
  void Began() override;
  void Ended() override;
};

class Plate;

class FollowPin : public explore::ProbeTip {
 public:
  Wire IWire = Wire::None;
  ConnectionType IConnectedTo = ConnectionType::None;
  Ref<Plate> connectedPlate;

  ConnectionType GetConnectionType() const { return IConnectedTo; }
  // What the tip rests on, as the meter's rule reads it.
  ProbeContact Contact() const;
  void OnEnable() override;
  void OnDisable() override;
  void UpdateConnectionType();

 protected:
  bool Accepts(const Object& o) const override;
  void Touched() override;
  void Left() override;
};

// The two leads from the meter's sockets to the probes' handles.
class PinHandlers : public explore::Component {
 public:
  Ref<Object> BlackPin_Object, RedPin_Object;
  Ref<Object> BlackAnchor_Meter, BlackAnchor_Pin, RedAnchor_Meter, RedAnchor_Pin;
  Ref<explore::LineRenderer> blackLineRenderer, redLineRenderer;

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override { UpdateLineRenderers(); }
  void UpdateLineRenderers();
};

}  // namespace CapacitorLab

ENUM_NAMES(CapacitorLab::DragUIType, "Custom", "Meter", "Wire");
