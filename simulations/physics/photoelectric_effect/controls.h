#pragma once
// The controls card: the photon energy and intensity sliders, the choice of metal and slow motion. Each change is
// passed to the photons and the graph, and the card and the stage read out what it gives.
#include "engine/render/sprite_renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace PHOTOELECTRIC_EFFECT {

class UIController : public explore::Component {
 public:
  explore::Ref<explore::Slider> EnergySlider;  // hundredths of an eV above 1.65 eV
  explore::Ref<explore::Label> text;           // the photon label
  explore::Ref<explore::Label> lightName;      // "Ultraviolet light"
  explore::Ref<explore::Slider> IntensitySlider;
  explore::Ref<explore::SpriteRenderer> SurfaceRenderer;
  explore::SpriteRef CuSurface, AuSurface, OtherSurface;
  explore::Ref<explore::Label> workFunction;  // "Sodium: φ = 2.75 eV", the work function
  explore::Ref<explore::Label> threshold;     // "Threshold f₀ = 665 THz"
  explore::Ref<explore::Label> surfaceName;   // the metal named on the stage
  explore::Ref<explore::Label> maxEnergy;     // "hf − φ = 0.25 eV"

  void OnStart() override;
  void OnEnergy();
  void OnIntensity();
  void OnSurfaceSelection(float index);
  void OnSlow(bool on);
  // Moves the energy by this many hundredths of an electronvolt, for a value a finger cannot land on.
  void OnNudge(float hundredths);
  // The photon energy the slider stands at, eV.
  float Energy() const;
  int MetalIndex() const { return metal_; }

 private:
  void ShowMaxEnergy();
  int metal_ = 0;
};

}  // namespace PHOTOELECTRIC_EFFECT
