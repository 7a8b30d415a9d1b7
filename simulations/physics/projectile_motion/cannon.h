#pragma once
// The cannon: it fires balls at the launch velocity of the hub's speed and angle, keeps at most ten balls, and turns
// when the pupil drags it (25° to 90° in steps of 5°) or types an angle on the angle panel (0° to 90°).
#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/physics_scene/collider2d.h"
#include "engine/physics_scene/rigidbody2d.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

namespace ProjectileMotion {

using explore::AudioSource;
using explore::Button;
using explore::InputField;
using explore::Object;
using explore::Ref;
using explore::Vec3;

constexpr size_t kMostBalls = 10;
constexpr float kShootPause = 1;  // s of scaled time before the shoot button works again

class Launcher : public explore::Component {
 public:
  Ref<Button> shootBtn;
  Ref<Object> ballRoot;
  float launchAngleRad = 0;
  float vx0 = 0, vy0 = 0;
  Ref<explore::Rigidbody2D> rb;  // the last ball fired
  Ref<explore::CircleCollider2D> cc;
  Ref<AudioSource> audioSource;
  explore::SoundRef cannonShootSound;
  float sin = 0, cos = 0;
  Vec3 spawnPos{0.13f, 0.1301f, -0.3f};
  float time = 0;  // the flight time of the present settings

  void OnStart() override;
  void OnFrame() override;
  void OnStep() override;
  void FireProjectile();
  void ReActiveButton();
};

class RotateCanon : public explore::Component {
 public:
  Ref<AudioSource> audioSource;
  float minRotation = 25;
  float maxRotation = 90;
  explore::SoundRef cannonRotateSound;
  bool isRotating = false;
  bool isMouseDown = false;
  int previousAngle = 0;

  void OnPointerPress(const explore::PointerEvent& e) override;
  void OnPointerDrag(const explore::PointerEvent& e) override;
  void OnPointerRelease(const explore::PointerEvent& e) override;
};

// The angle panel: OK turns the cannon to the typed angle.
class InputAngle : public explore::Component {
 public:
  Ref<Button> okButton;
  Ref<InputField> inputField;
  Ref<Object> cannon;

  void OnStart() override;
  void OnOkButtonClicked();
  void OnInputValueChanged(const std::string& text);
};

// Opens the angle panel with the present angle in its field.
class ClickAngleButton : public explore::Component {
 public:
  Ref<Button> angleButton;
  Ref<InputField> angleInputField;

  void OnStart() override;
  void OnAngleButtonClicked();
};

}  // namespace ProjectileMotion
