#include "simulations/physics/simple_pendulum/energy.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "simulations/physics/simple_pendulum/flags.h"
#include "simulations/physics/simple_pendulum/pendulum.h"

namespace Pendulum_Physics {

COMPONENT(Kinetic_And_Potential_Energy,
          FIELDS(pendulum, thermalEnergy, Is_TharmelOn, kineticEnergyFillImage, potentialEnergyFillImage,
                 totalEnergyFillImage, totalKineticFillImage, totalHeatFillImage, CheckEnergyFillImage,
                 ThermalEnergyFillImage, ThermalEnergyFillImage1, Friction, _fillVal, _maxAngle),
          REQUIRED(pendulum, kineticEnergyFillImage, potentialEnergyFillImage, totalEnergyFillImage,
                   totalKineticFillImage, totalHeatFillImage, CheckEnergyFillImage, ThermalEnergyFillImage));
COMPONENT(Kinetic_And_Potential_EnergyOne, BASE(Kinetic_And_Potential_Energy));
COMPONENT(ThermalEnergy, FIELDS(fillImage1, fillImage2, Target, maxThermalEnergy, currentThermalEnergy, Amount));
COMPONENT(ThermalEnergy1, BASE(ThermalEnergy));

namespace {
constexpr float kKineticRate = 20;  // of the bar's height a second
constexpr float kThermalRate = 10;
constexpr float kTargetMargin = 0.01f;
constexpr float kHeldThermal = 0.001f;

void Fill(const explore::Ref<explore::Image>& image, float amount) {
  if (image) image->SetFillAmount(amount);
}
}  // namespace

void Kinetic_And_Potential_Energy::OnStart() { Fill(kineticEnergyFillImage, 0); }

void Kinetic_And_Potential_Energy::Clear() {
  release_ = 0;
  for (auto* image : {&kineticEnergyFillImage, &potentialEnergyFillImage, &totalEnergyFillImage, &totalKineticFillImage,
                      &totalHeatFillImage, &CheckEnergyFillImage, &ThermalEnergyFillImage, &ThermalEnergyFillImage1})
    Fill(*image, 0);
}

float Kinetic_And_Potential_Energy::OfRelease(float share) const { return release_ > 0 ? share / release_ : 0; }

void Kinetic_And_Potential_Energy::OnFrame() {
  float dt = explore::Time::Delta();
  // While the bob is held, the energy it would swing with is all potential: that is the energy at release, the
  // full height of every bar.
  if (pendulum->isRotating) release_ = PotentialShare(pendulum->angle);
  float a = OfRelease(PotentialShare(pendulum->angle));
  Fill(potentialEnergyFillImage, a);
  Fill(totalEnergyFillImage, a);
  if (pendulum->isRotating) {
    // A held bob has lost nothing yet: its heat bar stays empty until the swing gives energy to the air.
    Fill(CheckEnergyFillImage, OfRelease(release_));
    Fill(kineticEnergyFillImage, 0);
  } else {
    _fillVal = OfRelease(KineticShare(pendulum->recentMax, pendulum->angle));
    _maxAngle = pendulum->recentMax;
    // The kinetic bar follows its share all the way up to a full bar.
    Fill(kineticEnergyFillImage, MoveTowards(kineticEnergyFillImage->FillAmount(), _fillVal, kKineticRate * dt));
  }
  if (Is_TharmelOn && thermalEnergy) {
    float target = thermalEnergy->Amount;
    float f = ThermalEnergyFillImage->FillAmount();
    if (target > f) {
      f += (target - OfRelease(PotentialShare(pendulum->recentMax)) - f) * std::clamp(kThermalRate * dt, 0.0f, 1.0f);
      Fill(ThermalEnergyFillImage, f);
      Fill(ThermalEnergyFillImage1, f);
    }
  }
  Is_TharmelOn = Friction && Friction->Value() > 0;
  if (!Is_TharmelOn) Fill(ThermalEnergyFillImage, 0);
  // The total column: the three bars stacked, potential at the foot, kinetic above it and heat on top, each in its
  // own colour, so that the column and the bars always agree, and once the air has taken the swing's energy the
  // column says so.
  float pe = potentialEnergyFillImage->FillAmount(), ke = kineticEnergyFillImage->FillAmount();
  Fill(totalKineticFillImage, std::min(pe + ke, 1.0f));
  Fill(totalHeatFillImage, std::min(pe + ke + ThermalEnergyFillImage->FillAmount(), 1.0f));
}

void ThermalEnergy::OnFrame() {
  Amount = (Target ? Target->FillAmount() : 0) - kTargetMargin;
  if (!Flags().thermalReset[Which()]) {
    currentThermalEnergy = kHeldThermal;
    Fill(fillImage1, 0);
    Fill(fillImage2, 0);
  }
}

}  // namespace Pendulum_Physics
