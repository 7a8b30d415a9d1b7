#pragma once
// The items of the capacitor lab the pupil works with, and the circuit parts that follow the model: the battery, the
// handles for plate area and gap, the switch with its three contacts and the two blades it moves, the conducting
// parts with their sign and role, the read-outs, the option toggles and the current arrows.
//
// Dragged items let one control move at a time: each acts on a drag only if it is itself dragging or nothing else is.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "simulations/physics/parallel_plate_capacitor/game_controller.h"

namespace CapacitorLab {

using explore::Label;
using explore::Object;
using explore::SpriteRef;
using explore::SpriteRenderer;
using explore::Vec2;
using explore::Vec3;

// Whole-number rounding of the controls, halves to the even neighbour.
int RoundSteps(float value);
// The area (mm²) and gap (mm) of a control position k.
float AreaForStep(int k, float start = 100, float offset = 10);
float SeparationForStep(int k, float start = 2, float offset = 0.2f);
// The steps a drag of `pixels` makes when a full travel of `totalSteps` spans `fraction` of `screenPixels`, rounded
// half to even (negative for a drag back). A handle measures the finger's whole travel since the press, so a slow
// drag adds up to the same steps as a quick one.
int DragSteps(float pixels, float fraction, float screenPixels, int totalSteps);

class UIController : public explore::Component {
 public:
  Ref<Label> MeterVal_Text;
  std::vector<Ref<Object>> lightBulbObjects;

  void OnEnable() override;
  void UpdateText_Meter(const std::string& text);
  void RestartBtn_fn();
  void CapacitanceBtn_fn();
  void LightBulb_fn();
};

class BatteryItem : public explore::Component {
 public:
  Ref<explore::Slider> _battery_Slider;
  Ref<SpriteRenderer> _batteryBg_Image;
  SpriteRef positiveSprite, negativeSprite;
  float _voltsInput = 0;
  float previousVal = 0;
  bool isPositiveOutput = true;

  void OnStart() override;
  void OnBatteryValueChange(float value);
};

// A handle dragged over the plates in whole steps: what the two handles share. A press takes the drag unless another
// one is under way, and each step the finger makes since the press is passed to Step once.
class PlateHandle : public explore::Component {
 public:
  float scaleSpeed = 0.05f;
  int totalSteps_minToMax = 31;
  float calculationOffset = 10;
  float calculationStartVal = 100;
  Ref<Object> _areaAnchorPos;
  Ref<Object> TopPlate, BottomPlate;
  float stepSize = 0;
  bool isDragging = false;
  Vec2 lastTouchPos;  // where the finger pressed

  void OnEnable() override;
  void OnPointerPress(const explore::PointerEvent& e) override;
  void OnPointerDrag(const explore::PointerEvent& e) override;
  void OnPointerRelease(const explore::PointerEvent& e) override;
  void UpdateSliderPos();

 protected:
  // Steps the finger has made since the press, signed along the handle's own axis.
  virtual int StepsSincePress(const explore::PointerEvent& e) const = 0;
  // Moves the plates by `n` steps, either way.
  virtual void Step(int n) = 0;

 private:
  int movedSteps_ = 0;  // steps made since the press
};

// The handle that widens the plates: a drag to the right enlarges both, in 31 steps of 10 mm².
class AreaSliderItem : public PlateHandle {
 public:
  float minScale_Plate = 0.6f, maxScale_Plate = 1.2f;
  Ref<Label> _areaText;
  float newScale = 0, plateArea_mm2 = 0;

  void OnStart() override;
  void ScaleTransform(float dir, int steps);

 protected:
  int StepsSincePress(const explore::PointerEvent& e) const override;
  void Step(int n) override { ScaleTransform(n > 0 ? 1 : -1, std::abs(n)); }

 private:
  void Report(float e);
};

// The handle that moves the plates apart: a drag up widens the gap, in 41 steps of 0.2 mm, stretching the plates'
// wires and the field lines with it.
class SeprationSliderItem : public PlateHandle {
 public:
  Ref<Object> WireToUpperJoint, WireToLowerJoint;
  std::vector<Ref<Object>> ElectroFields;
  Ref<Object> ElectroFieldsParent;  // or every child of this object
  float minYpos_TopPlate = 0, minYpos_BottomPlate = 0, maxYpos_TopPlate = 1, maxYpos_BottomPlate = -1;
  float minYscale_TopWire = 0, minYscale_BottomWire = 0, maxYscale_TopWire = 1, maxYscale_BottomWire = 1;
  float minYscale_Electricfield = 0.4f, maxYscale_Electricfield = 2;
  Ref<Label> _separationText;
  float newYpos_TopPlate = 0, newYpos_BottomPlate = 0, sepration_mm = 0;

