/*
 * Settles the voltage held by the capacitor whenever the battery, the plates or the switch change,
 * then raises the events that refresh the rest of the lab. The handlers write the new input first,
 * settle _voltCharged next and raise events last, so a listener that reads the controller finds
 * the new state. While the bulb discharge runs, a routine lowers _voltCharged frame by frame;
 * stopping it early leaves the voltage reached so far.
 */
#include "simulations/physics/parallel_plate_capacitor/game_controller.h"

#include <algorithm>
#include <cmath>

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

void GameController::OnStart() { Events().UpdateChargesOnUIPlates.Raise(); }

// The values are passed by position, so their order must match Circuit; two swapped floats would
// still compile.
Circuit GameController::State() const {
  return {_voltsInput, _voltCharged, _plateArea_mm2, _plateSeparation_mm, _PlateConnected, _bulbConnected};
}

// Scales the travel to 0..3, the range that fills a read-out bar: 0.5 gives 1.5.
float GameController::GetPlateAreaElapsedVal() const { return 3 * std::clamp(_plateArea_ElapsedVal, 0.0f, 1.0f); }
// Runs backwards, since a wider gap means less capacitance: a travel of 0.25 gives 2.25.
float GameController::GetPlateSeprationElapsedVal() const {
  return 3 * (1 - std::clamp(_plateSepration_ElapsedVal, 0.0f, 1.0f));
}
// The sign is dropped, so a reversed battery fills the bar just as far.
float GameController::GetChargedVoltsElapsedVal() const { return std::fabs(_voltCharged) / kBatteryFullScale; }

// Every part takes its sign afresh, whether or not the charge pictures are shown: the battery side from the battery,
// the plates and what is joined to them from the voltage they hold. The probes then read their parts again.
void GameController::ChargedVoltsChanged() { Events().UpdateChargesOnUIPlates.Raise(); }

void GameController::OnUpdateVolt(float volts) {
  _voltsInput = volts;
  // The held voltage is set before the grids redraw, so they show the new charge.
  if (_PlateConnected) _voltCharged = _voltsInput;
  ChargedVoltsChanged();
  // With the plates parted, a battery change leaves their charge alone, so the grids need no
  // redraw.
  if (_PlateConnected) Events().UpdateGridsAction.Raise();
  CheckMeterState();
  Events().UpdateOutputsUIAction.Raise();
}

// Joined plates stay at the battery's voltage. Parted ones trade voltage for capacitance: 6 V
// becomes 3 V when the capacitance doubles. A zero old capacitance, as before area and gap are
// set, gives no charge to carry over.
void GameController::KeepChargeAfterMove(double oldCapacitance) {
  if (!_PlateConnected && oldCapacitance > 0)
    _voltCharged = static_cast<float>(
        explore::capacitor::HeldVoltageAfterChange(_voltCharged, oldCapacitance, GetCapacitance_F()));
  ChargedVoltsChanged();
  CheckMeterState();
  Events().UpdateGridsAction.Raise();
  Events().UpdateOutputsUIAction.Raise();
  // The ramp's rates were fixed for the old voltage and plates, so a running discharge starts
  // again from the new ones.
  if (_dischargeCurrent) UpdateDischargeCurrentBool(true);
}

void GameController::OnPlateAreaUpdate(float newArea, float elapsedVal) {
  // Must be read before the new area is stored, or old and new capacitance would be equal.
  double old = GetCapacitance_F();
  _plateArea_mm2 = newArea;
  _plateArea_ElapsedVal = elapsedVal;
  KeepChargeAfterMove(old);
}

void GameController::OnPlateSeprationUpdate(float newSepration, float elapsedVal) {
  double old = GetCapacitance_F();
  _plateSeparation_mm = newSepration;
  _plateSepration_ElapsedVal = elapsedVal;
  KeepChargeAfterMove(old);
}

void GameController::OnPlateConnectionUpdate(bool newState) {
  _PlateConnected = newState;
  if (newState) {
    // Joining the battery moves charge onto or off the plates: the arrows show which way it flows.
    float before = _voltCharged;
    _voltCharged = _voltsInput;
    // The comparison is signed: going from 2 V to -1 V raises false, from -3 V to 2 V true, and
    // equal voltages raise nothing.
    if (_voltCharged != before) Events().FlipCurrentDirectionsAction.Raise(_voltCharged > before);
    ChargedVoltsChanged();
    Events().UpdateGridsAction.Raise();
  }
  Events().UpdateOutputsUIAction.Raise();
}

// Sets only the flag and the parts' roles; the ramp itself is started by
// UpdateDischargeCurrentBool.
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
  // Two ramps running together would both lower the held voltage.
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
  // Rates are per second and fixed at the start: 6 V over 3 s gives -2 V/s, or -0.04 V in a 0.02 s
  // frame.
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
    // Grids and bulb receive the rate per second, not the frame's share. Hidden grids are skipped
    // here but settled with the others after the loop.
    for (auto* grid : {&_topPlateChargesScriptRef, &_bottomPlateChargesScriptRef, &_electricFieldsChargesScriptRef})
      if (*grid && (*grid)->Owner().Active()) (*grid)->OnDischargeCurrent(rQ);
    if (bulbLight && bulbLight->Owner().Active()) bulbLight->OnDischargeCurrent(rB);
    Events().UpdateOutputsUIAction.Raise();
    elapsed += dt;
    co_await explore::NextFrame();
  }
  // Summed frame steps can leave a small remainder, so the end value is set exactly.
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
  Events().UpdateMeterTextAction.Raise(MeterReading(red->Contact(), black->Contact(), State()));
}

}  // namespace CapacitorLab
