#include "simulations/physics/sound_waves/nodes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/physics_scene/collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/schema.h"
#include "simulations/physics/sound_waves/listener.h"
#include "simulations/physics/sound_waves/ripple_effect.h"
#include "simulations/physics/sound_waves/sound_controls.h"
#include "simulations/physics/sound_waves/waves.h"

namespace SoundWave {

COMPONENT(HollowPointsController, FIELDS(activeHollowPoint, hollowPoints));
COMPONENT(SilentLine, FIELDS(separation, pathDifference, reachAhead, reachAcross));
COMPONENT(HollowPointContainer);
COMPONENT(HollowPoint);

namespace {
constexpr float kSilentLineInset = 0.04f;  // as the rings keep inside the stage card's rounded edge

// Where the step from `in`, inside the rectangle, to `out`, outside it, crosses its edge.
explore::Vec3 EdgeCrossing(explore::Vec3 in, explore::Vec3 out, const StageRect& r) {
  float t = 1;
  auto limit = [&](float from, float to, float bound) {
    if (to != from) t = std::min(t, (bound - from) / (to - from));
  };
  if (out.x > r.maxX) limit(in.x, out.x, r.maxX);
  if (out.x < r.minX) limit(in.x, out.x, r.minX);
  if (out.y > r.maxY) limit(in.y, out.y, r.maxY);
  if (out.y < r.minY) limit(in.y, out.y, r.minY);
  return in + (out - in) * std::clamp(t, 0.0f, 1.0f);
}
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

void SilentLine::OnLateFrame() {
  auto* line = Owner().Get<explore::LineRenderer>();
  if (!line) return;
  if (path.empty())
    for (auto [ahead, height] : SilentLinePoints(separation, pathDifference, reachAhead, reachAcross))
      path.push_back({ahead, height, 0});
  StageRect r = ShownStage(kSilentLineInset);
  explore::Mat4 placed = Owner().LocalToWorld();
  float shown[4] = {r.minX, r.minY, r.maxX, r.maxY};
  if (std::equal(shown, shown + 4, shown_) && std::equal(placed.m, placed.m + 16, placed_.m)) return;
  std::copy(shown, shown + 4, shown_);
  placed_ = placed;
  // A silent line is one branch of a hyperbola, from between the speakers outward: it is drawn up to where it
  // first leaves the shown stage, ending on the edge.
  std::vector<explore::Vec3> drawn;
  for (const explore::Vec3& local : path) {
    explore::Vec3 p = placed.TransformPoint(local);
    if (r.Contains(p)) {
      drawn.push_back(p);
      continue;
    }
    if (!drawn.empty()) drawn.push_back(EdgeCrossing(drawn.back(), p, r));
    break;
  }
  explore::Mat4 back = placed.Inverse();
  line->points.clear();
  for (const explore::Vec3& p : drawn) line->points.push_back(back.TransformPoint(p));
}

}  // namespace SoundWave
