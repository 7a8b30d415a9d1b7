#pragma once
// The capacitor lab's hub: it holds the circuit (the battery voltage, the plates' area and gap, the voltage the
// capacitor holds and the switch's joins), runs the timed discharge through the bulb and sends the voltmeter's text.
// What the read-outs and the meter show is worked out from the circuit by the rules in capacitor_rules.h. The lab's
// items talk to it and to each other through the scene's events below, listening while they are enabled.
//
// The circuit is open (the held voltage stays), charging (joined to the battery: the held voltage follows it) or
// discharging through the bulb (the held voltage runs down in a straight ramp). Plates parted from the battery keep
// their charge when they are moved, so their voltage changes as V C / C'.
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_messages.h"
#include "engine/scene/schema.h"
#include "engine/scene/single_instance.h"
#include "simulations/physics/parallel_plate_capacitor/capacitor_rules.h"

namespace CapacitorLab {

using explore::Event;
using explore::Ref;

class GridController;
class Plate;
class FollowPin;
class BulbLight;

// What the controller tells the lab's items; one set per scene.
struct CapacitorEvents {
  Event<> UpdateOutputsUIAction;
  Event<> UpdateWorldSlidersPositionAction;
  Event<> UpdateGridsAction;
  Event<bool> BatteryPlateJoinBarAction;
  Event<> BulbPlateJoinBarAction;
  Event<bool> FlipCurrentDirectionsAction;
  Event<bool> FlipCurrentPosAction;
  Event<> UpdateWireLineRendererAction;
  Event<> UpdateChargesOnUIPlates;
  Event<> UpdateChargesOnPins;
  Event<std::string> UpdateMeterTextAction;
};

class GameController : public explore::SingleInstance<GameController> {
 public:
  float IdealTimeToDischargeVolts = 3;
  Ref<GridController> _topPlateChargesScriptRef, _bottomPlateChargesScriptRef, _electricFieldsChargesScriptRef;
  Ref<Plate> _topPlateScriptRef, _bottomPlateScriptRef, _topPlateConnectedWireScriptRef,
      _bottomPlateConnectedWireScriptRef, _topPlateJoinerScriptRef, _bottomPlateJoinerScriptRef;
  Ref<FollowPin> _redPinScriptRef, _blackPinScriptRef;
  Ref<BulbLight> bulbLight;

  bool _PlateConnected = false;
  bool _MeterOnDisplay = false;
  bool _dischargeCurrent = false;
  bool _bulbConnected = false;
  bool _lightBulbFeatureAvailable = false;
  bool _InteractingAlready = false;
  float TimeToDischargeVolts = 0;
  float _voltsInput = 0;
  float _voltCharged = 0;
  float _plateArea_mm2 = 0, _plateArea_ElapsedVal = 0;
  float _plateSeparation_mm = 0, _plateSepration_ElapsedVal = 0;

  // The scene's event hub: every item listens to it while enabled.
  static CapacitorEvents& Events() { return explore::SceneShared<CapacitorEvents>(); }

  void OnStart() override;

  // The circuit as the rules see it.
  Circuit State() const;

  bool isPlateConnected() const { return _PlateConnected; }
  bool CanDischargeCurrent() const { return _dischargeCurrent; }
  bool isBulbConneceted() const { return _bulbConnected; }
  bool isLightBulbFeatureOn() const { return _lightBulbFeatureAvailable; }
  bool CanInteract() const { return !_InteractingAlready; }
  float GetPlateAreaElapsedVal() const;
  float GetPlateSeprationElapsedVal() const;
  float GetChargedVoltsElapsedVal() const;
  float GetVolts() const { return _voltsInput; }
  float GetChargedVolts() const { return _voltCharged; }

  // C, and Q and U at the battery's voltage or at the voltage the plates hold, from the rules.
  double GetCapacitance_F() const { return Capacitance_F(State()); }
  double GetCapacitance_pF() const { return Capacitance_pF(State()); }
  double GetTopPlateCharges_pC() const { return Charge_pC(State(), _voltsInput); }
  double GetTopPlateCharges_ChargedVolts_pC() const { return Charge_pC(State(), _voltCharged); }
  double GetStoredEnergy_pJ() const { return Energy_pJ(State(), _voltsInput); }
  double GetStoredEnergy_ChargedVolts_pJ() const { return Energy_pJ(State(), _voltCharged); }

  std::string GetPlateArea_mm2_Str() const { return AreaText(_plateArea_mm2); }
  std::string GetPlateSeparation_mm_Str() const { return SeparationText(_plateSeparation_mm); }
  std::string GetCapacitance_pF_Str() const { return PicoText(GetCapacitance_pF(), "pF"); }
  std::string GetTopPlateCharges_pC_Str() const { return PicoText(GetTopPlateCharges_pC(), "pC"); }
  std::string GetTopPlatesCharges_ChargedVolts_pC_str() const {
    return PicoText(GetTopPlateCharges_ChargedVolts_pC(), "pC");
  }
  std::string GetStoredEnergy_pJ_Str() const { return PicoText(GetStoredEnergy_pJ(), "pJ"); }
  std::string GetStoredEnergy_ChargedVolts_pJ_str() const { return PicoText(GetStoredEnergy_ChargedVolts_pJ(), "pJ"); }

  void OnUpdateVolt(float volts);
  void OnPlateAreaUpdate(float newArea, float elapsedVal);
  void OnPlateSeprationUpdate(float newSepration, float elapsedVal);
  void OnPlateConnectionUpdate(bool newState);
  void UpdateBulbConnection(bool newState);
  void UpdateDischargeCurrentBool(bool newState);
  void CheckMeterState();

 private:
  explore::Routine DischargeVoltsInTime(float duration);
  // After the plates moved: a capacitor parted from the battery keeps its charge.
  void KeepChargeAfterMove(double oldCapacitance);
  void ChargedVoltsChanged();
  explore::RoutineHandle discharge_;
};

}  // namespace CapacitorLab

ENUM_NAMES(CapacitorLab::Charges, "None", "Positive", "Negative");
ENUM_NAMES(CapacitorLab::ConnectionType, "None", "OppositePlate", "CorrectPlate");
ENUM_NAMES(CapacitorLab::WireType, "charging", "discharging", "alwaysCharging");
ENUM_NAMES(CapacitorLab::Wire, "None", "Black", "Red");
