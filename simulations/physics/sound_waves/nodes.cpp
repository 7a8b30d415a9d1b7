#include "simulations/physics/sound_waves/nodes.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/physics_scene/collider2d.h"
#include "engine/scene/schema.h"
#include "simulations/physics/sound_waves/listener.h"
#include "simulations/physics/sound_waves/sound_controls.h"
#include "simulations/physics/sound_waves/waves.h"

namespace SoundWave {

COMPONENT(HollowPointsController, FIELDS(activeHollowPoint, hollowPoints));
COMPONENT(HollowPointContainer);
COMPONENT(HollowPoint);

namespace {
IntroSoundListener* Listener() {
  UIHandler* ui = UIHandler::Instance();
  return ui && ui->soundListener ? ui->soundListener.Get() : nullptr;
}
}  // namespace

void HollowPointsController::HideActive() {
  if (!activeHollowPoint) return;
  // A hidden node tells nobody that the ear has left it: the listener is heard again until the next pattern's
  // node, if it stands in one, says otherwise.
  if (activeHollowPoint->ActiveSelf())
    if (IntroSoundListener* listener = Listener()) listener->isRayHit = false;
  activeHollowPoint->SetActive(false);
}

void HollowPointsController::ActivateHollowPoint(int frequency, float movement) {
  explore::Log::Info(explore::FormatGeneral(movement));
  HideActive();
  if (movement == 0) return;
  std::string name = PatternName(movement, frequency);
  for (const auto& pattern : hollowPoints) {
    if (!pattern || pattern->Name() != name) continue;
    pattern->SetActive(true);
    explore::Vec3 scale = pattern->LocalScale();
    scale.y = movement >= 0 ? std::fabs(scale.y) : -std::fabs(scale.y);
    pattern->SetLocalScale(scale);
    activeHollowPoint = pattern;
    return;
  }
  explore::Log::Error("Object with name " + name + " not found in the array.");
}

void HollowPointContainer::OnStart() {
  std::vector<explore::Object*> children;
  for (const auto& child : Owner().Children()) children.push_back(child.get());
  for (explore::Object* child : children)
    if (!child->Get<HollowPoint>()) child->Add<HollowPoint>();
}

void HollowPoint::OnStart() {
  if (auto* collider = Owner().Get<explore::Collider2D>()) collider->isTrigger = true;
  if (auto* circle = Owner().Get<explore::CircleCollider2D>()) {
    circle->radius = kRadius;
    circle->offset = {kOffsetX, 0};
  }
}

void HollowPoint::OnContactBegin(const explore::ContactEvent& e) {
  if (e.collider && e.collider->Owner().Tag() == kListenerTag)
    if (IntroSoundListener* listener = Listener()) listener->isRayHit = true;
}

void HollowPoint::OnContactEnd(const explore::ContactEvent& e) {
  if (e.collider && e.collider->Owner().Tag() == kListenerTag)
    if (IntroSoundListener* listener = Listener()) listener->isRayHit = false;
}

}  // namespace SoundWave
