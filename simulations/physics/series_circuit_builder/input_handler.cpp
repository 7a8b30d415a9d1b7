#include "simulations/physics/series_circuit_builder/input_handler.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "simulations/physics/series_circuit_builder/game_controller.h"

namespace ElectricCurrent {

COMPONENT(InputHandler, FIELDS(_leftLimitX_Rect, _ShowSelectOptions_MaxDistance, leftLimit_XVal));

using explore::Vec3;

namespace {
constexpr float kCameraDepth = 10;    // the work area lies this far in front of the camera
constexpr float kCoincident = 0.02f;  // end points this close already touch

float FlatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool InGroup(const std::vector<CircuitItem*>& group, const CircuitItem* item) {
  for (CircuitItem* g : group)
    if (g == item) return true;
  return false;
}
}  // namespace

void InputHandler::OnStart() {
  if (_leftLimitX_Rect) leftLimit_XVal = _leftLimitX_Rect->Position().x * kPaletteLimitScale;
}

Vec3 InputHandler::PointerWorld(explore::Vec2 screen) const {
  auto* camera = explore::Camera::Main();
  Vec3 p = camera ? camera->ScreenToWorld({screen.x, screen.y, kCameraDepth}) : Vec3{screen.x, screen.y, 0};
  p.z = 0;
  return p;
}

Vec3 InputHandler::DraggedPosition() const {
  if (end_) return end_->Owner().Position();
  return part_ ? part_->Owner().Position() : Vec3{};
}

void InputHandler::Press(CircuitItem& part, AnchorPointsItem* end, explore::Vec2 screen) {
  if (IsDragging()) return;
  auto* hub = GameController::Instance();
  if (lastPressed_ && hub) hub->HideSelectionLayout();
  part_ = Ref<CircuitItem>(&part);
  end_ = Ref<AnchorPointsItem>(end);
  carried_ = end ? Ref<CircuitItem>() : part_;
  lastPressed_ = part_;
  Vec3 hit = PointerWorld(screen);
  offset_ = DraggedPosition() - hit;
  offset_.z = 0;
  initialPos_ = DraggedPosition();
  StartSearch();
}

void InputHandler::SetDragTarget(CircuitItem& part) {
  auto* hub = GameController::Instance();
  if (lastPressed_ && lastPressed_.Get() != &part && hub) hub->HideSelectionLayout();
  part_ = Ref<CircuitItem>(&part);
  end_.Reset();
  carried_ = part_;
  lastPressed_ = part_;
  offset_ = {};
  initialPos_ = part.Owner().Position();
  StartSearch();
}

void InputHandler::StartSearch() {
  if (end_) {
    search_ = {Search{end_, {}}, Search{end_->SiblingAnchor, {}}};
  } else {
    search_ = {Search{part_->_anchorPointRight, {}}, Search{part_->_anchorPointLeft, {}}};
  }
}

void InputHandler::MoveGroup(CircuitItem& part, Vec3 delta) {
  auto* hub = GameController::Instance();
  if (!hub) return;
  for (CircuitItem* item : hub->GroupOf(part)) {
    item->Owner().Translate(delta);
    item->AdjustLineRendererToAnchorPoints();
  }
}

void InputHandler::Drag(explore::Vec2 screen) {
  CircuitItem* part = part_.Get();
  if (!part) return;
  Vec3 p = PointerWorld(screen) + offset_;
  AnchorPointsItem* end = end_.Get();
  if (end && end->IsAttachedToWire() && !end->IsConnectedToAnotherAnchor()) {
    // A free wire end moves alone and stretches its wire; it stays in front of the parts, so it can be pressed.
    p.z = end->Owner().Position().z;
    end->Owner().SetPosition(p);
    part->AdjustLineRendererToAnchorPoints();
  } else {
    Vec3 at = end ? end->Owner().Position() : part->Owner().Position();
    MoveGroup(*part, p - at);
  }
  SnapSearch();
}

bool InputHandler::Pull(AnchorPointsItem& end, AnchorPointsItem& onto) {
  CircuitItem* part = end.AttachTo_Behaviour.Get();
  auto* hub = GameController::Instance();
  if (!part || !hub) return false;
  Vec3 delta = onto.CenterPoint() - end.CenterPoint();
  delta.z = 0;
  if (end.IsAttachedToWire() && !end.IsConnectedToAnotherAnchor() && carried_.Get() != part) {
    // A free wire end, dragged or not, goes onto its partner itself: no gap is ever joined. A wire carried whole
    // keeps its shape instead and is pulled along with its end, as any other part is, so it is never left bent.
    end.Owner().Translate(delta);
    part->AdjustLineRendererToAnchorPoints();
    return true;
  }
  // Anything else carries its group; a group cannot be pulled onto itself.
  if (InGroup(hub->GroupOf(*part), onto.AttachTo_Behaviour.Get()))
    return FlatDistance(onto.CenterPoint(), end.CenterPoint()) < kCoincident;
  MoveGroup(*part, delta);
  return true;
}

void InputHandler::SnapSearch() {
  auto* hub = GameController::Instance();
  if (!hub) return;
  auto model = hub->BuildModel();
  auto anchors = hub->Anchors();
  float range = hub->snapConnectOnDistance;
  for (Search& s : search_) {
    s.nearest.Reset();
    AnchorPointsItem* end = s.end.Get();
    if (!end || end->IsConnectedToAnotherAnchor()) continue;
    int endIndex = model.EndOf(*end);
    AnchorPointsItem* best = nullptr;
    float bestDistance = range;
    for (AnchorPointsItem* candidate : anchors) {
      if (!IsSnapPartner(endIndex, model.EndOf(*candidate), model.partner)) continue;
      float d = FlatDistance(end->CenterPoint(), candidate->CenterPoint());
      if (d < bestDistance) {
        best = candidate;
        bestDistance = d;
      }
    }
    if (best && Pull(*end, *best)) s.nearest = Ref<AnchorPointsItem>(best);
  }
}

void InputHandler::Release() {
  CircuitItem* part = part_.Get();
  if (!part) return;
  auto* hub = GameController::Instance();
  if (part->CenterPoint().x <= leftLimit_XVal) {
    part_.Reset();
    end_.Reset();
    carried_.Reset();
    lastPressed_.Reset();
    search_ = {};
    if (hub) hub->Delete(*part);
    return;
  }
  dragableDistanceTravelled = explore::Distance(initialPos_, DraggedPosition());
  bool tap = dragableDistanceTravelled <= _ShowSelectOptions_MaxDistance;
  part_.Reset();
  end_.Reset();
  // Join what lies in range; the first junction may carry the part, so each is checked again as it is made.
  for (Search& s : search_) {
    AnchorPointsItem* end = s.end.Get();
    AnchorPointsItem* onto = s.nearest.Get();
    if (!end || !onto || !hub || end->IsConnectedToAnotherAnchor() || onto->IsConnectedToAnotherAnchor()) continue;
    if (FlatDistance(end->CenterPoint(), onto->CenterPoint()) < kCoincident || Pull(*end, *onto))
      if (FlatDistance(end->CenterPoint(), onto->CenterPoint()) < kCoincident) hub->Join(*end, *onto);
  }
  search_ = {};
  carried_.Reset();
  if (tap && hub) hub->ShowSelectionLayout(*part);
}

}  // namespace ElectricCurrent
