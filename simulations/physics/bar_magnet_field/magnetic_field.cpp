#include "simulations/physics/bar_magnet_field/magnetic_field.h"

#include "engine/scene/schema.h"

namespace MagneticField {

COMPONENT(Charge, BASE(explore::MagnetPole));
COMPONENT(CompassController, BASE(explore::GridCompass));
COMPONENT(MagneticFieldLines, BASE(explore::CompassGrid));
COMPONENT(TouchController, BASE(explore::AreaDrag));
COMPONENT(UIController, FIELDS(strength, strengthText, InnerField, BarMagnet, s1, s2, Compass),
          HANDLERS(OnStrengthChange, OnFlip, ShowInnerField, ShowCompass));

void UIController::OnCreate() {
  if (!Register()) return;
  OnStrengthChange();
}

void UIController::OnStrengthChange() {
  if (strength && strengthText) strengthText->SetText(explore::compass::PercentText(strength->Value()));
  ShowInnerField(innerShown_);
  // With no field a compass has nothing to point along: the big one's needle goes, as the small ones fade.
  if (Compass && Compass->ChildCount() > 0)
    if (auto* needle = Compass->Child(0).Get<explore::SpriteRenderer>()) needle->SetEnabled(HasField());
}

bool UIController::HasField() const { return !strength || strength->Value() > 0; }

void UIController::OnFlip() { explore::FlipMagnet(InnerField.Get(), BarMagnet.Get(), s1, s2); }

// A magnet of no strength has no field inside it either.
void UIController::ShowInnerField(bool on) {
  innerShown_ = on;
  if (InnerField) InnerField->SetActive(on && HasField());
}

void UIController::ShowCompass(bool on) {
  if (Compass) Compass->SetActive(on);
}

}  // namespace MagneticField
