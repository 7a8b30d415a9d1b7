/*
 * Runs a beam of particles and a rolling wheel, frame by frame. A source copies its template
 * particle at intervals and gives the copy a point to the right; the copy steps toward its target
 * in OnFrame until it touches a trigger that destroys it or hands it a new chain of points. The
 * wheel works apart from the beam, at its own rate of turn. The free functions keep no state of
 * their own.
 */
#include "simulations/common/discharge_tube.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"

namespace discharge_tube {

using explore::World;

COMPONENT(Particle, FIELDS(_speed, target, isStartMove));
COMPONENT(Source, FIELDS(particle, speed, turnPoint, isMidSpawnPoint, delay));
COMPONENT(RollingWheel, FIELDS(degreesPerSecond, wheel, rails, axleRadius, rollTo));

// Going from (0, 0, 0) toward (4, 3, 0) by 1, there are 5 units left, so the step is a fifth of
// the way: (0.8, 0.6, 0). A target within reach is returned itself, which lets OnFrame test
// arrival with ==.
Vec3 StepToward(Vec3 from, Vec3 to, float distance) {
  Vec3 d = to - from;
  float left = d.Length();
  if (left <= distance || left == 0) return to;
  return from + d * (distance / left);
}

Vec3 LorentzForce(float q, Vec3 v, Vec3 e, Vec3 b) { return (e + explore::Cross(v, b)) * q; }

Bend BendFor(RayKind kind, bool npOrSn, bool pnOrNs) {
  if (!npOrSn && !pnOrNs) return Bend::Unchanged;
  // From here npOrSn alone decides, so it wins when both flags are set.
  switch (kind) {
    case RayKind::Cathode:
      return npOrSn ? Bend::Top : Bend::Bottom;
    case RayKind::Positive:
      return npOrSn ? Bend::Bottom : Bend::Top;
    case RayKind::Neutral:
      return Bend::Middle;
    default:
      return Bend::Unchanged;
  }
}

bool BendsALittle(RayKind kind, bool magnetic) { return magnetic && kind == RayKind::Positive; }

void MarkChosen(const Ref<Object>& button, bool on) {
  constexpr explore::Color kInk{0x1B / 255.0f, 0x25 / 255.0f, 0x40 / 255.0f, 1};
  if (!button || !button->ChildCount()) return;
  button->Child(0).SetActive(on);
  if (button->ChildCount() > 1)
    if (auto* word = button->Child(1).Get<explore::Label>()) word->color = on ? explore::Color::White() : kInk;
}

void Particle::MoveToward(Vec3 point) {
  target = point;
  isStartMove = true;
}

void Particle::MoveToward(Vec3 point, float speed) {
  _speed = speed;
  MoveToward(point);
}

void Particle::MoveAlong(const Object& place, float speed) {
  ahead_.clear();
  // The points go in last first: for a Path of A, B, C the list becomes place, C, B, A, and A
  // comes off the back as the first target. Without a Path the place itself is the target.
  ahead_.push_back(place.Position());
  for (size_t i = 0; i < place.ChildCount(); ++i) {
    const Object& path = place.Child(i);
    if (path.Name() != "Path") continue;
    for (size_t k = path.ChildCount(); k-- > 0;) ahead_.push_back(path.Child(k).Position());
  }
  Vec3 first = ahead_.back();
  ahead_.pop_back();
  MoveToward(first, speed);
}

void Particle::OnFrame() {
  if (!isStartMove) return;
  Vec3 at = StepToward(Owner().Position(), target, _speed * explore::FrameTime());
  Owner().SetPosition(at);
  // After the last point isStartMove stays set and the particle rests there.
  if (at == target && !ahead_.empty()) {
    target = ahead_.back();
    ahead_.pop_back();
  }
}

void Particle::OnContactBegin(const explore::ContactEvent& contact) {
  Object* other = contact.other.Get();
  if (!other) return;
  if (other->Name() == "Kill") {
    World::Current().Destroy(Owner());
  } else if (other->Name() == "NewPath") {
    if (auto* turn = other->Get<Source>(); turn && turn->turnPoint) MoveAlong(*turn->turnPoint, turn->speed);
  }
}

void Source::OnEnable() {
  if (isMidSpawnPoint) StartRoutine(Emit());
}

explore::Routine Source::Emit() {
  if (delay > 0) co_await explore::Seconds(delay);
  for (;;) {
    if (!particle) co_return;
    Vec3 at = Owner().Position();
    Object& p = World::Current().Instantiate(*particle, at, explore::Quat{}, nullptr);
    p.SetActive(true);
    // The copy starts at the source but aims at the template's height, so a source at another
    // height sends its particles slanting.
    if (auto* motion = p.Get<Particle>()) motion->MoveToward({at.x + kSourceReach, particle->Position().y, 0});
    co_await explore::Seconds(speed);
  }
}

void RollingWheel::OnEnable() {
  // The starting places are stored the first time only; later calls put the wheel and rails back
  // to them.
  if (!placed_) {
    placed_ = true;
    startX_ = Owner().LocalPosition().x;
    railsX_ = rails ? rails->LocalPosition().x : 0;
  }
  Vec3 at = Owner().LocalPosition();
  Owner().SetLocalPosition({startX_, at.y, at.z});
  if (rails) {
    Vec3 r = rails->LocalPosition();
    rails->SetLocalPosition({railsX_, r.y, r.z});
  }
}

void RollingWheel::OnFrame() {
  if (Owner().Position().x >= rollTo) return;  // against the rails' end
  constexpr float kRadiansPerDegree = 0.01745329f;
  // At -150 degrees a second, a frame of 0.02 s turns -3 degrees, about 0.0524 radians; with an
  // axle radius of 0.08 the wheel moves about 0.0042 to the right.
  float turn = degreesPerSecond * explore::FrameTime();
  if (wheel) wheel->Rotate({0, 0, turn});
  // Rolling without slipping: a clockwise turn (negative) carries the axle to the right.
  float step = std::min(-turn * kRadiansPerDegree * axleRadius, rollTo - Owner().Position().x);
  Vec3 at = Owner().LocalPosition();
  Owner().SetLocalPosition({at.x + step, at.y, at.z});
  // The opposite step cancels the owner's move for rails that hang under it.
  if (rails) {
    Vec3 r = rails->LocalPosition();
    rails->SetLocalPosition({r.x - step, r.y, r.z});
  }
}

}  // namespace discharge_tube
