#pragma once
// The energy bars of one pendulum, as shares of the energy it had at release: potential, kinetic, thermal (what
// air drag has taken out of the swing) and the total column, where the energy at release stands in the kinetic
// colour with the potential share drawn over it, so that the column stays level while energy changes form.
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
  explore::Ref<explore::Slider> Friction;
  float _fillVal = 0, _maxAngle = 0;

  void OnStart() override;
  void OnFrame() override;
};

// The second pendulum's bars: the same rules.
class Kinetic_And_Potential_EnergyOne : public Kinetic_And_Potential_Energy {};

// What the thermal bar aims at: the energy at release (its `Target`'s fill) less a hundredth. It empties its
// images while a pendulum is held.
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
