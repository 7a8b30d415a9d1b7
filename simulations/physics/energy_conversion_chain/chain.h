#pragma once
// The energy-conversion chain's controller: which source, converter and output stand in the chain, who owns each
// energy packet, the symbols switch, the rider's stamina and the pause and slow-motion controls.
#include <vector>

#include "engine/core/record.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "simulations/physics/energy_conversion_chain/energy_rules.h"

namespace EnergyChain {

using explore::Object;
using explore::Ref;
using explore::SpriteRef;

// Live packets a stage owns. Destroyed packets may stay listed until the list is cleared; users skip them.
using PacketList = std::vector<Ref<Object>>;

// One source: its packets' first symbol, its scene object, its control panel and its trigger zones.
struct InputItems {
  SpriteRef energyType;
  Ref<Object> parentObject;
  Ref<Object> uiElement;  // none for the tap, whose handle is on the stage
  Ref<Object> triggers;
  PacketList convertedObjects;
};
RECORD(InputItems, energyType, parentObject, uiElement, triggers);

struct ConvertorItem {
  Ref<Object> convertorObject;  // the turbine's has three looks: with the tap, the kettle and the sun
  PacketList convertedObjects;
};
RECORD(ConvertorItem, convertorObject);

struct OutputDevices {
  SpriteRef onSprite, offSprite;
  Ref<Object> parentObject;
  Ref<Object> triggers;
  PacketList convertedObjects;
};
RECORD(OutputDevices, onSprite, offSprite, parentObject, triggers);

// The rider: stamina pips that go out one a pass, the refill button, and the two pedalling sequences.
struct Cycle {
  Ref<Object> staminaButton;
  std::vector<Ref<Object>> men_Energy;
  int playerStamina = kFullStamina;
  Ref<explore::SpriteRenderer> animatedCycle;
  std::vector<SpriteRef> straightCycle;  // sitting up, for gentle pedalling
  std::vector<SpriteRef> bendCycle;      // bent forward, for hard pedalling
};
RECORD(Cycle, staminaButton, men_Energy, playerStamina, animatedCycle, straightCycle, bendCycle);

struct ButtonsClass {
  std::vector<Ref<explore::Button>> buttons;
};
RECORD(ButtonsClass, buttons);

class ElectricityManager : public explore::Component {
 public:
  InputItems cycle;
  Cycle cycleAnim;
  InputItems tap, kattle, sun;
  std::vector<SpriteRef> sunSprites;  // the sun's looks by the sunshine slider's value
  Ref<explore::Slider> sunSlider;
  ButtonsClass inputButtons;
  ConvertorItem solarPanel, turbineWheel, turbine;
  ButtonsClass generatorButtons;
  OutputDevices beaker;
  std::vector<Ref<Object>> beakerEnergy;
  OutputDevices bulb, energySaver, fan;
  ButtonsClass outputButtons;
  std::vector<SpriteRef> enerygySymbols;  // by EnergyType
  Ref<Object> emitObject;                 // the packet template
  Ref<Object> symbolsPanel;               // the legend
  bool isEnergySymbolsEnableDisable = true;
  Ref<explore::Image> pauseResumeGame, playPauseGame;
  SpriteRef pauseGameIcon, playGameIcon, playPauseGameOnIcon, playPauseGameOffIcon;
  Ref<explore::Button> inputSunButton, generatorSolarButton, outputBeakerButton;
  bool pauseReume = false;
  int inputDeviceNumber = 3;  // 0 cycle, 1 tap, 2 kettle, 3 sun

  static constexpr float kSlowMotion = 0.15f;
  static constexpr float kOpeningChoiceDelay = 1;

  // The scene's one manager (the other components look it up).
  static ElectricityManager* Find();

  void OnCreate() override;
  void OnStart() override;

  void OnClickCycle_Mode();
  void OnClick_Tap();
  void OnClick_Kattle();
  void OnClick_Sun();
  void OnSunValueChange();
  void OnClick_SolarPanel();
  void OnClick_TurbineWheel();
  void OnClick_BeakerMode();
  void OnClick_BulbMode();
  void OnClick_EnergySaverMode();
  void OnClick_FanMode();
  // Marks the chosen button of a group (by its place in the group) as the current choice.
  void OnInputButton_Click(int index) { Mark(inputButtons, index); }
  void OnGeneratorButton_Click(int index) { Mark(generatorButtons, index); }
  void OnOutputButton_Click(int index) { Mark(outputButtons, index); }
  void OnEnerySymbols(bool on);
  void PauseResume();
  void OnPlayPause(bool on);
  void OnPlayerStamina_Click();

  // Hands a packet from one owner to the next (isChildFree: destroys it after taking it off its old owner's list).
  void UpdateParentChildRelation(Object& packet, bool isChildFree, bool isUpdateParent, ElectricitySource preSouce);
  // The owner list of a stage; null for None.
  PacketList* ListOf(ElectricitySource stage);
  // Hides the stamina pip that a pass uses up.
  void UsePip(int stamina);

 private:
  void DisbleInputObjects();
  void DisableTriggers();
  void DisableOutputObjects();
  void TurbineOrWheel();
  void ChooseSource(InputItems& source, int number, bool showPanel);
  void ChooseOutput(OutputDevices& output);
  void Mark(ButtonsClass& group, int index);
  explore::Routine PressOpeningChoices();
};

// Destroys every live packet of a list and clears it.
void DestroyPackets(PacketList& list);

}  // namespace EnergyChain

ENUM_NAMES(EnergyChain::EnergyType, "Light", "Electrical", "Mechanical", "Thermal", "Chemical", "Diffuse");
ENUM_NAMES(EnergyChain::ElectricitySource, "Cycle", "Tap", "Sun", "Kattle", "Wheel", "Turbine", "SolarPanel",
           "BeakerWithThermameter", "Bulb", "EnergySaver", "Fan", "None");
