#pragma once
// A source of the chain sending energy packets along its paths: the cyclist at the rate of the pedalling slider
// (while the rider has stamina), the tap at the rate its handle sets, the kettle while its gas lever is up, and the
// sun once a second.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/slider.h"
#include "simulations/physics/energy_conversion_chain/chain.h"

namespace EnergyChain {

class OutputManager;
class VerticalDrag;

class EnergyEmission : public explore::Component {
 public:
  int convertor = 0;  // which source: 0 cycle, 1 tap, 2 sun, 3 kettle
  Ref<explore::Slider> slider;
  float emissionDelay = 1;  // seconds between the packets of one pass
  float callDelay = 1;      // seconds before a pass
  bool isSun = false, isCycle = false, isKattle = false, isTap = false;
  Ref<OutputManager> tap;    // the tap handle
  Ref<VerticalDrag> kattle;  // the kettle's gas lever
  Ref<Object> fireObject, steamParticle;
  std::vector<Ref<Object>> emissionPaths;
  int number = 0, numberCycle = 0;
  bool isEmissionOn = false;
  Ref<ElectricityManager> electricityManager;

  static constexpr float kStartDelay = 0.1f;

  // This pass's delay and whether it emits.
  void FatchEmissionValue();
  // Seconds per pedalling frame.
  float GetCycleSpeed() const;
  void DestroyAndClearEmissionEnergy();

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  explore::Routine Emission();
  explore::Routine Pedalling();
  void Emit(Object& path);
  PacketList* OwnList();
};

}  // namespace EnergyChain
