#pragma once
// The capacitor lab's model: the battery voltage, the plates' area and gap, the voltage the capacitor holds, the
// timed discharge through the bulb and the voltmeter's text. The lab's items talk to it and to each other through the
// static events below: an item adds its handlers when it is enabled and removes them when it is disabled.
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

namespace CapacitorLab {

using explore::Event;
using explore::Ref;

enum class Charges { None, Positive, Negative };
enum class ConnectionType { None, OppositePlate, CorrectPlate };
enum class WireType { charging, discharging, alwaysCharging };
enum class Wire { None, Black, Red };

class GridController;
class Plate;
class FollowPin;
class BulbLight;

constexpr float kEpsilon0 = 8.854188E-12f;
constexpr float kPico = 1e12f;
constexpr float kBatteryFullScale = 1.5f;  // volts at the battery slider's end

// The sign a part on the top (or bottom) wire shows at a voltage: the top side is positive for V ≥ 0.
Charges SideSign(bool top, float volts);
// The voltmeter's text for the two probes' contacts and the value they read: "1.500V", "-1.500V", "0.000V" or "?".
std::string MeterText(ConnectionType red, ConnectionType black, float magnitude);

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
  float _capacitance_F = 0, _capacitance_pF = 0;
  float _topPlateCharges = 0, _topPlateCharges_pC = 0;
  float _topPlateCharges_ChargedVolts_pC = 0;
  float _storedEnergy = 0, _storedEnergy_pJ = 0;
  float _storedEnergy_ChargedVolts_pJ = 0;
  float _plateArea_mm2 = 0, _plateArea_m2 = 0, _plateArea_ElapsedVal = 0;
  float _plateSeparation_mm = 0, _plateSeparation_m = 0, _plateSepration_ElapsedVal = 0;

  // The scene's event hub: every item listens to it while enabled.
  static CapacitorEvents& Events() { return explore::SceneShared<CapacitorEvents>(); }

  // The live controller, or null.

  void OnStart() override;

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

  std::string GetPlateArea_mm2_Str() const;
  std::string GetPlateSeparation_mm_Str() const;
  std::string GetCapacitance_pF_Str() const;
  std::string GetTopPlateCharges_pC_Str() const;
  std::string GetTopPlatesCharges_ChargedVolts_pC_str() const;
  std::string GetStoredEnergy_pJ_Str() const;
  std::string GetStoredEnergy_ChargedVolts_pJ_str() const;

  void OnUpdateVolt(float volts);
  void OnPlateAreaUpdate(float newArea, float elapsedVal);
  void OnPlateSeprationUpdate(float newSepration, float elapsedVal);
  void OnPlateConnectionUpdate(bool newState);
  void UpdateBulbConnection(bool newState);
  void UpdateDischargeCurrentBool(bool newState);
  void CheckMeterState();
  void CalculateCapacitance();
  void CalculateTopPlateCharges_ChargedVolts();
  void CalculateStoredEnergy_ChargedVolts();

 private:
  explore::Routine DischargeVoltsInTime(float duration);
  // After the plates moved: a capacitor parted from the battery keeps its charge.
  void KeepChargeAfterMove(float oldCapacitance);
  void ChargedVoltsChanged();
  explore::RoutineHandle discharge_;
};

}  // namespace CapacitorLab

ENUM_NAMES(CapacitorLab::Charges, "None", "Positive", "Negative");
ENUM_NAMES(CapacitorLab::ConnectionType, "None", "OppositePlate", "CorrectPlate");
ENUM_NAMES(CapacitorLab::WireType, "charging", "discharging", "alwaysCharging");
ENUM_NAMES(CapacitorLab::Wire, "None", "Black", "Red");
