#pragma once
// The rest of the projectile lab: the angle arc, the target and its stars, the zoom, the speed and pause controls,
// erasing the balls, and leaving.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/toggle.h"

namespace ProjectileMotion {

using explore::Button;
using explore::Label;
using explore::Object;
using explore::Ref;
using explore::Toggle;
using explore::Vec3;

// The arc from the horizontal up to the launch angle.
class CurvedLineController : public explore::Component {
 public:
  float startX = 5, startY = 0, radius = 5;
  int resolution = 100;
  Ref<explore::LineRenderer> lineRenderer;
  void OnFrame() override;
};

// The pupil slides the target along the ground; its label gives its distance from the cannon.
class MoveTarget : public explore::Component {
 public:
  Ref<Label> targetPositionX;
  Vec3 leftEdge, rightEdge;
  float clampX = 0;
  static constexpr float kEdgeMargin = 1.2f;

  void OnStart() override { ShowPosition(); }
  void OnPointerPress(const explore::PointerEvent& e) override;
  void OnPointerDrag(const explore::PointerEvent& e) override;
  void ShowPosition();
};

// Stars rise from the target when a flying ball passes through it.
class DisplayStars : public explore::Component {
 public:
  Ref<Object> stars;
  Vec3 targetPosition;
  float slideDuration = 1;
  Ref<Object> initialPosition;
  Ref<explore::AudioSource> audioSource;
  Ref<explore::ParticleSystem> burst;  // sparkles at the moment of the hit
  Ref<Object> word;                    // "Hit!" over the target, for a while after the hit
  Ref<Object> missWord;                // "Missed" there, for a while after a ball lands without passing through
  static constexpr float kRise = 1.5f;
  static constexpr float kWordTime = 2.5f;

  void OnStart() override;
  void OnEnable() override;
  void OnContactBegin(const explore::ContactEvent& e) override;

 private:
  // Shows one word and hides the other, for the last event's whole time.
  void Say(bool hit);
  int said_ = 0;
};

// Zoom in and out in steps of 3 of the camera's half height, between 5 and 14, moving the view 5 m each time so that
// the cannon stays at its left. The ground stays at the bottom of the view.
class CameraZoom : public explore::Component {
 public:
  Ref<explore::Camera> cam;
  Ref<Button> zoomInButton, zoomOutButton;
  float maxZoom = 14, minZoom = 5, zoomIncrement = 3;
  float groundMargin = 1.5f;  // world units of ground below the launch line
  float shift = 5;

  void OnStart() override;
  void OnLateFrame() override;
  void ZoomIn();
  void ZoomOut();
  // Zooms out, a step at a time, until the view holds a flight that lands at `landingX` and rises to `apexY` (world
  // units), or no further step is left: a ball fired beyond the view is seen to land, not lost off the stage.
  void ShowFlight(float landingX, float apexY);
  static constexpr float kFlightMargin = 1.5f;  // world units kept round the flight, for the ball and its word

 private:
  float centreX_ = 0;  // the middle of the view on a 3:2 screen; the zoom steps move it
};

// Normal speed or slow motion, one at a time.
class RadioButton : public explore::Component {
 public:
  Ref<Toggle> normal, slow;
  static constexpr float kSlowScale = 0.5f;
  void OnStart() override;
  void NormalToggleValueChanged(bool isOn);
  void SlowToggleValueChanged(bool isOn);
};

// Removes every ball.
class EraseChildObjects : public explore::Component {
 public:
  Ref<Button> eraseBtn;
  void OnStart() override;
  void EraseChildren();
};

// On the way out, the physics step goes back to its usual length.
class ExitGame : public explore::Component {
 public:
  Ref<Button> exitBtn;
  void OnStart() override;
  void OnClickExit();
};

// Freezes the lab at time scale 0 behind a pause panel; resume restores the scale that was in force.
class PauseGame : public explore::Component {
 public:
  Ref<Button> pauseBtn, resumeBtn;
  Ref<Object> pausePanel;
  float oldTimeScale = 1;
  void OnStart() override;
  void OnClickPauseButton();
  void OnClickResumeButton();
};

// The rule's numbers show only where the whole number fits inside the stage, one at the edge would be cut in two, and
// where it is clear of the name standing on the rule.
class RulerLabels : public explore::Component {
 public:
  std::vector<Ref<Object>> marks;                // the points of the rule, in world space
  std::vector<Ref<explore::RectLayout>> labels;  // each mark's pinned number
  Ref<explore::RectLayout> giveWayTo;            // a name on the rule (the target's distance) that a number hides under
  void OnFrame() override;
};

}  // namespace ProjectileMotion
