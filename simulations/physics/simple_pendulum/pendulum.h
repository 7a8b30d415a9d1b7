#pragma once
// One pendulum: a body that turns on a hinge about its pivot, its rest rotation 180° so that its own "up" points
// straight down to the bob. The pupil presses its grip, drags it aside (the bob follows the finger round the
// pivot) and lets go; the engine's 2D
// physics swings it. It keeps the angle, the amplitude of the latest swing and whether it is held, which the
// energy bars read, and draws its string and its two release-angle markers.
#include <vector>

#include "engine/physics_scene/hinge_joint2d.h"
#include "engine/physics_scene/rigidbody2d.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/events.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "simulations/physics/simple_pendulum/pendulum_rules.h"

namespace Pendulum_Physics {

class StopWatch;

// The string: a line from the pivot to the bob.
class DrawLine : public explore::Component {
 public:
  explore::Ref<explore::LineRenderer> lineRenderer;
  explore::Ref<explore::Object> point1, point2;
  void OnCreate() override;
  void UpdateLine();
};

// A pendulum's two release-angle markers on its protractor: one follows the pendulum while it is held, the other
// shows the same angle on the other side. While the pendulum swings, the check loop lets them come down 0.3° at a
// time, more often the higher they stand.
class SetAngle1 : public explore::Component {
 public:
  explore::Ref<explore::Object> object1;  // the pendulum
  explore::Ref<explore::Object> object2;  // the marker on the release side
  explore::Ref<explore::Object> object3;  // its mirror image
  float rotateAmount = 0;
  float oppositeRotation = 0;

  void OnStart() override;
  void AngleUpdate();

 protected:
  virtual int Which() const { return 0; }

 private:
  explore::Routine AngleChange();
};

class SetAngle2 : public SetAngle1 {
 protected:
  int Which() const override { return 1; }
};

class Pendulum : public explore::Component {
 public:
  explore::Ref<DrawLine> drawLine;
  explore::Ref<SetAngle1> setAngle1;
  explore::Ref<SetAngle1> setAngle2;
  explore::Ref<explore::Toggle> SlowMotion;
  explore::Ref<explore::Rigidbody2D> rigidbody2;
  explore::Ref<explore::HingeJoint2D> hingeJoint;
  explore::Ref<explore::Rigidbody2D> rigidbody1;
  explore::Ref<explore::Object> Pendulum2, PendulumTwoProperties, PendulumTwoAngles;
  explore::Ref<explore::Object> EnergyPanel;
  explore::Ref<explore::Object> EnergyGraphParant;
  explore::Ref<explore::Slider> LengthSlider;
  explore::Ref<explore::Label> angleText;
  explore::Ref<explore::Object> ShowandHideEnergyGraph;
  explore::Ref<explore::Label> PendulumOneCurrentSituation;
  explore::Ref<explore::Label> FrictionText;
  explore::Ref<StopWatch> stopWatch;
  // The mode choice's "Two", turned on when a visit starts in two-pendulum mode, so that the choice shows the mode.
  explore::Ref<explore::Toggle> twoPendulums;
  // Where the pivot stands (x, metres) when this pendulum hangs alone and when another hangs beside it, and what
  // moves with it (its protractor, markers and pivot). Equal places: it never moves.
  float aloneX = 0, besideX = 0;
  std::vector<explore::Ref<explore::Object>> moveWith;

  bool isRotating = false;
  explore::Vec2 startMousePosition;
  float startRotationZ = 0;
  int roundedRotationZ = 180;
  float angle = 0;
  int CurrentRotation = 180;
  float recentMax = 0;

  void OnStart() override;
  void OnFrame() override;

  // The pointer on the pendulum's grip.
  void Press(explore::Vec2 screen);
  void Drag(explore::Vec2 screen);
  void Release();

  void Reset();
  void Wait();
  void Single_Pendulum();
  void Double_Pendulum();

 private:
  bool IsOne() const;
  // Moves the pendulum and what goes with it to its place for one or two pendulums.
  void PlaceFor(bool two);
  // Where a finger on the screen stands about the pivot, as the rotation that would point the bob at it.
  float FingerRotation(explore::Vec2 screen) const;
  AmplitudeTracker amplitude_;
  explore::Vec2 pointer_;
};

// The touch area of a pendulum's bob: it stays on the bob at every length and hands the pointer to its pendulum.
// It is a body of its own, so that its size adds nothing to the swinging body's mass or inertia, which would
// lengthen the period.
class PendulumGrip : public explore::Component {
 public:
  explore::Ref<Pendulum> pendulum;
  explore::Ref<explore::Object> bob;
  void OnLateFrame() override;
  void OnPointerPress(const explore::PointerEvent& e) override;
  void OnPointerDrag(const explore::PointerEvent& e) override;
  void OnPointerRelease(const explore::PointerEvent& e) override;
};

}  // namespace Pendulum_Physics
