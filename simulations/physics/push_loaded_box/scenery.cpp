/*
 * Late in the frame, brings the camera, the ground and the tile strips to the cart's x, leaving y
 * and z alone. A strip then slides its tiles back against the cart's velocity and moves an end
 * tile across once the cart passes the outer one. This relies on evenly spaced children in
 * left-to-right order.
 */
#include "simulations/physics/push_loaded_box/scenery.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"

namespace Acceleration {

COMPONENT(RoadController, FIELDS(Target, width, FrictionSlider));
COMPONENT(SkyBoxController, FIELDS(Target, width));
COMPONENT(GroundController, FIELDS(Target));
COMPONENT(CameraFollow, FIELDS(Target));
COMPONENT(RoadWords, FIELDS(slider, label));

using explore::Object;
using explore::Vec3;

namespace {
void FollowX(Object& o, const Object& target) {
  Vec3 p = o.Position();
  o.SetPosition({target.Position().x, p.y, p.z});
}
}  // namespace

void TileStrip::OnCreate() {
  if (Owner().ChildCount() >= 2) width = Owner().Child(1).LocalPosition().x - Owner().Child(0).LocalPosition().x;
}

void TileStrip::OnLateFrame() {
  Dress();
  if (!Target || Owner().ChildCount() < 3) return;
  Object& cart = Target->Owner();
  FollowX(Owner(), cart);
  // At 10 m/s and a 0.02 s frame the strip moves 0.2 with the cart; road tiles go back 0.2 and so
  // stand still, sky tiles only 0.01.
  float u = Target->Velocity().x * Parallax();
  for (size_t i = 0; i < 3; ++i) Owner().Child(i).Translate({-u * explore::FrameTime(), 0, 0});
  float x = cart.Position().x;
  if (x > Owner().Child(2).Position().x) {
    Object& first = Owner().Child(0);
    // Tiles at 0, w and 2w become w, 2w and 3w; the new sibling index keeps them in order for the
    // next test.
    first.Translate({3 * width, 0, 0});
    first.SetSiblingIndex(2);
  } else if (x < Owner().Child(0).Position().x) {
    Object& last = Owner().Child(2);
    last.Translate({-3 * width, 0, 0});
    last.SetSiblingIndex(0);
  }
}

void RoadController::Dress() {
  bool ice = FrictionSlider && FrictionSlider->Value() == 0;
  for (const auto& tile : Owner().Children())
    if (tile->ChildCount() > 0) tile->Child(0).SetActive(ice);
}

void SkyBoxController::Dress() {
  for (size_t i = 0; i < Owner().ChildCount() && i < 3; ++i)
    if (auto* sp = Owner().Child(i).Get<explore::SpriteRenderer>()) sp->flipX = i == 1;
}

void GroundController::OnLateFrame() {
  if (Target) FollowX(Owner(), *Target);
}

void CameraFollow::OnLateFrame() {
  explore::Camera* cam = explore::Camera::Main();
  if (cam && Target) FollowX(cam->Owner(), *Target);
}

void RoadWords::OnFrame() {
  if (!slider || !label) return;
  auto* l = label->Get<explore::Label>();
  if (!l) return;
  float mu = slider->Value();
  // Only an exact 0 reads as ice; 0.2 gives "Rough".
  l->SetText(mu == 0 ? "Ice" : mu < 0.14f ? "Smooth" : mu < 0.27f ? "Rough" : "Very rough");
}

}  // namespace Acceleration
