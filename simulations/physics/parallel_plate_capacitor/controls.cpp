/*
 * Connects what the user touches to the GameController and redraws from it. Slider, handles and
 * switch push values or connections into the model; events carry the results to the meter text,
 * read-outs, joining bar, plate signs and current arrows, which subscribe when enabled. The two
 * handles share one drag routine that turns pointer travel into whole steps, moves the plates and
 * reports a rounded value. Dragging sets a shared interaction flag in the model at press and
 * clears it at release.
 */
#include "simulations/physics/parallel_plate_capacitor/controls.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/ui/screen.h"
#include "shell/navigation/navigation.h"
#include "simulations/physics/parallel_plate_capacitor/charge_grids.h"

namespace CapacitorLab {

COMPONENT(UIController, FIELDS(MeterVal_Text, lightBulbObjects),
          HANDLERS(RestartBtn_fn, CapacitanceBtn_fn, LightBulb_fn));
COMPONENT(BatteryItem, FIELDS(_battery_Slider, _batteryBg_Image, positiveSprite, negativeSprite, _voltsInput,
                              previousVal, isPositiveOutput));
COMPONENT(PlateHandle, FIELDS(scaleSpeed, totalSteps_minToMax, calculationOffset, calculationStartVal, _areaAnchorPos,
                              TopPlate, BottomPlate));
COMPONENT(AreaSliderItem, BASE(PlateHandle), FIELDS(minScale_Plate, maxScale_Plate, _areaText));
COMPONENT(SeprationSliderItem, BASE(PlateHandle),
          FIELDS(WireToUpperJoint, WireToLowerJoint, ElectroFields, ElectroFieldsParent, minYpos_TopPlate,
                 minYpos_BottomPlate, maxYpos_TopPlate, maxYpos_BottomPlate, minYscale_TopWire, minYscale_BottomWire,
                 maxYscale_TopWire, maxYscale_BottomWire, minYscale_Electricfield, maxYscale_Electricfield,
                 _separationText));
COMPONENT(RotateItem, FIELDS(invertControl, leftJoiner, midJoiner, RightJoiner));
COMPONENT(JointsConnectorSnap, FIELDS(isBulb, isConnector), HANDLERS(DoConnect));
COMPONENT(PlateBatteryJoiner, FIELDS(connectRotZ, connectRotZ_Bulb));
COMPONENT(Plate, FIELDS(ITopPlate, IHoldCharges, iDoCharge));
COMPONENT(ToggleItem, FIELDS(toggleType, toggle, output_Text, filler_Image, LayoutToToggle_Obj));
COMPONENT(OptionsItem,
          FIELDS(PlateCharges_Toggle, BarGraph_Toggle, ElectricField_Toggle, CurrentDirection_Toggle,
                 barGraphLayout_Object, currentDirection_Object, electricField_Object, plateCharges_Objects));
COMPONENT(CurrentDirectionItem,
          FIELDS(arrow1_sprite, arrow1Discharge_sprite, arrow2_sprite, arrow2Discharge_sprite, fadeTime));

namespace {
GameController* Model() { return GameController::Instance(); }
bool MayDrag(bool ownDrag) { return ownDrag || (Model() && Model()->CanInteract()); }
void SetInteracting(bool on) {
  if (auto* m = Model()) m->_InteractingAlready = on;
}
void Show(Ref<Object>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

int RoundSteps(float value) { return explore::RoundToInt(value); }
float AreaForStep(int k, float start, float offset) { return start + static_cast<float>(k) * offset; }
float SeparationForStep(int k, float start, float offset) { return start + static_cast<float>(k) * offset; }
int DragSteps(float pixels, float fraction, float screenPixels, int totalSteps) {
  // Pixels for one step: a quarter of a 1280-pixel screen over 31 steps is 10.32, so 25 pixels are
  // 2.42 steps and round to 2. A screen size of zero gives zero pixels a step, and the test below
  // then returns 0 instead of dividing.
  float perStep = fraction * screenPixels / static_cast<float>(totalSteps);
  return perStep > 0 ? RoundSteps(pixels / perStep) : 0;
}

// ---- user-interface controller ----

void UIController::OnEnable() {
  Listen(GameController::Events().UpdateMeterTextAction, [this](const std::string& text) { UpdateText_Meter(text); });
}

void UIController::UpdateText_Meter(const std::string& text) {
  if (MeterVal_Text) MeterVal_Text->SetText(text);
}

void UIController::RestartBtn_fn() { explore::navigation::Restart(); }

void UIController::CapacitanceBtn_fn() {
  for (auto& o : lightBulbObjects) Show(o, false);
  // RotateItem reads this flag at release: while it is false, a throw towards the right joint
  // lands on the middle one.
  if (auto* m = Model()) m->_lightBulbFeatureAvailable = false;
}

void UIController::LightBulb_fn() {
  for (auto& o : lightBulbObjects) Show(o, true);
  if (auto* m = Model()) m->_lightBulbFeatureAvailable = true;
}

// ---- battery ----

constexpr float kVoltsPerStep = 0.05f;

void BatteryItem::OnStart() {
  if (!_battery_Slider) return;
  Listen(_battery_Slider->onChange, [this](float v) { OnBatteryValueChange(v); });
  // The model starts at the voltage the slider starts at, not only after the first change; no current flows yet.
  previousVal = _battery_Slider->Value();
  OnBatteryValueChange(previousVal);
}

void BatteryItem::OnBatteryValueChange(float value) {
  // An unchanged value raises neither event, so the arrows start only when the slider has moved.
  // The comparison must come before previousVal is overwritten.
  if (value < previousVal) GameController::Events().FlipCurrentDirectionsAction.Raise(false);
  if (value > previousVal) GameController::Events().FlipCurrentDirectionsAction.Raise(true);
  previousVal = value;
  float volts = value * kVoltsPerStep;
  _voltsInput = volts;
  if (auto* m = Model()) m->OnUpdateVolt(volts);
  if (!_batteryBg_Image) return;
  // The picture changes only when the voltage crosses zero, with isPositiveOutput remembering the
  // side; 0 V counts as positive, as in SideSign.
  if (isPositiveOutput && volts < 0) {
    _batteryBg_Image->sprite = negativeSprite;
    isPositiveOutput = false;
  } else if (!isPositiveOutput && volts >= 0) {
    _batteryBg_Image->sprite = positiveSprite;
    isPositiveOutput = true;
  }
}

// ---- the handles ----

void PlateHandle::OnEnable() {
  Listen(GameController::Events().UpdateWorldSlidersPositionAction, [this] { UpdateSliderPos(); });
}

void PlateHandle::UpdateSliderPos() {
  // The handle takes its place from its anchor. Both handles hear the same event, so moving one
  // brings the other back onto its anchor too.
  if (_areaAnchorPos) Owner().SetPosition(_areaAnchorPos->Position());
}

void PlateHandle::OnPointerPress(const explore::PointerEvent& e) {
  if (!MayDrag(isDragging)) return;
  isDragging = true;
  lastTouchPos = e.screen;
  movedSteps_ = 0;
  SetInteracting(true);
}

void PlateHandle::OnPointerDrag(const explore::PointerEvent& e) {
  if (!isDragging) return;
  int steps = StepsSincePress(e);
  // Only the steps not yet applied are passed on: if the total goes from 3 to 5, Step gets 2, and
  // on the way back to 4 it gets -1. Working from the total keeps rounding errors from adding up.
  int n = steps - movedSteps_;
  if (n == 0) return;
  Step(n);
  GameController::Events().UpdateWorldSlidersPositionAction.Raise();
  movedSteps_ = steps;
}

void PlateHandle::OnPointerRelease(const explore::PointerEvent&) {
  // A release without an accepted press must not clear the flag, which another control's drag may
  // have set.
  if (!isDragging) return;
  isDragging = false;
  SetInteracting(false);
}

// ---- plate-area handle ----

void AreaSliderItem::OnStart() {
  stepSize = (maxScale_Plate - minScale_Plate) / static_cast<float>(totalSteps_minToMax);
  UpdateSliderPos();
  float s = TopPlate ? TopPlate->LocalScale().x : minScale_Plate;
  Report((s - minScale_Plate) / (maxScale_Plate - minScale_Plate));
}

void AreaSliderItem::Report(float e) {
  // With 31 steps k runs from 0 to 30; halfway, e = 0.5 gives 15. The area shown is therefore one
  // of a fixed set of values, not a free function of the scale.
  int k = RoundSteps(static_cast<float>(totalSteps_minToMax - 1) * std::clamp(e, 0.0f, 1.0f));
  plateArea_mm2 = AreaForStep(k, calculationStartVal, calculationOffset);
  if (auto* m = Model()) {
    // The model must have the new area before its text is asked for in the next line, or the label
    // would lag one step behind.
    m->OnPlateAreaUpdate(plateArea_mm2, e);
    if (_areaText) _areaText->SetText(m->GetPlateArea_mm2_Str());
  }
}

int AreaSliderItem::StepsSincePress(const explore::PointerEvent& e) const {
  return DragSteps(e.screen.x - lastTouchPos.x, scaleSpeed, explore::Screen().size.x, totalSteps_minToMax);
}

void AreaSliderItem::ScaleTransform(float dir, int steps) {
  if (!TopPlate) return;
  float s =
      std::clamp(TopPlate->LocalScale().x + stepSize * dir * static_cast<float>(steps), minScale_Plate, maxScale_Plate);
  newScale = s;
  TopPlate->SetLocalScale({s, s, s});
  if (BottomPlate) BottomPlate->SetLocalScale({s, s, s});
  Report((s - minScale_Plate) / (maxScale_Plate - minScale_Plate));
}

// ---- plate-separation handle ----

void SeprationSliderItem::OnStart() {
  // Minimum less maximum, so negative, since MovePlates clamps with the minimum as the lower
  // bound. A positive scaleFactor with positive steps thus lowers the top plate and raises the
  // bottom one.
  stepSize = (minYpos_TopPlate - maxYpos_TopPlate) / static_cast<float>(totalSteps_minToMax);
  UpdateSliderPos();
  float y = TopPlate ? TopPlate->LocalPosition().y : minYpos_TopPlate;
  newYpos_TopPlate = y;
  newYpos_BottomPlate = BottomPlate ? BottomPlate->LocalPosition().y : minYpos_BottomPlate;
  Report((y - minYpos_TopPlate) / (maxYpos_TopPlate - minYpos_TopPlate));
}

void SeprationSliderItem::Report(float e) {
  int k = RoundSteps(static_cast<float>(totalSteps_minToMax - 1) * std::clamp(e, 0.0f, 1.0f));
  sepration_mm = SeparationForStep(k, calculationStartVal, calculationOffset);
  if (auto* m = Model()) {
    m->OnPlateSeprationUpdate(sepration_mm, e);
    if (_separationText) _separationText->SetText(m->GetPlateSeparation_mm_Str());
  }
}

// Screen y grows upward.
int SeprationSliderItem::StepsSincePress(const explore::PointerEvent& e) const {
  return DragSteps(e.screen.y - lastTouchPos.y, scaleSpeed, explore::Screen().size.y, totalSteps_minToMax);
}

void SeprationSliderItem::MovePlates(float scaleFactor, int steps) {
  // The plates move in opposite directions by the same d, so the gap changes by 2d until a limit
  // is met.
  float d = stepSize * scaleFactor * static_cast<float>(steps);
  if (TopPlate) {
    Vec3 p = TopPlate->LocalPosition();
    newYpos_TopPlate = std::clamp(p.y + d, minYpos_TopPlate, maxYpos_TopPlate);
    TopPlate->SetLocalPosition({p.x, newYpos_TopPlate, p.z});
  }
  if (BottomPlate) {
    Vec3 p = BottomPlate->LocalPosition();
    // The bottom plate opens downwards, so its maximum is the lower number and has to be
    // std::clamp's first bound.
    newYpos_BottomPlate = std::clamp(p.y - d, maxYpos_BottomPlate, minYpos_BottomPlate);
    BottomPlate->SetLocalPosition({p.x, newYpos_BottomPlate, p.z});
  }
  if (WireToUpperJoint) {
    Vec3 s = WireToUpperJoint->LocalScale();
    WireToUpperJoint->SetLocalScale({s.x, std::clamp(s.y + d * 0.6f, minYscale_TopWire, maxYscale_TopWire), s.z});
  }
  if (WireToLowerJoint) {
    Vec3 s = WireToLowerJoint->LocalScale();
    WireToLowerJoint->SetLocalScale({s.x, std::clamp(s.y - d * 0.6f, minYscale_BottomWire, maxYscale_BottomWire), s.z});
  }
  // Taken from the clamped position, so it stays between 0 and 1. Without a top plate the value
  // from OnStart stands.
  float e = (newYpos_TopPlate - minYpos_TopPlate) / (maxYpos_TopPlate - minYpos_TopPlate);
  Report(e);
  // The factor 1.15 makes the field lines reach full length early, at e = 1 / 1.15, about 0.87; at
  // e = 0.5 they are at 57.5 % of the range.
  float length =
      minYscale_Electricfield + std::clamp(e * 1.15f, 0.0f, 1.0f) * (maxYscale_Electricfield - minYscale_Electricfield);
  auto stretch = [length](Object& o) {
    Vec3 s = o.LocalScale();
    o.SetLocalScale({s.x, length, s.z});
  };
  for (auto& f : ElectroFields)
    if (f) stretch(*f);
  if (ElectroFieldsParent)
    for (auto& c : ElectroFieldsParent->Children()) stretch(*c);
}

// ---- switch ----

constexpr float kDegreesPerPixel = 0.3f;
constexpr float kJointTurn = 0.25f;  // the rotation's z component at about 29°

namespace {
// A press that moves less than this is a tap.
constexpr float kTapPixels = 8;

// The switch on its insulated rest: parted from the battery and the bulb.
void OpenSwitch(GameController& m) {
  m.OnPlateConnectionUpdate(false);
  GameController::Events().BatteryPlateJoinBarAction.Raise(false);
  m.UpdateDischargeCurrentBool(false);
  m.UpdateBulbConnection(false);
}
}  // namespace

void RotateItem::OnPointerPress(const explore::PointerEvent& e) {
  GameController* m = Model();
  if (!m || !MayDrag(iDragging)) return;
  // Has to be read before UpdateBulbConnection(false) below; otherwise a tap on a switch closed to
  // the bulb could be taken as one on an open switch.
  closedAtPress_ = m->isPlateConnected() || m->isBulbConneceted();
  pressedAt_ = e.screen;
  m->UpdateBulbConnection(false);
  m->UpdateDischargeCurrentBool(false);
  iDragging = true;
  SetInteracting(true);
  startMousePosition = e.screen;
}

void RotateItem::OnPointerDrag(const explore::PointerEvent& e) {
  if (!iDragging) return;
  // Degrees since the last event, not since the press: 100 pixels to the right turn by -30, or +30
  // with invertControl.
  float turn = -(e.screen.x - startMousePosition.x) * kDegreesPerPixel * (invertControl ? -1.0f : 1.0f);
  Owner().Rotate({0, 0, turn});
  startMousePosition = e.screen;
}

void RotateItem::OnPointerRelease(const explore::PointerEvent& e) {
  if (!iDragging) return;
  iDragging = false;
  SetInteracting(false);
  float z = Owner().LocalRotation().z;
  JointsConnectorSnap* joint = nullptr;
  // Measured from the press point, since startMousePosition has moved with the drag. A tap flips
  // the switch: a closed one goes to the middle joint, an open one to the left joint. A drag that
  // returns to within 8 pixels counts as a tap too.
  if ((e.screen - pressedAt_).Length() < kTapPixels) {
    joint = closedAtPress_ ? midJoiner.Get() : leftJoiner.Get();
  } else if ((z > kJointTurn && !invertControl) || (z < -kJointTurn && invertControl)) {
    joint = leftJoiner.Get();
  } else if (z > -kJointTurn && z < 30) {
    joint = midJoiner.Get();
  } else {
    GameController* m = Model();
    joint = m && m->_lightBulbFeatureAvailable ? RightJoiner.Get() : midJoiner.Get();
  }
  if (joint) joint->DoConnect();
}

void JointsConnectorSnap::OnPointerPress(const explore::PointerEvent&) {
  GameController* m = Model();
  if (!m) return;
  // A press on the joint that is already closed opens the switch; on another it throws the switch
  // there. A joint with neither flag set is never thrownHere, so a press on it goes to DoConnect,
  // which opens the switch as well.
  bool thrownHere = (isConnector && m->isPlateConnected()) || (isBulb && m->isBulbConneceted());
  if (thrownHere)
    OpenSwitch(*m);
  else
    DoConnect();
}

void JointsConnectorSnap::DoConnect() {
  GameController* m = Model();
  if (!m) return;
  // A joint that is not a connector parts the battery here, before the bulb is joined below, so
  // that the plates are not on both at once.
  m->OnPlateConnectionUpdate(isConnector);
  if (isBulb) {
    GameController::Events().BulbPlateJoinBarAction.Raise();
    m->UpdateDischargeCurrentBool(true);
    m->UpdateBulbConnection(true);
  } else {
    GameController::Events().BatteryPlateJoinBarAction.Raise(isConnector);
    m->UpdateDischargeCurrentBool(false);
    m->UpdateBulbConnection(false);
  }
}

void PlateBatteryJoiner::OnEnable() {
  Listen(GameController::Events().BatteryPlateJoinBarAction, [this](bool join) { ToggleConnector(join); });
  Listen(GameController::Events().BulbPlateJoinBarAction, [this] { ConnectBulb(); });
}

void PlateBatteryJoiner::ToggleConnector(bool doConnect) {
  Vec3 e = Owner().LocalEuler();
  // Turning the bar back to 0 opens it; ConnectBulb turns the same bar to its own angle, so the
  // last event decides where it stands.
  Owner().SetLocalEuler({e.x, e.y, doConnect ? connectRotZ : 0});
}

void PlateBatteryJoiner::ConnectBulb() {
  Vec3 e = Owner().LocalEuler();
  Owner().SetLocalEuler({e.x, e.y, connectRotZ_Bulb});
}

// ---- conducting parts ----

void Plate::OnEnable() {
  Listen(GameController::Events().UpdateChargesOnUIPlates, [this] { ToggleCharges(); });
  // A part enabled later has missed earlier events, so it works out its sign at once.
  ToggleCharges();
}

void Plate::ToggleCharges() {
  GameController* m = Model();
  if (!m) return;
  // Worked out afresh from the voltage rather than flipped, so repeated calls agree. Parts that
  // always charge follow the battery; the others follow what the plates hold, which can have the
  // opposite sign while parted.
  IHoldCharges = SideSign(ITopPlate, DoAlwaysCharge() ? m->GetVolts() : m->GetChargedVolts());
  GameController::Events().UpdateChargesOnPins.Raise();
}

// ---- read-outs ----

const explore::Color kPositiveBar{1, 0, 0, 1};
const explore::Color kNegativeBar{0, 0, 1, 1};

void ToggleItem::OnEnable() {
  Listen(GameController::Events().UpdateOutputsUIAction, [this] { OnUpdateOutputsUI(); });
}

void ToggleItem::OnStart() {
  if (toggle) OnValueChange(toggle->IsOn());
  OnUpdateOutputsUI();
  if (!toggle) return;
  Listen(toggle->onChange, [this](bool on) { OnValueChange(on); });
}

void ToggleItem::OnValueChange(bool on) {
  if (on) OnUpdateOutputsUI();
  Show(LayoutToToggle_Obj, on);
}

void ToggleItem::OnUpdateOutputsUI() {
  GameController* m = Model();
  if (!m) return;
  ReadOut shown = ReadOutFor(toggleType, m->State());
  if (output_Text) output_Text->SetText(shown.text);
  if (!filler_Image) return;
  filler_Image->SetFillAmount(shown.fill);
  if (shown.positive) filler_Image->color = *shown.positive ? kPositiveBar : kNegativeBar;
}

// ---- options ----

void OptionsItem::OnStart() {
  auto wire = [&](Ref<explore::Toggle>& t, void (OptionsItem::*handler)(bool)) {
    if (!t) return;
    (this->*handler)(t->IsOn());
    // The handler pointer is copied, since the listener outlives this call. It has already run
    // once, so the scene matches the toggle from the start.
    Listen(t->onChange, [this, handler](bool on) { (this->*handler)(on); });
  };
  wire(PlateCharges_Toggle, &OptionsItem::OnPlateChargeToggle);
  wire(ElectricField_Toggle, &OptionsItem::OnElectricFieldToggle);
  wire(BarGraph_Toggle, &OptionsItem::OnBarGraphToggle);
  wire(CurrentDirection_Toggle, &OptionsItem::OnCurrentDirectionToggle);
}

void OptionsItem::OnPlateChargeToggle(bool on) {
  for (auto& o : plateCharges_Objects) Show(o, on);
  // Raised after the objects are shown, because a grid subscribes to this event in its OnEnable.
  if (on) GameController::Events().UpdateGridsAction.Raise();
}

void OptionsItem::OnElectricFieldToggle(bool on) {
  Show(electricField_Object, on);
  if (on) GameController::Events().UpdateGridsAction.Raise();
}

void OptionsItem::OnBarGraphToggle(bool on) { Show(barGraphLayout_Object, on); }
void OptionsItem::OnCurrentDirectionToggle(bool on) { Show(currentDirection_Object, on); }

// ---- current arrows ----

namespace {
void SetAlpha(Ref<SpriteRenderer>& r, float a) {
  if (r) r->color.a = a;
}
}  // namespace

void CurrentDirectionItem::OnEnable() {
  Listen(GameController::Events().FlipCurrentDirectionsAction, [this](bool right) { FlipDirection(right); });
  Listen(GameController::Events().FlipCurrentPosAction, [this](bool discharge) { FlipPos(discharge); });
  GameController* m = Model();
  if (m && m->_PlateConnected) {
    DeactiveDischargeCurrentDirection();
    FadeCharging();
  } else {
    SetCharging(0);
    // Arrows on the bulb's wires only while current runs through it.
    if (m && m->_bulbConnected && m->GetChargedVolts() != 0)
      ShowDischarge();
    else
      DeactiveDischargeCurrentDirection();
  }
}

void CurrentDirectionItem::OnDisable() { CancelPreviousTween(); }

void CurrentDirectionItem::OnFrame() {
  if (!fade_.running) return;
  fade_.elapsed += explore::FrameTime();
  // A fade of no length counts as finished, which avoids dividing by zero.
  float t = fade_.length > 0 ? std::clamp(fade_.elapsed / fade_.length, 0.0f, 1.0f) : 1;
  float a = fade_.from + (fade_.to - fade_.from) * t;
  SetAlpha(arrow1_sprite, a);
  SetAlpha(arrow2_sprite, a);
  if (t >= 1) fade_.running = false;
}

void CurrentDirectionItem::CancelPreviousTween() {
  if (!fade_.running) return;
  fade_.running = false;
  // Jumps to the fade's end value, so a cut-off fade does not leave half-clear arrows.
  SetAlpha(arrow1_sprite, fade_.to);
  SetAlpha(arrow2_sprite, fade_.to);
}

void CurrentDirectionItem::SetCharging(float alpha) {
  SetAlpha(arrow1_sprite, alpha);
  SetAlpha(arrow2_sprite, alpha);
}

void CurrentDirectionItem::FadeCharging() { fade_ = {1, 0, 0, fadeTime, true}; }

void CurrentDirectionItem::DeactiveDischargeCurrentDirection() {
  SetAlpha(arrow1Discharge_sprite, 0);
  SetAlpha(arrow2Discharge_sprite, 0);
}

void CurrentDirectionItem::FlipDirection(bool faceRight) {
  GameController* m = Model();
  // Without the battery joined, turning its slider drives no current, so the arrows stay as they
  // are.
  if (!m || !m->_PlateConnected) return;
  // Must come first: it writes the old fade's end alpha, which would undo SetCharging(1), and
  // after FadeCharging it would stop the new fade.
  CancelPreviousTween();
  SetCharging(1);
  if (arrow1_sprite) arrow1_sprite->flipX = faceRight;
  if (arrow2_sprite) arrow2_sprite->flipX = faceRight;
  FadeCharging();
}

void CurrentDirectionItem::FlipPos(bool dischargePosition) {
  // A fade left running would go on writing the charging arrows' alpha from OnFrame, over the
  // values set below.
  CancelPreviousTween();
  if (dischargePosition) {
    SetCharging(0);
    ShowDischarge();
    return;
  }
  DeactiveDischargeCurrentDirection();
  GameController* m = Model();
  if (m && m->_PlateConnected) {
    SetCharging(1);
    FadeCharging();
  }
}

// The discharge current leaves the positive plate: along the top wire towards the bulb while the top plate holds the
// positive charge, the other way round when it holds the negative one.
void CurrentDirectionItem::ShowDischarge() {
  GameController* m = Model();
  bool topPositive = m && m->GetChargedVolts() > 0;
  for (auto* r : {&arrow1Discharge_sprite, &arrow2Discharge_sprite})
    if (*r) {
      (*r)->flipX = topPositive;
      (*r)->color.a = 1;
    }
}

}  // namespace CapacitorLab
