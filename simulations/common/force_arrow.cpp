#include "simulations/common/force_arrow.h"

#include <cmath>

#include "engine/ui/label.h"

namespace explore {

namespace {
constexpr float kArrowGap = 0.64f;  // from the bar's end to the tip's centre
constexpr float kArrowScale = 2;
constexpr float kValueShift = 0.3f;  // the value label sits off the bar's centre, towards its tip
constexpr float kLongEnough = 0.2f;  // shorter bars show no value
}  // namespace

void ForceArrow::OnStart() { sp_ = Owner().Get<SpriteRenderer>(); }

void ForceArrow::OnFrame() {
  if (!sp_) return;
  float x = Owner().LocalScale().x;
  Rect b = sp_->WorldBounds();
  if (Arrow) {
    Arrow->SetActive(x != 0);
    Vec3 a = Arrow->Position();
    if (x > 0) {
      Arrow->SetPosition({b.x + b.width + kArrowGap, a.y, a.z});
      Arrow->SetLocalScale({kArrowScale, kArrowScale, 1});
    } else if (x < 0) {
      Arrow->SetPosition({b.x - kArrowGap, a.y, a.z});
      Arrow->SetLocalScale({-kArrowScale, kArrowScale, 1});
    }
  }
  if (x > 0 && RightText) {
    RightText->SetActive(true);
    if (LeftText) LeftText->SetActive(false);
  } else if (x < 0 && LeftText) {
    LeftText->SetActive(true);
    if (RightText) RightText->SetActive(false);
  } else if (x == 0 && LeftText && RightText) {
    LeftText->SetActive(false);
    RightText->SetActive(false);
  }
  if (value) {
    value->SetActive(std::fabs(x) >= kLongEnough);
    Vec2 c = b.Center();
    float shift = c.x > 0 ? kValueShift : -kValueShift;
    value->SetPosition({c.x + shift, c.y, 0});
  }
}

void ForceArrow::OnDisable() {
  for (const Ref<Object>& o : {Arrow, LeftText, RightText, value})
    if (o) o->SetActive(false);
}

void ForceArrow::OnShow(bool on) {
  if (sp_) sp_->SetEnabled(on);
  if (!Arrow) return;
  if (auto* tip = Arrow->Get<SpriteRenderer>()) tip->SetEnabled(on);
  for (const auto& child : Arrow->Children())
    if (auto* label = child->Get<Label>()) label->SetEnabled(on);
}

}  // namespace explore
