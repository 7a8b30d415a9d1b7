#include "simulations/physics/angular_momentum_conservation/decorations.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/ui_input.h"
#include "simulations/physics/angular_momentum_conservation/angular_momentum.h"

namespace ConservationOfAngularMomentum {

using explore::Object;
using explore::Vec3;

COMPONENT(OverlayController, FIELDS(OmegaVector, MomentumVector, OmegaVectorHead, MomentumVectorHead));
COMPONENT(TextSnapController, FIELDS(SnapElement, Offset));
COMPONENT(CameraController, FIELDS(cam, size), HANDLERS(SetVal));
COMPONENT(LatheMesh, FIELDS(profile, segments));
COMPONENT(SphereMesh);

namespace {
// An arrow keeps its name however short its run's factor draws it: only a zero vector, which has no direction, goes
// unnamed.
constexpr float kShownLength = 1e-4f;
constexpr float kSameLength = 1e-5f;  // relative
}  // namespace

float HeadSize(float length) {
  return std::clamp(std::fabs(length) * kArrowUnit / (2 * kHeadLength), kSmallestHead, 1.0f);
}

void OverlayController::OnLateFrame() {
  if (!OmegaVector || !MomentumVector) return;
  float a = OmegaVector->LocalScale().y, b = MomentumVector->LocalScale().y;
  auto set = [](const explore::Ref<Object>& arrow, const explore::Ref<Object>& head, float length, bool thin) {
    float w = thin ? kThinner : 1.0f;
    arrow->SetLocalScale({w, length, w});
    float h = w * HeadSize(length);
    if (head) head->SetLocalScale({h, h, h});
  };
  // Lengths that differ only by the rounding of L / (m r²) count as equal: then L is the thinner one.
  bool omegaLonger = a - b > kSameLength * std::max(std::fabs(a), std::fabs(b));
  set(OmegaVector, OmegaVectorHead, a, omegaLonger);
  set(MomentumVector, MomentumVectorHead, b, !omegaLonger);

  // Across the view and square to the axis: L on the left, ω on the right, each on the side its label is.
  explore::Camera* cam = explore::Camera::Main();
  Object* stand = OmegaVector->Parent();
  if (!cam || !stand) return;
  explore::Quat toStand = stand->Rotation().Inverse();
  Vec3 right = toStand * cam->Owner().Rotation() * Vec3::Right();
  Vec3 axis = Vec3::Up();  // the arrows lie along the stand's own y
  Vec3 across = right - axis * explore::Dot(right, axis);
  if (across.Length() < 1e-4f) return;  // looking along the view's own right: no side to choose
  across = across.Normalized() * kBeside;
  OmegaVector->SetLocalPosition(across);
  MomentumVector->SetLocalPosition(across * -1.0f);
  for (auto [arrow, head] : {std::pair{OmegaVector, OmegaVectorHead}, std::pair{MomentumVector, MomentumVectorHead}}) {
    if (!head || arrow->ChildCount() == 0 || arrow->Child(0).ChildCount() == 0) continue;
    Object& tip = arrow->Child(0).Child(0);
    head->SetPosition(tip.Position());
    head->SetRotation(tip.Rotation());
  }
}

void TextSnapController::OnStart() {
  if (auto* label = Owner().Get<explore::Label>()) name_ = label->Text();
}

// Seen down the axis an arrow is a point: "⊙" when it points at the viewer, "⊗" when it points away. It is the
// arrow's direction against the view that says so, not its length on the screen, since a short arrow seen from the
// side is still seen from the side.
std::string TextSnapController::EndOnMark(const explore::Camera& camera) const {
  const explore::Object* shaft = SnapElement->Parent();
  if (!shaft) return "";
  Vec3 along = SnapElement->Position() - shaft->Position();
  if (along.Length() < 1e-6f) return "";
  Vec3 view = camera.Owner().Rotation() * Vec3{0, 0, 1};
  float facing = explore::Dot(along.Normalized(), view);
  if (std::fabs(facing) < kEndOn) return "";
  // The camera looks along +z: a tip nearer than the base points at the viewer.
  return facing < 0 ? " ⊙" : " ⊗";
}

void TextSnapController::OnLateFrame() {
  auto* label = Owner().Get<explore::Label>();
  auto* rect = Owner().Get<explore::RectLayout>();
  explore::Camera* main = explore::Camera::Main();
  bool shown = SnapElement && SnapElement->Active() && SnapElement->LossyScale().y > kShownLength;
  if (label) label->SetEnabled(shown);
  if (Owner().ChildCount() > 0)
    if (auto* child = Owner().Child(0).Get<explore::Label>()) child->SetEnabled(shown);
  if (!shown || !rect || !main) return;
  Vec3 screen = main->WorldToScreen(SnapElement->Position());
  if (label) label->SetText(name_ + EndOnMark(*main));
  float scale = rect->Scale();
  if (scale <= 0) return;
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->anchoredPosition = {screen.x / scale + Offset.x, screen.y / scale + Offset.y};
}

float PinchedSize(float size, float closing) { return std::clamp(size + closing / kPinchPixels, kMinSize, kMaxSize); }

void CameraController::OnStart() {
  if (!cam) cam = explore::Ref<explore::Camera>(explore::Camera::Main());
  if (cam) fitted_ = cam->stage;
  size = kStartSize;
  Apply();
}

void CameraController::OnFrame() {
  explore::UiInput* ui = explore::UiInput::Current();
  if (!ui || ui->PointerOverControl()) return;
  // The wheel stands in for two fingers: a step away from the pupil spreads them by kPinchPixels.
  float wheel = ui->FrameInput().wheel.y;
  if (wheel == 0) return;
  explore::Log::Info("zooming");
  size = PinchedSize(size, -wheel * kPinchPixels);
  Apply();
}

void CameraController::SetVal(float val) {
  size = val;
  Apply();
}

void CameraController::Apply() {
  if (cam) cam->stage = fitted_ * (size / kStartSize);
}

void LatheMesh::OnCreate() {
  if (auto* r = Owner().Get<explore::MeshRenderer>())
    r->mesh = std::make_shared<const explore::MeshData>(explore::MakeLathe(profile, segments));
}

void SphereMesh::OnCreate() {
  if (auto* r = Owner().Get<explore::MeshRenderer>())
    r->mesh = std::make_shared<const explore::MeshData>(explore::MakeSphere(1));
}

}  // namespace ConservationOfAngularMomentum
