#pragma once
// The slider version of the capacitor lab. Three sliders set the battery, the gap and the area; two linked blades
// snap to the battery, open or the bulb. The hub, `Capacitor`, polls its controls every frame and holds the lab's
// state: plates parted from the battery keep their charge (and its sign) when moved, and a discharge through the bulb
// falls exponentially. Capacitance, charge, energy and the meter's reading are worked out from that state by the
// rules in slider_rules.h, whether or not they are shown.
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "simulations/common/probe_meter.h"
#include "simulations/physics/capacitor_slider_variant/slider_rules.h"

namespace CapacitorLab {

using explore::Label;
using explore::Object;
using explore::Ref;
using explore::SpriteRef;
using explore::SpriteRenderer;
using explore::Vec2;
using explore::Vec3;

// The symbols of one plate (or one row of field lines): laid out over a face with the given spacing between them,
// as many as fit.
class SpacedGrid : public explore::Component {
 public:
  Ref<Object> area;        // the object whose picture the symbols lie on
  Vec2 faceSize{3, 0.5f};  // world units of the face, at the area's scale 1
  Vec2 faceOffset;
  float slant = 0.6f;  // how far right the far edge sits, at scale 1
  float cell = 14;     // a symbol's size in spacing units (100 a world unit)
  Vec2 spacing{70, 70};
  int count = -1;  // how many symbols to spread over the face, or -1 for as many as the spacing fits
  std::vector<Ref<Object>> symbols;
  SpriteRef positive, negative;  // pictures for a positive and a negative upper plate
  bool shown = true;
  // Symbols spread closer than their pictures' width are drawn narrower, so that neighbours never touch: many field
  // lines on narrow plates read as a dense field rather than a row of heads run together.
  bool narrowToFit = false;

  void OnLateFrame() override { Layout(); }
  void SetSpacing(Vec2 s) { spacing = s; }
  void SetSign(bool positiveUpper);
  void Layout();
  int Visible() const { return visible_; }

 private:
  int visible_ = 0;
};

class BarGraph;

class Capacitor : public explore::SingleInstance<Capacitor> {
 public:
  Ref<explore::Slider> battery, heightSlider, areaSlider;
  Ref<SpacedGrid> upperPlateGrid, lowerPlateGrid;
  std::vector<Ref<SpacedGrid>> fieldGrids;
  Ref<Object> upperPlate, lowerPlate;
  Ref<Object> fieldLines;  // parent of the field grids
  Ref<SpriteRenderer> upperCurrentDirection, lowerCurrentDirection;
  Ref<Label> seperationText, areaText, voltMeterText;
  Ref<SpriteRenderer> batteryImage;
  SpriteRef batteryPositiveSprite, batteryNegativeSprite;
  Ref<Object> bulbLight;
  float plateTravel = 0.5f;  // world units each plate moves over the gap slider's travel
  float maxMappedValue = 1.5f;
  bool isConnected = true;
  bool isBulbConnected = false;
  bool isBulbEnable = false;
  bool isPlateChargeEnable = true;
  bool isElectricFieldEnable = true;
  bool isCurrentDirectionEnable = true;
  // The bars the meter's red and black wire ends rest on.
  MeterBar redWireOn = MeterBar::None, blackWireOn = MeterBar::None;
  float mappedBatteryValue = 0;
  // The voltage the plates hold, with its sign.
  float plateCharge = 0;
  int indexNo = 0;
  // Read from the sliders every frame.
  double area_mm2 = 0, separation_mm = 0;

  void OnStart() override;
  void OnFrame() override;
  void OnBatteryValueChange(float value);
  // Both plates' grids and the field take the spacing the battery and gap give.
  void ApplyBatterySpacing();
  void ShowPlateGrids(bool on);
  void EnableCurrentDirection(float upperAngle, float lowerAngle);
  void HideCurrentDirection();

  // The lab as the rules see it, and what they make of it.
  SliderCircuit State() const;
  double Capacitance_pF() const { return SliderCapacitance_pF(area_mm2, separation_mm); }
  double Charge_pC() const { return SliderCharge_pC(State()); }
  double Energy_pJ() const { return SliderEnergy_pJ(State()); }
  std::string MeterText() const { return SliderMeterText(State()); }