  SeprationSliderItem() {
    totalSteps_minToMax = 41;
    calculationOffset = 0.2f;
    calculationStartVal = 2;
  }
  void OnStart() override;
  void MovePlates(float scaleFactor, int steps);

 protected:
  int StepsSincePress(const explore::PointerEvent& e) const override;
  void Step(int n) override { MovePlates(n < 0 ? 1 : -1, std::abs(n)); }

 private:
  void Report(float e);
};

class JointsConnectorSnap;

// The switch lever: turned by dragging sideways, it picks the battery, open or bulb contact when let go. A tap on
// it, without a turn, opens a closed switch and closes an open one on the battery.
class RotateItem : public explore::Component {
 public:
  bool invertControl = false;
  Ref<JointsConnectorSnap> leftJoiner, midJoiner, RightJoiner;
  Vec2 startMousePosition;
  bool iDragging = false;

  void OnPointerPress(const explore::PointerEvent& e) override;
  void OnPointerDrag(const explore::PointerEvent& e) override;
  void OnPointerRelease(const explore::PointerEvent& e) override;

 private:
  Vec2 pressedAt_;
  bool closedAtPress_ = false;  // joined to the battery or the bulb when pressed
};

// One contact of the switch; a press on it throws the switch there, and a press on the contact the switch is already
// thrown to opens it.
class JointsConnectorSnap : public explore::Component {
 public:
  bool isBulb = false;
  bool isConnector = true;
  void OnPointerPress(const explore::PointerEvent&) override;
  void DoConnect();
};

// A blade of the switch, turned to the battery, open or bulb position.
class PlateBatteryJoiner : public explore::Component {
 public:
  float connectRotZ = 59;
  float connectRotZ_Bulb = -59;
  void OnEnable() override;
  void ToggleConnector(bool doConnect);
  void ConnectBulb();
};

// A conducting part: plate, wire, blade or battery terminal, with the sign of charge it carries and its role.
class Plate : public explore::Component {
 public:
  bool ITopPlate = true;
  Charges IHoldCharges = Charges::Positive;
  WireType iDoCharge = WireType::charging;

  void OnEnable() override;
  Charges GetPlateCharge() const { return IHoldCharges; }
  bool DoCharging() const { return iDoCharge == WireType::charging; }
  bool DoDischarging() const { return iDoCharge == WireType::discharging; }
  bool DoAlwaysCharge() const { return iDoCharge == WireType::alwaysCharging; }
  void ToggleCharges();
  void ToggleChargable(WireType type) { iDoCharge = type; }
};

// One read-out: its text and a bar filled to a third of a unit per unit, as the rules give them.
class ToggleItem : public explore::Component {
 public:
  ToggleType toggleType = ToggleType::capacitor;
  Ref<explore::Toggle> toggle;
  Ref<Label> output_Text;
  Ref<explore::Image> filler_Image;
  Ref<Object> LayoutToToggle_Obj;

  void OnEnable() override;
  void OnStart() override;
  void OnValueChange(bool on);
  void OnUpdateOutputsUI();
};

class OptionsItem : public explore::Component {
 public:
  Ref<explore::Toggle> PlateCharges_Toggle, BarGraph_Toggle, ElectricField_Toggle, CurrentDirection_Toggle;
  Ref<Object> barGraphLayout_Object, currentDirection_Object, electricField_Object;
  std::vector<Ref<Object>> plateCharges_Objects;

  void OnStart() override;
  void OnPlateChargeToggle(bool on);
  void OnElectricFieldToggle(bool on);
  void OnBarGraphToggle(bool on);
  void OnCurrentDirectionToggle(bool on);
};

// The current arrows: a pulse on the battery wires whenever the battery changes while joined, pointing the way the
// current flows, and steady arrows on the bulb wires while the capacitor empties through the bulb.
class CurrentDirectionItem : public explore::Component {
 public:
  Ref<SpriteRenderer> arrow1_sprite, arrow1Discharge_sprite, arrow2_sprite, arrow2Discharge_sprite;
  float fadeTime = 3;

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void FlipDirection(bool faceRight);
  void FlipPos(bool dischargePosition);
  void CancelPreviousTween();
  void ActiveCurrentDirection() { SetCharging(1); }
  void DeactiveCurrentDirection() { SetCharging(0); }
  void DeactiveDischargeCurrentDirection();

 private:
  struct Fade {
    float from = 0, to = 0, elapsed = 0, length = 0;
    bool running = false;
  };
  void SetCharging(float alpha);
  void FadeCharging();
  void ShowDischarge();
  Fade fade_;
};

}  // namespace CapacitorLab

ENUM_NAMES(ToggleType, "capacitor", "topPlateCharges", "storedEnergy");
