#pragma once
// The two springs and gravity. A spring draws itself from its top to its free end or to the weight it holds, in one
// of ten coil pictures for its strength, and gives a hooked weight its strength and its mass. Gravity is chosen by a
// drop-down of places and a slider of its strength.
#include <string>
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "simulations/physics/mass_spring_oscillator/oscillator_rules.h"

namespace SpringAndMasses_Physics {

class DrawSpring : public explore::Component {
 public:
  explore::Ref<explore::Slider> SpringStrength;  // read every frame
  std::vector<explore::SpriteRef> DifferentMaterial;
  explore::Ref<explore::Object> point1, point2;  // the top; the free end or the hooked weight
  explore::Ref<explore::Slider> springSlider;    // listened to
  explore::Ref<explore::Button> PausedButton;    // the spring's hold button

  void OnStart() override;
  void OnFrame() override;
  void UpdateSpringValue(float strength);
  // Holds the hooked weight still where it is.
  void PauseSpring();

  bool IsFree() const { return point2 && point2->Name() == FreeEndName(); }
  explore::Object* Weight() const { return IsFree() ? nullptr : point2.Get(); }
  virtual const char* FreeEndName() const { return "SpringConnectingEndPoint"; }

 private:
  void GiveMass(explore::Object& weight) const;
  bool live_ = false;
};

class DrawSpringOne : public DrawSpring {
 public:
  void PauseSpringOne() { PauseSpring(); }
};

class DrawSpringTwo : public DrawSpring {
 public:
  const char* FreeEndName() const override { return "SpringConnectingEndPoint1"; }
  void PauseSpringTwo() { PauseSpring(); }
};

// The slider shows gravity's strength in m/s², growing to the right, up to past Jupiter's 24.8; the list shows the
// place it is, or "Custom".
class GravityChangeInSprings : public explore::Component {
 public:
  explore::Ref<explore::Slider> gravitySlider;
  float minGravity = -kStrongestGravity, maxGravity = 0;
  explore::Ref<explore::Dropdown> gravityDropdown;
  GravityType currentGravityType = GravityType::Earth;

  void OnStart() override;
  void OnGravityDropdownValueChanged(int index) { SetGravityType(index); }
  void SetGravityType(int index);
  float GetGravityForType(int index) const { return GravityPreset(index); }
  void _ChangeGravity(float value);
};

}  // namespace SpringAndMasses_Physics

ENUM_NAMES(SpringAndMasses_Physics::GravityType, "Earth", "Moon", "Custom", "Jupiter");
