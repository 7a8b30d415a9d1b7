#include "simulations/physics/boyles_law/readings.h"

#include "engine/scene/schema.h"
#include "simulations/physics/boyles_law/gas.h"

namespace BoylesLaw {

COMPONENT(GasReadings, FIELDS(Handle, Needle, PressureText, VolumeText, ProductText, closedEnd, litre));

namespace {
void SetText(const explore::Ref<explore::Label>& label, const std::string& text) {
  if (label && label->Text() != text) label->SetText(text);
}
}  // namespace

// After the handle has moved and set the needle, so that the card reads what the gauge shows this frame.
void GasReadings::OnLateFrame() {
  if (!Handle || !Needle) return;
  float pressure = DialReading(SignedAngle(Needle->LocalEuler().z));
  Readings r = ShownReadings(pressure, VolumeAt(Handle->LocalPosition().x, closedEnd, litre));
  SetText(PressureText, r.pressure);
  SetText(VolumeText, r.volume);
  SetText(ProductText, r.product);
}

}  // namespace BoylesLaw
