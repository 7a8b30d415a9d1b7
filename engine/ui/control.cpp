/*
 * Supplies what controls share: the effective interactable state, the padded hit area, the
 * selection test and the state tint. Everything is read from the owner's other components or the
 * current UiInput when asked.
 */
#include "engine/ui/control.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/ui_input.h"

namespace explore {

bool Control::IsInteractable() const { return interactable && GroupStateOf(Owner()).interactable; }

RectLayout* Control::Layout() const { return Owner().Get<RectLayout>(); }

Rect Control::HitRect() const {
  RectLayout* r = Layout();
  if (!r) return {};
  Rect rect = r->ScreenRect();
  float s = r->Scale();
  // Padding is in design pixels: 10 at scale 1.5 moves the left edge by 15 and adds 30 to the
  // width.
  return {rect.x - hitPadding.x * s, rect.y - hitPadding.y * s, rect.width + 2 * hitPadding.x * s,
          rect.height + 2 * hitPadding.y * s};
}

bool Control::IsSelected() const {
  UiInput* ui = UiInput::Current();
  return ui && ui->Selected() == this;
}

Graphic* Control::LookTarget() const { return Owner().Get<Graphic>(); }

void Control::RefreshLook(bool pressed) {
  Graphic* g = LookTarget();
  if (!g) return;
  // Non-interactable wins over pressed.
  g->SetTint(!IsInteractable() ? kDimmedTint : pressed ? kPressedTint : Color::White());
}

void Control::OnDisable() {
  // Disabled is inert, not dimmed: the picture goes back to its plain look.
  if (Graphic* g = LookTarget()) g->SetTint(Color::White());
}

}  // namespace explore
