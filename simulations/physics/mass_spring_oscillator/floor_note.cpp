#include "simulations/physics/mass_spring_oscillator/floor_note.h"

#include <cmath>

#include "engine/physics_scene/physics3d_system.h"
#include "engine/physics_scene/rigidbody3d.h"
#include "engine/physics_scene/spring_joint3d.h"
#include "engine/scene/schema.h"
#include "kit/shown.h"
#include "simulations/physics/mass_spring_oscillator/oscillator_rules.h"
#include "simulations/physics/mass_spring_oscillator/weight.h"

namespace SpringAndMasses_Physics {

COMPONENT(FloorNote, FIELDS(spring1, spring2, note, line, afterwards));

namespace {
constexpr float kOnFloor = 0.01f;   // metres above its lowest at which a weight stands on the floor
constexpr float kSameRest = 0.05f;  // metres: a rest stretch this near the one on the floor is the same
}  // namespace

void FloorNote::OnStart() { Hide(); }

void FloorNote::Hide() {
  shown_ = -1;
  since_ = 0;
  weight_ = nullptr;
  explore::kit::SetShown(note, false);
}

bool FloorNote::Reading(int spring, float& rest, float& floorDrop) const {
  explore::Object* weight = Spring(spring) ? Spring(spring)->Weight() : nullptr;
  auto* control = weight ? weight->Get<SpringControl>() : nullptr;
  auto* body = weight ? weight->Get<explore::Rigidbody>() : nullptr;
  auto* joint = weight ? weight->Get<explore::SpringJoint>() : nullptr;
  explore::Object* ring = control ? (spring == 0 ? control->AttachPoint1 : control->AttachPoint2).Get() : nullptr;
  if (!body || !joint || !ring) return false;
  rest = RestStretch(body->mass * kMassScale, explore::Physics3D::Gravity().y, joint->spring);
  floorDrop = ring->Position().y - (control->floorY + control->depth);
  return true;
}

void FloorNote::OnFrame() {
  float rest = 0, floorDrop = 0;
  for (int i = 0; i < 2; ++i) {
    explore::Object* weight = Spring(i) ? Spring(i)->Weight() : nullptr;
    auto* control = weight ? weight->Get<SpringControl>() : nullptr;
    bool down =
        control && !control->isMouseDragging && weight->Position().y - control->depth <= control->floorY + kOnFloor;
    // A weight coming down onto the floor starts a note; one left lying there once its note has gone starts none.
    if (down && !onFloor_[i] && Reading(i, rest, floorDrop)) {
      shown_ = i;
      weight_ = weight;
      restAtStart_ = rest;
    }
    if (down && shown_ == i) since_ = 0;
    onFloor_[i] = down;
  }
  if (shown_ < 0) return;
  explore::Object* weight = weight_.Get();
  auto* control = weight ? weight->Get<SpringControl>() : nullptr;
  // Taken off its spring, or picked up again: the note is done with.
  if (!control || Spring(shown_)->Weight() != weight || control->isMouseDragging) return Hide();
  since_ += explore::FrameTime();
  if (since_ > afterwards || !Reading(shown_, rest, floorDrop)) return Hide();
  // Under another gravity or strength the note no longer tells what stopped the weight.
  if (std::fabs(rest - restAtStart_) > kSameRest) return Hide();
  if (line) line->SetText(FloorLine(shown_ + 1, rest, floorDrop));
  explore::kit::SetShown(note, true);
}

}  // namespace SpringAndMasses_Physics
