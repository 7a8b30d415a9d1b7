#include "simulations/common/force_arrow.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "kit/shown.h"

namespace explore {

COMPONENT(ForceArrow, FIELDS(Arrow, LeftText, RightText, value), HANDLERS(OnShow));

namespace {
constexpr float kArrowScale = 2;     // the tip's scale at full size
constexpr float kValueShift = 0.3f;  // the value label sits off the bar's centre, towards its tip
constexpr float kLongEnough = 0.2f;  // shorter bars show no value
constexpr float kSliver = 1e-4f;     // the least drawn bar width
}  // namespace

ArrowParts SplitArrow(float length, float tipLength) {
  float tip = std::clamp(length, 0.0f, tipLength);
  return {tip, std::max(length - tip, 0.0f)};
}

void ForceArrow::OnStart() {
  sp_ = Owner().Get<SpriteRenderer>();
  if (sp_) barWidth_ = sp_->LocalSize().x;
}

void ForceArrow::OnFrame() {
  if (!sp_) return;
  float x = Owner().LocalScale().x;
  // The bar at its full length: the arrow's tail and point.
  sp_->size.x = barWidth_;
  Rect b = sp_->WorldBounds();
  if (Arrow) {
    Arrow->SetActive(x != 0);
    auto* tipPicture = Arrow->Get<SpriteRenderer>();
    float fullTip = (tipPicture ? tipPicture->LocalSize().x : 0) * kArrowScale;
    ArrowParts parts = SplitArrow(b.width, fullTip);
    float scale = fullTip > 0 ? kArrowScale * parts.tip / fullTip : kArrowScale;
    Vec3 a = Arrow->Position();
    if (x > 0) {
      Arrow->SetPosition({b.x + b.width - parts.tip / 2, a.y, a.z});
      Arrow->SetLocalScale({scale, scale, 1});
    } else if (x < 0) {
      Arrow->SetPosition({b.x + parts.tip / 2, a.y, a.z});
      Arrow->SetLocalScale({-scale, scale, 1});
    }
    // What the tip covers is not drawn twice, so the bar's square end never shows past the tip's slanted sides.
    // (A zero size would draw the picture at its own size, so an arrow that is all tip keeps a sliver.)
    if (b.width > 0) sp_->size.x = std::max(barWidth_ * parts.bar / b.width, kSliver);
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

void ForceArrow::OnDisable() { kit::SetShown({Arrow, LeftText, RightText, value}, false); }

void ForceArrow::OnShow(bool on) {
  if (sp_) sp_->SetEnabled(on);
  if (!Arrow) return;
  if (auto* tip = Arrow->Get<SpriteRenderer>()) tip->SetEnabled(on);
  for (const auto& child : Arrow->Children())
    if (auto* label = child->Get<Label>()) label->SetEnabled(on);
}

}  // namespace explore
