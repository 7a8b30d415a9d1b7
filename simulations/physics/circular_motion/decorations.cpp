#include "simulations/physics/circular_motion/decorations.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect_layout.h"
#include "kit/controls.h"
#include "kit/shown.h"
#include "simulations/physics/circular_motion/circular_motion_controller.h"

namespace CircularMotion {

using explore::Object;
using explore::Vec3;

COMPONENT(MaxRotController, FIELDS(Pivot, UpwardsConflicted, UpwardImage, DownwardImage, OutOfScreen, IntoScreen,
                                   UpwardLabel, SideOnOnly));
COMPONENT(ArrowLabel, FIELDS(arrow, label, backing, minPixels));
COMPONENT(LayeringController, FIELDS(c1, c2, minLayer, canBeNegative));
COMPONENT(SignedAngleCalculator, FIELDS(Angle));
COMPONENT(PerpendicularHandler);

AxialLook AxialLookAt(float tilt) {
  if (tilt < kEndOnBelow) return {false, true, false};
  if (tilt > kSideAbove) return {true, false, true};
  return {true, false, false};
}

Orders LayerOrders(float length1, float length2, float omega, float alpha, bool canBeNegative, int minLayer) {
  if (canBeNegative) {
    if (omega < 0 && alpha >= 0) return {-1, 2};
    if (alpha < 0 && omega >= 0) return {2, -1};
    if (alpha < 0 && omega < 0) return omega > alpha ? Orders{-1, -2} : Orders{-2, -1};
  }
  if (length1 > length2) return {minLayer, minLayer + 1};
  return {minLayer + 1, minLayer};
}

std::vector<Vec3> ArcPoints(float sweptAngle, float omega, float radius) {
  float fill = ArcFill(sweptAngle, omega);
  if (fill <= 0) return {};
  // Anticlockwise from 0 for ω > 0; for ω < 0 the fill runs clockwise from 0 and ends at the body as well.
  float span = fill * 360 * (omega > 0 ? 1.0f : -1.0f);
  int n = std::max(2, static_cast<int>(std::ceil(kArcPoints * fill)) + 1);
  std::vector<Vec3> points;
  points.reserve(n);
  for (int i = 0; i < n; ++i) {
    float a = span * static_cast<float>(i) / static_cast<float>(n - 1) / explore::kDegreesPerRadian;
    points.push_back({radius * std::cos(a), radius * std::sin(a), 0});
  }
  return points;
}

EndOn EndOnLook(float omega, float alpha) {
  if (omega == 0 && alpha == 0) return {};
  if (omega == 0) return {true, alpha > 0, "α"};
  if (alpha == 0) return {true, omega > 0, "ω"};
  return {true, omega > 0, (omega > 0) == (alpha > 0) ? "ω, α" : "ω (α the other way)"};
}

void MaxRotController::OnLateFrame() {
  if (!Pivot) return;
  AxialLook look = AxialLookAt(Pivot->Tilt());
  explore::kit::SetShown(UpwardsConflicted, look.arrows);
  explore::kit::SetShown(SideOnOnly, !look.endOn);
  if (UpwardImage) UpwardImage->SetActive(look.endOn);
  if (DownwardImage) DownwardImage->SetActive(look.sideOn);
  if (look.endOn) ShowEndOn();
}

// The arrow's value along its own axis, signed toward the camera, which looks along +z.
float MaxRotController::TowardViewer(size_t i, float value) const {
  if (i >= UpwardsConflicted.size() || !UpwardsConflicted[i] || value == 0) return 0;
  const VectorArrow* a = UpwardsConflicted[i]->Get<VectorArrow>();
  if (!a) return 0;
  Vec3 along = UpwardsConflicted[i]->Rotation() * Vec3{a->Direction(), 0, 0};
  return along.z < 0 ? 1.0f : -1.0f;
}

void MaxRotController::ShowEndOn() {
  auto* lab = CircularMotionController::Instance();
  if (!lab || !UpwardImage) return;
  EndOn look = EndOnLook(TowardViewer(0, lab->InitialOmega), TowardViewer(1, lab->InitialAlpha));
  if (!look.shown) {
    UpwardImage->SetActive(false);
    return;
  }
  if (auto* sprite = UpwardImage->Get<explore::SpriteRenderer>()) {
    const explore::SpriteRef& face = look.towardViewer ? OutOfScreen : IntoScreen;
    if (face) sprite->sprite = face;
  }
  if (UpwardLabel) {
    UpwardLabel->SetText(look.label);
    // The name stands across the centre from the body and runs away from the centre, so that it never lies over
    // the arc round the centre: to the left of its point on the left-hand side, to the right on the right.
    auto* pin = UpwardLabel->Owner().Get<explore::kit::WorldPin>();
    auto* rect = UpwardLabel->Owner().Get<explore::RectLayout>();
    if (pin && pin->target && rect) {
      bool left = pin->target->Position().x < UpwardImage->Position().x;
      rect->pivot = {left ? 1.0f : 0.0f, 0.5f};
      UpwardLabel->alignment = left ? explore::TextAlign::Right : explore::TextAlign::Left;
    }
  }
}

void ArrowLabel::OnLateFrame() {
  explore::Camera* camera = explore::Camera::Main();
  if (!arrow || !label || !camera) return;
  bool seen = false;
  if (arrow->Owner().Active() && arrow->Tip) {
    Vec3 from = camera->WorldToScreen(arrow->Owner().Position());
    Vec3 to = camera->WorldToScreen(arrow->Tip->Position());
    seen = std::hypot(to.x - from.x, to.y - from.y) >= minPixels;
  }
  if (label->ActiveSelf() != seen) label->SetActive(seen);
  if (backing && backing->ActiveSelf() != seen) backing->SetActive(seen);
}

void LayeringController::OnLateFrame() {
  auto* lab = CircularMotionController::Instance();
  if (!lab || !c1 || !c2) return;
  Orders o = LayerOrders(c1->Length(), c2->Length(), lab->InitialOmega, lab->InitialAlpha, canBeNegative, minLayer);
  c1->SetOrder(o.c1);
  c2->SetOrder(o.c2);
}

void SignedAngleCalculator::OnLateFrame() {
  auto* lab = CircularMotionController::Instance();
  if (!lab || !Angle) return;
  Angle->worldSpace = false;
  Angle->points = ArcPoints(SweptAngle(lab->BodyAngle()), lab->InitialOmega, kArcRadius);
}

// The right angle between radius and velocity sits on the velocity's side.
void PerpendicularHandler::OnFrame() {
  auto* lab = CircularMotionController::Instance();
  if (!lab) return;
  float w = lab->InitialOmega;
  Owner().SetLocalScale(w > 0 ? Vec3{1, 1, 1} : w < 0 ? Vec3{1, -1, 1} : Vec3{0, 0, 0});
}

}  // namespace CircularMotion
