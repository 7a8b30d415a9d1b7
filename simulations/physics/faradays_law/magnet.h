#pragma once
// The bar magnet that shuttles past the coil at the speed the pupil sets, and the field strength it makes at the coil.
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/slider.h"
#include "simulations/physics/faradays_law/induction.h"

namespace FaradaysLaw {

class ChargeController;

class MovementController : public explore::SingleInstance<MovementController, explore::InstanceRule::kLatestReplaces> {
 public:
  float Min = -6.7f;
  float Max = -0.8f;
  float MovementFactor = 0;
  float RotationFactor = 0;
  Direction dir = Direction::right;
  explore::Ref<explore::Slider> slider;

  void OnCreate() override;
  void OnFrame() override;
  void OnMovementFactor(float value);
  void OnRotationFactor(float value) { RotationFactor = value; }
  int GetMaxLines() const;
  float GetZone() const;
  // Standing still: at rest at a turning point, or with no speed.
  bool Still() const { return rest_ > 0 || MovementFactor <= 0; }

 private:
  float f_ = 0;
  float rest_ = 0;
};

// Samples the field strength at the coil twice a second, and follows every frame how fast the flux through the coil
// changes, which drives the induced current.
class FieldIntensityCalculator
    : public explore::SingleInstance<FieldIntensityCalculator, explore::InstanceRule::kLatestReplaces> {
 public:
  explore::Ref<ChargeController> CC;  // the magnet pole whose field is measured
  float MinFlux = kDefaultMinFlux;
  float MaxFlux = 3262;
  float TotalFluxChange = kDefaultTotalFluxChange;
  float lastIntensity = 0;
  bool EnableFlux = false;
  float ElectricFlux = 0;

  void OnStart() override;
  float Intensity() const;
  float getCharge() const;
  void OnChangeMovementSpeed() { StopRoutines(); }
  void OnFrame() override;
  // The flux's change a second over the last frame.
  float FluxRate() const { return fluxRate_; }
  // The coil's current: Faraday's law's current for that change, settling at kResponse a second as the meter does,
  // so that the needle, the bulb, the markers and the coil's poles all show one current that never jumps.
  float Current() const { return current_; }

 private:
  explore::Routine Sample();
  float lastFlux_ = 0;
  float fluxRate_ = 0;
  float current_ = 0;
};

}  // namespace FaradaysLaw

ENUM_NAMES(FaradaysLaw::Direction, "right", "left");
