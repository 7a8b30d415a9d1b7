/*
 * Lays out an arrow from a bar and a tip, and keeps it readable as the view changes. Setting the
 * length places both parts at once; each late frame then uses the stored length to stretch the tip
 * and, if asked, roll the arrow towards the camera.
 */
#include "simulations/physics/circular_motion/vector_arrow.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/schema.h"

namespace CircularMotion {

using explore::Object;
using explore::SpriteRenderer;

COMPONENT(VectorArrow, FIELDS(Bar, Tip, faceViewer));
COMPONENT(FacingViewer);

float TipStretch(float foreshortening, float length, float tip) {
  if (tip <= 0) return 1;
  float wanted = foreshortening > 0 ? kTipSeenShare / foreshortening : kTipStretchMost;
  // Seen at half its length, an arrow of 0.4 with a 0.32 tip wants 1.8 but gets 1.25, the most its
  // length allows.
  return std::clamp(std::min(wanted, length / tip), 1.0f, kTipStretchMost);
}

void VectorArrow::OnLateFrame() {
  explore::Camera* cam = explore::Camera::Main();
  if (!cam) return;
  explore::Vec3 along = Owner().Rotation() * explore::Vec3::Right();
  explore::Vec3 view = cam->Owner().Forward();
  float into = explore::Dot(view, along);
  if (Tip) {
    float s = std::min(1.0f, length_ / kTipLength);
    // The root is the share of the length seen across the view; rounding can take into just past
    // 1, hence the floor at 0.
    float k = TipStretch(std::sqrt(std::max(0.0f, 1 - into * into)), length_, kTipLength * s);
    Tip->SetLocalScale({s * k, s, 1});
  }
  if (!faceViewer) return;
  // Taking out the view's part along the arrow leaves a facing square to it, so the turn keeps its
  // direction.
  explore::Vec3 face = view - along * into;
  if (face.Length() < 1e-4f) return;  // pointing at the camera: any face will do
  face = face.Normalized();
  Owner().SetRotation(explore::Quat::LookRotation(face, explore::Cross(face, along)));
}

void FacingViewer::OnLateFrame() { Owner().SetRotation(explore::Quat::Identity()); }

void VectorArrow::SetLength(float length) {
  length_ = std::max(length, 0.0f);
  if (Bar) Bar->SetLocalScale({length_, 1, 1});
  if (Tip) {
    // A short arrow gets a smaller tip, so that the tip never reaches back past the arrow's start.
    float s = std::min(1.0f, length_ / kTipLength);
    Tip->SetLocalPosition({length_, 0, 0});
    Tip->SetLocalScale({s, s, 1});
    Tip->SetActive(length_ > 0);
  }
}

void VectorArrow::PointBy(float sign) {
  if (sign == 0) return;
  Owner().SetLocalScale({sign > 0 ? 1.0f : -1.0f, 1, 1});
}

std::vector<SpriteRenderer*> VectorArrow::Sprites() const {
  std::vector<SpriteRenderer*> out;
  for (const explore::Ref<Object>& o : {Bar, Tip})
    if (o)
      if (auto* s = o->Get<SpriteRenderer>()) out.push_back(s);
  return out;
}

void VectorArrow::SetOrder(int order) {
  for (SpriteRenderer* s : Sprites()) s->sortingOrder = order;
}

// The bar's order if it has a sprite, else the tip's; 0 when neither has one.
int VectorArrow::Order() const {
  auto s = Sprites();
  return s.empty() ? 0 : s.front()->sortingOrder;
}

void VectorArrow::SetVisible(bool visible) { Owner().SetActive(visible); }

}  // namespace CircularMotion
