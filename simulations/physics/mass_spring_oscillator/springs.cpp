/*
 * Runs the two springs of the lab and its gravity. The spring's per-frame pass reads the strength
 * slider and hands strength and mass to whatever weight hangs at point2, then redraws the coil
 * between its two points; a spring with no weight is only drawn. SpringControl in weight.cpp hooks
 * and unhooks by changing point2, and nothing here changes it. Gravity has two controls, a slider
 * holding a positive strength and a drop-down of places, and a change in one is carried to the
 * other.
 */
#include "simulations/physics/mass_spring_oscillator/springs.h"

#include "engine/core/log.h"
#include "engine/physics_scene/physics3d_system.h"
#include "engine/physics_scene/rigidbody3d.h"
#include "engine/physics_scene/spring_joint3d.h"
#include "engine/scene/layers.h"
#include "engine/scene/schema.h"
#include "simulations/common/gravity_list.h"

namespace SpringAndMasses_Physics {

COMPONENT(DrawSpring, FIELDS(SpringStrength, DifferentMaterial, point1, point2, springSlider, PausedButton));
COMPONENT(DrawSpringOne, BASE(DrawSpring), HANDLERS(UpdateSpringValue, PauseSpringOne));
COMPONENT(DrawSpringTwo, BASE(DrawSpring), HANDLERS(UpdateSpringValue, PauseSpringTwo));
COMPONENT(GravityChangeInSprings, FIELDS(gravitySlider, minGravity, maxGravity, gravityDropdown, currentGravityType),
          HANDLERS(OnGravityDropdownValueChanged, _ChangeGravity), REQUIRED(gravitySlider, gravityDropdown));

namespace {
constexpr float kEarth = explore::gravity_list::kEarth;
}

void DrawSpring::OnStart() {
  if (DifferentMaterial.empty()) explore::Log::Error(Owner().Name() + " has no coil pictures");
  if (!springSlider) {
    explore::Log::Error(Owner().Name() + " has no strength slider");
    return;
  }
  springSlider->SetRange(kWeakest, kStrongest);
  Listen(springSlider->onChange, [this](float v) { UpdateSpringValue(v); });
  springSlider->SetValue(kStartStrength);
  live_ = true;
}

// Weights on L1 to L4 get the mass their label stands for. On another layer MassForLayer hands
// back the mass passed in, so repeating this every frame changes nothing.
void DrawSpring::GiveMass(explore::Object& weight) const {
  if (auto* body = weight.Get<explore::Rigidbody>())
    body->mass = MassForLayer(explore::Layers::NameOf(weight.Layer()), body->mass);
}

void DrawSpring::OnFrame() {
  auto* line = Owner().Get<explore::LineRenderer>();
  if (!line) {
    explore::Log::Error(Owner().Name() + " has no line renderer");
    return;
  }
  explore::Object* weight = Weight();
  // Read afresh every frame because SpringControl overwrites the joint's strength when a weight is
  // released; this puts the slider's value back.
  if (weight && SpringStrength)
    if (auto* joint = weight->Get<explore::SpringJoint>()) joint->spring = SpringStrength->Value();
  if (point1 && point2) {
    line->SetPointCount(2);
    line->SetPoint(0, point1->Position());
    line->SetPoint(1, point2->Position());
  }
  float strength = SpringStrength ? SpringStrength->Value() : kStartStrength;
  if (!DifferentMaterial.empty()) {
    // CoilLook keeps the index inside the list: with ten pictures 0.5 N/m gives 0, 1.5 gives 4,
    // and 3 or more gives 9. An empty list has no valid index, hence the check above.
    const auto& look = DifferentMaterial[CoilLook(strength, static_cast<int>(DifferentMaterial.size()))];
    if (line->sprite != look) line->sprite = look;
  }
  if (weight) GiveMass(*weight);
}

void DrawSpring::UpdateSpringValue(float strength) {
  explore::Object* weight = Weight();
  if (!weight) return;
  if (auto* joint = weight->Get<explore::SpringJoint>()) joint->spring = strength;
  GiveMass(*weight);
}

void DrawSpring::PauseSpring() {
  explore::Object* weight = Weight();
  if (!weight) return;
  // A kinematic body is not moved by the joint or by gravity, so the weight stays put. Dragging it
  // again clears this and makes the button usable once more.
  if (auto* body = weight->Get<explore::Rigidbody>()) body->isKinematic = true;
  if (PausedButton) PausedButton->SetInteractable(false);
}

// The slider reads gravity's strength, so that it grows to the right: its value is minus the y component.
void GravityChangeInSprings::OnStart() {
  gravitySlider->SetRange(-maxGravity, -minGravity);
  gravitySlider->SetValue(-minGravity);
  // The list is set silently because a notified choice would reach SetGravityType and move the
  // slider to the preset: sliding to 3 m/s² reads as "Custom", whose preset would pull the slider
  // on to 18.
  Listen(gravitySlider->onChange, [this](float strength) {
    _ChangeGravity(-strength);
    // The list names the place whose gravity the slider shows, or "Custom" once it is slid off every place's.
    if (gravityDropdown) gravityDropdown->SetValueSilently(PresetOfGravity(-strength));
  });
  gravitySlider->SetValue(-kEarth);
  gravityDropdown->SetOptions({"Earth", "Moon", "Custom", "Jupiter"});
  Listen(gravityDropdown->onChange, [this](int i) { OnGravityDropdownValueChanged(i); });
  explore::Physics3D::SetGravity({0, kEarth, 0});
}

void GravityChangeInSprings::_ChangeGravity(float value) {
  explore::Physics3D::SetGravity({explore::Physics3D::Gravity().x, value, 0});
}

void GravityChangeInSprings::SetGravityType(int index) {
  currentGravityType = static_cast<GravityType>(index);
  // Presets are negative y components and the slider is positive. Jupiter, index 3, gives -24.8,
  // so the slider goes to 24.8 and gravity is read back from it as -24.8.
  gravitySlider->SetValue(-GetGravityForType(index));
  _ChangeGravity(-gravitySlider->Value());
  gravityDropdown->SetValue(index);
}

}  // namespace SpringAndMasses_Physics
