#pragma once
// Energy packets and the trigger zones they pass through. A packet walks its path's waypoints, 0.6 s a leg, showing
// the symbol of its present form; zones change its symbol, lose some packets as heat, send packets that reach a
// converter not in the chain astray, and hand packets on from one stage of the chain to the next.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "simulations/physics/energy_conversion_chain/chain.h"

namespace EnergyChain {

class EnergyForm : public explore::Component {
 public:
  Ref<Object> path;                  // its children, in order, are the waypoints
  bool isAlternativeObject = false;  // sent astray or lost as heat: later zones leave it alone
  ElectricitySource source = ElectricitySource::None;
  Ref<ElectricityManager> manager;
  std::vector<Ref<Object>> movmentPath;
  int pathCounter = 0;

  // Begins along `path`, resting first on its first waypoint.
  void StartMoving();
  // Follows a newly given `path` from its first waypoint; the leg in progress is dropped.
  void ReassingNewWay();
  void SetSymbol(const SpriteRef& symbol);

  void OnFrame() override;
  void OnDisable() override { moving_ = false; }

 private:
  void Fill();
  void BeginLeg();
  bool moving_ = false;
  float elapsed_ = 0;
  explore::Vec3 legStart_;
};

class EnergyTypesConvertor : public explore::Component {
 public:
  EnergyType energyConvertType = EnergyType::Mechanical;
  ElectricitySource intoSource = ElectricitySource::Sun;
  std::vector<Ref<Object>> alternativePath, outPutPath;
  Ref<Object> outPutObject;
  bool isBlockage = false, isOutPut = false, isConvertor = false, isConvertorJustSymbols = false;
  bool isThermalRelease = true, isLayerChange = false;
  int layerNumber = 0;
  bool isFan = false, isBeaker = false, isBulb = false, isEnergySaver = false;
  int alterna_PathCounter = 0;      // one packet in this many is lost as heat
  int alterna_PathCounterCond = 0;  // where the next packet falls in that count
  std::vector<SpriteRef> enerygySymbols;
  Ref<ElectricityManager> electricityManager;

  static constexpr float kFindManagerDelay = 0.1f;

  void OnEnable() override;
  void OnContactBegin(const explore::ContactEvent& contact) override;
  void OnContactEnd(const explore::ContactEvent& contact) override;
  void Fan();
  void Beaker();
  void Bulb();
  void EnergySaver();

 private:
  void Enter(Object& packetObject, EnergyForm& packet);
  void SendAlong(EnergyForm& packet, const std::vector<Ref<Object>>& paths);
  void HandOver(EnergyForm& packet, ElectricitySource previous);
  SpriteRef Symbol(EnergyType type) const;
  bool ConverterActive() const;
};

}  // namespace EnergyChain
