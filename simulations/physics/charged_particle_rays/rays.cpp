/*
 * Switches the rays lab between its experiments. Each Toggle_ handler hands its flag and toggle to
 * SetExperiment, puts away what another experiment left in the tube, then straightens the beam
 * through HideSetUp. ChoicesInUse reads the lab's flags every frame and dims the rows that do not
 * apply, so no handler has to tell it of a change.
 */
#include "simulations/physics/charged_particle_rays/rays.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"

namespace ChargeInMagneticField {

using explore::World;

COMPONENT(Particles, BASE(discharge_tube::Particle));
COMPONENT(InstantiateParticles, BASE(discharge_tube::Source));
COMPONENT(SubatomicParticlesManager, BASE(discharge_tube::RaysLab), FIELDS(cathodeRayElectrodes, positiveRayElectrodes),
          HANDLERS(Toggle_Electric, Toggle_Magnetic, Toggle_Shadow, Toggle_WheelPaddle));
COMPONENT(WheelSpin, BASE(discharge_tube::RollingWheel));
COMPONENT(ChoicesInUse, FIELDS(lab, plates, poles, objects));

void ChoicesInUse::OnFrame() {
  if (!lab) return;
  auto dim = [](explore::CanvasGroup* row, bool applies) {
    if (row) row->alpha = applies ? 1 : kUnusedAlpha;
  };
  dim(plates.Get(), lab->isElectricRays);
  dim(poles.Get(), lab->isMagneticRays);
  dim(objects.Get(), lab->isShadowToggle);
}

namespace {
void Show(const Ref<Object>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void SubatomicParticlesManager::OnStart() { Toggle_CathodRays(true); }

// The new experiment starts with no plates or poles, and the beam straight.
void SubatomicParticlesManager::HideSetUp() {
  DisableToggleElectricMagnetic();
  // Without this the beam would keep the bend of the plates or poles just removed.
  if (midTrigger) midTrigger->turnPoint = mideRightTrigger;
}

void SubatomicParticlesManager::OnKindChanged() {
  Show(cathodeRayElectrodes, !isHPostiveRays);
  Show(positiveRayElectrodes, isHPostiveRays);
}

void SubatomicParticlesManager::Toggle_Electric(bool on) {
  // Picking the running experiment again must not reach HideSetUp, which would clear the plates
  // the pupil has already placed.
  if (isElectricRays) return;
  SetExperiment(isElectricRays, toggle_Electric_Rays, on);
  Show(wheel, !on);
  DisableShadowAll();
  HideSetUp();
}

void SubatomicParticlesManager::Toggle_Magnetic(bool on) {
  if (isMagneticRays) return;
  SetExperiment(isMagneticRays, toggle_Magnetic_Rays, on);
  Show(wheel, !on);
  DisableShadowAll();
  HideSetUp();
}

// Unlike the other three handlers, this one leaves out DisableShadowAll, so choosing the shadow
// experiment again keeps the object in the beam.
void SubatomicParticlesManager::Toggle_Shadow(bool on) {
  SetExperiment(isShadowToggle, toggle_Shadow, on);
  Show(wheel, !on);
  HideSetUp();
}

void SubatomicParticlesManager::Toggle_WheelPaddle(bool on) {
  SetExperiment(isWheelPaddle, toggle_Wheel, on);
  DisableShadowAll();
  HideSetUp();
}

}  // namespace ChargeInMagneticField
