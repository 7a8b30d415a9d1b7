/*
 * Runs the pupil's choice of experiment and lights the screen. Each experiment toggle passes its
 * flag to SetExperiment, resets the beam's turn point, starts a default set-up and ends in
 * ShowChoices, which brings the card in line with the flags. Apart from the toggles, particles
 * that reach a ScreenSpot light it for a short hold. Activator picks the opening experiment.
 */
#include "simulations/chemistry/cathode_ray_tube/tube.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace CathodeRayTube {

using explore::World;

COMPONENT(Particles, BASE(discharge_tube::Particle));
COMPONENT(InstantiateParticles, BASE(discharge_tube::Source));
COMPONENT(PaddleWheel, BASE(discharge_tube::RollingWheel));
COMPONENT(SubatomicParticlesManager, BASE(discharge_tube::RaysLab),
          FIELDS(platesRow, polesRow, objectsRow, setUp, objectsCaption, setUpCaption, finding, litScreen, litFace),
          HANDLERS(Toggle_Electric, Toggle_Magnetic, Toggle_WheelPaddle, Toggle_Shadow));
COMPONENT(Activator, FIELDS(manager));
COMPONENT(ScreenSpot, FIELDS(edgeGlow, faceGlow, holdSeconds));

namespace {
void Show(const Ref<Object>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

Experiment SubatomicParticlesManager::Chosen() const {
  if (isElectricRays) return Experiment::Electric;
  if (isMagneticRays) return Experiment::Magnetic;
  if (isWheelPaddle) return Experiment::Wheel;
  if (isShadowToggle) return Experiment::Shadow;
  return Experiment::None;
}

void SubatomicParticlesManager::OnStart() {
  isCathodRays = true;
  Toggle_CathodRays(true);
  discharge_tube::MarkChosen(toggle_CathodRays, true);
}

void SubatomicParticlesManager::Toggle_Electric(bool v) {
  // A second pick of the plates changes nothing. Without this return, Toggle_NP below would ask
  // for the positive plate on top again after the pupil had turned the plates over.
  if (isElectricRays) return;
  SetExperiment(isElectricRays, toggle_Electric_Rays, v);
  Show(wheel, !v);
  DisableShadowAll();
  DisableToggleElectricMagnetic();
  midTrigger->turnPoint = mideRightTrigger;
  Toggle_NP(true);
  ShowChoices();
}

void SubatomicParticlesManager::Toggle_Magnetic(bool v) {
  if (isMagneticRays) return;
  SetExperiment(isMagneticRays, toggle_Magnetic_Rays, v);
  Show(wheel, !v);
  DisableShadowAll();
  DisableToggleElectricMagnetic();
  midTrigger->turnPoint = mideRightTrigger;
  Toggle_SN(true);
  ShowChoices();
}

void SubatomicParticlesManager::Toggle_WheelPaddle(bool v) {
  SetExperiment(isWheelPaddle, toggle_Wheel, v);
  DisableShadowAll();
  DisableToggleElectricMagnetic();
  // Drops a turn point left by the plates or the magnet, so the rays do not keep bending up or
  // down.
  midTrigger->turnPoint = mideRightTrigger;
  Wheel(true);
  ShowChoices();
}

void SubatomicParticlesManager::Toggle_Shadow(bool v) {
  SetExperiment(isShadowToggle, toggle_Shadow, v);
  Show(wheel, !v);
  DisableToggleElectricMagnetic();
  midTrigger->turnPoint = mideRightTrigger;
  Star(true);
  ShowChoices();
}

// Also runs through OnRaysUpdated, so the sentence follows a change of ray as well as of
// experiment. A row, caption or label that is not set is skipped.
void SubatomicParticlesManager::ShowChoices() {
  // One place for the set-up: the poles in the magnet experiment, the plates in the plates experiment; the objects
  // only in the shadow experiment. What an experiment does not use is not on the card.
  bool fields = isElectricRays || isMagneticRays;
  Show(setUp, fields);
  if (setUpCaption) {
    setUpCaption->Owner().SetActive(fields);
    setUpCaption->SetText(isMagneticRays ? "Magnet poles" : "Plates");
  }
  if (platesRow) platesRow->Owner().SetActive(isElectricRays);
  if (polesRow) polesRow->Owner().SetActive(isMagneticRays);
  Show(objectsCaption, isShadowToggle);
  if (objectsRow) objectsRow->Owner().SetActive(isShadowToggle);
  if (finding) finding->SetText(Finding(Chosen(), Kind()));
  ShowGlow();
}

void SubatomicParticlesManager::ShowGlow() {
  Show(litScreen, isShadowToggle);
  Show(litFace, isShadowToggle);
}

void ScreenSpot::OnEnable() { Light(false); }

void ScreenSpot::OnContactBegin(const explore::ContactEvent& contact) {
  if (!contact.other || !contact.other->Get<discharge_tube::Particle>()) return;
  // Each hit restarts the hold instead of adding to it: at 0.5 s, particles 0.3 s apart keep the
  // spot lit. holdSeconds must be above zero, or OnFrame returns before it can switch the spot
  // off.
  left_ = holdSeconds;
  Light(true);
}

void ScreenSpot::OnFrame() {
  if (left_ <= 0) return;
  left_ -= explore::FrameTime();
  if (left_ <= 0) Light(false);
}

void ScreenSpot::Light(bool on) {
  Show(edgeGlow, on);
  Show(faceGlow, on);
}

void Activator::OnStart() {
  if (!manager) return;
  manager->Toggle_Magnetic(true);
  // Toggle_Magnetic returns at once if the magnet is already chosen; this call still asks for the
  // S pole in front.
  manager->Toggle_SN(true);
}

}  // namespace CathodeRayTube
