#pragma once
// The double-headed arrow between the two electrons: it spans the gap between them, its head points the way the
// electron jumps (outwards when light is taken in, inwards when it is given out), and it gives the transition's
// orbits, wavelength and energy to the label and the wave.
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace HydrogenSpectrum {

class DimentionalArrowHandler : public explore::Component {
 public:
  explore::Ref<explore::Object> start, end;  // the two electrons
  explore::Ref<explore::Object> Right, RightHead, Left, LeftHead;
  std::string Status;
  float eV = 0;
  float WaveLength = 0;  // nm
  float dir = 1;         // +1 absorption, -1 emission, 0 none
  // How much shorter than the gap between the electrons the arrow is drawn, leaving room for them.
  float gapLess = 4;

  void OnFrame() override;
  // An electron has landed on another orbit point: the wave starts for an emission and stops otherwise.
  void OnOrbitChange();

  int GetN() const;  // the start electron's orbit
  int GetP() const;  // the end electron's orbit
  float GetWavelength();
  float GetEV();
  explore::Vec3 MidPoint() const;
  // Whether the two electrons stand on different orbits, so that there is a transition at all.
  bool HasTransition() const { return GetN() != GetP(); }
};

}  // namespace HydrogenSpectrum
