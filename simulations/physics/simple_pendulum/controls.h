#pragma once
// The lab's controls: gravity (a drop-down of presets and a slider), air drag, the damping that goes with it, and
// each pendulum's mass and length, which also set the height of its energy bars.
#include <vector>

#include "engine/physics_scene/collider2d.h"
#include "engine/physics_scene/rigidbody2d.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "simulations/physics/simple_pendulum/pendulum_rules.h"

namespace Pendulum_Physics {

class ChangeGravity : public explore::Component {
 public:
  explore::Ref<explore::Slider> gravitySlider;
  float minGravity = -25, maxGravity = 0;
  explore::Ref<explore::Dropdown> gravityDropdown;
  GravityType currentGravityType = GravityType::Earth;
  // Shown while the list reads "Custom", which starts gravity at the top of the slider: slide to set it.
  explore::Ref<explore::Object> customNote;

  void OnStart() override;
  void OnGravityDropdownValueChanged(int index);
  void SetGravityType(int index);
  float GetGravityForType(int index) const { return GravityPreset(index); }
  void _ChangeGravity(float value);

 private:
  void ShowCustomNote();
};

// Air drag on a pendulum's body, 0 to 0.3 per second across its slider.
class Friction : public explore::Component {
 public:
  explore::Ref<explore::Slider> dragSlider;
  float maxDrag = 0.3f, minDrag = 0;
  explore::Ref<explore::Label> Gravity_Value;  // shows the drag
  explore::Ref<explore::Rigidbody2D> myRigidbody;

  void OnStart() override;
  void OnFrame() override;
  void ChangeDrag(float position);

 private:
  bool live_ = false;
};

// Angular damping that goes with the air drag.
class ChangeMassFrictionEffect : public explore::Component {
 public:
  explore::Ref<explore::Slider> dragSlider;
  explore::Ref<explore::Rigidbody2D> myRigidbody;
  float maxAngularDrag = 100, minAngularDrag = 1;
  explore::Ref<explore::Label> massText;
  float newAngularDrag = 0;

  void OnStart() override;
  void OnFrame() override;
  void ChangeDrag(float value);

 private:
  bool live_ = false;
};

// The mass slider: the bob's size (grown with the mass, kept small against the string) and the bars' height.
class ScaleController : public explore::Component {
 public:
  explore::Ref<explore::Slider> Length;  // the length slider, which picks the bars' range
  explore::Ref<explore::Slider> scaleSlider;
  explore::Ref<explore::Object> objectToScale;
  float maxSliderValue = 1.5f, minSliderValue = 0.1f;
  explore::Ref<explore::Label> Value;
  std::vector<explore::Ref<explore::Object>> Energybars;

  void OnStart() override;
  void ChangeScale(float value);
};

// The length slider: the bob's place on the pendulum, so that pivot to bob is the length shown.
class ChangePosition : public explore::Component {
 public:
  explore::Ref<explore::Slider> Scale;  // the mass slider, which picks the bars' range
  explore::Ref<explore::Slider> directionSlider;
  explore::Ref<explore::Slider> directionSlider1;
  explore::Ref<explore::BoxCollider2D> AlternatorPoint;
  explore::Ref<explore::Object> point1, point2;
  float newFriction = 0;
  explore::Ref<explore::Label> Gravity_Value;  // shows the length
  std::vector<explore::Ref<explore::Object>> Energybars;

  void OnStart() override;
  void OnFrame() override;
  void OnContactBegin(const explore::ContactEvent& e) override;
  void MoveObject(float value);

 private:
  void IgnoreWater();
};

// Draws the bob at its diameter for this mass and length (its picture is a metre across at scale 1).
void SizeBob(explore::Object& bob, float massKg, float lengthMetres);

// Gives a set of bars the height scale (1, h, 1).
void ScaleBars(const std::vector<explore::Ref<explore::Object>>& bars, float h);

}  // namespace Pendulum_Physics

ENUM_NAMES(Pendulum_Physics::GravityType, "Earth", "Moon", "Custom", "Jupiter");
