/*
 * Connects the pendulum's sliders and gravity list to the 2D physics and to the bob's size and
 * place. Each component sets up its slider in OnStart and listens for changes; the two drag
 * components and ChangePosition also work every frame. Mass and length are tied together:
 * ScaleController and ChangePosition each read the other quantity's slider, so a change of either
 * resizes the bob and the energy bars from both. The drag components share the body, whose linear
 * drag feeds the angular drag.
 */
#include "simulations/physics/simple_pendulum/controls.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/physics_scene/physics2d_system.h"
#include "engine/scene/layers.h"
#include "engine/scene/schema.h"
#include "kit/shown.h"
#include "simulations/common/gravity_list.h"

namespace Pendulum_Physics {

// A field named under REQUIRED is used without a null test somewhere below, so taking one off that
// list means adding tests.
COMPONENT(ChangeGravity, FIELDS(gravitySlider, minGravity, maxGravity, gravityDropdown, currentGravityType, customNote),
          HANDLERS(OnGravityDropdownValueChanged, _ChangeGravity), REQUIRED(gravitySlider, gravityDropdown));
COMPONENT(Friction, FIELDS(dragSlider, maxDrag, minDrag, Gravity_Value, myRigidbody), REQUIRED(dragSlider));
COMPONENT(ChangeMassFrictionEffect,
          FIELDS(dragSlider, myRigidbody, maxAngularDrag, minAngularDrag, massText, newAngularDrag),
          REQUIRED(dragSlider));
COMPONENT(ScaleController,
          FIELDS(Length, scaleSlider, objectToScale, maxSliderValue, minSliderValue, Value, Energybars),
          REQUIRED(scaleSlider, objectToScale));
COMPONENT(ChangePosition,
          FIELDS(Scale, directionSlider, directionSlider1, AlternatorPoint, point1, point2, newFriction, Gravity_Value,
                 Energybars),
          REQUIRED(directionSlider, point1, point2));

namespace {
constexpr float kEarthGravity = explore::gravity_list::kEarth;
constexpr float kShortest = 0.1f, kLongest = 1;  // metres
constexpr float kLightest = 0.1f;                // kg
constexpr const char* kWater = "Water";

void Show(const explore::Ref<explore::Label>& label, const std::string& text) {
  // ChangeMassFrictionEffect comes here every frame, so an unchanged text is left alone.
  if (label && label->Text() != text) label->SetText(text);
}
}  // namespace

void SizeBob(explore::Object& bob, float massKg, float lengthMetres) {
  float d = BobDiameter(massKg, lengthMetres);  // the bob's picture is a metre across at scale 1
  bob.SetLocalScale({d, d, d});
}

void ScaleBars(const std::vector<explore::Ref<explore::Object>>& bars, float h) {
  for (const auto& bar : bars)
    if (bar) bar->SetLocalScale({1, h, 1});
}

// The slider shows gravity's strength, which grows to the right: its value is minus the y component, so that it runs
// from 0 to 25 m/s² while the gravity runs from 0 down to −25.
void ChangeGravity::OnStart() {
  gravitySlider->SetRange(-maxGravity, -minGravity);
  gravitySlider->SetValue(-minGravity);
  // The list is updated silently because an ordinary change would reach
  // OnGravityDropdownValueChanged, which moves the slider to the preset's own strength while the
  // pupil is dragging it.
  Listen(gravitySlider->onChange, [this](float strength) {
    _ChangeGravity(-strength);
    // The list names what the slider now gives.
    if (gravityDropdown) gravityDropdown->SetValueSilently(PresetOfGravity(-strength));
    ShowCustomNote();
  });
  gravitySlider->SetValue(-kEarthGravity);
  // An entry's position is cast to GravityType and passed to GetGravityForType, so this order has
  // to match the enum: Custom, for one, must be 2.
  gravityDropdown->SetOptions({"Earth", "Moon", "Custom", "Jupiter"});
  Listen(gravityDropdown->onChange, [this](int i) { OnGravityDropdownValueChanged(i); });
  explore::Physics2D::SetGravity({0, kEarthGravity});
  ShowCustomNote();
}

void ChangeGravity::ShowCustomNote() {
  bool custom = gravityDropdown && gravityDropdown->Value() == static_cast<int>(GravityType::Custom);
  explore::kit::SetShown(customNote, custom);
}

void ChangeGravity::_ChangeGravity(float value) {
  // Only y changes; the sideways component stays as it was.
  explore::Physics2D::SetGravity({explore::Physics2D::Gravity().x, value});
}

void ChangeGravity::OnGravityDropdownValueChanged(int index) { SetGravityType(index); }

void ChangeGravity::SetGravityType(int index) {
  currentGravityType = static_cast<GravityType>(index);
  gravitySlider->SetValue(-GetGravityForType(index));
  // Gravity is taken back from the slider rather than from the preset, so the world follows the
  // strength on show.
  _ChangeGravity(-gravitySlider->Value());
  // Comes after the slider is set, whose listener names the list entry by strength; this puts the
  // chosen entry back.
  gravityDropdown->SetValue(index);
  ShowCustomNote();
}

void Friction::OnStart() {
  if (!myRigidbody) myRigidbody = explore::Ref<explore::Rigidbody2D>(Owner().Get<explore::Rigidbody2D>());
  if (!myRigidbody) {
    explore::Log::Warning("Friction on " + Owner().Name() + " has no Rigidbody2D");
    return;
  }
  live_ = true;
  dragSlider->SetRange(0, 1);
  // Set before listening, so the body's own drag places the slider and is not overwritten by it.
  dragSlider->SetValue(NormalizeDrag(myRigidbody->drag, minDrag, maxDrag));
  Listen(dragSlider->onChange, [this](float v) { ChangeDrag(v); });
}

void Friction::OnFrame() {
  // The body's drag is the master value: a change made to it elsewhere moves the slider on the
  // next frame.
  if (live_) dragSlider->SetValue(NormalizeDrag(myRigidbody->drag, minDrag, maxDrag));
}

void Friction::ChangeDrag(float position) {
  if (!live_) return;
  myRigidbody->drag = DenormalizeDrag(position, minDrag, maxDrag);
  Show(Gravity_Value, explore::FormatFixed(myRigidbody->drag, 2));
}

void ChangeMassFrictionEffect::OnStart() {
  if (!myRigidbody) myRigidbody = explore::Ref<explore::Rigidbody2D>(Owner().Get<explore::Rigidbody2D>());
  if (!myRigidbody) {
    explore::Log::Warning("ChangeMassFrictionEffect on " + Owner().Name() + " has no Rigidbody2D");
    return;
  }
  live_ = true;
  dragSlider->SetRange(0, 1);
  // No listener is attached yet, so newAngularDrag keeps its configured value until the slider
  // first moves.
  dragSlider->SetValue(0);
  Listen(dragSlider->onChange, [this](float v) { ChangeDrag(v); });
}

void ChangeMassFrictionEffect::ChangeDrag(float value) {
  if (!live_) return;
  newAngularDrag = ChosenAngularDrag(value);
  myRigidbody->angularDrag = newAngularDrag;
}

void ChangeMassFrictionEffect::OnFrame() {
  if (!live_) return;
  Show(massText, explore::FormatFixed(myRigidbody->angularDrag, 0));
  // Worked out anew each frame from the linear drag, so moving the Friction slider has its effect
  // here too. The value ChangeDrag puts in the body lasts only until this line next runs;
  // newAngularDrag is what carries the choice on.
  myRigidbody->angularDrag = AngularDrag(myRigidbody->drag, dragSlider->Value(), newAngularDrag);
}

void ScaleController::OnStart() {
  scaleSlider->SetRange(minSliderValue, maxSliderValue);
  ChangeScale(minSliderValue);
  Listen(scaleSlider->onChange, [this](float v) { ChangeScale(v); });
}

void ScaleController::ChangeScale(float value) {
  float v = std::clamp(value, minSliderValue, maxSliderValue);
  // With no Length slider the pendulum counts as 1 m long.
  SizeBob(*objectToScale, v, Length ? Length->Value() : 1);
  Show(Value, explore::FormatFixed(v, 1) + " kg");
  ScaleBars(Energybars, BarHeight(v, Length ? Length->Value() : 1));
}

void ChangePosition::OnStart() {
  directionSlider->SetRange(kShortest, kLongest);
  Listen(directionSlider->onChange, [this](float v) { MoveObject(v); });
  MoveObject(directionSlider->Value());  // the bob starts where the slider says
  auto* polygon = Owner().Get<explore::PolygonCollider2D>();
  // The bob is already placed and follows its slider by now, so without a polygon it loses only
  // the friction and the water rule.
  if (!polygon) {
    explore::Log::Error("ChangePosition on " + Owner().Name() + " has no PolygonCollider2D");
    return;
  }
  polygon->friction = newFriction;
  IgnoreWater();
}

void ChangePosition::IgnoreWater() {
  // The rule is for a pair of layers, so it covers everything on the bob's layer, not this bob
  // alone.
  explore::Physics2D::IgnoreLayerCollision(Owner().Layer(), explore::Layers::Named(kWater));
}

void ChangePosition::OnFrame() {
  // The comparison is exact, so 0.99 is not yet the end. Only at the full 1 m on either slider
  // does the box collider go off and AlternatorPoint come on; a shorter length swaps them back.
  bool atEnd = directionSlider->Value() == kLongest || (directionSlider1 && directionSlider1->Value() == kLongest);
  if (auto* box = Owner().Get<explore::BoxCollider2D>()) box->SetEnabled(!atEnd);
  if (AlternatorPoint) AlternatorPoint->SetEnabled(atEnd);
  if (auto* first = Owner().Get<explore::Collider2D>()) first->friction = 0;
}

void ChangePosition::OnContactBegin(const explore::ContactEvent&) {
  if (Owner().Get<explore::PolygonCollider2D>()) IgnoreWater();
}

void ChangePosition::MoveObject(float value) {
  explore::Vec3 a = point1->LocalPosition(), b = point2->LocalPosition();
  // The length in metres doubles as the fraction of the way from point1 to point2: 0.5 puts the
  // bob midway and reads "0.5 m". The slider starts at 0.1, so it brings the bob no nearer to
  // point1 than a tenth of the way. Both points and the bob are taken in local coordinates, so
  // they need the same parent space.
  float t = std::clamp(value, 0.0f, 1.0f);
  Owner().SetLocalPosition(a + (b - a) * t);
  SizeBob(Owner(), Scale ? Scale->Value() : kLightest, value);
  Show(Gravity_Value, explore::FormatFixed(value, 1) + " m");
  ScaleBars(Energybars, BarHeight(value, Scale ? Scale->Value() : 1));
}

}  // namespace Pendulum_Physics
