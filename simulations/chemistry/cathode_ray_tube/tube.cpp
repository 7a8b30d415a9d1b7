#include "simulations/chemistry/cathode_ray_tube/tube.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace CathodeRayTube {

using explore::World;

COMPONENT(Particles, BASE(discharge_tube::Particle));
COMPONENT(InstantiateParticles, BASE(discharge_tube::Source));
COMPONENT(PaddleWheel, BASE(discharge_tube::RollingWheel));
COMPONENT(SubatomicParticlesManager,
          FIELDS(plates_NP, plates_PN, plates_SN, plates_NS, toggle_NP, toggle_PN, toggle_SN, toggle_NS, cathodRays,
                 hPositiveRays, b13, toggle_B13, toggle_CathodRays, toggle_HPositiveRays, football, footballShadow,
                 bulb, bulbShadow, box, boxShadow, star, starShadow, wheel, toggle_Electric_Rays, toggle_Magnetic_Rays,
                 toggle_Wheel, toggle_Shadow, initialSpawnTrigger, topRightTrigger, mideRightTrigger,
                 buttomRightTrigger, slightTopTrigger, slightBottomTrigger, midTrigger, isShadowToggle, isWheelPaddle,
                 isElectricRays, isMagneticRays, isCathodRays, isHPostiveRays, isNeutralRays, objectButtons, platesRow,
                 polesRow, objectsRow, setUpCaption, finding),
          HANDLERS(Toggle_CathodRays, Toggle_HPositiveRays, Toggle_B13, Toggle_Electric, Toggle_Magnetic,
                   Toggle_WheelPaddle, Toggle_Shadow, Toggle_NP, Toggle_PN, Toggle_SN, Toggle_NS, Football, Bulb, Box,
                   Star, Wheel),
          REQUIRED(midTrigger, topRightTrigger, mideRightTrigger, buttomRightTrigger));
COMPONENT(Activator, FIELDS(manager));

namespace {
constexpr float kUnusedAlpha = 0.4f;  // a row of the card that does not apply to the experiment chosen

void Show(const Ref<Object>& o, bool on) {
  if (o) o->SetActive(on);
}
bool Shown(const Ref<Object>& o) { return o && o->ActiveSelf(); }
void Mark(const Ref<Object>& button, bool on) { discharge_tube::MarkChosen(button, on); }
}  // namespace

RayKind SubatomicParticlesManager::Kind() const {
  if (isCathodRays) return RayKind::Cathode;
  if (isHPostiveRays) return RayKind::Positive;
  if (isNeutralRays) return RayKind::Neutral;
  return RayKind::None;
}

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
  Mark(toggle_CathodRays, true);
}

