#pragma once
// The card's live read-outs of the gas: the pressure the gauge's needle shows, the volume at the piston's face, and
// their product, which Boyle's law keeps the same.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"

namespace BoylesLaw {

class GasReadings : public explore::Component {
 public:
  explore::Ref<explore::Object> Handle, Needle;
  explore::Ref<explore::Label> PressureText, VolumeText, ProductText;
  float closedEnd = 57;   // the inside of the cylinder's closed end, in the handle's units
  float litre = 187.33f;  // the handle's units of cylinder length per litre

  void OnLateFrame() override;
};

}  // namespace BoylesLaw
