#include "simulations/biology/heart_word_quiz/pop_up.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect_layout.h"

namespace Heart {

COMPONENT(EnableDisableElement, FIELDS(isScaleUp, isScaleOnly));

namespace {
constexpr float kMarkSeconds = 1.21f;
constexpr float kGrowSeconds = 1.2f;
constexpr float kGrowthPerFrame = 0.02f;  // added to the scale's aim on each axis, each frame
constexpr float kRisePerFrame = 2;        // design pixels added to the position's aim, each frame
}  // namespace

void EnableDisableElement::OnEnable() {
  if (!placed_) {
    auto* layout = Owner().Get<explore::RectLayout>();
    start_ =
        layout ? explore::Vec3{layout->anchoredPosition.x, layout->anchoredPosition.y, 0} : Owner().LocalPosition();
    placed_ = true;
  }
  StartRoutine(Show());
}

explore::Routine EnableDisableElement::Show() {
  explore::Object& o = Owner();
  auto* layout = o.Get<explore::RectLayout>();
  if (!isScaleUp) {
    co_await explore::Seconds(kMarkSeconds);
  } else {
    float elapsed = 0;
    while (elapsed < kGrowSeconds) {
      float f = std::clamp(elapsed / kGrowSeconds, 0.0f, 1.0f);
      explore::Vec3 scale = o.LocalScale();
      o.SetLocalScale(scale + (explore::Vec3{kGrowthPerFrame, kGrowthPerFrame, kGrowthPerFrame}) * f);
      if (isScaleOnly && layout) layout->anchoredPosition.y += kRisePerFrame * f;
      elapsed += explore::Time::Delta();
      co_await explore::NextFrame();
    }
  }
  o.SetLocalScale({1, 1, 1});
  // Back where it started, so that the next showing rises from the same place.
  if (layout) layout->anchoredPosition = {start_.x, start_.y};
  o.SetActive(false);
}

}  // namespace Heart
