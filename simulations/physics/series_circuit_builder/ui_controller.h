#pragma once
// The panel of the part the pupil tapped: its name, the value controls of its kind (resistance of a bulb or
// resistor, voltage and reverse of a battery, the state of a switch), and delete. An outline marks the part on the
// stage. Also the two look buttons and the pictures that change with the look.
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "simulations/physics/series_circuit_builder/circuit_items.h"

namespace ElectricCurrent {

// A value slider with two fine steps: a dragged value goes up to the next whole number, a step moves by 0.1, and
// the part takes the value a moment later. The resistance and the voltage panels are both one of these.
class ValueLayout : public explore::Component {
 public:
  Ref<explore::Slider> ValueSlider;
  Ref<explore::Button> incrementalBtn;
  Ref<explore::Button> decrementalBtn;
  Ref<explore::Label> ValueText;
  std::string unit;      // the unit symbol after the value, as in "12.0 V"
  bool voltage = false;  // edits a battery's voltage, else a resistance
  bool roundVal = true;

  void SetRefAction(CircuitItem& item);
  void OnValueChanged(float value);
  void OnIncrease();
  void OnDecrease();

 private:
  void UpdateStepButtons();
  void ShowValue();
  void RestartDelayedUpdate();
  Ref<CircuitItem> circuit_;
  bool wiring_ = false;
  int pending_ = 0;
};

class UiController : public explore::Component {
 public:
  Ref<explore::Object> _selectionOutlineObj;  // a closed line round the chosen part
  Ref<explore::Object> _selectionLayoutUI;    // the chosen part's panel
  Ref<explore::Object> _emptyHint;            // shown while nothing is chosen
  Ref<explore::Label> _titleText;
  Ref<ValueLayout> _resistanceLayout;
  Ref<ValueLayout> _voltageLayOut;
  Ref<explore::Object> _switchLayout;
  Ref<explore::Label> _switchStatusText;

  void OnCreate() override;
  void OnStart() override;
  void ShowLayoutFor(CircuitItem& item);
  void HideSelectionLayouts();
  void OnLateFrame() override;  // keeps the outline on its part

  void OnDelete();
  void OnReverse();
  void ShowGraphicsfn();
  void ShowVectorsfn();

 private:
  void PlaceOutline(const CircuitItem& item);
  Ref<CircuitItem> selected_;
};

// A picture that differs between the looks: its sprite, place and size in each.
class GraphicsStateHandler : public explore::Component {
 public:
  explore::SpriteRef Sprite_VectorType;
  explore::SpriteRef Sprite_Graphics;
  Ref<explore::SpriteRenderer> spriteRenderer;
  explore::Vec3 Position_VectorType;
  explore::Vec3 Position_Graphics;
  explore::Vec2 Size_Vector;
  explore::Vec2 Size_Graphic;

  void OnEnable() override;
  void OnStart() override { Apply(); }
  void Apply();

 private:
};

}  // namespace ElectricCurrent
