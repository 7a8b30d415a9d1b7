#pragma once
// The energy bars of one pendulum, as shares of the energy it had at release, so that the small swings that are
// timed fill the bars as a wide one does: potential, kinetic, thermal (what air drag has taken out of the swing)
// and the total column, the three stacked from the foot in their own colours, level at the energy of release while
// the energy changes form.
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace Pendulum_Physics {

class Pendulum;
class ThermalEnergy;

class Kinetic_And_Potential_Energy : public explore::Component {
 public:
  explore::Ref<Pendulum> pendulum;
  explore::Ref<ThermalEnergy> thermalEnergy;
  bool Is_TharmelOn = false;
  explore::Ref<explore::Image> kineticEnergyFillImage, potentialEnergyFillImage, totalEnergyFillImage,
      CheckEnergyFillImage, ThermalEnergyFillImage, ThermalEnergyFillImage1;
  // The total column's kinetic part (up to potential + kinetic) and its heat on top (up to all three), over the
  // potential energy at its foot; the check bar holds the energy at release, which the heat aims at, undrawn.
  explore::Ref<explore::Image> totalKineticFillImage, totalHeatFillImage;
  explore::Ref<explore::Slider> Friction;
  float _fillVal = 0, _maxAngle = 0;

  void OnStart() override;
  void OnFrame() override;
  // Empties the bars and forgets the energy at release, for a pendulum stopped and hung at rest.
  void Clear();

 private:
  // A share of the energy at 90° as a share of the energy at release.
  float OfRelease(float share) const;
  float release_ = 0;  // the potential share at release, of the energy at 90°
};

// The second pendulum's bars: the same rules.
class Kinetic_And_Potential_EnergyOne : public Kinetic_And_Potential_Energy {};

// What the thermal bar aims at: the energy at release (its `Target`'s fill, a full bar) less a hundredth. It empties
// its images while a pendulum is held.
class ThermalEnergy : public explore::Component {
 public:
  explore::Ref<explore::Image> fillImage1, fillImage2, Target;
  float maxThermalEnergy = 80, currentThermalEnergy = 50;
  float Amount = 0;

  void OnFrame() override;

 protected:
  virtual int Which() const { return 0; }
};

class ThermalEnergy1 : public ThermalEnergy {
 protected:
  int Which() const override { return 1; }
};

}  // namespace Pendulum_Physics
