/*
 * Turns a pupil's button presses into the state of a tube: which ray runs, which plates or poles
 * show, which object or wheel stands in it, and where the beam turns. The ray and the experiment
 * live in flags, but the chosen plates are read back from what is visible. A change of ray or
 * plates ends in UpdateRays, which writes the turn point into midTrigger, where Particle reads it
 * on contact. A derived lesson follows along through OnKindChanged and OnRaysUpdated.
 */
#include "simulations/common/discharge_tube_lab.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace discharge_tube {

COMPONENT(RaysLab,
          FIELDS(plates_NP, plates_PN, plates_SN, plates_NS, toggle_NP, toggle_PN, toggle_SN, toggle_NS, cathodRays,
                 hPositiveRays, b13, toggle_B13, toggle_CathodRays, toggle_HPositiveRays, football, footballShadow,
                 bulb, bulbShadow, box, boxShadow, star, starShadow, objectButtons, wheel, toggle_Electric_Rays,
                 toggle_Magnetic_Rays, toggle_Wheel, toggle_Shadow, initialSpawnTrigger, topRightTrigger,
                 mideRightTrigger, buttomRightTrigger, slightTopTrigger, slightBottomTrigger, midTrigger,
                 isShadowToggle, isWheelPaddle, isElectricRays, isMagneticRays, isCathodRays, isHPostiveRays,
                 isNeutralRays),
          HANDLERS(Toggle_CathodRays, Toggle_HPositiveRays, Toggle_B13, Toggle_NP, Toggle_PN, Toggle_SN, Toggle_NS,
                   Football, Bulb, Box, Star, Wheel),
          REQUIRED(midTrigger, topRightTrigger, mideRightTrigger, buttomRightTrigger));

namespace {
void Show(const Ref<Object>& o, bool on) {
  if (o) o->SetActive(on);
}
bool Shown(const Ref<Object>& o) { return o && o->ActiveSelf(); }
}  // namespace

RayKind RaysLab::Kind() const {
  if (isCathodRays) return RayKind::Cathode;
  if (isHPostiveRays) return RayKind::Positive;
  if (isNeutralRays) return RayKind::Neutral;
  return RayKind::None;
}

