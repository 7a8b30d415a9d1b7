/*
 * Turns the pointer's press, hold and release into moving a piece and giving it a node. A press
 * records the piece and frees its node; each later held frame moves it and searches again; the
 * release acts on the last search, then clears the drag. Nodes don't store whether they are taken:
 * that is worked out from the pieces' EngagedNode, so changing that reference is what takes or
 * frees a node.
 */
#include "simulations/common/node_snap.h"

#include "engine/physics_scene/collider2d.h"
#include "engine/physics_scene/physics2d_system.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_input.h"

namespace explore::node_snap {

COMPONENT(Piece, FIELDS(EngagedNode, OriginalPosition), HANDLERS(Restart));
COMPONENT(SnapDrag, FIELDS(SnappedElement, SnappedDistance, offset, Pointer, NearestNode, ImaginaryPoint));

namespace {
float PlanarDistance(Vec2 a, Vec2 b) { return (a - b).Length(); }
Vec2 Flat(const Object& o) { return o.Position().XY(); }
}  // namespace

int NearestFreeNode(Vec2 piece, const std::vector<Vec2>& nodes, const std::vector<bool>& engaged, float snapDistance) {
  int nearest = -1;
  for (size_t i = 0; i < nodes.size(); ++i) {
    // Nodes past the end of a shorter `engaged` list count as free.
    if (i < engaged.size() && engaged[i]) continue;
    if (nearest < 0 || PlanarDistance(piece, nodes[nearest]) > PlanarDistance(piece, nodes[i]))
      nearest = static_cast<int>(i);
  }
  if (nearest >= 0 && PlanarDistance(piece, nodes[nearest]) > snapDistance) return -1;
  return nearest;
}

void Piece::OnStart() { OriginalPosition = Flat(Owner()); }

void Piece::OnLateFrame() {
  if (EngagedNode) {
    Vec3 p = EngagedNode->Position();
    Owner().SetPosition({p.x, p.y, 0});
  }
  ShowPose();
}

void Piece::Restart() {
  Owner().SetPosition({OriginalPosition.x, OriginalPosition.y, 0});
  EngagedNode.Reset();
}

bool SnapDrag::IfThisNodeEngaged(int kind, const Object* node) const {
  for (const Ref<Object>& piece : Pieces(kind)) {
    if (!piece) continue;
    auto* p = piece->Get<Piece>();
    if (p && p->EngagedNode && p->EngagedNode.Get() == node) return true;
  }
  return false;
}

void SnapDrag::FindNearestNode(int kind) {
  searched_ = true;
  NearestNode = ImaginaryPoint;
  if (!SnappedElement) return;
  std::vector<Ref<Object>> nodes = Nodes(kind);
  std::vector<Vec2> at;
  std::vector<bool> engaged;
  for (const Ref<Object>& n : nodes) {
    // A node that is gone keeps its place, marked engaged, so that index i still matches `nodes`.
    at.push_back(n ? Flat(*n) : Vec2{});
    engaged.push_back(!n || IfThisNodeEngaged(kind, n.Get()));
  }
  int i = NearestFreeNode(Flat(*SnappedElement), at, engaged, SnappedDistance);
  if (i >= 0) NearestNode = nodes[i];
  if (Pointer) {
    bool none = i < 0;
    Pointer->SetActive(!none);
    if (!none) Pointer->SetPosition(nodes[i]->Position());
  }
}

void SnapDrag::Press(Vec3 p) {
  for (Collider2D* c : Physics2D::OverlapPoint(p.XY())) {
    if (c->Owner().Tag() != kMovableTag) continue;
    SnappedElement = Ref<Object>(&c->Owner());
    // Keeps the grabbed spot under the finger: a press at (3, 2) on a piece at (2, 2) gives (1,
    // 0), so a move to (5, 2) puts the piece at (4, 2).
    offset = p.XY() - Flat(*SnappedElement);
    // While the node is set, OnLateFrame would pull the piece back onto it, and the search would
    // count it as taken.
    if (auto* piece = SnappedElement->Get<Piece>()) piece->EngagedNode.Reset();
    searched_ = false;
    PickedUp(*SnappedElement);
    return;
  }
}

bool SnapDrag::FoundNode() const { return searched_ && NearestNode && NearestNode.Get() != ImaginaryPoint.Get(); }

void SnapDrag::Dragged(Object& piece, Vec2 p) {
  piece.SetPosition({p.x - offset.x, p.y - offset.y, 0});
  if (auto* info = piece.Get<Piece>()) FindNearestNode(info->Kind());
}

void SnapDrag::Dropped(Object& piece) {
  auto* info = piece.Get<Piece>();
  if (!info) return;
  if (!FoundNode()) {
    info->Restart();
    return;
  }
  Vec3 at = NearestNode->Position();
  piece.SetPosition({at.x, at.y, 0});
  info->EngagedNode = NearestNode;
}

void SnapDrag::Release() {
  Ref<Object> piece = SnappedElement;
  // Must come before the resets below, because FoundNode reads NearestNode.
  if (piece) Dropped(*piece);
  SnappedElement.Reset();
  NearestNode.Reset();
  if (Pointer) Pointer->SetActive(false);
}

void SnapDrag::OnFrame() {
  if (!RunsLate()) Handle();
}

void SnapDrag::OnLateFrame() {
  if (RunsLate() && Time::Scale() != 0) Handle();
}

void SnapDrag::Handle() {
  UiInput* ui = UiInput::Current();
  Camera* cam = Camera::Main();
  if (!ui || !cam) return;
  const InputState& in = ui->FrameInput();
  Vec3 p = cam->ScreenToStage(in.position);
  // The press frame only picks up; the search runs from the next frame, so a quick tap finds no node.
  if (in.down) {
    Press(p);
  } else if (in.held && SnappedElement) {
    Dragged(*SnappedElement, p.XY());
  }
  // Tested apart from the press, so a press and release in one frame still ends the drag.
  if (in.up && SnappedElement) Release();
}

}  // namespace explore::node_snap