 private:
  void Measure();
  double lastCapacitance_ = 0;
  float previousBatteryValue_ = 0;
  float hideArrowsAt_ = -1;
  bool measured_ = false;
};

// The three read-outs: worked out every frame, shown or hidden by their toggles.
class BarGraph : public explore::Component {
 public:
  Ref<explore::Toggle> CapacitanceToggle, PlateChargeToggle, StoredEnergyToggle;
  Ref<Label> capacitanceText, plateChargeText, storedEnergyText;
  Ref<explore::Image> capacitanceBar, plateChargeBar, storedEnergyBar;
  float barFullScale = 3;
  float area = 0;
  double height = 0;

  void OnFrame() override;

 private:
  float shown_[3] = {0, 0, 0};
};

// The bulb's glow while the plates empty through it: charge falls by k each physics step, energy by k².
class CapacitorToBulb : public explore::Component {
 public:
  float resistance = 1;
  float maxGlow = 1;
  Ref<SpriteRenderer> currentDirectionUpperPlate, currentDirectionLowerPlate;
  float batteryValue = 0;

  void OnEnable() override;
  void OnStep() override;

 private:
  float startCharge_ = 0;
  Vec2 startSpacing_{70, 70};
};

// The two blades, dragged together; each turns itself (object 1) and the other (object 2), and snaps when let go.
class RotateBarOnDrag : public explore::Component {
 public:
  bool isUpperPlate = true;
  float rotationSpeed = 0.5f;
  Ref<Object> otherjointTransform;
  float minAngleObject1 = 0, maxAngleObject1 = 50, object1Sign = 1;
  float minAngleObject2 = -55, maxAngleObject2 = 0, object2Sign = -1;
  float currentRotationObj1 = 0, currentRotationObj2 = 0;

  void OnPointerPress(const explore::PointerEvent& e) override;
  void OnPointerDrag(const explore::PointerEvent& e) override;
  void OnPointerRelease(const explore::PointerEvent& e) override;

 private:
  bool dragging_ = false;
};

class JoinPoints : public explore::SingleInstance<JoinPoints> {
 public:
  Ref<Object> upperPlateJointTransform, lowerPlateJointBarTransform;
  float joinUpper = 50, joinLower = -55;
  void OnUpperJointBtnClick();
  void OnLowerJoiintBtnClick() { OnUpperJointBtnClick(); }
  void OnUpperReleaseBtnClick();
  void OnLowerReleaseBtnClick() { OnUpperReleaseBtnClick(); }
  // The bulb side: parted from the battery and, if the plates hold any voltage, joined to the bulb.
  void ConnectBulb();
};

class ModeSwitch : public explore::Component {
 public:
  std::vector<Ref<Object>> bulbPanel;
  void OnBulb();
  void OnCapacitance();
  void OnMode(bool bulb) { bulb ? OnBulb() : OnCapacitance(); }
};

class ToggleHandler : public explore::Component {
 public:
  Ref<Object> barGraph;
  void OnPlateCharges(bool on);
  void OnCurrentDirection(bool on);
  void OnElectricField(bool on);
  void OnBarGraph(bool on);
};

// The voltmeter: its tray, its body and wire ends, and the ends' contacts with the tagged bars.
class VoltMeterSlot : public explore::MeterTray {};
class Draggable : public explore::StageDraggable {
 public:
  Vec3 startPos;
  void OnCreate() override { startPos = Owner().LocalPosition(); }
  void OnEnable() override { Owner().SetLocalPosition(startPos); }
};

// A wire end: it tells the hub which of the bars tagged "T6" to "T12" it rests on, if any. Resting on a plate, it
// moves with the plate as the gap or the area changes, so the meter keeps reading the plates.
class WireEnd : public explore::ProbeTip {
 public:
  bool red = true;
  void OnDisable() override;
  void OnLateFrame() override;

 protected:
  bool Accepts(const Object& o) const override;
  void Touched() override;
  void Left() override { RestOn(MeterBar::None); }

 private:
  void RestOn(MeterBar bar);
  const Object* riding_ = nullptr;  // the part touched last frame, and where it was then
  Vec3 ridingAt_;
};
class RedWireConnection : public WireEnd {};
class BlackWireConnected : public WireEnd {
 public:
  BlackWireConnected() { red = false; }
};

// A line from one point to another, every frame: the meter's leads.
class GenerateMeterWiresLines : public explore::Component {
 public:
  Ref<explore::LineRenderer> lineRenderer;
  Ref<Object> point1, point2;
  void OnLateFrame() override;

 private:
  bool warned_ = false;  // the error is logged once, not every frame
};

}  // namespace CapacitorLab
