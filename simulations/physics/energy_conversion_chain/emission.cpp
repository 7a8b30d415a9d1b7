/*
 * Sends packets out from one source of the chain, picked by four flags. Enabling it waits briefly,
 * finds the manager, refills the rider's stamina and starts the emission routine, with the
 * pedalling pictures beside it for the cyclist. Each pass first settles its delay and whether it
 * emits, then sends a packet down each shown path and enters it in the source's list in the
 * manager. Disabling stops the routines and destroys the packets in that list.
 */
#include "simulations/physics/energy_conversion_chain/emission.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "simulations/physics/energy_conversion_chain/devices.h"
#include "simulations/physics/energy_conversion_chain/packets.h"

namespace EnergyChain {

using explore::World;

COMPONENT(EnergyEmission, FIELDS(convertor, slider, emissionDelay, callDelay, isSun, isCycle, isKattle, isTap, tap,
                                 kattle, fireObject, steamParticle, emissionPaths, number, numberCycle, isEmissionOn));

namespace {
constexpr float kFlameSmallest = 0.45f;  // the flame's scale just lit; it grows to 1 at the lever's top
}

float EnergyEmission::GetCycleSpeed() const { return CycleFrameSeconds(slider ? slider->Value() : 0); }

void EnergyEmission::FatchEmissionValue() {
  if (isTap) {
    TapPass p = NextTapPass(tap ? tap->tapSpeed : 0, callDelay);
    callDelay = p.delay;
    isEmissionOn = p.on;
  } else if (isSun) {
    isEmissionOn = true;
    callDelay = 1;
  } else if (isCycle) {
    if (!electricityManager) return;
    Cycle& rider = electricityManager->cycleAnim;
    // Worked out once a pass, so stamina is charged by the pass and not by the number of packets
    // it sends.
    CyclePass p = NextCyclePass(slider ? slider->Value() : 0, rider.playerStamina);
    callDelay = p.delay;
    rider.playerStamina = p.stamina;
    isEmissionOn = p.on;
    if (p.exhausted && rider.staminaButton) rider.staminaButton->SetActive(true);
  } else if (isKattle) {
    KettlePass p = NextKettlePass(kattle ? kattle->Owner().Position().y : kKettleRestY);
    callDelay = p.delay;
    isEmissionOn = p.on;
    if (steamParticle) steamParticle->SetActive(p.on);
  }
}

void EnergyEmission::OnEnable() {
  isEmissionOn = false;
  if (isTap && tap) tap->tapSpeed = 0;
  After(kStartDelay, [this] {
    if (!ActiveAndEnabled()) return;
    electricityManager = Ref<ElectricityManager>(ElectricityManager::Find());
    if (!electricityManager) return;
    electricityManager->cycleAnim.playerStamina = kFullStamina;
    if (electricityManager->cycleAnim.staminaButton) electricityManager->cycleAnim.staminaButton->SetActive(false);
    StartRoutine(Emission());
    if (isCycle) {
      number = numberCycle = 0;
      StartRoutine(Pedalling());
    }
  });
}

void EnergyEmission::OnDisable() {
  isEmissionOn = false;
  StopRoutines();
  CancelCalls();
  if (slider) slider->SetValue(0);
  if (isSun)
    if (Object* s = electricityManager ? electricityManager->sun.parentObject.Get() : nullptr)
      for (size_t i = 0; i < s->ChildCount() && i < 3; ++i) s->Child(i).SetActive(false);
  DestroyAndClearEmissionEnergy();
}

// Goes by the flags, whereas Emit files packets by convertor. The two must name the same source,
// or disabling would clear a list other than the one holding this source's packets.
PacketList* EnergyEmission::OwnList() {
  if (!electricityManager) electricityManager = Ref<ElectricityManager>(ElectricityManager::Find());
  if (!electricityManager) return nullptr;
  auto& m = *electricityManager;
  return isSun      ? &m.sun.convertedObjects
         : isCycle  ? &m.cycle.convertedObjects
         : isTap    ? &m.tap.convertedObjects
         : isKattle ? &m.kattle.convertedObjects
                    : nullptr;
}

void EnergyEmission::DestroyAndClearEmissionEnergy() {
  if (PacketList* list = OwnList()) DestroyPackets(*list);
}

// A pass takes callDelay plus emissionDelay for each path, hidden ones included: 1 s and three
// paths at 1 s make about 4 s. While emission is off, the loop waits out callDelay and asks again.
explore::Routine EnergyEmission::Emission() {
  for (;;) {
    FatchEmissionValue();
    co_await explore::Seconds(callDelay);
    if (callDelay > 0 && isEmissionOn) {
      for (size_t i = 0; i < emissionPaths.size(); ++i) {
        co_await explore::Seconds(emissionDelay);
        // A path that is not shown carries nothing: the sun sends light only along the rays it shines.
        Object* path = emissionPaths[i].Get();
        if (callDelay > 0 && isEmissionOn && path && path->Active()) Emit(*path);
        co_await explore::NextFrame();
      }
    }
  }
}

void EnergyEmission::Emit(Object& path) {
  if (!electricityManager || !electricityManager->emitObject || path.ChildCount() == 0) return;
  ElectricityManager& m = *electricityManager;
  Object& o = World::Current().Instantiate(*m.emitObject, nullptr);
  o.SetName("Energy packet");
  o.SetPosition(path.Child(0).Position());
  o.SetActive(true);
  auto* packet = o.Get<EnergyForm>();
  if (!packet) return;
  packet->path = Ref<Object>(&path);
  packet->manager = electricityManager;
  packet->StartMoving();
  // Stamina was settled at the start of the pass, so all packets of one pass name the same pip.
  // Below zero there is no pip left to hide.
  if (isCycle && m.cycleAnim.playerStamina >= 0) m.UsePip(m.cycleAnim.playerStamina);
  InputItems* owner = convertor == 0   ? &m.cycle
                      : convertor == 1 ? &m.tap
                      : convertor == 2 ? &m.sun
                      : convertor == 3 ? &m.kattle
                                       : nullptr;
  if (!owner) return;
  packet->SetSymbol(owner->energyType);
  // Relies on convertor's order (cycle, tap, sun, kettle) matching ElectricitySource. The
  // manager's inputDeviceNumber has the last two the other way round, so the numbers cannot be
  // exchanged.
  packet->source = static_cast<ElectricitySource>(convertor);
  owner->convertedObjects.emplace_back(&o);
}

explore::Routine EnergyEmission::Pedalling() {
  for (;;) {
    co_await explore::Seconds(GetCycleSpeed());
    if (!electricityManager) continue;
    Cycle& rider = electricityManager->cycleAnim;
    if (!rider.animatedCycle || rider.straightCycle.empty()) continue;
    if (rider.playerStamina > 0 && GetCycleSpeed() > 0) {
      // Both postures share one picture number, which wraps at the length of the straight
      // sequence, so a change of posture keeps its place in the turn. Where the bent sequence is
      // shorter, the last picture stays up.
      auto& frames = (slider && slider->Value() < 0.7f) ? rider.straightCycle : rider.bendCycle;
      size_t n = static_cast<size_t>(number);
      if (n < frames.size()) rider.animatedCycle->sprite = frames[n];
      number = number + 1 < static_cast<int>(rider.straightCycle.size()) ? number + 1 : 0;
    } else if (rider.playerStamina < 1) {
      rider.animatedCycle->sprite = rider.straightCycle[0];
    }
  }
}

void EnergyEmission::OnFrame() {
  // The kettle's flame burns while the gas lever is up, taller the higher it goes.
  if (!isKattle || !fireObject || !kattle) return;
  float d = std::fabs(kattle->Owner().Position().y);
  bool lit = d < kKettleOff;
  fireObject->SetActive(lit);
  if (!lit) return;
  // Gives 0 where the flame lights and 1 at the lever's top, a smaller distance from zero being
  // higher. Halfway, the scale is 0.45 + 0.55 × 0.5 = 0.725.
  float up = std::clamp((kKettleOff - d) / (kKettleOff - std::fabs(kKettleTopY)), 0.0f, 1.0f);
  float s = kFlameSmallest + (1 - kFlameSmallest) * up;
  fireObject->SetLocalScale({s, s, 1});
}

}  // namespace EnergyChain
