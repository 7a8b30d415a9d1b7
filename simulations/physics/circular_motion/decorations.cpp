#include "simulations/physics/circular_motion/decorations.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect_layout.h"
#include "kit/controls.h"
#include "kit/shown.h"
#include "simulations/physics/circular_motion/circular_motion_controller.h"

namespace CircularMotion {

using explore::Object;
using explore::Vec2;
using explore::Vec3;

COMPONENT(MaxRotController, FIELDS(Pivot, UpwardsConflicted, UpwardImage, DownwardImage, OutOfScreen, IntoScreen,
                                   UpwardLabel, UpwardLabelBacking, SideOnOnly));
COMPONENT(ArrowLabel, FIELDS(arrow, label, backing, avoid, avoidHeads, avoidNames, minPixels));

namespace {
constexpr float kAxisLabelWidth = 240;  // design pixels the end-on disc's name may take, as the scene gives it
constexpr float kPillPadding = 24;      // design pixels of pill beside a name's words, both sides together
}  // namespace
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
      // The words centred on a pill as wide as they are and a little more, its edge at the point.
      rect->sizeDelta.x = kAxisLabelWidth;
      float width = UpwardLabel->Measure().ink.x + kPillPadding;
      rect->pivot = {left ? 1.0f : 0.0f, 0.5f};
      rect->sizeDelta.x = width;
      UpwardLabel->alignment = explore::TextAlign::Center;
      if (auto* pill = UpwardLabelBacking ? UpwardLabelBacking->Get<explore::RectLayout>() : nullptr) {
        pill->pivot = rect->pivot;
        pill->sizeDelta.x = width;
      }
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
    auto* rect = label->Get<explore::RectLayout>();
    float scale = rect && rect->Scale() > 0 ? rect->Scale() : 1;
    seen = std::hypot(to.x - from.x, to.y - from.y) / scale >= minPixels;
  }
  if (label->ActiveSelf() != seen) label->SetActive(seen);
  if (backing && backing->ActiveSelf() != seen) backing->SetActive(seen);
  if (seen) StepAside(*camera);
}

float AsideShift(Vec2 at, Vec2 half, explore::Rect box, float gap) {
  Vec2 centre = box.Center();
  if (std::fabs(at.x - centre.x) >= box.width / 2 + half.x || std::fabs(at.y - centre.y) >= box.height / 2 + half.y)
    return 0;
  float right = box.x + box.width + half.x + gap - at.x;
  float left = box.x - half.x - gap - at.x;
  return std::fabs(right) < std::fabs(left) ? right : left;
}

void ArrowLabel::StepAside(const explore::Camera& camera) {
  auto* pin = label->Get<explore::kit::WorldPin>();
  auto* rect = label->Get<explore::RectLayout>();
  if (!pin || !pin->target || !rect) return;
  if (!homed_) {
    home_ = pin->offset;
    homed_ = true;
  }
  Vec3 point = pin->target->Position() + Vec3(home_);
  Vec3 at = camera.WorldToScreen(point);
  float perUnit = camera.WorldToScreen(point + Vec3{1, 0, 0}).x - at.x;  // screen pixels a world unit across
  if (perUnit <= 0) return;
  Vec2 half = rect->sizeDelta * rect->Scale() * 0.5f;
  float gap = kAsideGap * rect->Scale();
  auto seen = [&](const std::vector<explore::Ref<explore::SpriteRenderer>>& sprites) {
    std::vector<explore::Rect> boxes;
    for (const auto& a : sprites) {
      if (!a || !a->ActiveAndEnabled()) continue;
      explore::Rect b = a->WorldBounds();
      float z = a->Owner().Position().z;
      Vec3 low = camera.WorldToScreen({b.x, b.y, z}), high = camera.WorldToScreen({b.x + b.width, b.y + b.height, z});
      boxes.push_back(
          {std::min(low.x, high.x), std::min(low.y, high.y), std::fabs(high.x - low.x), std::fabs(high.y - low.y)});
    }
    return boxes;
  };
  std::vector<explore::Rect> soft = seen(avoidHeads), hard = seen(avoid);
  for (const auto& n : avoidNames)
    if (n && n->Owner().Active()) soft.push_back(n->ScreenRect());
  // Clear of the other names and heads where it can be, twice over, as a step aside from one may land on another;
  // then, whatever that left, off the hand and the body.
  float x = at.x;
  for (int pass = 0; pass < 2; ++pass)
    for (const explore::Rect& box : soft) x += AsideShift({x, at.y}, half, box, gap);
  for (int pass = 0; pass < 2; ++pass)
    for (const explore::Rect& box : hard) x += AsideShift({x, at.y}, half, box, gap);
  Vec2 offset = home_ + Vec2{(x - at.x) / perUnit, 0};
  pin->offset = offset;
  if (auto* pill = backing ? backing->Get<explore::kit::WorldPin>() : nullptr) pill->offset = offset;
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
