/*
 * Runs the panel of the selected part, draws the outline round it and switches parts between their
 * picture and symbol looks. Selecting a part shows the controls for its kind and hands it to a
 * value layout, which copies the part's value to the slider and later writes slider changes back
 * after a short delay. The outline is placed again each late frame while a part is selected.
 * Deleting and changing the look go through the GameController, whose flag each
 * GraphicsStateHandler reads when told of a change.
 */
#include "simulations/physics/series_circuit_builder/ui_controller.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/object.h"
#include "simulations/physics/series_circuit_builder/game_controller.h"

namespace ElectricCurrent {

COMPONENT(ValueLayout, FIELDS(ValueSlider, incrementalBtn, decrementalBtn, ValueText, unit, voltage, roundVal),
          HANDLERS(OnValueChanged, OnIncrease, OnDecrease));
COMPONENT(UiController,
          FIELDS(_selectionOutlineObj, _selectionLayoutUI, _emptyHint, _titleText, _resistanceLayout, _voltageLayOut,
                 _switchLayout, _switchStatusText),
          HANDLERS(OnDelete, OnReverse, ShowGraphicsfn, ShowVectorsfn));
COMPONENT(GraphicsStateHandler, FIELDS(Sprite_VectorType, Sprite_Graphics, spriteRenderer, Position_VectorType,
                                       Position_Graphics, Size_Vector, Size_Graphic));

using explore::Vec3;

namespace {
constexpr float kStep = 0.1f;          // the fine step of the two step buttons
constexpr float kUpdateDelay = 0.01f;  // seconds before the part takes the slider's value
// Added to the wire's whole length, so the outline reaches 0.2 past each end.
constexpr float kWireOutlineExtra = 0.4f;
constexpr float kWireOutlineWidth = 0.5f;
constexpr float kOutlinePadding = 0.12f;         // world units round a part's picture
constexpr const char* kPictureName = "Picture";  // the child that carries a part's picture

const char* KindName(MainObject kind) {
  switch (kind) {
    case MainObject::Wire:
      return "Wire";
    case MainObject::Bulb:
      return "Bulb";
    case MainObject::Resistor:
      return "Resistor";
    case MainObject::Battery:
      return "Battery";
    case MainObject::Switch:
      return "Switch";
  }
  return "";
}

void Show(const Ref<explore::Object>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

// Binds the layout to a part and loads its value. Raising pending_ first cancels a write still
// waiting from the part shown before, which would otherwise land on this one. While wiring_ is set
// OnValueChanged returns at once, so loading 4.1 neither rounds it up to 5 nor schedules a write
// back.
void ValueLayout::SetRefAction(CircuitItem& item) {
  circuit_ = Ref<CircuitItem>(&item);
  ++pending_;
  if (!ValueSlider) return;
  wiring_ = true;
  ValueSlider->SetValue(voltage ? item.Voltage : item.Resistance);
  wiring_ = false;
  ShowValue();
  UpdateStepButtons();
}

void ValueLayout::ShowValue() {
  if (ValueText && ValueSlider) ValueText->SetText(explore::FormatReading(ValueSlider->Value(), 1, unit));
}

void ValueLayout::OnValueChanged(float value) {
  if (wiring_ || !ValueSlider) return;
  // A dragged slider goes up to the next whole number, 3.4 to 4; the step buttons clear roundVal
  // to get past this.
  if (roundVal) ValueSlider->SetValue(std::ceil(value));
  ShowValue();
  RestartDelayedUpdate();
  UpdateStepButtons();
}

void ValueLayout::OnIncrease() {
  if (!ValueSlider) return;
  roundVal = false;
  // Rounding is off only during this call, so 4 becomes 4.1; with it on, OnValueChanged would lift
  // 4.1 to 5.
  ValueSlider->SetValue(ValueSlider->Value() + kStep);
  roundVal = true;
}

void ValueLayout::OnDecrease() {
  if (!ValueSlider) return;
  roundVal = false;
  ValueSlider->SetValue(ValueSlider->Value() - kStep);
  roundVal = true;
}

void ValueLayout::UpdateStepButtons() {
  if (!ValueSlider) return;
  float v = ValueSlider->Value();
  if (incrementalBtn) incrementalBtn->SetInteractable(v < ValueSlider->Max());
  if (decrementalBtn) decrementalBtn->SetInteractable(v > ValueSlider->Min());
  roundVal = true;
}

// Each call takes a new ticket, and a callback whose ticket is no longer the latest does nothing.
// A quick run of slider changes therefore ends in one write to the part, with the value the slider
// holds when the delay runs out.
void ValueLayout::RestartDelayedUpdate() {
  int ticket = ++pending_;
  Ref<ValueLayout> self(this);
  After(kUpdateDelay, [self, ticket] {
    ValueLayout* layout = self.Get();
    if (!layout || ticket != layout->pending_ || !layout->ValueSlider) return;
    CircuitItem* item = layout->circuit_.Get();
    if (!item) return;  // deleted meanwhile
    float v = layout->ValueSlider->Value();
    if (layout->voltage) {
      item->UpdateVoltage(v);
    } else {
      item->UpdateResistance(v);
    }
  });
}

void UiController::OnCreate() {
  if (auto* hub = GameController::Instance()) hub->_uiController = Ref<UiController>(this);
}

void UiController::OnStart() { HideSelectionLayouts(); }

void UiController::HideSelectionLayouts() {
  // Clearing the selection also stops OnLateFrame from placing the outline.
  selected_.Reset();
  Show(_selectionOutlineObj, false);
  Show(_selectionLayoutUI, false);
  Show(_emptyHint, true);
}

// Starts from the cleared state, then turns each of the three control groups on or off by kind, so
// nothing stays from the part before. Bulbs and resistors share the resistance layout; a wire gets
// none of the three, only the title and what the panel always holds.
void UiController::ShowLayoutFor(CircuitItem& item) {
  HideSelectionLayouts();
  selected_ = Ref<CircuitItem>(&item);
  Show(_emptyHint, false);
  Show(_selectionLayoutUI, true);
  if (_titleText) _titleText->SetText(KindName(item.ObjectType));
  bool resistance = item.ObjectType == MainObject::Bulb || item.ObjectType == MainObject::Resistor;
  bool battery = item.ObjectType == MainObject::Battery;
  bool isSwitch = item.ObjectType == MainObject::Switch;
  if (_resistanceLayout) _resistanceLayout->Owner().SetActive(resistance);
  if (_voltageLayOut) _voltageLayOut->Owner().SetActive(battery);
  Show(_switchLayout, isSwitch);
  if (resistance && _resistanceLayout) _resistanceLayout->SetRefAction(item);
  if (battery && _voltageLayOut) _voltageLayOut->SetRefAction(item);
  if (isSwitch) {
    // Opening a switch's panel flips it: every tap on a switch toggles it.
    item.UpdateSwitchStatus(!item.isOn);
    // Read after the flip, so the text gives the new state.
    if (_switchStatusText) _switchStatusText->SetText(item.isOn ? "The switch is on" : "The switch is off");
  }
  PlaceOutline(item);
  Show(_selectionOutlineObj, true);
}

// Keeps the outline on the part while it is dragged, or when its look or a wire end changes.
void UiController::OnLateFrame() {
  if (CircuitItem* item = selected_.Get()) PlaceOutline(*item);
}

// Works out a centre, a direction and two half sizes, then draws the rectangle they give. A wire's
// box turns with the wire: with ends 3 apart, half is (3 + 0.4) / 2 = 1.7 and across is 0.25.
// Other parts use the upright bounds of their picture; without one, a box of one unit round the
// centre point remains.
void UiController::PlaceOutline(const CircuitItem& item) {
  if (!_selectionOutlineObj) return;
  auto* line = _selectionOutlineObj->Get<explore::LineRenderer>();
  if (!line) return;
  Vec3 centre = item.CenterPoint();
  Vec3 along{1, 0, 0};
  float half = 0.5f;
  float across = 0.5f;
  if (item.ObjectType == MainObject::Wire && item._anchorPointLeft && item._anchorPointRight) {
    Vec3 d = item._anchorPointRight->CenterPoint() - item._anchorPointLeft->CenterPoint();
    float length = std::hypot(d.x, d.y);
    // When both ends lie on one spot the x axis stays as the direction, which avoids dividing by
    // zero.
    if (length > 1e-5f) along = {d.x / length, d.y / length, 0};
    half = (length + kWireOutlineExtra) / 2;
    across = kWireOutlineWidth / 2;
  } else if (explore::Object* picture = item.Owner().Find(kPictureName)) {
    // Round the part's picture in the present look, end points included.
    if (auto* sprite = picture->Get<explore::SpriteRenderer>()) {
      explore::Rect box = sprite->WorldBounds();
      explore::Vec2 c = box.Center();
      centre = {c.x, c.y, 0};
      half = box.width / 2 + kOutlinePadding;
      across = box.height / 2 + kOutlinePadding;
    }
  }
  // A quarter turn of along: (0.6, 0.8) gives (-0.8, 0.6). The corners below run in order round
  // the box, and loop closes the last side.
  Vec3 up{-along.y, along.x, 0};
  line->worldSpace = true;
  line->loop = true;
  line->points = {centre - along * half - up * across, centre + along * half - up * across,
                  centre + along * half + up * across, centre - along * half + up * across};
}

void UiController::OnDelete() {
  // Fetched before the panel is hidden, because hiding resets selected_.
  CircuitItem* item = selected_.Get();
  HideSelectionLayouts();
  if (auto* hub = GameController::Instance(); hub && item) hub->Delete(*item);
}

void UiController::OnReverse() {
  // On any other kind of part the button does nothing.
  if (CircuitItem* item = selected_.Get(); item && item->ObjectType == MainObject::Battery) item->OnSwitchAnchors();
}

void UiController::ShowGraphicsfn() {
  if (auto* hub = GameController::Instance()) hub->SetAsVectorTypeGraphics(false);
}

void UiController::ShowVectorsfn() {
  if (auto* hub = GameController::Instance()) hub->SetAsVectorTypeGraphics(true);
}

void GraphicsStateHandler::OnEnable() {
  Listen(explore::SceneMessage<GraphicsPropertiesChanged>(), [this](const GraphicsPropertiesChanged&) { Apply(); });
}

// Takes the look from the hub's flag, not from the message, and falls back to the picture when
// there is no hub. Sprite, size and local position change together, since each look has its own
// set.
void GraphicsStateHandler::Apply() {
  auto* hub = GameController::Instance();
  bool vectors = hub && hub->isVectorsTypeGraphics;
  if (spriteRenderer) {
    spriteRenderer->sprite = vectors ? Sprite_VectorType : Sprite_Graphics;
    spriteRenderer->size = vectors ? Size_Vector : Size_Graphic;
  }
  Owner().SetLocalPosition(vectors ? Position_VectorType : Position_Graphics);
}

}  // namespace ElectricCurrent
