#include "simulations/physics/charged_particle_rays/rays.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"

namespace ChargeInMagneticField {

using explore::World;

COMPONENT(Particles, BASE(discharge_tube::Particle));
COMPONENT(InstantiateParticles, BASE(discharge_tube::Source));
COMPONENT(SubatomicParticlesManager,
          FIELDS(plates_NP, plates_PN, plates_SN, plates_NS, toggle_NP, toggle_PN, toggle_SN, toggle_NS, cathodRays,
                 hPositiveRays, b13, toggle_B13, toggle_CathodRays, toggle_HPositiveRays, football, footballShadow,
                 bulb, bulbShadow, box, boxShadow, star, starShadow, wheel, toggle_Electric_Rays, toggle_Magnetic_Rays,
                 toggle_Wheel, toggle_Shadow, initialSpawnTrigger, topRightTrigger, mideRightTrigger,
                 buttomRightTrigger, midTrigger, slightTopTrigger, slightBottomTrigger, cathodeRayElectrodes,
                 positiveRayElectrodes, objectButtons),
          HANDLERS(Toggle_CathodRays, Toggle_HPositiveRays, Toggle_B13, Toggle_Electric, Toggle_Magnetic, Toggle_Shadow,
                   Toggle_WheelPaddle, Toggle_NP, Toggle_PN, Toggle_SN, Toggle_NS, Football, Bulb, Box, Star, Wheel),
          REQUIRED(midTrigger, topRightTrigger, mideRightTrigger, buttomRightTrigger));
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

// The beam's turn.

namespace {
void Show(const Ref<Object>& o, bool on) {
  if (o) o->SetActive(on);
}
void Mark(const Ref<Object>& control, bool on) { discharge_tube::MarkChosen(control, on); }
bool Shown(const Ref<Object>& o) { return o && o->ActiveSelf(); }
}  // namespace

RayKind SubatomicParticlesManager::Kind() const {
  if (isCathodRays) return RayKind::Cathode;
  if (isHPostiveRays) return RayKind::Positive;
  if (isNeutralRays) return RayKind::Neutral;
  return RayKind::None;
}

void SubatomicParticlesManager::OnStart() { Toggle_CathodRays(true); }

void SubatomicParticlesManager::UpdateRays() {
  bool first = false, second = false;
  if (isElectricRays) {
    first = Shown(plates_NP);
    second = Shown(plates_PN);
  } else if (isMagneticRays) {
    first = Shown(plates_SN);
    second = Shown(plates_NS);
  } else {
    return;
  }
  if (!midTrigger) return;
  bool little = BendsALittle(Kind(), isMagneticRays);
  switch (BendFor(Kind(), first, second)) {
    case Bend::Top:
      midTrigger->turnPoint = little ? slightTopTrigger : topRightTrigger;
      break;
    case Bend::Middle:
      midTrigger->turnPoint = mideRightTrigger;
      break;
    case Bend::Bottom:
      midTrigger->turnPoint = little ? slightBottomTrigger : buttomRightTrigger;
      break;
    case Bend::Unchanged:
      break;
  }
}

void SubatomicParticlesManager::SetKind(RayKind kind) {
  // The ray switched off leaves the tube with its particles; left in flight, they would take the new ray's turn.
  if (kind != Kind())
    for (Particles* p : World::Current().FindAll<Particles>())
      if (p->isStartMove) World::Current().Destroy(p->Owner());
  isCathodRays = kind == RayKind::Cathode;
  isHPostiveRays = kind == RayKind::Positive;
  isNeutralRays = kind == RayKind::Neutral;
  Show(cathodRays, isCathodRays);
  Show(hPositiveRays, isHPostiveRays);
  Show(b13, isNeutralRays);
  Show(cathodeRayElectrodes, !isHPostiveRays);
  Show(positiveRayElectrodes, isHPostiveRays);
  Show(initialSpawnTrigger, !isNeutralRays);
  Mark(toggle_CathodRays, isCathodRays);
  Mark(toggle_HPositiveRays, isHPostiveRays);
  Mark(toggle_B13, isNeutralRays);
  UpdateRays();
}

void SubatomicParticlesManager::Toggle_CathodRays(bool on) {
  if (on) SetKind(RayKind::Cathode);
}
void SubatomicParticlesManager::Toggle_HPositiveRays(bool on) {
  if (on) SetKind(RayKind::Positive);
}
void SubatomicParticlesManager::Toggle_B13(bool on) {
  if (on) SetKind(RayKind::Neutral);
}

void SubatomicParticlesManager::HideShadows() {
  for (auto* o : {&football, &footballShadow, &bulb, &bulbShadow, &box, &boxShadow, &star, &starShadow})
    Show(*o, false);
  for (const Ref<Object>& b : objectButtons) Mark(b, false);
}

void SubatomicParticlesManager::HideSetUp() {
  for (auto* o : {&plates_NP, &plates_PN, &plates_SN, &plates_NS}) Show(*o, false);
  for (auto* t : {&toggle_NP, &toggle_PN, &toggle_SN, &toggle_NS}) Mark(*t, false);
  if (midTrigger) midTrigger->turnPoint = mideRightTrigger;
}

// Sets one experiment's flag to `on` and the other three to the opposite, and shows only its mark.
void SubatomicParticlesManager::Experiment(bool& flag, const Ref<Object>& mark, bool on) {
  isElectricRays = isMagneticRays = isShadowToggle = isWheelPaddle = !on;
  flag = on;
  for (auto* t : {&toggle_Electric_Rays, &toggle_Magnetic_Rays, &toggle_Wheel, &toggle_Shadow}) Mark(*t, false);
  Mark(mark, true);
}

void SubatomicParticlesManager::Toggle_Electric(bool on) {
  if (isElectricRays) return;
  Experiment(isElectricRays, toggle_Electric_Rays, on);
  Show(wheel, !on);
  HideShadows();
  HideSetUp();
}

void SubatomicParticlesManager::Toggle_Magnetic(bool on) {
  if (isMagneticRays) return;
  Experiment(isMagneticRays, toggle_Magnetic_Rays, on);
  Show(wheel, !on);
  HideShadows();
  HideSetUp();
}

void SubatomicParticlesManager::Toggle_Shadow(bool on) {
  Experiment(isShadowToggle, toggle_Shadow, on);
  Show(wheel, !on);
  HideSetUp();
}

void SubatomicParticlesManager::Toggle_WheelPaddle(bool on) {
  Experiment(isWheelPaddle, toggle_Wheel, on);
  HideShadows();
  HideSetUp();
}

void SubatomicParticlesManager::Orientation(const Ref<Object>& chosen, const Ref<Object>& mark) {
  for (auto* o : {&plates_NP, &plates_PN, &plates_SN, &plates_NS}) Show(*o, o->Get() == chosen.Get());
  for (auto* t : {&toggle_NP, &toggle_PN, &toggle_SN, &toggle_NS}) Mark(*t, t->Get() == mark.Get());
  if (Kind() != RayKind::None) UpdateRays();
}

void SubatomicParticlesManager::Toggle_NP(bool on) {
  if (on && isElectricRays) Orientation(plates_NP, toggle_NP);
}
void SubatomicParticlesManager::Toggle_PN(bool on) {
  if (on && isElectricRays) Orientation(plates_PN, toggle_PN);
}
void SubatomicParticlesManager::Toggle_SN(bool on) {
  if (on && isMagneticRays) Orientation(plates_SN, toggle_SN);
}
void SubatomicParticlesManager::Toggle_NS(bool on) {
  if (on && isMagneticRays) Orientation(plates_NS, toggle_NS);
}

void SubatomicParticlesManager::ShowObject(const Ref<Object>& object, const Ref<Object>& shadow, bool on) {
  if (!isShadowToggle) return;
  HideShadows();
  Show(object, on);
  Show(shadow, on);
  // The chosen object's button shows it is chosen.
  const Ref<Object>* objects[] = {&football, &bulb, &box, &star};
  for (size_t i = 0; i < objectButtons.size() && i < 4; ++i)
    Mark(objectButtons[i], on && objects[i]->Get() == object.Get());
}

void SubatomicParticlesManager::Football(bool on) { ShowObject(football, footballShadow, on); }
void SubatomicParticlesManager::Bulb(bool on) { ShowObject(bulb, bulbShadow, on); }
void SubatomicParticlesManager::Box(bool on) { ShowObject(box, boxShadow, on); }
void SubatomicParticlesManager::Star(bool on) { ShowObject(star, starShadow, on); }

void SubatomicParticlesManager::Wheel(bool on) {
  if (!isWheelPaddle) return;
  HideShadows();
  Show(wheel, on);
}

}  // namespace ChargeInMagneticField
