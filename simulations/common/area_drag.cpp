/*
 * Grabs an object under the pointer and moves it while keeping its picture inside a rectangle of
 * the stage. Each frame reads the corners afresh, then handles press, hold and release in that
 * order, so an object grabbed in a frame is already placed in that same frame.
 */
#include "simulations/common/area_drag.h"

#include <algorithm>

#include "engine/physics_scene/collider3d.h"
#include "engine/physics_scene/physics3d_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_input.h"

namespace explore {

COMPONENT(AreaDrag, FIELDS(SnappedElement, LeftBottom, RightTop, offset, lift, bodiesOnly, margin));

constexpr int kDragFrameRate = 60;
constexpr float kUnlimited = 1e6f;

// The centre's range shrinks by the half size at each end: in an area from 0 to 10, a half size of
// 2 allows 2 to 8, so 9 becomes 8.
Vec2 ClampInside(Vec2 p, Vec2 half, Vec2 low, Vec2 high) {
  auto clamp = [](float v, float lo, float hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
  };
  return {clamp(p.x, low.x + half.x, high.x - half.x), clamp(p.y, low.y + half.y, high.y - half.y)};
}

// With a lift of 2 and a half height of 1 the band is 3: a height of 1.5 gives half the lift, and
// 0 or below gives none.
Vec3 LiftAt(Vec3 lift, float height, float halfHeight) {
  float band = lift.y + halfHeight;
  if (lift.y <= 0 || band <= 0 || height >= band) return lift;
  return lift * std::max(height, 0.0f) / band;
}

Vec3 StagePointUnder(Vec2 screen) {
  Camera* cam = Camera::Main();
  if (!cam) return {};
  return cam->ScreenToStage(screen);
}

StageCorners CornersOf(const RectLayout* low, const RectLayout* high) {
  StageCorners c;
  if (low) c.low = StagePointUnder(low->ScreenRect().Center());
  if (high) c.high = StagePointUnder(high->ScreenRect().Center());
  return c;
}

void AreaDrag::OnStart() {
  Time::SetTargetFrameRate(kDragFrameRate);
  StageCorners c = CornersOf(LeftBottom.Get(), RightTop.Get());
  if (LeftBottom) LeftBottomPoint = c.low;
  if (RightTop) RightTopPoint = c.high;
}

// Uses the object's own sprite, or else its first child's. With neither, the size is zero and only
// margin keeps it from the edge.
Vec2 AreaDrag::HalfSize(const Object& o) const {
  const SpriteRenderer* r = o.Get<SpriteRenderer>();
  if (!r && o.ChildCount()) r = o.Child(0).Get<SpriteRenderer>();
  if (!r) return {};
  Rect b = r->WorldBounds();
  return {b.width / 2, b.height / 2};
}

void AreaDrag::OnFrame() {
  // The stage card moves when the window changes shape.
  StageCorners c = CornersOf(LeftBottom.Get(), RightTop.Get());
  if (LeftBottom) LeftBottomPoint = c.low;
  if (RightTop) RightTopPoint = c.high;
  UiInput* ui = UiInput::Current();
  Camera* cam = Camera::Main();
  if (!ui || !cam || ui->ControlSelected()) return;
  const InputState& in = ui->FrameInput();
  if (in.down) {
    RaycastHit hit;
    if (Physics3D::Raycast(cam->ScreenRay(in.position), kUnlimited, ~0u, hit) && hit.collider &&
        (!bodiesOnly || hit.collider->AttachedBody())) {
      SnappedElement = Ref<Object>(&hit.collider->Owner());
      // Taking lift off here cancels the lift taken off in the goal below. Pressing at y 5 on an
      // object at y 4 with a lift of 1 stores 0, and the goal becomes 5 - 0 - 1 + LiftAt: 5 with
      // the whole lift, 4 with none.
      offset = StagePointUnder(in.position) - SnappedElement->Position() - lift;
    }
  }
  if (in.held && SnappedElement) {
    Object& o = *SnappedElement;
    Vec2 half = HalfSize(o) + margin;
    Vec3 finger = StagePointUnder(in.position);
    Vec3 goal = finger - offset - lift + LiftAt(lift, finger.y - LeftBottomPoint.y, half.y);
    Vec2 kept = ClampInside(goal.XY(), half, LeftBottomPoint.XY(), RightTopPoint.XY());
    o.SetPosition({kept.x, kept.y, 0});
  }
  if (in.up) SnappedElement.Reset();
}

}  // namespace explore
