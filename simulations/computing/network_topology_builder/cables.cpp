/*
 * Draws cables between devices and keeps each one's line, click area and bookkeeping in step with
 * its two ends. A drag from a DeviceConnector finishes in ReleaseAt, which finds the target point,
 * creates the cable and records the link on both connectors. The cable then follows its ends each
 * frame, refits its collider late in the frame, and takes its link back when destroyed. A bus
 * cable also spreads connection points along its length. Started cables are counted in the
 * topology handler, and selected ones are listed with the delete handler.
 */
#include "simulations/computing/network_topology_builder/cables.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics_scene/physics2d_system.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "simulations/computing/network_topology_builder/delete_handler.h"
#include "simulations/computing/network_topology_builder/topology_handler.h"

namespace NetworkTopologies {

COMPONENT(DeviceConnector, FIELDS(attachedLineTemplate, connectedCount, connectLayer, currentTarget, attachedTargets,
                                  isDragging, previewWidth, previewColor));
COMPONENT(AttachedLine, FIELDS(line, polygonCollider, stPoint, endPoint, redSignal, signalDuration, isSelected,
                               normalColor, selectedColor));
COMPONENT(BusAttachedLine,
          FIELDS(line, polygonCollider, stPoint, endPoint, redSignal, signalDuration, isSelected, normalColor,
                 selectedColor, objectToDistribute, maxObjects, minDistanceBetweenObjects));

using explore::Object;
using explore::World;

namespace {
constexpr const char* kConnectorTag = "T1";
constexpr float kCableDepth = 0.05f;     // just behind the point it was drawn from
constexpr float kBusPointDepth = -0.1f;  // connection points sit in front of the bus line
constexpr float kSignalLinger = 0.5f;    // seconds a signal stays at the far end
constexpr float kShortestCable = 1e-3f;  // shorter than this, a cable has no click area
// A connector's cables: its own on the point, or on the point under a device body.
DeviceConnector* ConnectorOf(Object& o) { return o.GetInChildren<DeviceConnector>(); }
}  // namespace

// Returns the corners of a rectangle around the segment, in order round its edge. The normal is
// (-m, 1) divided by its length, for slope m; a vertical segment has no finite slope and takes (1,
// 0) instead. From (0, 0) to (4, 0) with width 2 the corners are (0, 1), (4, 1), (4, -1) and (0,
// -1).
std::array<Vec2, 4> CalculateColliderPoints(Vec2 p0, Vec2 p1, float width) {
  float h = width / 2;
  Vec2 n{1, 0};
  if (std::fabs(p1.x - p0.x) > 1e-6f) {
    float m = (p1.y - p0.y) / (p1.x - p0.x);
    float length = std::sqrt(1 + m * m);
    n = {-m / length, 1 / length};
  }
  return {p0 + n * h, p1 + n * h, p1 - n * h, p0 - n * h};
}

// One point for each whole spacing, held between 1 and maxObjects: length 5.5 at spacing 1 with a
// maximum of 4 gives 4, and length 0.3 gives 1. A spacing of zero or less cannot divide, so it
// asks for the maximum. The inner max keeps clamp's bounds in order when maxObjects is below 1.
int BusPointCount(float length, float spacing, int maxObjects) {
  int count = spacing > 0 ? static_cast<int>(std::floor(length / spacing)) : maxObjects;
  return std::clamp(count, 1, std::max(1, maxObjects));
}

bool IsConnectorName(const std::string& name) {
  std::string lower = name;
  // tolower is undefined for negative values other than EOF, which a plain char can hold, hence
  // the cast.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == "circle" || lower.find("terminal-circle") != std::string::npos;
}

// ---- connector points ----

void DeviceConnector::OnStart() {
  preview_ = &Owner().Add<explore::LineRenderer>();
  preview_->width = previewWidth;
  preview_->color = previewColor;
  preview_->sortingOrder = 5;
}

void DeviceConnector::OnPointerPress(const explore::PointerEvent&) { isDragging = true; }

void DeviceConnector::OnPointerDrag(const explore::PointerEvent& e) {
  if (!isDragging || !preview_) return;
  Vec3 p = Owner().Position();
  preview_->points = {p, {e.world.x, e.world.y, p.z}};
}

void DeviceConnector::OnPointerRelease(const explore::PointerEvent& e) {
  if (!isDragging) return;
  if (preview_) preview_->points.clear();
  isDragging = false;
  ReleaseAt({e.world.x, e.world.y});
}

// Links this point to the one under the release. A tagged object that is not itself a point is
// taken as a device body, whose first child is its point. The early returns all come before the
// counts and target lists change, so a refused release leaves those as they were.
void DeviceConnector::ReleaseAt(Vec2 world) {
  auto hits = explore::Physics2D::OverlapPoint(world, static_cast<uint32_t>(connectLayer));
  if (hits.empty()) {
    currentTarget.Reset();
    return;
  }
  // Of overlapping colliders, a connector point itself wins over the device body around it.
  explore::Collider2D* hit = hits.front();
  for (auto* c : hits)
    if (IsConnectorName(c->Owner().Name())) hit = c;
  Object& hitObject = hit->Owner();
  if (hitObject.Tag() != kConnectorTag) return;
  if (&hitObject == &Owner()) return;
  Object* target = &hitObject;
  if (!IsConnectorName(target->Name())) {
    if (target->ChildCount() == 0) return;
    target = &target->Child(0);
  }
  // A release on this point's own device lands on this point: no cable to itself.
  if (target == &Owner()) return;
  currentTarget = Ref<Object>(target);
  DeviceConnector* other = ConnectorOf(*target);
  if (!other) return;
  if (other->currentTarget.Get() == &Owner()) return;
  // Each end lists the other, so this refuses a second cable whichever side the first was drawn
  // from.
  if (std::find(attachedTargets.begin(), attachedTargets.end(), currentTarget) != attachedTargets.end()) return;
  if (!attachedLineTemplate) return;

  Object& cable = World::Current().Instantiate(*attachedLineTemplate, &Owner());
  cable.SetLocalPosition({0, 0, kCableDepth});
  // The ends must be set before the cable's first step, because Step destroys a cable that lacks
  // one.
  if (auto* line = cable.Get<AttachedLine>()) {
    line->stPoint = Ref<Object>(&Owner());
    line->endPoint = currentTarget;
  }
  ++connectedCount;
  ++other->connectedCount;
  attachedTargets.push_back(currentTarget);
  other->attachedTargets.push_back(Ref<Object>(&Owner()));
}

// ---- cables ----

void AttachedLine::OnStart() {
  if (auto* checker = TopologyHandler::Instance()) {
    signalDuration = checker->signalTransitionDuration;
    // OnDestroy takes this back, and only if started_ is set, so a cable that never started is not
    // subtracted.
    ++checker->vertices;
  }
  if (!line) line = Ref<explore::LineRenderer>(Owner().Get<explore::LineRenderer>());
  if (!polygonCollider) polygonCollider = Ref<explore::PolygonCollider2D>(Owner().Get<explore::PolygonCollider2D>());
  if (line) line->SetPointCount(2);
  started_ = true;
  UpdateLineRenderer();
  OnLateFrame();
}

void AttachedLine::OnFrame() { Step(); }

void AttachedLine::Step() {
  if (!stPoint || !endPoint) {
    World::Current().Destroy(Owner());
    return;
  }
  UpdateLineRenderer();
}

void AttachedLine::UpdateLineRenderer() {
  if (!line || !stPoint || !endPoint) return;
  line->SetPointCount(2);
  line->SetPoint(0, stPoint->Position());
  line->SetPoint(1, endPoint->Position());
}

// Refits the click area to the line as just drawn. The line's points are in world space and the
// collider's are local to this object, so the corners are transformed. A line too short to have a
// clear direction gets its collider switched off until it grows again.
void AttachedLine::OnLateFrame() {
  auto* collider = polygonCollider.Get();
  if (!collider || !line) return;
  if (line->points.size() < 2) {
    collider->SetEnabled(false);
    return;
  }
  Vec2 p0 = line->points[0].XY(), p1 = line->points[1].XY();
  if ((p1 - p0).Length() < kShortestCable) {
    collider->SetEnabled(false);
    return;
  }
  explore::Mat4 toLocal = Owner().WorldToLocal();
  std::vector<Vec2> corners;
  for (Vec2 c : CalculateColliderPoints(p0, p1, line->width))
    corners.push_back(toLocal.TransformPoint({c.x, c.y, 0}).XY());
  collider->points = corners;
  collider->SetEnabled(true);
}

void AttachedLine::OnPointerPress(const explore::PointerEvent&) {
  isSelected = !isSelected;
  if (line) line->color = isSelected ? selectedColor : normalColor;
  if (auto* deleter = DeleteHandler::Instance()) {
    if (isSelected) {
      deleter->selecteditems.Add(Ref<Object>(&Owner()));
    } else {
      deleter->selecteditems.Remove(Ref<Object>(&Owner()));
    }
  }
  explore::Log::Info("Hit The Line");
}

// Carries a signal from stPoint to endPoint, one step per frame. Both ends are read again each
// time, so the signal stays on a cable that is being moved; 0.5 s into a 2 s trip it is a quarter
// of the way along.
explore::Routine AttachedLine::MoveSignalRoutine() {
  if (!redSignal || !stPoint || !endPoint) co_return;
  // The signal is the cable's own child, so it goes with the cable whichever end is removed.
  Object& signal = World::Current().Instantiate(*redSignal, &Owner());
  signal_ = Ref<Object>(&signal);
  Ref<Object> self(&signal);
  float elapsed = 0;
  // A duration of zero skips the loop, so nothing is divided by it and the signal goes straight to
  // the far end.
  while (elapsed < signalDuration) {
    // Checked on every pass, since an end or the signal may have been destroyed while the routine
    // waited for the next frame.
    if (!stPoint || !endPoint || !self) co_return;
    float t = std::clamp(elapsed / signalDuration, 0.0f, 1.0f);
    Vec3 a = stPoint->Position(), b = endPoint->Position();
    self->SetPosition(a + (b - a) * t + Vec3{0, 0, -0.2f});
    elapsed += explore::FrameTime();
    co_await explore::NextFrame();
  }
  if (!self || !endPoint) co_return;
  self->SetPosition(endPoint->Position() + Vec3{0, 0, -0.2f});
  World::Current().Destroy(*self, kSignalLinger);
}

void AttachedLine::OnDestroy() {
  if (!started_) return;
  if (auto* checker = TopologyHandler::Instance()) --checker->vertices;
  if (Object* signal = signal_.Get()) World::Current().Destroy(*signal);
  auto detach = [](const Ref<Object>& end, const Ref<Object>& other) {
    Object* o = end.Get();
    if (!o) return;
    auto* c = o->Get<DeviceConnector>();
    if (!c) return;
    std::erase(c->attachedTargets, other);
    c->currentTarget.Reset();
    --c->connectedCount;
  };
  detach(stPoint, endPoint);
  detach(endPoint, stPoint);
}

// ---- the bus ----

void BusAttachedLine::Step() {
  // The base step destroys a cable that has lost an end, so the ends are tested again before the
  // length is measured.
  AttachedLine::Step();
  if (!stPoint || !endPoint) return;
  float length = (endPoint->Position() - stPoint->Position()).Length();
  int target = BusPointCount(length, minDistanceBetweenObjects, maxObjects);
  if (target != static_cast<int>(distributedObjects.size())) AdjustObjectCount(target);
  PositionDistributedObjects();
}

// Removes and adds at the back, so the remaining points keep their index. Without an
// objectToDistribute the list cannot grow, and the second loop must end rather than run for ever.
void BusAttachedLine::AdjustObjectCount(int targetCount) {
  while (static_cast<int>(distributedObjects.size()) > targetCount) {
    if (Object* o = distributedObjects.back().Get()) World::Current().Destroy(*o);
    distributedObjects.pop_back();
  }
  while (static_cast<int>(distributedObjects.size()) < targetCount && objectToDistribute) {
    Object& point = World::Current().Instantiate(*objectToDistribute, &Owner());
    distributedObjects.push_back(Ref<Object>(&point));
  }
}

// Spaces the points evenly and hides the first and last, which would fall on the cable's own ends.
// With five points, indices 1 to 3 show at a quarter, half and three quarters of the way; with one
// or two, none shows.
void BusAttachedLine::PositionDistributedObjects() {
  int count = static_cast<int>(distributedObjects.size());
  if (count == 0 || !stPoint || !endPoint) return;
  if (Object* first = distributedObjects.front().Get()) first->SetActive(false);
  if (Object* last = distributedObjects.back().Get()) last->SetActive(false);
  Vec3 a = stPoint->Position(), b = endPoint->Position();
  for (int i = 1; i <= count - 2; ++i) {
    Object* point = distributedObjects[i].Get();
    if (!point) continue;
    // A point that was last before the list grew is still hidden and has to be shown again.
    point->SetActive(true);
    point->SetPosition(a + (b - a) * (static_cast<float>(i) / (count - 1)));
    // Setting the world position also changes the local depth, so that is put right afterwards.
    Vec3 local = point->LocalPosition();
    point->SetLocalPosition({local.x, local.y, kBusPointDepth});
  }
}

}  // namespace NetworkTopologies