// With SN poles shown and positive rays, first is true, BendFor gives Bottom and the magnet makes
// the turn small, so midTrigger gets slightBottomTrigger. Unchanged keeps the earlier turn point,
// and OnRaysUpdated is called in any case.
void RaysLab::UpdateRays() {
  bool first = false, second = false;
  if (isElectricRays) {
    first = Shown(plates_NP);
    second = !first && Shown(plates_PN);
  } else if (isMagneticRays) {
    first = Shown(plates_SN);
    second = !first && Shown(plates_NS);
  }
  if ((isElectricRays || isMagneticRays) && midTrigger) {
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
  OnRaysUpdated();
}

void RaysLab::SetKind(RayKind kind) {
  // The ray switched off leaves the tube with its particles: left in flight, they would take the new ray's turn.
  if (kind != Kind())
    for (Particle* p : explore::World::Current().FindAll<Particle>())
      if (p->isStartMove) explore::World::Current().Destroy(p->Owner());
  // The flags change after the comparison above, which needs the old ray. Particles at rest were
  // spared there, so a still template remains for the sources to copy.
  isCathodRays = kind == RayKind::Cathode;
  isHPostiveRays = kind == RayKind::Positive;
  isNeutralRays = kind == RayKind::Neutral;
  Show(cathodRays, isCathodRays);
  Show(hPositiveRays, isHPostiveRays);
  Show(b13, isNeutralRays);
  Show(initialSpawnTrigger, !isNeutralRays);
  MarkChosen(toggle_B13, isNeutralRays);
  MarkChosen(toggle_CathodRays, isCathodRays);
  MarkChosen(toggle_HPositiveRays, isHPostiveRays);
  // The hook runs with the new flags set and the new ray shown, but before the turn point is
  // worked out for it.
  OnKindChanged();
  UpdateRays();
}

// A call with v false is ignored in these three handlers: SetKind already switches the other rays
// off when one is chosen.
void RaysLab::Toggle_CathodRays(bool v) {
  if (v) SetKind(RayKind::Cathode);
}
void RaysLab::Toggle_HPositiveRays(bool v) {
  if (v) SetKind(RayKind::Positive);
}
void RaysLab::Toggle_B13(bool v) {
  if (v) SetKind(RayKind::Neutral);
}

void RaysLab::SetExperiment(bool& flag, const Ref<Object>& mark, bool v) {
  // flag refers to one of these four, so it must be written after they are all set; likewise the
  // mark is lit after all four are cleared.
  isElectricRays = isMagneticRays = isWheelPaddle = isShadowToggle = !v;
  flag = v;
  for (auto* t : {&toggle_Shadow, &toggle_Wheel, &toggle_Electric_Rays, &toggle_Magnetic_Rays}) MarkChosen(*t, false);
  MarkChosen(mark, true);
}

// UpdateRays comes last because it looks at which set-up is shown.
void RaysLab::Plates(const Ref<Object>& chosen, const Ref<Object>& mark) {
  for (auto* o : {&plates_NP, &plates_PN, &plates_SN, &plates_NS}) Show(*o, o->Get() == chosen.Get());
  for (auto* t : {&toggle_NP, &toggle_PN, &toggle_SN, &toggle_NS}) MarkChosen(*t, t->Get() == mark.Get());
  UpdateRays();
}

// NP and PN answer in the electric experiment, SN and NS in the magnetic one, so a press cannot
// show a set-up that UpdateRays would not look at.
void RaysLab::Toggle_NP(bool v) {
  if (v && isElectricRays) Plates(plates_NP, toggle_NP);
}
void RaysLab::Toggle_PN(bool v) {
  if (v && isElectricRays) Plates(plates_PN, toggle_PN);
}
void RaysLab::Toggle_SN(bool v) {
  if (v && isMagneticRays) Plates(plates_SN, toggle_SN);
}
void RaysLab::Toggle_NS(bool v) {
  if (v && isMagneticRays) Plates(plates_NS, toggle_NS);
}

void RaysLab::ShowObject(const Ref<Object>& object, const Ref<Object>& shadow, bool v) {
  if (!isShadowToggle) return;
  // Clearing first leaves at most one object with its shadow, and none when v is false.
  DisableShadowAll();
  Show(object, v);
  Show(shadow, v);
  const Ref<Object>* objects[] = {&football, &bulb, &box, &star};
  for (size_t i = 0; i < objectButtons.size() && i < 4; ++i)
    MarkChosen(objectButtons[i], v && objects[i]->Get() == object.Get());
}

void RaysLab::Football(bool v) { ShowObject(football, footballShadow, v); }
void RaysLab::Bulb(bool v) { ShowObject(bulb, bulbShadow, v); }
void RaysLab::Box(bool v) { ShowObject(box, boxShadow, v); }
void RaysLab::Star(bool v) { ShowObject(star, starShadow, v); }

void RaysLab::Wheel(bool v) {
  if (!isWheelPaddle) return;
  DisableShadowAll();
  Show(wheel, v);
}

void RaysLab::DisableShadowAll() {
  for (auto* o : {&football, &footballShadow, &bulb, &bulbShadow, &box, &boxShadow, &star, &starShadow})
    Show(*o, false);
  for (const Ref<Object>& b : objectButtons) MarkChosen(b, false);
}

// midTrigger keeps its turn point, as it would through UpdateRays: with no set-up shown, BendFor
// answers Unchanged for every ray.
void RaysLab::DisableToggleElectricMagnetic() {
  for (auto* o : {&plates_NP, &plates_PN, &plates_SN, &plates_NS}) Show(*o, false);
  for (auto* t : {&toggle_NP, &toggle_PN, &toggle_SN, &toggle_NS}) MarkChosen(*t, false);
}

}  // namespace discharge_tube
