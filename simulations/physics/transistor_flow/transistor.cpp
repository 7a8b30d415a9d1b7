#include "simulations/physics/transistor_flow/transistor.h"

#include <cmath>

#include "engine/physics_scene/collider2d.h"
#include "engine/physics_scene/physics2d_system.h"
#include "engine/physics_scene/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "simulations/physics/transistor_flow/streams.h"

namespace TRANSISTOR_LAB {

using explore::Object;
using explore::Ref;

COMPONENT(TransistorController,
          FIELDS(BaseEmissionPoint, BaseDeadPool, BaseActivePools, CollectorEmissionPoint, CollectorDeadPool,
                 CollectorActivePools, Flow, ButtonImage, FlowOnColor, FlowOffColor, ButtonText, FlowOnText,
                 FlowOffText, Flap, Gate),
          HANDLERS(OnFlowClick),
          REQUIRED(BaseEmissionPoint, BaseDeadPool, BaseActivePools, CollectorEmissionPoint, CollectorDeadPool,
                   CollectorActivePools));
COMPONENT(CollisionController, FIELDS(BaseActivePool, BaseDeadPool, CollectorActivePool, CollectorDeadPool),
          REQUIRED(BaseActivePool, BaseDeadPool, CollectorDeadPool));
COMPONENT(CollectorController, FIELDS(Target), REQUIRED(Target));

namespace {
// Turns closer than this, in degrees about each axis, are the same.
constexpr float kSameTurn = 1e-3f;
bool SameTurn(Vec3 a, Vec3 b) {
  for (float d : {a.x - b.x, a.y - b.y, a.z - b.z})
    if (std::fabs(std::remainder(d, 360.0f)) > kSameTurn) return false;
  return true;
}

// A caught electron falls on to its bin unseen: in the battery it has left the circuit's picture.
void Show(Object& electron, bool shown) {
  if (auto* sprite = electron.Get<explore::SpriteRenderer>()) sprite->color.a = shown ? 1.0f : 0.0f;
}

// Moves the first waiting electron of a pool to the emission point, into flight, and pushes it along +x.
void Launch(Object& deadPool, Object& emissionPoint, Object& activePool) {
  Object& electron = deadPool.Child(0);
  Show(electron, true);
  explore::Vec3 at = emissionPoint.Position();
  electron.SetPosition({at.x, at.y, electron.Position().z});
  electron.SetParent(&activePool);
  if (auto* body = electron.Get<explore::Rigidbody2D>()) body->AddForce(kLaunchForce);
}
}  // namespace

void TransistorController::OnCreate() {
  if (!Register()) return;
  explore::Time::SetTargetFrameRate(60);
}

void TransistorController::OnEnable() {
  ShowFlow();
  StartRoutine(BaseEmission());
  StartRoutine(CollectorEmission());
}

// The streams run for as long as the controller is enabled; a later enabling starts them afresh.
void TransistorController::OnDisable() { StopRoutines(); }

explore::Routine TransistorController::BaseEmission() {
  for (;;) {
    if (BaseDeadPool->ChildCount() == 0 || Flow) {
      co_await explore::EndOfFrame();
      continue;
    }
    Launch(*BaseDeadPool, *BaseEmissionPoint, *BaseActivePools);
    co_await explore::Seconds(kBaseLaunchInterval);
  }
}

// The emitter's supply stops with the base current: electrons sent in while the valve is shut would only heap up
// on it, in the base, which a transistor without base current never fills.
explore::Routine TransistorController::CollectorEmission() {
  for (;;) {
    if (CollectorDeadPool->ChildCount() > 0 && !Flow)
      Launch(*CollectorDeadPool, *CollectorEmissionPoint, *CollectorActivePools);
    co_await explore::EndOfFrame();
  }
}

void TransistorController::OnFlowClick() {
  Flow = !Flow;
  ShowFlow();
  HoldElectrons(Flow);
}

void TransistorController::HoldElectrons(bool held) {
  auto* flap = Flap ? Flap->Get<explore::Collider2D>() : nullptr;
  auto* gate = Gate ? Gate->Get<explore::Collider2D>() : nullptr;
  for (auto* pool : {BaseActivePools.Get(), CollectorActivePools.Get()})
    for (auto& electron : pool->Children()) {
      if (auto* body = electron->Get<explore::Rigidbody2D>()) body->Freeze(held, held, held);
      if (auto* bead = electron->Get<explore::Collider2D>())
        for (auto* shutter : {flap, gate})
          if (shutter) explore::Physics2D::IgnoreCollision(*bead, *shutter, held);
    }
}

void TransistorController::ShowFlow() {
  if (ButtonImage) ButtonImage->color = Flow ? FlowOnColor : FlowOffColor;
  if (ButtonText) ButtonText->SetText(Flow ? FlowOnText : FlowOffText);
}

void CollisionController::OnStep() {
  TransistorController* controller = TransistorController::Instance();
  bool held = controller && controller->Flow;
  for (auto& child : BaseActivePool->Children())
    if (auto* body = child->Get<explore::Rigidbody2D>(); body && NeedsNudge(body->Velocity(), held))
      body->SetVelocity(kNudgeVelocity);
}

void CollisionController::OnContactBegin(const explore::ContactEvent& contact) {
  Object* electron = contact.other.Get();
  if (!electron) return;
  if (electron->Name() == "B") {
    electron->SetParent(BaseDeadPool.Get());
    Show(*electron, false);
  } else if (electron->Name() == "C") {
    electron->SetParent(CollectorDeadPool.Get());
    Show(*electron, false);
  }
}

void CollectorController::OnLateFrame() {
  Vec3 mirrored = MirroredEuler(Target->Euler());
  // Writing a transform teleports a body: leave a gate that is already there alone, so that electrons resting on it
  // keep their contacts.
  if (SameTurn(mirrored, Owner().Euler())) return;
  Owner().SetRotation(explore::Quat::Euler(mirrored));
}

}  // namespace TRANSISTOR_LAB
