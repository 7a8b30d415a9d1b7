/*
 * Ties the draggable meter, its probes and their leads to the lab's model. A probe tip resting on
 * a part with a Plate keeps a reference to it, works out its side from its own wire and the
 * plate's charge, then asks the model to check the meter; leaving the part clears both and asks
 * again. Drags set a flag on the model while they last, and the leads are redrawn by event as well
 * as in each late frame.
 */
#include "simulations/physics/parallel_plate_capacitor/voltmeter.h"

namespace CapacitorLab {

COMPONENT(VMeterItem, BASE(explore::MeterTray));
COMPONENT(DragUIItem, BASE(explore::StageDraggable), FIELDS(UIType));
COMPONENT(FollowPin, BASE(explore::ProbeTip), FIELDS(IWire));
COMPONENT(PinHandlers, FIELDS(BlackPin_Object, RedPin_Object, BlackAnchor_Meter, BlackAnchor_Pin, RedAnchor_Meter,
                              RedAnchor_Pin, blackLineRenderer, redLineRenderer));

namespace {
GameController* Model() { return GameController::Instance(); }
}  // namespace

void DragUIItem::OnEnable() {
  Owner().SetLocalPosition(startPos);
  GameController::Events().UpdateWireLineRendererAction.Raise();
}

// iDragging is tested first, so a drag under way goes on without asking the model again. With no
// model, no new drag can begin.
bool DragUIItem::CanBegin() { return iDragging || (Model() && Model()->CanInteract()); }

void DragUIItem::Began() {
  if (auto* m = Model()) m->_InteractingAlready = true;
  if (UIType != DragUIType::Custom) GameController::Events().UpdateWireLineRendererAction.Raise();
}

void DragUIItem::Ended() {
  if (auto* m = Model()) m->_InteractingAlready = false;
  if (UIType != DragUIType::Custom) GameController::Events().UpdateWireLineRendererAction.Raise();
}

ProbeContact FollowPin::Contact() const {
  if (!connectedPlate) return {};
  return {connectedPlate->iDoCharge, IConnectedTo};
}

void FollowPin::OnEnable() {
  Listen(GameController::Events().UpdateChargesOnPins, [this] { UpdateConnectionType(); });
}

// Clears the contact without asking the model for a check, unlike Left(); PinHandlers::OnEnable
// asks for one when the leads are enabled again.
void FollowPin::OnDisable() {
  touching.Reset();
  connectedPlate.Reset();
  IConnectedTo = ConnectionType::None;
}

bool FollowPin::Accepts(const Object& o) const { return IWire != Wire::None && o.Get<Plate>() != nullptr; }

void FollowPin::Touched() {
  connectedPlate = Ref<Plate>(touching ? touching->Get<Plate>() : nullptr);
  UpdateConnectionType();
}

// Both fields are cleared before the check, so Contact() already gives its empty value when the
// model runs it.
void FollowPin::Left() {
  connectedPlate.Reset();
  IConnectedTo = ConnectionType::None;
  if (auto* m = Model()) m->CheckMeterState();
}

// Also runs on UpdateChargesOnPins: a plate's charge can change while the tip rests on it, with no
// new touch to notice it.
void FollowPin::UpdateConnectionType() {
  if (!connectedPlate) return;
  IConnectedTo = ProbeSide(IWire, connectedPlate->GetPlateCharge());
  if (auto* m = Model()) m->CheckMeterState();
}

void PinHandlers::OnEnable() {
  Listen(GameController::Events().UpdateWireLineRendererAction, [this] { UpdateLineRenderers(); });
  if (auto* m = Model()) {
    m->_MeterOnDisplay = true;
    m->CheckMeterState();
  }
}

void PinHandlers::OnDisable() {
  if (auto* m = Model()) m->_MeterOnDisplay = false;
}

// The sockets sit on the meter's top edge and the leads enter the probes' tops: each lead rises from both ends.
constexpr float kRedDrop = -0.35f;
constexpr float kBlackDrop = -0.5f;

// Each lead needs its renderer and both its anchors; if one is unset, that lead is skipped and the
// other is still drawn.
void PinHandlers::UpdateLineRenderers() {
  if (redLineRenderer && RedAnchor_Pin && RedAnchor_Meter)
    explore::DrawLead(*redLineRenderer, RedAnchor_Meter->Position(), RedAnchor_Pin->Position(), kRedDrop, kRedDrop);
  if (blackLineRenderer && BlackAnchor_Pin && BlackAnchor_Meter)
    explore::DrawLead(*blackLineRenderer, BlackAnchor_Meter->Position(), BlackAnchor_Pin->Position(), kBlackDrop,
                      kBlackDrop);
}

}  // namespace CapacitorLab
