#include "simulations/physics/series_circuit_builder/input_handler.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "simulations/common/area_drag.h"
#include "simulations/physics/series_circuit_builder/game_controller.h"

namespace ElectricCurrent {

COMPONENT(InputHandler, FIELDS(_leftLimitX_Rect, _ShowSelectOptions_MaxDistance, leftLimit_XVal));

using explore::Vec3;

namespace {
constexpr float kCameraDepth = 10;    // the work area lies this far in front of the camera
constexpr float kCoincident = 0.02f;  // end points this close already touch
constexpr float kBoardMargin = 0.1f;  // world units kept between a dropped part and the board's edge

// The box round everything drawn under these objects: their shown pictures and lines.
struct Box {
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  void Add(float x, float y) {
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  bool Empty() const { return minX > maxX; }
};

void AddDrawn(const explore::Object& o, Box& box) {
  for (auto* s : o.GetAllInChildren<explore::SpriteRenderer>()) {
    if (!s->Enabled() || !s->sprite || s->color.a <= 0) continue;
    explore::Rect r = s->WorldBounds();
    box.Add(r.x, r.y);
    box.Add(r.x + r.width, r.y + r.height);
  }
  for (auto* l : o.GetAllInChildren<explore::LineRenderer>()) {
    if (!l->Enabled() || l->color.a <= 0) continue;
    explore::Mat4 toWorld = l->worldSpace ? explore::Mat4::Identity() : l->Owner().LocalToWorld();
    for (Vec3 p : l->points) {
      Vec3 w = toWorld.TransformPoint(p);
      box.Add(w.x, w.y);
    }
  }
}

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
  // The strip follows the shown board's edge (PaletteDock), so its limit is read where it stands now.
  if (_leftLimitX_Rect) leftLimit_XVal = _leftLimitX_Rect->Position().x * kPaletteLimitScale;
  if (part->CenterPoint().x <= leftLimit_XVal) {
    // Only the part dropped on the strip leaves the board: the rest of its circuit, carried along with it, goes
    // back where it stood before the drag, on the board and clear of the strip. A free wire end moved alone.
    AnchorPointsItem* pressedEnd = end_.Get();
    bool alone = pressedEnd && pressedEnd->IsAttachedToWire() && !pressedEnd->IsConnectedToAnotherAnchor();
    Vec3 back = initialPos_ - DraggedPosition();
    back.z = 0;
    if (hub && !alone && (back.x != 0 || back.y != 0)) MoveGroup(*part, back);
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
  AnchorPointsItem* pressedEnd = end_.Get();
  bool freeEnd = pressedEnd && pressedEnd->IsAttachedToWire() && !pressedEnd->IsConnectedToAnotherAnchor();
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
  KeepOnBoard(*part, freeEnd ? pressedEnd : nullptr);
  if (tap && hub) hub->ShowSelectionLayout(*part);
}

void InputHandler::KeepOnBoard(CircuitItem& part, AnchorPointsItem* freeEnd) {
  auto* camera = explore::Camera::Main();
  auto* hub = GameController::Instance();
  if (!camera || !hub) return;
  if (freeEnd && freeEnd->IsConnectedToAnotherAnchor()) freeEnd = nullptr;  // joined where it was dropped
  Box box;
  if (freeEnd) {
    AddDrawn(freeEnd->Owner(), box);
  } else {
    for (CircuitItem* item : hub->GroupOf(part)) AddDrawn(item->Owner(), box);
  }
  if (box.Empty()) return;
  explore::Rect board = camera->ShownStage();
  explore::Vec2 half{(box.maxX - box.minX) / 2 + kBoardMargin, (box.maxY - box.minY) / 2 + kBoardMargin};
  explore::Vec2 centre{(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2};
  explore::Vec2 kept =
      explore::ClampInside(centre, half, {board.x, board.y}, {board.x + board.width, board.y + board.height});
  Vec3 delta{kept.x - centre.x, kept.y - centre.y, 0};
  if (delta.x == 0 && delta.y == 0) return;
  if (freeEnd) {
    freeEnd->Owner().Translate(delta);
    part.AdjustLineRendererToAnchorPoints();
  } else {
    MoveGroup(part, delta);
  }
}

}  // namespace ElectricCurrent
