#include "simulations/physics/parallel_plate_capacitor/game_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "simulations/common/parallel_plate.h"
#include "simulations/physics/parallel_plate_capacitor/charge_grids.h"
#include "simulations/physics/parallel_plate_capacitor/controls.h"
#include "simulations/physics/parallel_plate_capacitor/voltmeter.h"

namespace CapacitorLab {

COMPONENT(GameController, FIELDS(IdealTimeToDischargeVolts, _topPlateChargesScriptRef, _bottomPlateChargesScriptRef,
                                 _electricFieldsChargesScriptRef, _topPlateScriptRef, _bottomPlateScriptRef,
                                 _topPlateConnectedWireScriptRef, _bottomPlateConnectedWireScriptRef,
                                 _topPlateJoinerScriptRef, _bottomPlateJoinerScriptRef, _redPinScriptRef,
                                 _blackPinScriptRef, bulbLight, _lightBulbFeatureAvailable));

namespace {
// A read-out to `decimals` places, rounded half to even, with a space before the unit symbol.
std::string Fixed(float v, int decimals, const char* unit) { return explore::FormatReading(v, decimals, unit); }
}  // namespace

Charges SideSign(bool top, float volts) {
  bool positiveTop = volts >= 0;
  return top == positiveTop ? Charges::Positive : Charges::Negative;
}

std::string MeterText(ConnectionType red, ConnectionType black, float magnitude) {
  using C = ConnectionType;
  if (red == C::CorrectPlate && black == C::CorrectPlate) return Fixed(magnitude, 3, "V");
  if (red == C::OppositePlate && black == C::OppositePlate) return Fixed(-magnitude, 3, "V");
  if ((red == C::CorrectPlate && black == C::OppositePlate) || (red == C::OppositePlate && black == C::CorrectPlate))
    return Fixed(0, 3, "V");
  return "?";
}

void GameController::OnStart() { Events().UpdateChargesOnUIPlates.Raise(); }

float GameController::GetPlateAreaElapsedVal() const { return 3 * std::clamp(_plateArea_ElapsedVal, 0.0f, 1.0f); }
float GameController::GetPlateSeprationElapsedVal() const {
  return 3 * (1 - std::clamp(_plateSepration_ElapsedVal, 0.0f, 1.0f));
}
float GameController::GetChargedVoltsElapsedVal() const { return std::fabs(_voltCharged) / kBatteryFullScale; }

std::string GameController::GetPlateArea_mm2_Str() const { return Fixed(_plateArea_mm2, 0, "mm²"); }
std::string GameController::GetPlateSeparation_mm_Str() const { return Fixed(_plateSeparation_mm, 1, "mm"); }
std::string GameController::GetCapacitance_pF_Str() const { return Fixed(_capacitance_pF, 2, "pF"); }
std::string GameController::GetTopPlateCharges_pC_Str() const { return Fixed(_topPlateCharges_pC, 2, "pC"); }
std::string GameController::GetTopPlatesCharges_ChargedVolts_pC_str() const {
  return Fixed(_topPlateCharges_ChargedVolts_pC, 2, "pC");
}
std::string GameController::GetStoredEnergy_pJ_Str() const { return Fixed(_storedEnergy_pJ, 2, "pJ"); }
std::string GameController::GetStoredEnergy_ChargedVolts_pJ_str() const {
  return Fixed(_storedEnergy_ChargedVolts_pJ, 2, "pJ");
}

void GameController::CalculateCapacitance() {
  _capacitance_F = _plateArea_m2 * kEpsilon0 / _plateSeparation_m;
  _topPlateCharges = std::fabs(_capacitance_F * _voltsInput);
  _storedEnergy = _capacitance_F * _voltsInput * _voltsInput * 0.5f;
  _capacitance_pF = _capacitance_F * kPico;
  _topPlateCharges_pC = _topPlateCharges * kPico;
  _storedEnergy_pJ = _storedEnergy * kPico;
  Events().UpdateOutputsUIAction.Raise();
}

void GameController::CalculateTopPlateCharges_ChargedVolts() {
  _topPlateCharges_ChargedVolts_pC = std::fabs(_capacitance_F * _voltCharged) * kPico;
}

void GameController::CalculateStoredEnergy_ChargedVolts() {
  _storedEnergy_ChargedVolts_pJ = _capacitance_F * _voltCharged * _voltCharged * 0.5f * kPico;
}

// Every part takes its sign afresh, whether or not the charge pictures are shown: the battery side from the battery,
// the plates and what is joined to them from the voltage they hold. The probes then read their parts again.
void GameController::ChargedVoltsChanged() {
  CalculateTopPlateCharges_ChargedVolts();
  CalculateStoredEnergy_ChargedVolts();
  Events().UpdateChargesOnUIPlates.Raise();
}

void GameController::OnUpdateVolt(float volts) {
  _voltsInput = volts;
  _topPlateCharges = std::fabs(_capacitance_F * _voltsInput);
  _storedEnergy = _voltsInput * _voltsInput * _capacitance_F * 0.5f;
  _topPlateCharges_pC = _topPlateCharges * kPico;
  _storedEnergy_pJ = _storedEnergy * kPico;
  // The held voltage is set before the grids redraw, so they show the new charge.
  if (_PlateConnected) _voltCharged = _voltsInput;
  ChargedVoltsChanged();
  if (_PlateConnected) Events().UpdateGridsAction.Raise();
  CheckMeterState();
  Events().UpdateOutputsUIAction.Raise();
}

void GameController::KeepChargeAfterMove(float oldCapacitance) {
  if (!_PlateConnected && oldCapacitance > 0)
    _voltCharged =
        static_cast<float>(explore::capacitor::HeldVoltageAfterChange(_voltCharged, oldCapacitance, _capacitance_F));
  ChargedVoltsChanged();
  CheckMeterState();
  Events().UpdateGridsAction.Raise();
  Events().UpdateOutputsUIAction.Raise();
  if (_dischargeCurrent) UpdateDischargeCurrentBool(true);
}

void GameController::OnPlateAreaUpdate(float newArea, float elapsedVal) {
  _plateArea_mm2 = newArea;
  _plateArea_m2 = newArea / 1e6f;
  _plateArea_ElapsedVal = elapsedVal;
  float old = _plateSeparation_m > 0 ? _capacitance_F : 0;
  if (_plateSeparation_m > 0) CalculateCapacitance();
  KeepChargeAfterMove(old);
}

void GameController::OnPlateSeprationUpdate(float newSepration, float elapsedVal) {
  _plateSeparation_mm = newSepration;
  _plateSeparation_m = newSepration / 1000;
  _plateSepration_ElapsedVal = elapsedVal;
  float old = _capacitance_F;
  CalculateCapacitance();
  KeepChargeAfterMove(old);
}

void GameController::OnPlateConnectionUpdate(bool newState) {
  _PlateConnected = newState;
  if (newState) {
    // Joining the battery moves charge onto or off the plates: the arrows show which way it flows.
    float before = _voltCharged;
    _voltCharged = _voltsInput;
    if (_voltCharged != before) Events().FlipCurrentDirectionsAction.Raise(_voltCharged > before);
    ChargedVoltsChanged();
    Events().UpdateGridsAction.Raise();
  }
  Events().UpdateOutputsUIAction.Raise();
}

void GameController::UpdateBulbConnection(bool newState) {
  _bulbConnected = newState;
  WireType role = newState ? WireType::discharging : WireType::charging;
  for (auto* part : {&_topPlateScriptRef, &_bottomPlateScriptRef, &_topPlateConnectedWireScriptRef,
                     &_bottomPlateConnectedWireScriptRef, &_topPlateJoinerScriptRef, &_bottomPlateJoinerScriptRef})
    if (*part) (*part)->iDoCharge = role;
}

void GameController::UpdateDischargeCurrentBool(bool newState) {
  _dischargeCurrent = newState;
  if (_voltCharged == 0) return;
  if (bulbLight) bulbLight->Owner().SetActive(false);
  TimeToDischargeVolts = static_cast<float>(explore::capacitor::RampDischargeTime(
      _voltCharged, IdealTimeToDischargeVolts, _plateArea_ElapsedVal, _plateSepration_ElapsedVal));
  discharge_.Stop();
  if (newState) {
    Events().FlipCurrentPosAction.Raise(true);
    if (bulbLight) bulbLight->Owner().SetActive(true);
    discharge_ = StartRoutine(DischargeVoltsInTime(TimeToDischargeVolts));
  } else {
    Events().FlipCurrentPosAction.Raise(false);
  }
}

explore::Routine GameController::DischargeVoltsInTime(float duration) {
  if (duration <= 0) {
    explore::Log::Warning("Duration should be greater than 0.");
    co_return;
  }
  float elapsed = 0;
  float rV = (0 - _voltCharged) / duration;
  float rQ = (0 - (_topPlateChargesScriptRef ? _topPlateChargesScriptRef->_inputCharges_pC : 0)) / duration;
  float glow = 0;
  if (bulbLight) glow = bulbLight->Owner().LocalScale().x;
  float rB = (0 - glow) / duration;
  while (elapsed < duration) {
    float dt = explore::FrameTime();
    _voltCharged += rV * dt;
    // A ramp may step past zero in its last frame; the held voltage never changes sign on the way down.
    if ((rV < 0 && _voltCharged < 0) || (rV > 0 && _voltCharged > 0)) _voltCharged = 0;
    CheckMeterState();
    for (auto* grid : {&_topPlateChargesScriptRef, &_bottomPlateChargesScriptRef, &_electricFieldsChargesScriptRef})
      if (*grid && (*grid)->Owner().Active()) (*grid)->OnDischargeCurrent(rQ);
    if (bulbLight && bulbLight->Owner().Active()) bulbLight->OnDischargeCurrent(rB);
    CalculateTopPlateCharges_ChargedVolts();
    CalculateStoredEnergy_ChargedVolts();
    Events().UpdateOutputsUIAction.Raise();
    elapsed += dt;
    co_await explore::NextFrame();
  }
  _voltCharged = 0;
  // The meter reads the emptied plates only where its probes touch them.
  CheckMeterState();
  if (bulbLight) bulbLight->ValidateState();
  for (auto* grid : {&_topPlateChargesScriptRef, &_bottomPlateChargesScriptRef, &_electricFieldsChargesScriptRef})
    if (*grid) (*grid)->ValidateDischargeState();
  ChargedVoltsChanged();
  Events().UpdateOutputsUIAction.Raise();
  // No current flows once the capacitor is empty.
  Events().FlipCurrentPosAction.Raise(false);
}

void GameController::CheckMeterState() {
  if (!_MeterOnDisplay) return;
  FollowPin* red = _redPinScriptRef.Get();
  FollowPin* black = _blackPinScriptRef.Get();
  if (!red || !black) return;
  float value = 0;
  bool known = true;
  if (red->ConnectedToAlwaysCharging() && black->ConnectedToAlwaysCharging()) {
    value = std::fabs(_voltsInput);
  } else if (red->ConnectedToCharging() && black->ConnectedToCharging()) {
    value = (_PlateConnected || _bulbConnected) ? std::fabs(_voltsInput) : std::fabs(_voltCharged);
  } else if (red->ConnectedToDischarging() && black->ConnectedToDischarging() && _bulbConnected) {
    value = std::fabs(_voltCharged);
  } else {
    known = false;
  }
  Events().UpdateMeterTextAction.Raise(known ? MeterText(red->IConnectedTo, black->IConnectedTo, value) : "?");
}

}  // namespace CapacitorLab
