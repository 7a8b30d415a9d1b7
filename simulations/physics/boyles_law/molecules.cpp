/*
 * Moves each molecule by a fixed distance per physics step along its direction, and turns that
 * direction when a contact reports a wall or another molecule. Two further components act on
 * trigger areas and use PutBack to set a stray object on a reset point. The direction is the state
 * that links the steps: OnStart picks it, contacts change it and OnStep reads it.
 */
#include "simulations/physics/boyles_law/molecules.h"

#include "engine/core/random.h"
#include "simulations/physics/boyles_law/gas.h"

namespace BoylesLaw {

COMPONENT(ItemMovement, FIELDS(speed, direction));
COMPONENT(SensorDetection, FIELDS(DefualtPosition));
COMPONENT(ExtraItemDetectionHurdle, FIELDS(DefualtPosition));

using explore::Vec2;
using explore::Vec3;

namespace {

// A random point inside the unit circle, by rejection.
Vec2 InsideUnitCircle(explore::Random& random) {
  // Points in the square's corners are thrown away, so that no heading is favoured; about 79 in
  // 100 tries are kept.
  for (;;) {
    Vec2 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y <= 1) return p;
  }
}

Vec2 Flat(Vec3 v) { return {v.x, v.y}; }

void PutBack(const explore::ContactEvent& e, const explore::Ref<explore::Object>& to) {
  if (!e.other || !to) return;
  Vec3 p = to->Position();
  // The object keeps its own z, so only its place in the plane changes.
  e.other->SetPosition({p.x, p.y, e.other->Position().z});
}

}  // namespace

void ItemMovement::OnStart() {
  body_ = Owner().Get<explore::Rigidbody2D>();
  // Normalising leaves speed alone to set the pace.
  direction = InsideUnitCircle(explore::Random::Shared()).Normalized();  // zero when the point is too short
}

void ItemMovement::OnStep() {
  if (!body_) return;
  Vec2 p = Flat(Owner().Position());
  // Scaling by the step length makes speed a distance per second, whatever the step rate.
  body_->MoveTo(p + direction * (speed * explore::Time::StepLength()));
}

void ItemMovement::OnContactBegin(const explore::ContactEvent& e) {
  if (e.trigger || !e.other) return;
  const std::string& tag = e.other->Tag();
  if (tag == kWallTag || tag == kMoleculeTag) direction = Reflect(direction, Flat(e.normal));
}

void ItemMovement::OnContactStay(const explore::ContactEvent& e) {
  // Molecules still touching one another are left alone here; only a lasting wall contact turns
  // the direction again.
  if (e.trigger || !e.other || e.other->Tag() != kWallTag) return;
  direction = Reflect(direction, Flat(e.normal));
  if (body_) body_->SetVelocity(-body_->Velocity());
}

// There is no tag check, so this applies to whatever object leaves the area, unlike the hurdle
// below.
void SensorDetection::OnContactEnd(const explore::ContactEvent& e) { PutBack(e, DefualtPosition); }

void ExtraItemDetectionHurdle::OnContactStay(const explore::ContactEvent& e) {
  if (e.other && e.other->Tag() == kMoleculeTag) PutBack(e, DefualtPosition);
}

void ExtraItemDetectionHurdle::OnContactEnd(const explore::ContactEvent& e) {
  if (e.other && e.other->Tag() == kMoleculeTag) PutBack(e, DefualtPosition);
}

}  // namespace BoylesLaw
