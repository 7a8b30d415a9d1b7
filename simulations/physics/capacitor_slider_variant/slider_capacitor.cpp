/*
 * Runs a parallel-plate capacitor whose sliders set the battery value, plate area and separation.
 * One Capacitor instance holds the shared state, which the read-outs, switch, discharge and meter
 * wires reach through Instance(). Each frame it takes the battery's voltage if joined, measures
 * the plates, then updates the picture from the result. Letting go of a switch blade snaps both
 * blades and calls one JoinPoints action, which joins the battery, opens the circuit or joins the
 * bulb. Despite its name, plateCharge holds a voltage; the charge itself comes from Charge_pC().
 */
#include "simulations/physics/capacitor_slider_variant/slider_capacitor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "simulations/common/parallel_plate.h"
#include "simulations/physics/capacitor_slider_variant/slider_rules.h"

namespace CapacitorLab {

COMPONENT(SpacedGrid,
          FIELDS(area, faceSize, faceOffset, slant, cell, spacing, symbols, positive, negative, narrowToFit));
COMPONENT(Capacitor,
          FIELDS(battery, heightSlider, areaSlider, upperPlateGrid, lowerPlateGrid, fieldGrids, upperPlate, lowerPlate,
                 fieldLines, upperCurrentDirection, lowerCurrentDirection, seperationText, areaText, voltMeterText,
                 batteryImage, batteryPositiveSprite, batteryNegativeSprite, bulbLight, plateTravel, maxMappedValue,
                 isConnected, isPlateChargeEnable, isElectricFieldEnable, isCurrentDirectionEnable));
COMPONENT(BarGraph, FIELDS(CapacitanceToggle, PlateChargeToggle, StoredEnergyToggle, capacitanceText, plateChargeText,
                           storedEnergyText, capacitanceBar, plateChargeBar, storedEnergyBar, barFullScale));
COMPONENT(CapacitorToBulb, FIELDS(resistance, maxGlow, currentDirectionUpperPlate, currentDirectionLowerPlate));
COMPONENT(RotateBarOnDrag, FIELDS(isUpperPlate, rotationSpeed, otherjointTransform, minAngleObject1, maxAngleObject1,
                                  object1Sign, minAngleObject2, maxAngleObject2, object2Sign));
COMPONENT(JoinPoints, FIELDS(upperPlateJointTransform, lowerPlateJointBarTransform, joinUpper, joinLower),
          HANDLERS(OnUpperJointBtnClick, OnLowerJoiintBtnClick, OnUpperReleaseBtnClick, OnLowerReleaseBtnClick,
                   ConnectBulb));
COMPONENT(ModeSwitch, FIELDS(bulbPanel), HANDLERS(OnBulb, OnCapacitance, OnMode));
COMPONENT(ToggleHandler, FIELDS(barGraph), HANDLERS(OnPlateCharges, OnCurrentDirection, OnElectricField, OnBarGraph));
COMPONENT(VoltMeterSlot, BASE(explore::MeterTray));
COMPONENT(Draggable, BASE(explore::StageDraggable));
COMPONENT(RedWireConnection, BASE(explore::ProbeTip));
COMPONENT(BlackWireConnected, BASE(explore::ProbeTip));
COMPONENT(GenerateMeterWiresLines, FIELDS(lineRenderer, point1, point2));

namespace {
constexpr float kArrowShowSeconds = 2;
// Compared with the glow's scale including its parents' scales; at or below this the discharge is
// ended.
constexpr float kGlowOut = 0.04f;
constexpr float kBarRate = 5;
// The plate's picture at scale 1: its face's back edge and its front edge's foot each lie this far from its middle.
constexpr float kPlateHalfDepth = 0.47f;
constexpr float kFieldLineLength = 1.8f;  // a field line's picture at scale 1

// A missing slider or an empty range gives 0, which also avoids dividing by zero. A range of 2 to
// 10 at value 4 gives 2 / 8 = 0.25.
float Fraction(const Ref<explore::Slider>& s) {
  if (!s || s->Max() <= s->Min()) return 0;
  return (s->Value() - s->Min()) / (s->Max() - s->Min());
}
void Turn(Ref<Object>& o, float degrees) {
  if (o) o->SetLocalEuler({0, 0, degrees});
}
// Brings a reading above 180 to its negative equal, so that it can be clamped against negative
// limits: 310 becomes -50.
float Angle(const Object& o) {
  float z = o.LocalEuler().z;
  return z > 180 ? z - 360 : z;
}
}  // namespace

// ---- grids ----

void SpacedGrid::SetSign(bool positiveUpper) {
  // Both plates' grids are given the same flag, so which sign a plate shows depends on the sprites
  // set in its own two fields.
  const SpriteRef& want = positiveUpper ? positive : negative;
  for (auto& s : symbols)
    if (s)
      if (auto* r = s->Get<SpriteRenderer>(); r && r->sprite != want) r->sprite = want;
}

// Sizes are worked out in spacing units and divided by kUnits when a symbol is placed. A negative
// count packs in as many as fit at the set spacing; zero or more spreads that number over the
// face. The symbols are a fixed pool that is moved and switched on or off, so none are created
// here.
void SpacedGrid::Layout() {
  float scale = area ? area->LocalScale().x : 1;
  Vec3 centre = area ? area->Position() : Owner().Position();
  constexpr float kUnits = 100;  // spacing units a world unit
  float w = faceSize.x * scale * kUnits, h = faceSize.y * scale * kUnits;
  // n cells have only n - 1 gaps between them, hence the extra spacing on top. With w 300, cell 30
  // and spacing 70, 370 / 100 gives 3 columns, which use 230 units; a fourth would need 330.
  int columns = shown ? std::max(0, static_cast<int>((w + spacing.x) / (cell + spacing.x))) : 0;
  int rows = shown ? std::max(0, static_cast<int>((h + spacing.y) / (cell + spacing.y))) : 0;
  size_t want = static_cast<size_t>(rows) * static_cast<size_t>(columns);
  float gapX = spacing.x, gapY = spacing.y;
  if (shown && count >= 0) {
    // A given number of symbols spread evenly over the face: as few rows as hold them, up to as many as fit.
    int fitColumns = std::max(1, static_cast<int>(w / cell)), fitRows = std::max(1, static_cast<int>(h / cell));
    // Both divisions round up. Twelve symbols on a face that fits 5 across and at least 3 down
    // take (12 + 4) / 5 = 3 rows, then (12 + 2) / 3 = 4 columns. Once rows reach fitRows, further
    // symbols add columns instead.
    rows = std::clamp((count + fitColumns - 1) / fitColumns, 1, fitRows);
    columns = std::max(1, (count + rows - 1) / rows);
    want = static_cast<size_t>(count);
    // Across the whole face; more than fit close up and overlap a little.
    gapX = columns > 1 ? (w - static_cast<float>(columns) * cell) / static_cast<float>(columns - 1) : 0;
    gapY = rows > 1 ? (h - static_cast<float>(rows) * cell) / static_cast<float>(rows - 1) : 0;
  }
  visible_ = static_cast<int>(std::min(want, symbols.size()));
  // The share of a symbol's width kept clear between neighbours drawn narrower to fit.
  constexpr float kClearShare = 0.75f;
  // A single column has no neighbour to keep clear of, so its huge pitch leaves the narrowing
  // factor at 1.
  float pitch = columns > 1 ? (cell + gapX) / kUnits : 1e9f;
  float usedW = static_cast<float>(columns) * cell + static_cast<float>(std::max(columns - 1, 0)) * gapX;
  float usedH = static_cast<float>(rows) * cell + static_cast<float>(std::max(rows - 1, 0)) * gapY;
  for (size_t k = 0; k < symbols.size(); ++k) {
    Object* s = symbols[k].Get();
    if (!s) continue;
    bool on = static_cast<int>(k) < visible_;
    if (s->ActiveSelf() != on) s->SetActive(on);
    if (!on) continue;
    // columns is at least 1 here, since without columns nothing is visible and the loop has
    // already moved on. With 4 columns, symbol 7 goes to row 1, column 3.
    int i = static_cast<int>(k) / columns, j = static_cast<int>(k) % columns;
    float y = (-usedH / 2 + cell / 2 + static_cast<float>(i) * (cell + gapY)) / kUnits;
    float x = (-usedW / 2 + cell / 2 + static_cast<float>(j) * (cell + gapX)) / kUnits;
    // Rows further back sit further right, along the face's slant.
    float back = h > 0 ? (y * kUnits + h / 2) / h : 0;
    // back runs from 0 at the face's front edge to 1 at its back edge. Taking off 0.5 leaves the
    // middle unmoved and shifts the front left as far as the back goes right, for a positive
    // slant.
    x += (back - 0.5f) * slant * scale;
    s->SetPosition({centre.x + faceOffset.x * scale + x, centre.y + faceOffset.y * scale + y, s->Position().z});
    if (auto* picture = s->Get<SpriteRenderer>(); narrowToFit && picture && picture->size.x > 0) {
      // A picture 0.5 wide at a pitch of 0.4 is scaled to 0.75 × 0.4 / 0.5 = 0.6. The limit of 1
      // means pictures are never widened.
      float narrow = std::min(1.0f, kClearShare * pitch / picture->size.x);
      if (s->LocalScale().x != narrow) s->SetLocalScale({narrow, 1, 1});
    }
  }
}

// ---- the model ----

void Capacitor::OnStart() {
  // Stored before listening starts, so that the first change is compared with the starting value
  // when the arrows' direction is chosen.
  previousBatteryValue_ = battery ? battery->Value() : 0;
  if (battery) Listen(battery->onChange, [this](float v) { OnBatteryValueChange(v); });
  OnFrame();
}

void Capacitor::Measure() {
  double fh = Fraction(heightSlider), fa = Fraction(areaSlider);
  area_mm2 = SliderArea(fa);
  separation_mm = SliderSeparation(fh);
  // On parted plates the charge Q = CV is held, so halving the capacitance doubles the voltage.
  // measured_ keeps the first call from comparing against a capacitance that was never taken.
  double c = Capacitance_pF();
  // Parted plates keep their charge: moving them changes their voltage.
  if (measured_ && !isConnected && c != lastCapacitance_)
    plateCharge = static_cast<float>(explore::capacitor::HeldVoltageAfterChange(plateCharge, lastCapacitance_, c));
  lastCapacitance_ = c;
  measured_ = true;
  if (seperationText) seperationText->SetText(SliderSeparationText(separation_mm));
  if (areaText) areaText->SetText(SliderAreaText(area_mm2));
}

void Capacitor::OnFrame() {
  float value = battery ? battery->Value() : 0;
  float max = battery ? battery->Max() : 6;
  // Keeps the battery's sign: -3 on a slider reaching 6, with maxMappedValue 1.5, gives -0.75.
  // Without a battery the fallback maximum makes this 0 / 6 = 0.
  mappedBatteryValue = value / max * maxMappedValue;
  // Comes before Measure and all the drawing, which read plateCharge. While parted, the voltage
  // stays as it was left, for Measure to adjust or the bulb to drain.
  if (isConnected) plateCharge = mappedBatteryValue;
  Measure();

  float fh = Fraction(heightSlider), fa = Fraction(areaSlider);
  float plateScale = 0.6f + 0.6f * fa;
  for (auto* p : {&upperPlate, &lowerPlate}) {
    if (!*p) continue;
    bool upper = p == &upperPlate;
    (*p)->SetLocalPosition({0, (upper ? 1 : -1) * (0.8f + fh * plateTravel), 0});
    (*p)->SetLocalScale({plateScale, plateScale, 1});
  }
  if (fieldLines) {
    // Parted plates that still hold a voltage keep their field, even with the battery at 0.
    bool field = isElectricFieldEnable && ((isConnected && value != 0) || plateCharge != 0);
    if (fieldLines->ActiveSelf() != field) fieldLines->SetActive(field);
    // The lines run from the upper plate's lower edge to the back edge of the lower plate's face, both in view, so
    // that a head shows at either end.
    float gap = 2 * (0.8f + fh * plateTravel) - 2 * kPlateHalfDepth * plateScale;
    // With both sliders at their low end the gap is 1.6 - 2 × 0.47 × 0.6 = 1.036, so a line is
    // scaled to about 0.58. The floor of 0.1 keeps the scale above zero however close the plates
    // look.
    for (auto& c : fieldLines->Children()) c->SetLocalScale({1, std::max(gap, 0.1f) / kFieldLineLength, 1});
  }
  if (isConnected && !isBulbConnected) ApplyBatterySpacing();
  bool positiveUpper = plateCharge >= 0;
  for (auto* g : {&upperPlateGrid, &lowerPlateGrid}) {
    if (!*g) continue;
    (*g)->SetSign(positiveUpper);
    (*g)->count = ChargeSymbolCount(Charge_pC(), static_cast<int>((*g)->symbols.size()));
    (*g)->shown = isPlateChargeEnable && plateCharge != 0;
  }
  // The field lines follow the charge as the signs do, shared out over the rows.
  int pool = 0;
  for (auto& g : fieldGrids)
    if (g) pool += static_cast<int>(g->symbols.size());
  // The rows are filled in order from one total: 7 lines over rows of 5 symbols give the first row
  // 5, the second 2 and later rows 0.
  int lines = FieldLineCount(Charge_pC(), pool);
  for (auto& g : fieldGrids) {
    if (!g) continue;
    g->SetSign(positiveUpper);
    g->count = std::min(lines, static_cast<int>(g->symbols.size()));
    lines -= g->count;
  }

  float now = static_cast<float>(explore::Time::Now());
  // A negative hideArrowsAt_ means no hiding time is pending. Turning the arrows off hides them at
  // once, without waiting for that time.
  if (!isCurrentDirectionEnable || (hideArrowsAt_ >= 0 && now >= hideArrowsAt_)) {
    for (auto* a : {&upperCurrentDirection, &lowerCurrentDirection})
      if (*a) (*a)->color.a = 0;
    if (hideArrowsAt_ >= 0 && now >= hideArrowsAt_) hideArrowsAt_ = -1;
  }
  if (batteryImage) batteryImage->sprite = value >= 0 ? batteryPositiveSprite : batteryNegativeSprite;
  if (voltMeterText) voltMeterText->SetText(MeterText());
}

void Capacitor::ApplyBatterySpacing() {
  indexNo = BatteryIndex(battery ? battery->Value() : 0, battery ? battery->Max() : 6);
  Vec2 s = PlateGridSpacing(indexNo, Fraction(heightSlider));
  for (auto* g : {&upperPlateGrid, &lowerPlateGrid})
    if (*g) (*g)->SetSpacing(s);
  for (auto& g : fieldGrids)
    if (g) g->SetSpacing({s.x, 100});  // one row each
}

// Holds until the next OnFrame, which sets shown again from isPlateChargeEnable and plateCharge.
void Capacitor::ShowPlateGrids(bool on) {
  for (auto* g : {&upperPlateGrid, &lowerPlateGrid})
    if (*g) (*g)->shown = on;
}

void Capacitor::OnBatteryValueChange(float value) {
  if (isConnected) {
    if (value > previousBatteryValue_) EnableCurrentDirection(180, 0);
    if (value < previousBatteryValue_) EnableCurrentDirection(0, 180);
  }
  // Updated even while parted, so that after joining again a change is judged against the latest
  // value and not one from before the parting.
  previousBatteryValue_ = value;
}

void Capacitor::EnableCurrentDirection(float upperAngle, float lowerAngle) {
  if (!isCurrentDirectionEnable) return;
  for (auto [a, angle] : {std::pair{&upperCurrentDirection, upperAngle}, std::pair{&lowerCurrentDirection, lowerAngle}})
    if (*a) {
      (*a)->Owner().SetLocalEuler({0, 0, angle});
      (*a)->color.a = 1;
    }
  // Each further change starts the time afresh, so the arrows stay up while the slider keeps
  // moving.
  hideArrowsAt_ = static_cast<float>(explore::Time::Now()) + kArrowShowSeconds;
}

void Capacitor::HideCurrentDirection() {
  for (auto* a : {&upperCurrentDirection, &lowerCurrentDirection})
    if (*a) (*a)->color.a = 0;
  hideArrowsAt_ = -1;
}

SliderCircuit Capacitor::State() const {
  // Values are matched by position, so this order has to follow SliderCircuit's own; several
  // neighbours are plain numbers that could be swapped unnoticed.
  return {area_mm2,    separation_mm,   mappedBatteryValue, plateCharge,
          isConnected, isBulbConnected, redWireOn,          blackWireOn};
}

// ---- read-outs ----

void BarGraph::OnFrame() {
  Capacitor* c = Capacitor::Instance();
  if (!c) return;
  area = static_cast<float>(c->area_mm2);
  height = c->separation_mm;
  double values[3] = {c->Capacitance_pF(), c->Charge_pC(), c->Energy_pJ()};
  const char* units[3] = {"pF", "pC", "pJ"};
  Ref<explore::Toggle>* toggles[3] = {&CapacitanceToggle, &PlateChargeToggle, &StoredEnergyToggle};
  Ref<Label>* labels[3] = {&capacitanceText, &plateChargeText, &storedEnergyText};
  Ref<explore::Image>* bars[3] = {&capacitanceBar, &plateChargeBar, &storedEnergyBar};
  // Capped at 1 so that a long frame lands the bar on its value instead of past it: 0.5 s would
  // otherwise give 2.5.
  float step = std::clamp(kBarRate * explore::FrameTime(), 0.0f, 1.0f);
  for (int k = 0; k < 3; ++k) {
    // A read-out without a toggle counts as switched on.
    bool on = !*toggles[k] || (*toggles[k])->IsOn();
    // Runs for hidden bars too, so a bar switched back on is already at or near its value. The
    // text below uses the value directly and does not lag.
    shown_[k] += (static_cast<float>(ShownValue(values[k])) - shown_[k]) * step;
    if (*labels[k]) {
      (*labels[k])->SetEnabled(on);
      (*labels[k])->SetText(ReadOutText(values[k], units[k]));
    }
    if (*bars[k]) {
      (*bars[k])->Owner().Parent()->SetActive(on);
      (*bars[k])->SetFillAmount(shown_[k] / barFullScale);
    }
  }
}

// ---- discharge ----

void CapacitorToBulb::OnEnable() {
  Capacitor* c = Capacitor::Instance();
  if (!c) return;
  batteryValue = c->battery ? c->battery->Value() : 0;
  // The charge and spacing at the start are kept as the reference that OnStep measures the drain
  // against.
  startCharge_ = std::fabs(c->plateCharge);
  startSpacing_ = c->upperPlateGrid ? c->upperPlateGrid->spacing : Vec2{70, 70};
  // The lower limit gives a weak charge a visible start: at 5% of maxMappedValue the glow still
  // begins at 0.2 × maxGlow.
  float s = std::clamp(std::fabs(c->plateCharge) / c->maxMappedValue, 0.2f, 1.0f) * maxGlow;
  Owner().SetLocalScale({s, s, 1});
}

void CapacitorToBulb::OnStep() {
  Capacitor* c = Capacitor::Instance();
  if (!c) return;
  // The current leaves the positive plate: along the upper wire towards the bulb when the upper plate is positive.
  bool flowing = c->isBulbConnected && c->isCurrentDirectionEnable && c->plateCharge != 0;
  for (auto [a, angle] : {std::pair{&currentDirectionUpperPlate, c->plateCharge > 0 ? 180.0f : 0.0f},
                          std::pair{&currentDirectionLowerPlate, c->plateCharge > 0 ? 0.0f : 180.0f}})
    if (*a) {
      (*a)->Owner().SetLocalEuler({0, 0, angle});
      (*a)->color.a = flowing ? 1.0f : 0.0f;
    }
  // k is the share of the voltage left after one step; 0.9 leaves 0.81 of the energy.
  double k = explore::capacitor::DischargeFactor(explore::Time::StepLength(), c->area_mm2, c->separation_mm, resistance,
                                                 c->Capacitance_pF());
  c->plateCharge *= static_cast<float>(k);  // the energy, ½CV², falls by k² with it
  float s = std::fabs(c->plateCharge) / c->maxMappedValue * maxGlow;
  float now = Owner().LocalScale().x;
  // The most the glow's scale may change in one step. With k 0.9 and an area under 200 that is
  // 0.27, so a glow at 1 heading for 0.2 goes to 0.73 first.
  float limit = static_cast<float>(k) * (c->area_mm2 < 200 ? 0.3f : 0.75f);
  now += std::clamp(s - now, -limit, limit);
  Owner().SetLocalScale({now, now, 1});
  // Fewer symbols as the charge drains away.
  float ratio = startCharge_ > 0 ? std::fabs(c->plateCharge) / startCharge_ : 0;
  // At half the starting voltage a spacing of 70 becomes 140. The floor of 0.05 stops the growth
  // at 20 times the start and avoids dividing by zero.
  Vec2 thin = {startSpacing_.x / std::max(ratio, 0.05f), startSpacing_.y / std::max(ratio, 0.05f)};
  for (auto* g : {&c->upperPlateGrid, &c->lowerPlateGrid})
    if (*g) (*g)->SetSpacing(thin);
  if (Owner().LossyScale().x <= kGlowOut) {
    c->ShowPlateGrids(false);
    for (auto* g : {&c->upperPlateGrid, &c->lowerPlateGrid})
      if (*g) (*g)->SetSpacing({70, 70});
    // The small remainder is cut to exactly 0 because the signs, the field lines and ConnectBulb
    // all test for a voltage other than 0.
    c->plateCharge = 0;
    for (auto* a : {&currentDirectionUpperPlate, &currentDirectionLowerPlate})
      if (*a) (*a)->color.a = 0;
    Owner().SetActive(false);
  }
}

// ---- switch ----

void RotateBarOnDrag::OnPointerPress(const explore::PointerEvent&) {
  Capacitor* c = Capacitor::Instance();
  bool bulb = c && c->isBulbEnable;
  // Outside bulb mode the limits on the bulb's side are 0, so the blades stop at open. In bulb
  // mode the upper blade may reach -50 and the lower one 55, whichever of them is held. The
  // battery side's limits are left as set.
  if (isUpperPlate) {
    maxAngleObject2 = bulb ? 55 : 0;
    minAngleObject1 = bulb ? -50 : 0;
  } else {
    minAngleObject2 = bulb ? -50 : 0;
    maxAngleObject1 = bulb ? 55 : 0;
  }
  currentRotationObj1 = Angle(Owner());
  currentRotationObj2 = otherjointTransform ? Angle(*otherjointTransform) : 0;
  dragging_ = true;
}

void RotateBarOnDrag::OnPointerDrag(const explore::PointerEvent& e) {
  if (!dragging_) return;
  // The blade turns to point at the finger about its hinge, so that it lets go where the finger takes it; the other
  // blade turns with it the mirror way.
  explore::Vec3 hinge = Owner().Position();
  float to = BladeAngleTowards(e.world.x - hinge.x, e.world.y - hinge.y, !isUpperPlate);
  // Measured from the held blade's limited angle to the finger's unlimited one, so pulling past
  // that blade's limit still moves the other until it meets its own. With signs 1 and -1, a turn
  // of 10 moves the other by -10.
  float turn = to - currentRotationObj1;
  currentRotationObj1 = std::clamp(to, minAngleObject1, maxAngleObject1);
  currentRotationObj2 =
      std::clamp(currentRotationObj2 + turn * object2Sign * object1Sign, minAngleObject2, maxAngleObject2);
  Owner().SetLocalEuler({0, 0, currentRotationObj1});
  if (otherjointTransform) otherjointTransform->SetLocalEuler({0, 0, currentRotationObj2});
}

void RotateBarOnDrag::OnPointerRelease(const explore::PointerEvent&) {
  if (!dragging_) return;
  dragging_ = false;
  Capacitor* c = Capacitor::Instance();
  bool bulb = c && c->isBulbEnable;
  // The blades' real angles are read back and snapped within the limits chosen at the press.
  float a1 = SnapAngle(Angle(Owner()), minAngleObject1, maxAngleObject1, bulb);
  float a2 = otherjointTransform ? SnapAngle(Angle(*otherjointTransform), minAngleObject2, maxAngleObject2, bulb) : 0;
  Owner().SetLocalEuler({0, 0, a1});
  if (otherjointTransform) otherjointTransform->SetLocalEuler({0, 0, a2});
  JoinPoints* joints = JoinPoints::Instance();
  if (!joints) return;
  // The upper blade's place decides: towards the battery, open, or towards the bulb.
  float upper = isUpperPlate ? a1 : a2;
  // Open is tested as exactly 0, so SnapAngle has to return 0 itself for that place; a value
  // merely near it would count as a join.
  if (upper > 0)
    joints->OnUpperJointBtnClick();
  else if (upper == 0)
    joints->OnUpperReleaseBtnClick();
  else
    joints->ConnectBulb();
}

void JoinPoints::OnUpperJointBtnClick() {
  Capacitor* c = Capacitor::Instance();
  if (!c) return;
  if (c->bulbLight) c->bulbLight->SetActive(false);
  c->isBulbConnected = false;
  c->isConnected = true;
  // Charges the plates at once, so that the spacing and signs set next do not wait for a frame.
  c->plateCharge = c->mappedBatteryValue;
  c->ApplyBatterySpacing();
  c->ShowPlateGrids(c->isPlateChargeEnable && c->battery && c->battery->Value() != 0);
  Turn(upperPlateJointTransform, joinUpper);
  Turn(lowerPlateJointBarTransform, joinLower);
}

void JoinPoints::OnUpperReleaseBtnClick() {
  Capacitor* c = Capacitor::Instance();
  if (!c) return;
  if (c->bulbLight) c->bulbLight->SetActive(false);
  c->isBulbConnected = false;
  // plateCharge is left alone: the parted plates keep their voltage, and Measure changes it when
  // they are moved.
  c->isConnected = false;
  c->HideCurrentDirection();  // no current flows from a battery that is not joined
  Turn(upperPlateJointTransform, 0);
  Turn(lowerPlateJointBarTransform, 0);
}

void JoinPoints::ConnectBulb() {
  Capacitor* c = Capacitor::Instance();
  if (!c) return;
  c->isConnected = false;
  c->HideCurrentDirection();
  Turn(upperPlateJointTransform, -joinUpper);
  Turn(lowerPlateJointBarTransform, -joinLower);
  // Only a capacitor that holds a voltage can light the bulb, whatever the battery shows.
  if (c->plateCharge != 0) {
    // Set before the glow is switched on, so that whatever starts with it already finds the bulb
    // joined.
    c->isBulbConnected = true;
    if (c->bulbLight) c->bulbLight->SetActive(true);
  }
}

void ModeSwitch::OnBulb() {
  if (auto* c = Capacitor::Instance()) c->isBulbEnable = true;
  for (auto& o : bulbPanel)
    if (o) o->SetActive(true);
}

void ModeSwitch::OnCapacitance() {
  if (auto* c = Capacitor::Instance()) c->isBulbEnable = false;
  for (auto& o : bulbPanel)
    if (o) o->SetActive(false);
  // The bulb position does not exist in this mode, so the switch is opened rather than left there.
  if (auto* j = JoinPoints::Instance()) j->OnUpperReleaseBtnClick();
}

void ToggleHandler::OnPlateCharges(bool on) {
  Capacitor* c = Capacitor::Instance();
  if (!c) return;
  c->isPlateChargeEnable = on;
  c->ShowPlateGrids(on && c->plateCharge != 0);
}

void ToggleHandler::OnCurrentDirection(bool on) {
  // Only the flag changes here; Capacitor's next OnFrame hides the arrows, and later battery
  // changes show none while it is off.
  if (auto* c = Capacitor::Instance()) c->isCurrentDirectionEnable = on;
}

void ToggleHandler::OnElectricField(bool on) {
  if (auto* c = Capacitor::Instance()) c->isElectricFieldEnable = on;
}

void ToggleHandler::OnBarGraph(bool on) {
  if (barGraph) barGraph->SetActive(on);
}

// ---- voltmeter ----

bool WireEnd::Accepts(const Object& o) const { return BarTagged(o.Tag()) != MeterBar::None; }

// Touching nothing is passed on as None, so a lifted wire stops counting as connected.
void WireEnd::Touched() { RestOn(touching ? BarTagged(touching->Tag()) : MeterBar::None); }

void WireEnd::RestOn(MeterBar bar) {
  if (Capacitor* c = Capacitor::Instance()) (red ? c->redWireOn : c->blackWireOn) = bar;
}

// Carries the handle along when the bar it rests on moves. The shift is applied only if the same
// bar was touched last time, since a newly met bar has no earlier position to measure from.
// riding_ is only compared, never followed.
void WireEnd::OnLateFrame() {
  const Object* on = touching.Get();
  if (on && on == riding_ && handle) {
    Vec3 moved = on->Position() - ridingAt_;
    if (moved.x != 0 || moved.y != 0) handle->SetPosition(handle->Position() + Vec3{moved.x, moved.y, 0});
  }
  riding_ = on;
  if (on) ridingAt_ = on->Position();
  // Runs last so that the base class works from the handle's shifted place.
  ProbeTip::OnLateFrame();
}

void WireEnd::OnDisable() {
  // Forgetting the bar keeps a later enable from applying all the movement made meanwhile as one
  // jump.
  riding_ = nullptr;
  touching.Reset();
  RestOn(MeterBar::None);
}

void GenerateMeterWiresLines::OnLateFrame() {
  if (!lineRenderer) {
    if (!warned_) explore::Log::Error("GenerateMeterWiresLines has no line to draw");
    // Logs the missing line once instead of every frame.
    warned_ = true;
    return;
  }
  if (!point1 || !point2) return;
  Vec3 a = point1->Position(), b = point2->Position();
  explore::DrawLead(*lineRenderer, a, b, -0.35f, -0.35f);
}

}  // namespace CapacitorLab
