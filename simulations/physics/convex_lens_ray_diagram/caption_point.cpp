#include "simulations/physics/convex_lens_ray_diagram/caption_point.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "simulations/physics/convex_lens_ray_diagram/stage_plane.h"

namespace OpticGeometry {

COMPONENT(CaptionPoint, FIELDS(point, tip, halfWidth, gap), REQUIRED(point, tip));

namespace {
constexpr float kNameHalfWidth = 1.6f;  // about half the name's pill, in world units, for keeping it in view
constexpr float kBeyondTip = 1.2f;      // more than half the pill's height
// Design pixels from the axis to the name's middle, at the least: the points' names beside the axis (about 34 px
// from it, above it beyond the lens and under it before) and half the pill (about 18 px), with a gap, so that a small
// image's name never covers them on whichever side it lies.
constexpr float kClearOfAxisPx = 60;
}  // namespace

void CaptionPoint::OnLateFrame() {
  explore::Camera* camera = explore::Camera::Main();
  if (!camera) return;
  explore::Vec3 base = Owner().Position(), end = tip->Position();
  explore::Vec3 middle{base.x, (base.y + end.y) / 2, base.z};
  View view = VisibleStage(*camera, middle.z);
  float side = base.x >= 0 ? 1.0f : -1.0f;
  float across = halfWidth * std::fabs(Owner().LocalScale().x) + gap;
  explore::Vec3 at{middle.x + side * across, middle.y, middle.z};
  // Near the stage's edge the name goes beyond the tip instead, clear of it, where no ray reaches.
  if (at.x + kNameHalfWidth > view.right || at.x - kNameHalfWidth < view.left)
    at = {end.x, end.y + (end.y < base.y ? -kBeyondTip : kBeyondTip), end.z};
  // Clear of the focal points and their names on the axis, whatever the image's size.
  explore::Rect pixels = camera->ViewportPixels();
  float unitsPerPx = pixels.height > 0 ? (view.top - view.bottom) / pixels.height
                                       : 0;  // design pixels are screen pixels on a 720 px tall screen
  if (end.y < base.y)
    at.y = std::min(at.y, base.y - kClearOfAxisPx * unitsPerPx);
  else
    at.y = std::max(at.y, base.y + kClearOfAxisPx * unitsPerPx);
  point->SetPosition(at);
  bool seen = view.Contains(middle.XY());
  if (point->ActiveSelf() != seen) point->SetActive(seen);
}

}  // namespace OpticGeometry
