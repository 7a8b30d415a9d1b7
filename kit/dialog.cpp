/*
 * Drives a modal through its owner's active flag, which is also what Showing reads. Show activates
 * the owner and starts the fade and the card's growth, OnFrame turns Escape into Hide, and the two
 * star helpers light a row and animate the lights.
 */
#include "kit/dialog.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_input.h"

namespace explore::kit {

COMPONENT(Dialog, FIELDS(card, closesOnBack), HANDLERS(Show, Hide));

namespace {
constexpr float kEaseSeconds = 0.25f;
constexpr float kCardStartScale = 0.9f;
}  // namespace

void Dialog::Show() {
  // Showing an open dialog again would restart its fade from zero.
  if (Showing()) return;
  Owner().SetActive(true);
  if (auto* group = Owner().Get<CanvasGroup>()) {
    group->alpha = 0;
    // The tween may outlive the group, so each step looks it up through a Ref and skips when it is
    // gone.
    Ref<CanvasGroup> g(group);
    Tween::Value(Ref<Entity>(group), 0, 1, kEaseSeconds, [g](float a) {
      if (auto* c = g.Get()) c->alpha = a;
    }).IgnoreTimeScale();
  }
  if (card) {
    card->SetLocalScale(Vec3::One() * kCardStartScale);
    Tween::Scale(card, Vec3::One(), kEaseSeconds).SetEase(Ease::OutBack).IgnoreTimeScale();
  }
}

void Dialog::Hide() { Owner().SetActive(false); }

void Dialog::OnFrame() {
  if (!closesOnBack || !Showing()) return;
  UiInput* input = UiInput::Current();
  if (!input) return;
  const auto& keys = input->FrameInput().keys;
  if (std::find(keys.begin(), keys.end(), "Escape") != keys.end()) Hide();
}

void LightStars(Object& row, int lit) {
  for (size_t i = 0; i < row.ChildCount(); ++i) {
    Object& star = row.Child(i);
    if (star.ChildCount() > 0) star.Child(0).SetActive(static_cast<int>(i) < lit);
  }
}

void GrowStarsIn(Object& row, int lit, float seconds) {
  // This only scales the lights, so LightStars must have shown them. With seconds 0.2, star 0
  // starts at once and star 1 after 0.2.
  for (size_t i = 0; i < row.ChildCount() && static_cast<int>(i) < lit; ++i) {
    Object& star = row.Child(i);
    if (star.ChildCount() == 0) continue;
    Object& light = star.Child(0);
    light.SetLocalScale(Vec3::Zero());
    Tween::Scale(Ref<Object>(&light), Vec3::One(), seconds)
        .SetEase(Ease::OutBack)
        .SetDelay(seconds * static_cast<float>(i))
        .IgnoreTimeScale();
  }
}

}  // namespace explore::kit
