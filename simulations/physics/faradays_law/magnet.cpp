/*
 * Moves the magnet and turns its distance from the coil into a smoothed current.
 * MovementController advances its owner through StepMagnet each frame; FieldIntensityCalculator
 * derives flux, rate and current each frame, and samples the raw intensity in a separate, slower
 * routine. The two meet in GetZone, which gives 0 until EnableFlux is set.
 */
#include "simulations/physics/faradays_law/magnet.h"

#include "engine/scene/object.h"
#include "simulations/physics/faradays_law/pole_lines.h"

namespace FaradaysLaw {

COMPONENT(MovementController, FIELDS(Min, Max, MovementFactor, RotationFactor, dir, slider),
          HANDLERS(OnMovementFactor, OnRotationFactor));
COMPONENT(FieldIntensityCalculator,
          FIELDS(CC, MinFlux, MaxFlux, TotalFluxChange, lastIntensity, EnableFlux, ElectricFlux));

namespace {
constexpr float kSamplePeriod = 0.5f;
}  // namespace

void MovementController::OnCreate() {
  if (!Register()) return;
  f_ = MovementFactor;
}

void MovementController::OnFrame() {
  explore::Object& o = Owner();
  Vec3 p = o.Position();
  MagnetState s = StepMagnet({p.x, dir, rest_}, explore::FrameTime(), MovementFactor, Min, Max);
  dir = s.dir;
  rest_ = s.rest;
  o.SetPosition({s.x, p.y, p.z});
  if (RotationFactor != 0) o.Rotate({0, 0, RotationFactor});
}

void MovementController::OnMovementFactor(float value) {
  MovementFactor = value / kSpeedSliderFull;
  f_ = MovementFactor;
}

int MovementController::GetMaxLines() const { return MaxLinesForSpeed(slider ? slider->Value() : 0); }

float MovementController::GetZone() const {
  auto* calculator = FieldIntensityCalculator::Instance();
  if (!calculator || !calculator->EnableFlux) return 0;
  float x = Owner().Position().x;
  // Climbs to 4 for x from -2 up to 0 and falls away on both sides; at half speed that peak
  // returns 2.
  int zone = x < -8     ? 0
             : x < -6   ? 1
             : x < -4   ? 2
             : x < -2   ? 3
             : x < 0    ? 4
             : x < 0.5f ? 3
             : x < 1    ? 2
             : x < 1.5f ? 1
                        : 0;
  return zone * f_;
}

void FieldIntensityCalculator::OnStart() {
  // Ends a sampler left from an earlier start, so that two do not run side by side.
  StopRoutines();
  // Seeding both last values from the present position keeps the first frame from reading the
  // whole flux as a sudden change.
  lastIntensity = Intensity();
  lastFlux_ = CoilFlux(lastIntensity, TotalFluxChange);
  StartRoutine(Sample());
}

void FieldIntensityCalculator::OnFrame() {
  float flux = CoilFlux(Intensity(), TotalFluxChange);
  float dt = explore::FrameTime();
  // A paused frame changes nothing, so it keeps the last rate rather than dividing by zero.
  if (dt > 0) fluxRate_ = (flux - lastFlux_) / dt;
  // Stored only after the rate is taken, which needs the previous frame's flux.
  lastFlux_ = flux;
  current_ = ApproachCurrent(current_, InducedCurrent(fluxRate_), dt);
}

float FieldIntensityCalculator::Intensity() const {
  if (!CC) return 0;
  return FieldIntensity(CC->Charge, explore::Distance(Owner().Position(), CC->Owner().Position()));
}

float FieldIntensityCalculator::getCharge() const { return NormalisedCharge(Intensity(), MinFlux, TotalFluxChange); }

explore::Routine FieldIntensityCalculator::Sample() {
  for (;;) {
    float i = Intensity();
    ElectricFlux = i;
    // Compares neighbouring samples, so a change of 100 or less per period does not set the flag,
    // however far it adds up. Once set, this loop leaves it on.
    if (std::fabs(i - lastIntensity) > kFluxChangeThreshold) EnableFlux = true;
    lastIntensity = i;
    co_await explore::Seconds(kSamplePeriod);
  }
}

}  // namespace FaradaysLaw
