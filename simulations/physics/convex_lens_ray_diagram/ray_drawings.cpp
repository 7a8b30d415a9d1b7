/*
 * Draws light rays from an object's tip through a lens to its image, first as a growing animation
 * and then live from the current positions. A subclass's OnEnable creates the lines, locks the
 * drag and starts one routine per ray; the first routine to finish sets initialLineDrawn, which
 * lets OnFrame take over. OnFrame hands its rays to SetRay, which trims them to the camera's view
 * and records the legs for their arrowheads, and then calls SettleHeads to place the heads
 * together. Line indexes tie the parts together, since a line's heads are found from its index.
 */
#include "simulations/physics/convex_lens_ray_diagram/ray_drawings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics_scene/physics2d_system.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "simulations/common/line_arrow.h"
#include "simulations/physics/convex_lens_ray_diagram/lens_simulation.h"
#include "simulations/physics/convex_lens_ray_diagram/stage_plane.h"
#include "simulations/physics/convex_lens_ray_diagram/ui_handler.h"

namespace OpticGeometry {

// The references under REQUIRED are used without null tests in OnEnable and OnFrame, while
// dashSprite and arrowHead may stay unset.
COMPONENT(LensRaycastSimulation,
          FIELDS(lineColor, dashSprite, arrowHead, shownWhileOn, initialLineDrawn, objectPivot, lensTop, lensPivot,
                 lensBottom, imagePivot),
          REQUIRED(objectPivot, lensTop, lensPivot, lensBottom, imagePivot));
COMPONENT(ManyRaycastSimulation,
          FIELDS(lineColor, dashSprite, arrowHead, shownWhileOn, initialLineDrawn, numberOfRays, rayDistance, pivot,
                 imagePivot, hitLayers),
          REQUIRED(pivot, imagePivot));
COMPONENT(PrincipalRaycastSimulation,
          FIELDS(lineColor, dashSprite, arrowHead, shownWhileOn, initialLineDrawn, longCollider, rayDistance,
                 numberOfRays, pivot, imagePivot, hitLayers),
          REQUIRED(longCollider, pivot, imagePivot));

using explore::Vec2;
using explore::Vec3;

namespace {

// Uses the same kRayDepth at which CameraView measures the stage, so points shifted from z = 0 lie
// on the plane they are trimmed against.
constexpr Vec3 kInFront{0, 0, kRayDepth};
// Far enough that a fan ray that misses the lens leaves the stage.
constexpr float kMissReach = 5;
// The principal rays use the first six lines: three rays of two lines each.
constexpr int kPrincipalLines = 6;

bool IsVirtual() {
  UIHandler* ui = UIHandler::Instance();
  return ui && ui->isInVirtual;
}

std::optional<View> CameraView() {
  explore::Camera* camera = explore::Camera::Main();
  if (!camera) return std::nullopt;
  return VisibleStage(*camera, kRayDepth);
}

// Drops z, since the physics is two-dimensional. A mask of -1 becomes a uint32_t with every bit
// set, so the default hitLayers takes in every layer.
explore::RaycastHit2D Cast(Vec3 from, Vec3 direction, float distance, int layers) {
  return explore::Physics2D::Raycast(from.XY(), direction.XY(), distance, static_cast<uint32_t>(layers));
}

Vec3 HitPoint(const explore::RaycastHit2D& hit) { return {hit.point.x, hit.point.y, 0}; }

}  // namespace

// ---- The shared life ----

void RayDrawing::CreateLines(int count, int pointsAtCreation, int order) {
  for (auto& o : shownWhileOn)
    if (o) o->SetActive(true);
  explore::World& world = explore::World::Current();
  lineRenderers.clear();
  for (int i = 0; i < count; ++i) {
    explore::Object& o = world.CreateObject("LineRenderer_" + std::to_string(i), &Owner());
    auto& line = o.Add<explore::LineRenderer>();
    line.width = kRayWidth;
    line.color = lineColor;
    line.worldSpace = true;
    line.sortingOrder = kForeground + order;
    line.SetPointCount(static_cast<size_t>(pointsAtCreation));
    lineRenderers.emplace_back(&line);
    for (int k = 0; k < kHeadsPerRay && arrowHead; ++k) {
      explore::Object& head = explore::NewLineArrowHead(world, arrowHead, lineColor, kHeadLength);
      head.Get<explore::SpriteRenderer>()->sortingOrder = kForeground + order + 1;
      head.SetName("Head_" + std::to_string(k));
      head.SetParent(&o, false);  // so that it goes with its line
      heads.emplace_back(&head);
    }
  }
}

// Records legs without moving a head; SettleHeads does that. It reads the points stored in the
// line, already cut to the view, so it must follow SetLine, and a leg counts by its visible
// length.
void RayDrawing::PlaceHeads(int i, bool shown) {
  if (!arrowHead) return;
  explore::LineRenderer* line = Line(i);
  headLegs_.resize(heads.size());
  for (int k = 0; k < kHeadsPerRay; ++k) {
    size_t at = static_cast<size_t>(i * kHeadsPerRay + k);
    if (at >= headLegs_.size()) continue;
    headLegs_[at].reset();
    const Points* p = line ? &line->points : nullptr;
    // The first leg's head, and when the ray bends, the longest leg's beyond the lens (which stands at x = 0).
    size_t n = p ? p->size() : 0, first = 0;
    // Starting at n means "no leg" until the loop finds one, so a two-point ray that misses the
    // lens gets no second head. For points (-4, 1), (0, 1), (3, -1) the leg at j = 1 has a.x + b.x
    // = 3, so its middle lies beyond the lens, and its length of about 3.6 passes the 2.25
    // minimum.
    if (k == 1) {
      first = n;
      float longest = 0;
      for (size_t j = 1; j + 1 < n; ++j) {
        Vec3 a = (*p)[j], b = (*p)[j + 1];
        float length = std::hypot(b.x - a.x, b.y - a.y);
        if (a.x + b.x > 0 && length > longest) first = j, longest = length;
      }
    }
    if (!shown || first + 1 >= n) continue;
    Vec3 from = (*p)[first], to = (*p)[first + 1];
    if (std::hypot(to.x - from.x, to.y - from.y) >= kHeadShortestLeg) headLegs_[at] = Leg{from, to};
  }
}

void RayDrawing::SettleHeads() {
  if (!arrowHead) return;
  headLegs_.resize(heads.size());
  // Every ray's first head before any ray's second, so that where heads crowd each ray keeps the one that shows
  // the light leaving the arrow.
  std::vector<size_t> order;
  // Without a lead line, lead equals heads.size(), so the first loop adds nothing and the second
  // skips nothing. With leadLine = 1 and 12 heads the order is 2, 3, 0, 4, 6, 8, 10, 1, 5, 7, 9,
  // 11.
  size_t lead = leadLine >= 0 ? static_cast<size_t>(leadLine * kHeadsPerRay) : heads.size();
  for (size_t at = lead; at < lead + kHeadsPerRay && at < heads.size(); ++at) order.push_back(at);
  for (int k = 0; k < kHeadsPerRay; ++k)
    for (size_t at = static_cast<size_t>(k); at < heads.size(); at += kHeadsPerRay)
      if (at < lead || at >= lead + kHeadsPerRay) order.push_back(at);
  // Legs and places run parallel to order, not to heads, hence the lookup through order[q] below.
  // A head without a place is hidden; one with a place must also have a leg, which gives its
  // angle.
  std::vector<std::optional<Leg>> legs;
  for (size_t at : order) legs.push_back(headLegs_[at]);
  std::vector<std::optional<Vec3>> places = SpreadHeads(legs, kHeadClearance);
  for (size_t q = 0; q < order.size(); ++q) {
    explore::Object* head = heads[order[q]].Get();
    if (!head) continue;
    bool shown = places[q].has_value();
    if (head->ActiveSelf() != shown) head->SetActive(shown);
    if (!shown) continue;
    Vec3 d = legs[q]->to - legs[q]->from;
    head->SetPosition(*places[q]);
    // atan2 keeps the signs of both parts: a leg running right and down equally gives -45°, and
    // one running straight left gives 180° rather than 0°.
    head->SetLocalEuler({0, 0, std::atan2(d.y, d.x) * explore::kRadToDeg});
  }
}

// Gives null for an index out of range or a reference that no longer resolves, so callers test the
// result.
explore::LineRenderer* RayDrawing::Line(int i) const {
  return i >= 0 && i < static_cast<int>(lineRenderers.size()) ? lineRenderers[i].Get() : nullptr;
}

void RayDrawing::SetLine(int i, const Points& points) {
  explore::LineRenderer* line = Line(i);
  if (!line) return;
  std::optional<View> view = CameraView();
  line->points = view ? TrimToView(points, *view) : points;
}

// The light goes in before its heads because PlaceHeads reads the stored points. A ray with no
// back part collapses the back line to three equal points, which clears dashes left from a virtual
// image.
void RayDrawing::SetRay(int light, int back, const Ray& ray) {
  SetLine(light, ray.light);
  PlaceHeads(light, true);
  explore::LineRenderer* line = Line(back);
  if (!line) return;
  line->sprite = dashSprite;
  if (ray.back.empty())
    line->points.assign(3, Vec3{});
  else
    SetLine(back, ray.back);
}

void RayDrawing::LockDrag(bool locked) {
  if (LensSimulation* lens = LensSimulation::Instance()) lens->islocked = locked;
}

// Switching off also unlocks the drag: a drawing turned off while it grows would otherwise leave the object stuck
// with nothing on the screen to say why.
void RayDrawing::OnDisable() {
  // Routines stop first, so that none resumes on lines about to be destroyed. The heads are
  // children of their lines and go with them, so their list is just cleared. Resetting
  // initialLineDrawn makes the next switching on grow the rays afresh.
  StopRoutines();
  for (auto& line : lineRenderers)
    if (line) explore::World::Current().Destroy(line->Owner());
  lineRenderers.clear();
  heads.clear();
  headLegs_.clear();
  initialLineDrawn = false;
  for (auto& o : shownWhileOn)
    if (o) o->SetActive(false);
  LockDrag(false);
}

// Time advances before drawing, so the first step already has some length: over 0.25 s with frames
// of 0.1 s, t runs 0.4, 0.8, 1. A duration of zero skips the loop and its division, and the last
// SetLine ends exactly on the target.
explore::Routine RayDrawing::Grow(int line, Vec3 from, Vec3 to, float seconds) {
  float elapsed = 0;
  while (elapsed < seconds) {
    elapsed += explore::FrameTime();
    float t = std::clamp(elapsed / seconds, 0.0f, 1.0f);
    SetLine(line, {from, from + (to - from) * t});
    co_await explore::NextFrame();
  }
  SetLine(line, {from, to});
}

void RayDrawing::Fold(int a, int b) {
  for (int i : {a, b}) {
    if (explore::LineRenderer* line = Line(i)) line->points.assign(3, Vec3{});
    PlaceHeads(i, false);
  }
  SettleHeads();
}

explore::Routine RayDrawing::DrawLineOverTime(int a, int b, Vec3 start, Vec3 mid, Vec3 end, float seconds) {
  start = start + kInFront, mid = mid + kInFront, end = end + kInFront;
  for (int i : {a, b})
    if (explore::LineRenderer* line = Line(i)) line->SetPointCount(2);
  // The flag is shared by the drawing's routines but tested only on entry, so a ray already
  // growing finishes even after another has set it.
  if (!initialLineDrawn) {
    float half = seconds / 2;
    // Keeps b without length at the lens until a has reached it.
    SetLine(b, {mid, mid});
    co_await Grow(a, start, mid, half);
    co_await Grow(b, mid, end, half);
    initialLineDrawn = true;
  }
  Fold(a, b);
}

explore::Routine RayDrawing::DrawLineOverTimeSingle(int a, int b, Vec3 start, Vec3 end, float seconds) {
  start = start + kInFront, end = end + kInFront;
  for (int i : {a, b})
    if (explore::LineRenderer* line = Line(i)) line->SetPointCount(2);
  if (!initialLineDrawn) {
    co_await Grow(a, start, end, seconds / 2);
    initialLineDrawn = true;
  }
  Fold(a, b);
}

// ---- Through the lens's top, centre and bottom ----

void LensRaycastSimulation::OnEnable() {
  leadLine = 1;  // through the centre
  CreateLines(6, 3, 1000);
  LockDrag(true);
  Vec3 O = objectPivot->Position(), I = imagePivot->Position();
  StartRoutine(DrawLineOverTime(0, 1, O, lensTop->Position(), I, kGrowSeconds));
  StartRoutine(DrawLineOverTime(2, 3, O, lensPivot->Position(), I, kGrowSeconds));
  StartRoutine(DrawLineOverTime(4, 5, O, lensBottom->Position(), I, kGrowSeconds));
}

void LensRaycastSimulation::OnFrame() {
  if (!initialLineDrawn) return;
  LockDrag(false);
  Vec3 O = objectPivot->Position(), I = imagePivot->Position();
  bool seenBack = IsVirtual();
  SetRay(0, 3, RayThroughLens(O, lensTop->Position(), I, seenBack));
  SetRay(1, 4, RayThroughLens(O, lensPivot->Position(), I, seenBack));
  SetRay(2, 5, RayThroughLens(O, lensBottom->Position(), I, seenBack));
  SettleHeads();
}

// ---- The fan ----

Vec3 ManyRaycastSimulation::Direction(int j) const {
  // The fan is spread around the pivot's own right-hand axis, so it turns with the pivot.
  return explore::Quat::AngleAxis(FanAngle(j, numberOfRays), {0, 0, 1}) * pivot->Right();
}

void ManyRaycastSimulation::OnEnable() {
  int n = std::max(numberOfRays, 2);
  CreateLines(2 * n, 2, 0);
  LockDrag(true);
  Vec3 O = pivot->Position(), I = imagePivot->Position();
  for (int j = 0; j < n; ++j) {
    Vec3 d = Direction(j);
    if (auto hit = Cast(O, d, 2 * rayDistance, hitLayers)) {
      StartRoutine(DrawLineOverTime(2 * j, 2 * j + 1, O, HitPoint(hit), I, kGrowSeconds));
    } else {
      // With the default rayDistance of 100 the cast reaches 200 units and a miss is drawn 500
      // long, then cut to the view. The doubled time is halved again in DrawLineOverTimeSingle, so
      // a straight ray takes about as long as the two halves of a bent one.
      Vec3 far = O + d.Normalized() * (kMissReach * rayDistance);
      StartRoutine(DrawLineOverTimeSingle(2 * j, 2 * j + 1, O, far, 2 * kGrowSeconds));
    }
  }
}

void ManyRaycastSimulation::OnFrame() {
  if (!initialLineDrawn) return;
  LockDrag(false);
  Vec3 O = pivot->Position(), I = imagePivot->Position();
  bool seenBack = IsVirtual();
  int n = std::max(numberOfRays, 2);
  for (int j = 0; j < n; ++j) {
    Vec3 d = Direction(j);
    if (auto hit = Cast(O, d, 2 * rayDistance, hitLayers)) {
      SetRay(2 * j, 2 * j + 1, RayThroughLens(O, HitPoint(hit), I, seenBack));
    } else {
      // The empty back part folds the second line, which may still hold dashes from a frame in
      // which this ray met the lens.
      SetRay(2 * j, 2 * j + 1, {{O + kInFront, O + d.Normalized() * (kMissReach * rayDistance) + kInFront}, {}});
    }
  }
  SettleHeads();
}

// ---- The principal rays ----

void PrincipalRaycastSimulation::OnEnable() {
  leadLine = 2;  // the central ray
  // Must be on before the casts below, which look for the lens's plane.
  longCollider->SetActive(true);
  CreateLines(std::max(numberOfRays, kPrincipalLines), 0, 0);
  LockDrag(true);
  Vec3 O = pivot->Position(), I = imagePivot->Position();
  auto hit = [&](Vec3 from, Vec3 direction) {
    auto h = Cast(from, direction, rayDistance, hitLayers);
    return h ? HitPoint(h) : Vec3{};
  };
  // P1 is the lens plane at the object's height and P2 at the image's. For O = (-6, 1), I = (3,
  // -0.5) and a plane at x = 0 they are (0, 1) and (0, -0.5). A miss falls back to the origin, the
  // lens's centre.
  Vec3 P1 = hit(O, {1, 0, 0}), P2 = hit(I, {-1, 0, 0});
  StartRoutine(DrawLineOverTime(0, 1, O, P1, I, kGrowSeconds));
  StartRoutine(DrawLineOverTime(2, 3, O, P2, I, kGrowSeconds));
  StartRoutine(DrawLineOverTime(4, 5, O, Vec3{}, I, kGrowSeconds));
}

void PrincipalRaycastSimulation::OnFrame() {
  if (!initialLineDrawn) return;
  LockDrag(false);
  LensSimulation* lens = LensSimulation::Instance();
  if (!lens) return;
  Vec3 O = pivot->Position(), I = imagePivot->Position();
  Vec3 F = lens->focalPointF->Position(), Fprime = lens->focalPointNegativeF->Position();
  bool seenBack = IsVirtual();
  auto h1 = Cast(O, {1, 0, 0}, rayDistance, hitLayers);
  // Without a hit the frame ends here and the lines keep their last points.
  if (!h1) return;
  SetRay(0, 3, ParallelRay(O, HitPoint(h1), F, I, seenBack));
  // A virtual image stands on the object's side, so the cast towards the lens runs right instead
  // of left: from I = (-2, 2) it meets a plane at x = 0 at (0, 2).
  if (auto h2 = Cast(I, {seenBack ? 1.0f : -1.0f, 0, 0}, rayDistance, hitLayers))
    SetRay(1, 4, FocalRay(O, HitPoint(h2), Fprime, I, seenBack));
  SetRay(2, 5, CentralRay(O, I, seenBack));
  SettleHeads();
}

void PrincipalRaycastSimulation::OnDisable() {
  RayDrawing::OnDisable();
  // Left on, the plane could stop the fan's rays, whose default mask takes every layer.
  if (longCollider) longCollider->SetActive(false);
}

}  // namespace OpticGeometry
