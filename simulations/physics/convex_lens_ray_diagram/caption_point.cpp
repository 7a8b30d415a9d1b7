#include "simulations/physics/convex_lens_ray_diagram/caption_point.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "simulations/physics/convex_lens_ray_diagram/optics.h"
#include "simulations/physics/convex_lens_ray_diagram/stage_plane.h"

namespace OpticGeometry {

COMPONENT(CaptionPoint, FIELDS(point, tip, pill, avoid, avoidNames, halfWidth, gap, edgeGap, axisBand, beyondTipFirst),
          REQUIRED(point, tip, pill));

using explore::Rect;
using explore::Vec2;
using explore::Vec3;

CaptionPlaces CaptionPlacesFor(Vec2 foot, Vec2 tip, float halfShaft, float away, Vec2 pill, float gap) {
  Vec2 middle{foot.x, (foot.y + tip.y) / 2};
  float up = tip.y >= foot.y ? 1.0f : -1.0f;  // the way from the foot to the tip
  float across = halfShaft + gap + pill.x / 2, along = gap + pill.y / 2;
  return {{middle.x + away * across, middle.y},
          {tip.x, tip.y + up * along},
          {middle.x - away * across, middle.y},
          {foot.x, foot.y - up * along}};
}

namespace {

Rect Around(Vec2 centre, Vec2 size) { return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}; }

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

bool Meet(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

void CaptionPoint::OnLateFrame() {
  explore::Camera* camera = explore::Camera::Main();
  if (!camera) return;
  Vec3 base = Owner().Position(), end = tip->Position();
  Vec3 middle{base.x, (base.y + end.y) / 2, base.z};
  View view = VisibleStage(*camera, middle.z);
  bool seen = view.Contains(base.XY()) && view.Contains(end.XY());  // as the image's picture is drawn
  if (point->ActiveSelf() != seen) point->SetActive(seen);
  if (!seen) return;

  float scale = std::max(pill->Scale(), 1e-3f);  // screen pixels a design pixel
  Vec3 footOnScreen = camera->WorldToScreen(base), tipOnScreen = camera->WorldToScreen(end);
  float pxPerUnit = std::fabs(camera->WorldToScreen(base + Vec3{1, 0, 0}).x - footOnScreen.x);
  float m = std::fabs(Owner().LocalScale().y);
  float halfShaft = halfWidth * m * ShaftWidthShare(m) * pxPerUnit;
  Vec2 size = pill->sizeDelta * scale;
  float away = base.x >= 0 ? 1.0f : -1.0f;
  CaptionPlaces places = CaptionPlacesFor(footOnScreen.XY(), tipOnScreen.XY(), halfShaft, away, size, gap * scale);

  Rect stage = camera->ViewportPixels();
  float inset = edgeGap * scale;
  stage = {stage.x + inset, stage.y + inset, stage.width - 2 * inset, stage.height - 2 * inset};
  float axis = camera->WorldToScreen({base.x, 0, base.z}).y, band = axisBand * scale;
  // Beside the arrow and beyond its tip the name keeps to the tip's side of the axis, clear of the points' names;
  // beyond the foot, to the other side. A place that would cross the axis's band is tried last, moved out of it.
  float tipSide = tipOnScreen.y >= footOnScreen.y ? 1.0f : -1.0f;
  // Each place, the side of the axis it keeps to, and whether it stands beside the shaft.
  struct Place {
    Vec2 at;
    float side;
    bool beside;
  };
  // The image's rays come to its tip from the lens's side, so that side is tried last; the object's rays leave its
  // tip towards the lens, so its name stands over the tip on the side away from the lens, slid along the stage's
  // edge rather than moved down into the rays.
  std::vector<Place> tried{Place{places.beside, tipSide, true}, Place{places.beyondTip, tipSide, false},
                           Place{places.beyondFoot, -tipSide, false}, Place{places.lensSide, tipSide, true}};
  // Beyond either end the name may slide along the stage's edge, clear of the shaft it stands over.
  auto slide = [&](float x) { return std::clamp(x, stage.x + size.x / 2, stage.x + stage.width - size.x / 2); };
  for (Place& p : tried)
    if (!p.beside) p.at.x = slide(p.at.x);
  if (beyondTipFirst) {
    Vec2 over{tipOnScreen.x + away * (size.x / 2 - halfShaft), places.beyondTip.y};
    over.x = slide(over.x);
    tried.insert(tried.begin(), Place{over, tipSide, false});
  }
  auto offAxis = [&](Vec2 at, float side) {
    float edge = axis + side * (band + size.y / 2);
    at.y = side > 0 ? std::max(at.y, edge) : std::min(at.y, edge);
    return at;
  };
  float tipMargin = gap * scale;
  Rect tipArea{tipOnScreen.x - tipMargin, tipOnScreen.y - tipMargin, 2 * tipMargin, 2 * tipMargin};
  Rect axisBandRect{stage.x, axis - band, stage.width, 2 * band};
  std::optional<Rect> object;
  if (avoid && avoid->Owner().Active()) {
    Rect b = avoid->WorldBounds();
    Vec3 low = camera->WorldToScreen({b.x, b.y, base.z}),
         high = camera->WorldToScreen({b.x + b.width, b.y + b.height, base.z});
    object =
        Rect{std::min(low.x, high.x), std::min(low.y, high.y), std::fabs(high.x - low.x), std::fabs(high.y - low.y)};
  }
  std::vector<Rect> names;
  for (const auto& name : avoidNames)
    if (name && name->Owner().Active()) names.push_back(name->ScreenRect());
  auto fits = [&](Vec2 at) {
    Rect r = Around(at, size);
    return Inside(r, stage) && !Meet(r, tipArea) && !Meet(r, axisBandRect) && !(object && Meet(r, *object)) &&
           std::none_of(names.begin(), names.end(), [&](const Rect& n) { return Meet(r, n); });
  };
  // Beside the arrow, a name moved out of the band that still stands beside the shaft is as good as one that needed
  // no move; any other place moved out of it is tried last.
  float low = std::min(footOnScreen.y, tipOnScreen.y), high = std::max(footOnScreen.y, tipOnScreen.y);
  for (Place& p : tried) {
    Vec2 moved = offAxis(p.at, p.side);
    if (p.beside && moved.y >= low && moved.y <= high) p.at = moved;
  }
  Vec2 chosen = offAxis(tried[0].at, tried[0].side);
  bool found = false;
  for (const Place& p : tried)
    if (!found && fits(p.at)) chosen = p.at, found = true;
  for (const Place& p : tried)
    if (!found && fits(offAxis(p.at, p.side))) chosen = offAxis(p.at, p.side), found = true;
  point->SetPosition(camera->ScreenToWorld({chosen.x, chosen.y, footOnScreen.z}));
}

}  // namespace OpticGeometry
