#include "simulations/physics/bar_magnet_field/magnetic_field.h"

#include "engine/scene/schema.h"

namespace MagneticField {

COMPONENT(Charge, FIELDS(sign, value));
COMPONENT(CompassController, FIELDS(V, tick, strength));
COMPONENT(MagneticFieldLines,
          FIELDS(charge1, charge2, LeftBottom, RightTop, compass, container, charges, MainCompass, compassScale,
                 keepInVanishingField, turnMainCompass),
          HANDLERS(ChangeFieldVisibility));
COMPONENT(TouchController, FIELDS(LeftBottom, RightTop, lift, bodiesOnly));
COMPONENT(UIController, FIELDS(strength, strengthText, InnerField, BarMagnet, s1, s2, Compass),
          HANDLERS(OnStrengthChange, OnFlip, ShowInnerField, ShowCompass));

namespace {
Ref<UIController> instance;
}  // namespace

UIController* UIController::Instance() { return instance.Get(); }

void UIController::OnCreate() {
  instance = Ref<UIController>(this);
  OnStrengthChange();
}

void UIController::OnStrengthChange() {
  if (strength && strengthText) strengthText->SetText(explore::compass::PercentText(strength->Value()));
}

void UIController::OnFlip() { explore::FlipMagnet(InnerField.Get(), BarMagnet.Get(), s1, s2); }

void UIController::ShowInnerField(bool on) {
  if (InnerField) InnerField->SetActive(on);
}

void UIController::ShowCompass(bool on) {
  if (Compass) Compass->SetActive(on);
}

}  // namespace MagneticField
