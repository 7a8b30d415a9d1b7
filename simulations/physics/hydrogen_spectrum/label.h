#pragma once
// What the pupil reads of a transition: the label beside the arrow (wavelength, energy and whether light is taken
// in or given out), the pointer on the spectrum scale, and the controls card's read-outs.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"

namespace HydrogenSpectrum {

class DimentionalArrowHandler;

class TextSnapController : public explore::Component {
 public:
  explore::Ref<explore::Object> SnapElement;  // the arrow
  explore::Ref<explore::Label> text;
  explore::Ref<explore::Object> textCard;  // the pill the label stands on, shown and hidden with it
  explore::Ref<DimentionalArrowHandler> arrowHandler;
  // The scale's tick marks, and the pointer that moves between them.
  explore::Ref<explore::RectLayout> nm0, nm100, nm500, nm1000, nm5000, nm10000, nm40000, Pointer;

  void OnLateFrame() override;

 private:
  void PlacePointer(float nanometres);
};

// The controls card: the jump from orbit to orbit, its wavelength, its energy and its series.
class TransitionCard : public explore::Component {
 public:
  explore::Ref<DimentionalArrowHandler> arrowHandler;
  explore::Ref<explore::Label> transition, wavelength, energy, series;

  void OnLateFrame() override;
};

}  // namespace HydrogenSpectrum
