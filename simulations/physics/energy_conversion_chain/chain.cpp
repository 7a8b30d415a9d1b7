/*
 * Runs the choices of an energy chain of source, converter and output, and keeps the lists of
 * energy packets held at each stage. Choosing a source hides the others, empties the later stages
 * and records the source's number, which then decides whether the wheel or the turbine stands in
 * the middle and which look the turbine wears. Choosing an output only swaps which device is
 * visible. Packets change lists through UpdateParentChildRelation, which finds the list of a stage
 * with ListOf. Pausing and slow motion go through the shared game clock.
 */
#include "simulations/physics/energy_conversion_chain/chain.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "kit/game_clock.h"
#include "simulations/physics/energy_conversion_chain/packets.h"

namespace EnergyChain {

using explore::World;

COMPONENT(ElectricityManager,
          FIELDS(cycle, cycleAnim, tap, kattle, sun, sunSprites, sunSlider, inputButtons, solarPanel, turbineWheel,
                 turbine, generatorButtons, beaker, beakerEnergy, bulb, energySaver, fan, outputButtons, enerygySymbols,
                 emitObject, symbolsPanel, isEnergySymbolsEnableDisable, pauseResumeGame, playPauseGame, pauseGameIcon,
                 playGameIcon, playPauseGameOnIcon, playPauseGameOffIcon, inputSunButton, generatorSolarButton,
                 outputBeakerButton, pauseReume, inputDeviceNumber),
          HANDLERS(OnClickCycle_Mode, OnClick_Tap, OnClick_Kattle, OnClick_Sun, OnSunValueChange, OnClick_SolarPanel,
                   OnClick_TurbineWheel, OnClick_BeakerMode, OnClick_BulbMode, OnClick_EnergySaverMode, OnClick_FanMode,
                   OnInputButton_Click, OnGeneratorButton_Click, OnOutputButton_Click, OnEnerySymbols, PauseResume,
                   OnPlayPause, OnPlayerStamina_Click));

namespace {
// Parts not set in the scene are skipped, so callers can pass optional references unchecked.
void Show(const Ref<Object>& o, bool on) {
  if (o) o->SetActive(on);
}
bool Has(const PacketList& list, const Object& packet) {
  return std::any_of(list.begin(), list.end(), [&](const Ref<Object>& r) { return r.Get() == &packet; });
}
// Takes the packet out of the list by identity; the object itself lives on until someone destroys
// it.
void Remove(PacketList& list, const Object& packet) {
  std::erase_if(list, [&](const Ref<Object>& r) { return r.Get() == &packet; });
}
}  // namespace

void DestroyPackets(PacketList& list) {
  // A packet already marked for destruction is not destroyed twice, but its entry still goes when
  // the list is cleared.
  for (auto& p : list)
    if (Object* o = p.Get(); o && !o->Doomed()) World::Current().Destroy(*o);
  list.clear();
}

ElectricityManager* ElectricityManager::Find() { return World::Current().FindFirst<ElectricityManager>(true); }

void ElectricityManager::OnCreate() { explore::Time::SetTargetFrameRate(60); }

void ElectricityManager::OnStart() { StartRoutine(PressOpeningChoices()); }

explore::Routine ElectricityManager::PressOpeningChoices() {
  co_await explore::Seconds(kOpeningChoiceDelay);
  // Invoking the buttons' own click events sends the opening choices down the same path as a press
  // by hand.
  for (auto* b : {&inputSunButton, &generatorSolarButton, &outputBeakerButton})
    if (*b) (*b)->onClick.Invoke();
}

void ElectricityManager::DisableTriggers() {
  for (auto* s : {&cycle, &sun, &kattle, &tap}) Show(s->triggers, false);
}

void ElectricityManager::DisbleInputObjects() {
  DisableTriggers();
  for (auto* s : {&cycle, &sun, &kattle, &tap}) Show(s->parentObject, false);
  // The tap is left out because its panel is never opened: OnClick_Tap passes false for showPanel.
  for (auto* s : {&cycle, &sun, &kattle}) Show(s->uiElement, false);
}

// Everything is hidden before the chosen source is shown, so pressing the current source again
// ends with it visible. The number is stored here, so TurbineOrWheel must be called after this,
// not before. Packets in the sources' own lists are not touched.
void ElectricityManager::ChooseSource(InputItems& source, int number, bool showPanel) {
  DisbleInputObjects();
  // A new source starts a fresh chain: the old source's energy still in the converters and the output would
  // otherwise go on arriving as if the new source had sent it.
  for (auto* c : {&solarPanel, &turbineWheel, &turbine}) DestroyPackets(c->convertedObjects);
  for (auto* o : {&beaker, &bulb, &energySaver, &fan}) DestroyPackets(o->convertedObjects);
  Show(source.parentObject, true);
  if (showPanel) Show(source.uiElement, true);
  Show(source.triggers, true);
  inputDeviceNumber = number;
}

void ElectricityManager::OnClickCycle_Mode() {
  ChooseSource(cycle, 0, true);
  // A solar panel in place is kept when the source changes. Otherwise the converter is swapped to
  // suit the new source: the wheel for the cycle, the turbine for the tap or kattle.
  if (!solarPanel.convertorObject || !solarPanel.convertorObject->ActiveSelf()) TurbineOrWheel();
}

void ElectricityManager::OnClick_Tap() {
  ChooseSource(tap, 1, false);
  if (!solarPanel.convertorObject || !solarPanel.convertorObject->ActiveSelf()) TurbineOrWheel();
}

void ElectricityManager::OnClick_Kattle() {
  ChooseSource(kattle, 2, true);
  if (!solarPanel.convertorObject || !solarPanel.convertorObject->ActiveSelf()) TurbineOrWheel();
}

void ElectricityManager::OnClick_Sun() {
  ChooseSource(sun, 3, true);
  // The converter stays as it is; a turbine standing in the sun shows its idle look.
  if (Object* t = turbine.convertorObject.Get())
    for (size_t i = 0; i < t->ChildCount() && i < 3; ++i) t->Child(i).SetActive(i == 2);
  // Brings the sun's children and picture into line with the slider, which may not have moved
  // since the sun was last shown.
  OnSunValueChange();
}

void ElectricityManager::TurbineOrWheel() {
  if (inputDeviceNumber == 0) {
    Show(turbineWheel.convertorObject, true);
    Show(turbine.convertorObject, false);
    return;
  }
  Show(turbineWheel.convertorObject, false);
  Show(turbine.convertorObject, true);
  // The first three children of the turbine are its looks: source 1 (tap) shows child 0, source 2
  // (kattle) child 1, and the sun child 2.
  size_t look = inputDeviceNumber == 1 ? 0 : inputDeviceNumber == 2 ? 1 : 2;
  if (Object* t = turbine.convertorObject.Get())
    for (size_t i = 0; i < t->ChildCount() && i < 3; ++i) t->Child(i).SetActive(i == look);
}

void ElectricityManager::OnSunValueChange() {
  Object* s = sun.parentObject.Get();
  if (!s) return;
  int n = sunSlider ? static_cast<int>(std::trunc(sunSlider->Value())) : 0;
  // The slider's whole part is the number of children lit: 2.7 gives n = 2, so children 0 and 1
  // are on and the picture is sunSprites[2]. No slider counts as 0, and a value beyond the sprite
  // list leaves the picture as it was.
  for (size_t i = 0; i < s->ChildCount(); ++i) s->Child(i).SetActive(static_cast<int>(i) < std::max(n, 0));
  if (auto* r = s->Get<explore::SpriteRenderer>(); r && n >= 0 && n < static_cast<int>(sunSprites.size()))
    r->sprite = sunSprites[static_cast<size_t>(n)];
}

void ElectricityManager::OnClick_SolarPanel() {
  Show(turbineWheel.convertorObject, false);
  Show(turbine.convertorObject, false);
  Show(solarPanel.convertorObject, true);
}

void ElectricityManager::OnClick_TurbineWheel() {
  Show(solarPanel.convertorObject, false);
  // The panel is hidden first, then the recorded source decides between wheel and turbine. With
  // the sun as source this gives the turbine in its idle look.
  TurbineOrWheel();
}

void ElectricityManager::DisableOutputObjects() {
  for (auto* o : {&beaker, &bulb, &energySaver, &fan}) {
    Show(o->parentObject, false);
    Show(o->triggers, false);
  }
}

// Hiding all the outputs first keeps a single device, with its triggers, active at a time. Packets
// already in the old output's list stay there; only a change of source clears them.
void ElectricityManager::ChooseOutput(OutputDevices& output) {
  DisableOutputObjects();
  Show(output.parentObject, true);
  Show(output.triggers, true);
}

void ElectricityManager::OnClick_BeakerMode() { ChooseOutput(beaker); }
void ElectricityManager::OnClick_BulbMode() { ChooseOutput(bulb); }
void ElectricityManager::OnClick_EnergySaverMode() { ChooseOutput(energySaver); }
void ElectricityManager::OnClick_FanMode() { ChooseOutput(fan); }

void ElectricityManager::Mark(ButtonsClass& group, int index) {
  for (size_t i = 0; i < group.buttons.size(); ++i) {
    explore::Button* b = group.buttons[i].Get();
    if (!b) continue;
    bool chosen = static_cast<int>(i) == index;
    // The current choice cannot be pressed again until another is marked. An index that matches no
    // button, such as -1, leaves them all pressable and without a ring.
    b->SetInteractable(!chosen);
    // A button shows itself as the current choice by its ring.
    if (Object* ring = b->Owner().Find("Chosen")) ring->SetActive(chosen);
  }
}

void ElectricityManager::OnEnerySymbols(bool on) {
  isEnergySymbolsEnableDisable = on;
  Show(symbolsPanel, on);
  for (auto& pip : cycleAnim.men_Energy) Show(pip, on && cycleAnim.playerStamina > 1);
  for (auto& o : beakerEnergy) Show(o, on);
}

void ElectricityManager::PauseResume() {
  pauseReume = !pauseReume;
  if (pauseReume) {
    explore::game_clock::Pause();
  } else {
    explore::game_clock::SetSlowMotion(false);  // back at full speed, whatever the play switch did meanwhile
    explore::game_clock::Resume();
  }
  // The icon shows what the next press will do, so a paused chain shows the play icon.
  if (pauseResumeGame) pauseResumeGame->SetSprite(pauseReume ? playGameIcon : pauseGameIcon);
  if (playPauseGame) playPauseGame->SetSprite(pauseReume ? playPauseGameOffIcon : playPauseGameOnIcon);
}

void ElectricityManager::OnPlayPause(bool on) {
  // The switch acts only during a pause. It leaves pauseReume true even while the chain creeps on
  // in slow motion, so the next PauseResume counts as a resume and restores full speed.
  if (!pauseReume) return;
  // While paused, the play switch lets the chain run on in slow motion.
  explore::game_clock::SetSlowMotion(on, kSlowMotion);
  if (on) {
    explore::game_clock::Resume();
  } else {
    explore::game_clock::Pause();
  }
}

void ElectricityManager::OnPlayerStamina_Click() {
  cycleAnim.playerStamina = kFullStamina;
  // The pips return only if the symbols are switched on; the stamina itself is refilled either
  // way.
  if (isEnergySymbolsEnableDisable)
    for (auto& pip : cycleAnim.men_Energy) Show(pip, true);
  Show(cycleAnim.staminaButton, false);  // the rider is rested: the button goes until the next time out of breath
}

void ElectricityManager::UsePip(int stamina) {
  // The stamina value is used directly as the pip's index: 3 hides men_Energy[3]. A value outside
  // the list hides nothing.
  if (stamina >= 0 && stamina < static_cast<int>(cycleAnim.men_Energy.size()))
    Show(cycleAnim.men_Energy[static_cast<size_t>(stamina)], false);
}

// Returns the manager's own list, not a copy, so edits through the pointer take effect at that
// stage. Stages without a list give null, which callers have to test for.
PacketList* ElectricityManager::ListOf(ElectricitySource stage) {
  switch (stage) {
    case ElectricitySource::Cycle:
      return &cycle.convertedObjects;
    case ElectricitySource::Tap:
      return &tap.convertedObjects;
    case ElectricitySource::Sun:
      return &sun.convertedObjects;
    case ElectricitySource::Kattle:
      return &kattle.convertedObjects;
    case ElectricitySource::Wheel:
      return &turbineWheel.convertedObjects;
    case ElectricitySource::Turbine:
      return &turbine.convertedObjects;
    case ElectricitySource::SolarPanel:
      return &solarPanel.convertedObjects;
    case ElectricitySource::BeakerWithThermameter:
      return &beaker.convertedObjects;
    case ElectricitySource::Bulb:
      return &bulb.convertedObjects;
    case ElectricitySource::EnergySaver:
      return &energySaver.convertedObjects;
    case ElectricitySource::Fan:
      return &fan.convertedObjects;
    default:
      return nullptr;
  }
}

void ElectricityManager::UpdateParentChildRelation(Object& packet, bool isChildFree, bool isUpdateParent,
                                                   ElectricitySource preSouce) {
  // Freeing wins over moving when both flags are set. The packet leaves its list before it is
  // destroyed, so the list keeps no reference to it.
  if (isChildFree) {
    if (PacketList* from = ListOf(preSouce)) Remove(*from, packet);
    if (!packet.Doomed()) World::Current().Destroy(packet);
    return;
  }
  if (!isUpdateParent) return;
  // The old stage comes from preSouce and the new one from the packet's EnergyForm, so the form's
  // source must be updated before this call. With preSouce Tap and a form now at Turbine, the
  // packet goes from the tap's list to the turbine's.
  if (PacketList* from = ListOf(preSouce)) Remove(*from, packet);
  auto* form = packet.Get<EnergyForm>();
  if (!form) return;
  // The check for an existing entry keeps a packet from being listed twice when the move is
  // reported again.
  if (PacketList* to = ListOf(form->source); to && !Has(*to, packet)) to->emplace_back(&packet);
}

}  // namespace EnergyChain
