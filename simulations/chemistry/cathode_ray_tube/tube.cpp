#include "simulations/chemistry/cathode_ray_tube/tube.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace CathodeRayTube {

using explore::World;

COMPONENT(Particles, BASE(discharge_tube::Particle));
COMPONENT(InstantiateParticles, BASE(discharge_tube::Source));
COMPONENT(PaddleWheel, BASE(discharge_tube::RollingWheel));
COMPONENT(SubatomicParticlesManager, BASE(discharge_tube::RaysLab),
          FIELDS(platesRow, polesRow, objectsRow, setUpCaption, finding),
          HANDLERS(Toggle_Electric, Toggle_Magnetic, Toggle_WheelPaddle, Toggle_Shadow));
COMPONENT(Activator, FIELDS(manager));

namespace {
constexpr float kUnusedAlpha = 0.4f;  // a row of the card that does not apply to the experiment chosen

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

void SubatomicParticlesManager::ShowChoices() {
  auto dim = [](const Ref<explore::CanvasGroup>& row, bool applies) {
    if (row) row->alpha = applies ? 1 : kUnusedAlpha;
  };
  // One place for the set-up: the poles in the magnet experiment, the plates otherwise (dimmed unless in use).
  if (platesRow) platesRow->Owner().SetActive(!isMagneticRays);
  if (polesRow) polesRow->Owner().SetActive(isMagneticRays);
  if (setUpCaption) setUpCaption->SetText(isMagneticRays ? "Magnet poles" : "Plates");
  dim(platesRow, isElectricRays);
  dim(polesRow, isMagneticRays);
  dim(objectsRow, isShadowToggle);
  if (finding) finding->SetText(Finding(Chosen(), Kind()));
}

void Activator::OnStart() {
  if (!manager) return;
  manager->Toggle_Magnetic(true);
  manager->Toggle_SN(true);
}

}  // namespace CathodeRayTube
