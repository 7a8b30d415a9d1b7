#pragma once
// The transistor lab's components: the two electron streams and the base button, the catcher that recycles
// electrons, and the collector's gate that mirrors the base's flap.
//
// An electron is an object with a Rigidbody2D and a collider, named "B" (base) or "C" (collector); it belongs to
// the stream whose pool holds it. Waiting electrons sit in a dead pool, electrons in flight in an active pool.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace TRANSISTOR_LAB {

class TransistorController
    : public explore::SingleInstance<TransistorController, explore::InstanceRule::kLatestReplaces> {
 public:
  explore::Ref<explore::Object> BaseEmissionPoint, BaseDeadPool, BaseActivePools;
  explore::Ref<explore::Object> CollectorEmissionPoint, CollectorDeadPool, CollectorActivePools;
  bool Flow = false;  // false: the base stream runs; true: it is held
  explore::Ref<explore::Image> ButtonImage;
  explore::Color FlowOnColor, FlowOffColor;
  // The button's words, saying what a tap will do.
  explore::Ref<explore::Label> ButtonText;
  std::string FlowOnText, FlowOffText;
  // The flap and the valve shut while the electrons stand still: they pass through them.
  explore::Ref<explore::Object> Flap, Gate;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFlowClick();

 private:
  explore::Routine BaseEmission();
  explore::Routine CollectorEmission();
  void ShowFlow();
  // With the base current held no current flows anywhere: every electron in the circuit stands where it is, and
  // goes on from there when the current starts again.
  void HoldElectrons(bool held);
};

// The catcher: an electron entering its trigger goes back to its stream's dead pool. Every physics step it also
// sets slow base electrons going again while the base stream runs.
class CollisionController : public explore::Component {
 public:
  explore::Ref<explore::Object> BaseActivePool, BaseDeadPool, CollectorActivePool, CollectorDeadPool;

  void OnStep() override;
  void OnContactBegin(const explore::ContactEvent& contact) override;
};

// Turns its object as the mirror image of another's turn, after every frame's ordinary work.
class CollectorController : public explore::Component {
 public:
  explore::Ref<explore::Object> Target;

  void OnLateFrame() override;
};

}  // namespace TRANSISTOR_LAB
