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

// After the handle has moved this frame: the card reads the gas at the volume the piston now holds.
void GasReadings::OnLateFrame() {
  if (!Handle || !Needle) return;
  float volume = VolumeAt(Handle->LocalPosition().x, closedEnd, litre);
  Readings r = ShownReadings(PressureAt(volume), volume);
  SetText(PressureText, r.pressure);
  SetText(VolumeText, r.volume);
  SetText(ProductText, r.product);
}

}  // namespace BoylesLaw