void SubatomicParticlesManager::ApplyBend(Bend bend) {
  bool little = BendsALittle(Kind(), Chosen());
  switch (bend) {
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

void SubatomicParticlesManager::UpdateRays() {
  if (isElectricRays) {
    ApplyBend(BendFor(Kind(), Shown(plates_NP), !Shown(plates_NP) && Shown(plates_PN)));
  } else if (isMagneticRays) {
    ApplyBend(BendFor(Kind(), Shown(plates_SN), !Shown(plates_SN) && Shown(plates_NS)));
  }
  ShowChoices();
}

void SubatomicParticlesManager::SetKind(RayKind kind) {
  // The ray switched off leaves the tube with its particles: left in flight, they would take the new ray's turn.
  if (kind != Kind())
    for (Particles* p : World::Current().FindAll<Particles>())
      if (p->isStartMove) World::Current().Destroy(p->Owner());
  isCathodRays = kind == RayKind::Cathode;
  isHPostiveRays = kind == RayKind::Positive;
  isNeutralRays = kind == RayKind::Neutral;
  Show(cathodRays, isCathodRays);
  Show(hPositiveRays, isHPostiveRays);
  Show(b13, isNeutralRays);
  Show(initialSpawnTrigger, !isNeutralRays);
  Mark(toggle_B13, isNeutralRays);
  Mark(toggle_CathodRays, isCathodRays);
  Mark(toggle_HPositiveRays, isHPostiveRays);
  UpdateRays();
}

void SubatomicParticlesManager::Toggle_CathodRays(bool v) {
  if (v) SetKind(RayKind::Cathode);
}
void SubatomicParticlesManager::Toggle_HPositiveRays(bool v) {
  if (v) SetKind(RayKind::Positive);
}
void SubatomicParticlesManager::Toggle_B13(bool v) {
  if (v) SetKind(RayKind::Neutral);
}

// One experiment's flag becomes v and the other three the opposite; only its mark is on.
void SubatomicParticlesManager::SetExperiment(bool& flag, const Ref<Object>& mark, bool v) {
  isElectricRays = isMagneticRays = isWheelPaddle = isShadowToggle = !v;
  flag = v;
  for (auto* t : {&toggle_Shadow, &toggle_Wheel, &toggle_Electric_Rays, &toggle_Magnetic_Rays}) Mark(*t, false);
  Mark(mark, true);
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

void SubatomicParticlesManager::Plates(const Ref<Object>& chosen, const Ref<Object>& mark) {
  for (auto* o : {&plates_NP, &plates_PN, &plates_SN, &plates_NS}) Show(*o, o->Get() == chosen.Get());
  for (auto* t : {&toggle_NP, &toggle_PN, &toggle_SN, &toggle_NS}) Mark(*t, t->Get() == mark.Get());
  UpdateRays();
}

void SubatomicParticlesManager::Toggle_NP(bool v) {
  if (v && isElectricRays) Plates(plates_NP, toggle_NP);
}
void SubatomicParticlesManager::Toggle_PN(bool v) {
  if (v && isElectricRays) Plates(plates_PN, toggle_PN);
}
void SubatomicParticlesManager::Toggle_SN(bool v) {
  if (v && isMagneticRays) Plates(plates_SN, toggle_SN);
}
void SubatomicParticlesManager::Toggle_NS(bool v) {
  if (v && isMagneticRays) Plates(plates_NS, toggle_NS);
}

void SubatomicParticlesManager::ShowObject(const Ref<Object>& object, const Ref<Object>& shadow, bool v) {
  if (!isShadowToggle) return;
  DisableShadowAll();
  Show(object, v);
  Show(shadow, v);
  const Ref<Object>* objects[] = {&football, &bulb, &box, &star};
  for (size_t i = 0; i < objectButtons.size() && i < 4; ++i)
    Mark(objectButtons[i], v && objects[i]->Get() == object.Get());
}

void SubatomicParticlesManager::Football(bool v) { ShowObject(football, footballShadow, v); }
void SubatomicParticlesManager::Bulb(bool v) { ShowObject(bulb, bulbShadow, v); }
void SubatomicParticlesManager::Box(bool v) { ShowObject(box, boxShadow, v); }
void SubatomicParticlesManager::Star(bool v) { ShowObject(star, starShadow, v); }

void SubatomicParticlesManager::Wheel(bool v) {
  if (!isWheelPaddle) return;
  DisableShadowAll();
  Show(wheel, v);
}

void SubatomicParticlesManager::DisableShadowAll() {
  for (auto* o : {&football, &footballShadow, &bulb, &bulbShadow, &box, &boxShadow, &star, &starShadow})
    Show(*o, false);
  for (const Ref<Object>& b : objectButtons) Mark(b, false);
}

void SubatomicParticlesManager::DisableToggleElectricMagnetic() {
  for (auto* o : {&plates_NP, &plates_PN, &plates_SN, &plates_NS}) Show(*o, false);
  for (auto* t : {&toggle_NP, &toggle_PN, &toggle_SN, &toggle_NS}) Mark(*t, false);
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
