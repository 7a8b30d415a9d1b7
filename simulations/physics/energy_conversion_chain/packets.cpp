/*
 * Moves energy packets along waypoints and changes them at the stages they touch. A packet copies
 * its waypoints from the children of its path object, covers them one leg at a time in OnFrame,
 * and reports to the manager when the path ends. A contact leads to Enter, which records the new
 * stage on the packet and may then change its symbol, drawing order or path, or hand it over to
 * the manager. The end of a contact with an output device drives that device's OutputManager.
 * Convertors look up the manager and the symbols some time after being enabled, so the contact
 * code has to cope without them.
 */
#include "simulations/physics/energy_conversion_chain/packets.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "simulations/physics/energy_conversion_chain/devices.h"

namespace EnergyChain {

using explore::SpriteRenderer;
using explore::Vec3;

COMPONENT(EnergyForm, FIELDS(path, isAlternativeObject, source, manager, pathCounter));
COMPONENT(EnergyTypesConvertor,
          FIELDS(energyConvertType, intoSource, alternativePath, outPutPath, outPutObject, isBlockage, isOutPut,
                 isConvertor, isConvertorJustSymbols, isThermalRelease, isLayerChange, layerNumber, isFan, isBeaker,
                 isBulb, isEnergySaver, alterna_PathCounter, alterna_PathCounterCond),
          HANDLERS(Fan, Beaker, Bulb, EnergySaver));

// Rebuilds the list in child order, so the order of the children is the route. With no path object
// the list stays empty, and BeginLeg then leaves the packet standing.
void EnergyForm::Fill() {
  movmentPath.clear();
  if (Object* p = path.Get())
    for (size_t i = 0; i < p->ChildCount(); ++i) movmentPath.emplace_back(&p->Child(i));
  pathCounter = 0;
}

// The leg starts from wherever the packet is now, so a packet sent on a new path in mid-leg glides
// there instead of jumping.
void EnergyForm::BeginLeg() {
  legStart_ = Owner().Position();
  elapsed_ = 0;
  moving_ = !movmentPath.empty();
}

void EnergyForm::StartMoving() {
  Fill();
  BeginLeg();
}

void EnergyForm::ReassingNewWay() {
  Fill();
  BeginLeg();
}

void EnergyForm::SetSymbol(const SpriteRef& symbol) {
  if (auto* r = Owner().Get<SpriteRenderer>()) r->sprite = symbol;
}

void EnergyForm::OnFrame() {
  if (auto* r = Owner().Get<SpriteRenderer>()) {
    // Hiding only sets the alpha to 0; the packet goes on moving and touching things. Without a
    // manager it is shown.
    bool shown = manager ? manager->isEnergySymbolsEnableDisable : true;
    r->color = {1, 1, 1, shown ? 1.0f : 0.0f};
  }
  if (!moving_) return;
  size_t at = static_cast<size_t>(pathCounter);
  Object* waypoint = at < movmentPath.size() ? movmentPath[at].Get() : nullptr;
  // A waypoint that no longer resolves ends the journey here, even if others follow it in the
  // list.
  if (!waypoint) {
    moving_ = false;
    if (manager) manager->UpdateParentChildRelation(Owner(), true, false, ElectricitySource::None);
    return;
  }
  // Each leg takes kLegSeconds whatever its length, so longer legs look faster: 0.3 s into a 0.6 s
  // leg the packet is half way.
  float t = std::clamp(elapsed_ / kLegSeconds, 0.0f, 1.0f);
  // Read afresh each frame, so the packet still arrives if the waypoint moves during the leg.
  Vec3 to = waypoint->Position();
  Vec3 p = legStart_ + (to - legStart_) * t;
  Owner().SetPosition({p.x, p.y, 0});
  if (t >= 1) {
    // Lands exactly on the waypoint before BeginLeg reads the position as the start of the next
    // leg.
    Owner().SetPosition({to.x, to.y, 0});
    ++pathCounter;
    if (pathCounter < static_cast<int>(movmentPath.size())) {
      BeginLeg();
    } else {
      moving_ = false;
      if (manager)
        manager->UpdateParentChildRelation(Owner(), true, false, ElectricitySource::None);
      else
        explore::World::Current().Destroy(Owner());
      // Returns before the clock is advanced, as the packet may just have been destroyed.
      return;
    }
  }
  elapsed_ += explore::FrameTime();
}

void EnergyTypesConvertor::OnEnable() {
  After(kFindManagerDelay, [this] {
    electricityManager = Ref<ElectricityManager>(ElectricityManager::Find());
    if (!electricityManager) return;
    // One slot for each EnergyType, so Symbol can index by the enum value; if the manager's list
    // is shorter, the rest stay empty.
    enerygySymbols.assign(6, SpriteRef());
    for (size_t i = 0; i < enerygySymbols.size() && i < electricityManager->enerygySymbols.size(); ++i)
      enerygySymbols[i] = electricityManager->enerygySymbols[i];
  });
}

SpriteRef EnergyTypesConvertor::Symbol(EnergyType type) const {
  size_t i = static_cast<size_t>(type);
  return i < enerygySymbols.size() ? enerygySymbols[i] : SpriteRef();
}

void EnergyTypesConvertor::SendAlong(EnergyForm& packet, const std::vector<Ref<Object>>& paths) {
  // With nowhere to go the packet keeps its present path, and the index below needs at least one
  // entry.
  if (paths.empty()) return;
  int pick = explore::Random::Shared().Range(0, static_cast<int>(paths.size()));
  packet.path = paths[static_cast<size_t>(pick)];
  packet.ReassingNewWay();
}

void EnergyTypesConvertor::HandOver(EnergyForm& packet, ElectricitySource previous) {
  if (electricityManager) electricityManager->UpdateParentChildRelation(packet.Owner(), false, true, previous);
}

// Only Wheel, Turbine and SolarPanel have a converter object to look at; for another intoSource,
// or before the manager is found, the answer is false and Enter sends the packet astray.
bool EnergyTypesConvertor::ConverterActive() const {
  if (!electricityManager) return false;
  auto& m = *electricityManager;
  const Ref<Object>* converter = intoSource == ElectricitySource::Wheel        ? &m.turbineWheel.convertorObject
                                 : intoSource == ElectricitySource::Turbine    ? &m.turbine.convertorObject
                                 : intoSource == ElectricitySource::SolarPanel ? &m.solarPanel.convertorObject
                                                                               : nullptr;
  return converter && *converter && (*converter)->Active();
}

void EnergyTypesConvertor::OnContactBegin(const explore::ContactEvent& contact) {
  Object* o = contact.other.Get();
  if (!o) return;
  if (auto* packet = o->Get<EnergyForm>()) Enter(*o, *packet);
}

void EnergyTypesConvertor::Enter(Object& packetObject, EnergyForm& packet) {
  // Kept because the next line overwrites it and HandOver needs the stage the packet came from.
  ElectricitySource previous = packet.source;
  packet.source = intoSource;
  // Packets already lost as heat or gone astray are not converted, redirected or counted again;
  // only their source is updated.
  if (packet.isAlternativeObject) return;
  if (!isConvertor) {
    // The first flag that is set wins, so an output ignores the symbol, layer and blockage
    // settings.
    if (isOutPut) {
      packet.SetSymbol(Symbol(energyConvertType));
      HandOver(packet, previous);
      SendAlong(packet, outPutPath);
    } else if (isConvertorJustSymbols) {
      packet.SetSymbol(Symbol(energyConvertType));
    } else if (isLayerChange) {
      if (auto* r = packetObject.Get<SpriteRenderer>()) r->sortingOrder = layerNumber;
    } else if (isBlockage) {
      SendAlong(packet, alternativePath);
    }
    return;
  }
  if (!ConverterActive()) {
    // Not the converter in the chain: the packet goes astray with the form it came with.
    SendAlong(packet, outPutPath);
    packet.isAlternativeObject = true;
    return;
  }
  if (!isThermalRelease) {
    packet.SetSymbol(Symbol(energyConvertType));
    // No new path is given here: the packet is handed over with its waypoints untouched.
    HandOver(packet, previous);
    return;
  }
  // alterna_PathCounterCond is the running count and alterna_PathCounter the cycle length: with 3,
  // packets 1, 4 and 7 become heat. Strays returned above and do not advance the count.
  HeatRelease r = NextHeatRelease(alterna_PathCounterCond, alterna_PathCounter);
  if (r.heat) {
    packet.SetSymbol(Symbol(EnergyType::Thermal));
    // Heat leaves by outPutPath without being handed over; the packets that are converted take
    // alternativePath.
    SendAlong(packet, outPutPath);
    packet.isAlternativeObject = true;
  } else {
    packet.SetSymbol(Symbol(energyConvertType));
    HandOver(packet, previous);
    SendAlong(packet, alternativePath);
  }
  alterna_PathCounterCond = r.next;
}

void EnergyTypesConvertor::OnContactEnd(const explore::ContactEvent& contact) {
  Object* o = contact.other.Get();
  if (!o || !o->Get<EnergyForm>()) return;
  if (!(isFan || isBeaker || isBulb || isEnergySaver)) return;
  // With no active output to feed, the packet ends here; the Doomed test avoids a second Destroy
  // on one already going.
  if (!outPutObject || !outPutObject->Active()) {
    if (!o->Doomed()) explore::World::Current().Destroy(*o);
    return;
  }
  if (isFan)
    Fan();
  else if (isBeaker)
    Beaker();
  else if (isBulb)
    Bulb();
  else
    EnergySaver();
}

namespace {
// Gives null for an empty reference as well as for an object without an OutputManager, so the
// callers need one test.
OutputManager* OutputOf(const Ref<Object>& o) { return o ? o->Get<OutputManager>() : nullptr; }
}  // namespace

void EnergyTypesConvertor::Fan() {
  if (auto* out = OutputOf(outPutObject)) out->UpdateTime();
}

void EnergyTypesConvertor::Beaker() {
  if (auto* out = OutputOf(outPutObject)) out->UpdateTime();
}

void EnergyTypesConvertor::Bulb() {
  // The on and off sprites live in the manager, so unlike Fan and Beaker this does nothing until
  // the manager is found.
  if (auto* out = OutputOf(outPutObject); out && electricityManager)
    out->UpdateTime(electricityManager->bulb.offSprite, electricityManager->bulb.onSprite);
}

void EnergyTypesConvertor::EnergySaver() {
  if (auto* out = OutputOf(outPutObject); out && electricityManager)
    out->UpdateTime(electricityManager->energySaver.offSprite, electricityManager->energySaver.onSprite);
}

}  // namespace EnergyChain
