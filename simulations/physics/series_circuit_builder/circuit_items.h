#pragma once
// The parts the pupil builds with: one CircuitItem on the root of each wire, bulb, resistor, battery and switch, an
// AnchorPointsItem on each of its two end points, and a LightItem on a bulb's glow. Presses, drags and releases on
// any of them go to the input handler.
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/events.h"
#include "engine/scene/schema.h"
#include "simulations/physics/series_circuit_builder/circuit.h"

namespace ElectricCurrent {

using explore::Ref;

class AnchorPointsItem;

// A bulb's glow: its alpha and size follow the power.
class LightItem : public explore::Component {
 public:
  Ref<explore::SpriteRenderer> spriteRenderer;
  void SetAlpha(float value);
  void SetScale(float value);
};

class CircuitItem : public explore::Component {
 public:
  MainObject ObjectType = MainObject::Bulb;
  float Voltage = 0;     // a battery's voltage; a bulb's voltage from the last solve
  float Resistance = 0;  // ohms
  float Power = 0;       // a bulb's watts from the last solve
  Ref<LightItem> BulbLight;
  bool isLightOn = false;
  bool isOn = true;       // a switch is closed while on
  bool reversed = false;  // a battery turned round: its plus terminal is on the left
  Ref<AnchorPointsItem> _anchorPointRight;
  Ref<AnchorPointsItem> _anchorPointLeft;
  Ref<explore::Object> switchObj;                // a switch's lever
  Ref<explore::SpriteRenderer> _spriteRenderer;  // mirrored when a battery is reversed
  Ref<explore::LineRenderer> _wirelineRenderer;  // a wire's line between its end points
  Ref<explore::Object> _lineBody;                // a wire's touch area, laid along its line

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnPointerPress(const explore::PointerEvent& e) override;
  void OnPointerDrag(const explore::PointerEvent& e) override;
  void OnPointerRelease(const explore::PointerEvent& e) override;

  PartValues Values() const { return {ObjectType, Voltage, Resistance, isOn, reversed}; }
  // A wire's midpoint; the root's position for the other kinds.
  explore::Vec3 CenterPoint() const;

  void UpdateResistance(float ohms);
  void UpdateVoltage(float volts);
  void UpdateSwitchStatus(bool on);
  void OnSwitchAnchors();
  // A bulb's share of its loop's solution; the glow shows round the picture and round the symbol alike, so that
  // a closed loop lights its bulb in either look.
  void UpdatePower(float watts);
  // Draws a wire between its end points and lays its touch area along the line; restyles it for the look.
  void AdjustLineRendererToAnchorPoints();
  void ApplyLook(bool vectors);

 private:
  explore::Vec3 glowOverGlass_;  // the glow's place in the picture look
};

class AnchorPointsItem : public explore::Component {
 public:
  Ref<CircuitItem> AttachTo_Behaviour;
  Ref<AnchorPointsItem> SiblingAnchor;
  Ref<AnchorPointsItem> _connectedAnchor;  // the end point this one is joined to; absent while free

  bool IsConnectedToAnotherAnchor() const { return static_cast<bool>(_connectedAnchor); }
  bool IsRightAnchor() const;
  bool IsAttachedToWire() const;
  explore::Vec3 CenterPoint() const;

  void OnPointerPress(const explore::PointerEvent& e) override;
  void OnPointerDrag(const explore::PointerEvent& e) override;
  void OnPointerRelease(const explore::PointerEvent& e) override;
};

// A wire's touch area: passes the pointer on to its wire.
class WireBody : public explore::Component {
 public:
  Ref<CircuitItem> wire;
  void OnPointerPress(const explore::PointerEvent& e) override;
  void OnPointerDrag(const explore::PointerEvent& e) override;
  void OnPointerRelease(const explore::PointerEvent& e) override;
};

// A palette button: a press makes a new part from its template under the finger and starts dragging it.
class Instantiater : public explore::Component {
 public:
  Ref<explore::Object> TemplateToInstantiate;  // a hidden part
  Ref<explore::Object> Parent;                 // where the new parts go
  void OnPointerPress(const explore::PointerEvent& e) override;
  void OnPointerDrag(const explore::PointerEvent& e) override;
  void OnPointerRelease(const explore::PointerEvent& e) override;
};

}  // namespace ElectricCurrent

ENUM_NAMES(ElectricCurrent::MainObject, "Wire", "Bulb", "Resistor", "Battery", "Switch");
