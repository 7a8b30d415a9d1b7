#pragma once
// A weight: picked up by pointer, hooked onto a spring by dropping it on the spring's free end (or, while the lab
// is paused, by dragging it into the spring's window), pulled down and let go to oscillate; a quick sideways flick
// pulls it off again. Its two arrows show its velocity and its acceleration.
#include <vector>

#include "engine/core/math.h"
#include "engine/physics_scene/rigidbody3d.h"
#include "engine/physics_scene/spring_joint3d.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace SpringAndMasses_Physics {

class DrawSpring;
class VectorControl;

class SpringControl : public explore::Component {
 public:
  bool isMouseDragging = false;
  bool isdestination1 = false, isdestination2 = false;       // may hook onto spring one / two by contact
  explore::Ref<explore::Rigidbody> Rb1, Rb2;                 // the springs' anchors
  explore::Ref<explore::Object> DefualtPosition;             // its place off the springs
  explore::Ref<explore::Object> AttachPoint1, AttachPoint2;  // the springs' free ends
  explore::Ref<DrawSpring> spring1, spring2;
  explore::Ref<explore::Button> PausedButtonSpringOne, PausedButtonSpringTwo;
  std::vector<explore::Ref<explore::Rigidbody>> MassRb;  // every weight of the lab
  float horizontalMovement = 0;
  bool isconnected1 = false, isconnected2 = false;
  explore::Vec3 screenPoint, offset, currentPosition;
  bool Is_VectorOnSpringOne = false, Is_VectorOnSpringTwo = false;
  bool Is_TruOnTimeScaleZero1 = false, Is_TruOnTimeScaleZero2 = false;
  // The floor's top (world height) and the weight's depth below its hook's tip: a weight off the springs is dragged
  // no lower than the floor, so that it never goes into it.
  float floorY = -1e6f, depth = 0;

  void OnStart() override;
  void OnFrame() override;
  void OnPointerPress(const explore::PointerEvent& e) override;
  void OnPointerDrag(const explore::PointerEvent& e) override;
  void OnPointerRelease(const explore::PointerEvent& e) override;
  void OnContactBegin(const explore::ContactEvent& e) override { Touching(e); }
  void OnContactStay(const explore::ContactEvent& e) override { Touching(e); }
  void wait();

  // Spring one (0) or two (1).
  void Hook(int spring, explore::Vec3 at);
  void Unhook(int spring);
  bool HookedTo(int spring) const;

 private:
  void Touching(const explore::ContactEvent& e);
  void DragOnSpring(int spring);
  void ConstrainAll();
  void ShowArrows(bool velocity, bool acceleration);
  explore::Rigidbody* Body() const;
  explore::SpringJoint* Joint() const;
  VectorControl* Arrows() const;
  DrawSpring* Spring(int spring) const { return (spring == 0 ? spring1 : spring2).Get(); }
  explore::Object* Attach(int spring) const { return (spring == 0 ? AttachPoint1 : AttachPoint2).Get(); }
  explore::Rigidbody* Anchor(int spring) const { return (spring == 0 ? Rb1 : Rb2).Get(); }
  bool wasHeld_ = false;
};

// The weight's two arrows, its children 2 (velocity) and 3 (acceleration), each shown by its toggle while the weight
// hangs on a spring.
class VectorControl : public explore::Component {
 public:
  explore::Ref<explore::Object> object1, object2;
  explore::Ref<explore::Toggle> toggle1, toggle2;

  void OnStart() override;
  void ToggleObject(explore::Object* object, explore::Toggle* toggle);
  bool VelocityOn() const { return toggle1 && toggle1->IsOn(); }
  bool AccelerationOn() const { return toggle2 && toggle2->IsOn(); }
};

// An arrow's line from its base to its tip.
class ArrowGenerator : public explore::Component {
 public:
  explore::Ref<explore::Object> point1, point2;
  void _UpdateLine();
};
class AccelerationArrowGenerator : public ArrowGenerator {};

// Sets an arrow's tip from the weight's velocity (divided by `VectorControl`, metres of arrow per m/s). The tip is
// worked out at every physics step, 50 to 150 a frame, and drawn once a frame from the last: the picture is the same
// and the steps stay cheap.
class Calculate_Velocity_Vector : public explore::Component {
 public:
  explore::Ref<ArrowGenerator> arrowGenerator;
  explore::Ref<explore::Object> VelocityVector;  // the tip; its child 0 is the head
  explore::Ref<explore::Rigidbody> rb;
  float VectorControl = 1;
  // The lowest and highest heights (world) the arrow's tip may reach, so that it ends on the stage.
  float lowestTip = -1e6f, highestTip = 1e6f;

  void OnStart() override;
  void OnStep() override;
  void OnLateFrame() override;

 private:
  float tip_ = 0;  // the last step's tip height, drawn once a frame
  bool stepped_ = false;
};

// Sets an arrow's tip from the weight's acceleration, worked out from its velocity over each physics step.
class Calculate_Acceleration_Vector : public explore::Component {
 public:
  explore::Ref<ArrowGenerator> arrowGenerator;
  explore::Ref<explore::Object> AccelerationVector;
  explore::Ref<explore::Rigidbody> rb;
  explore::Vec3 prevVelocity;
  float VectorControl = 1;
  float lowestTip = -1e6f, highestTip = 1e6f;  // as the velocity arrow's

  void OnStart() override;
  void OnStep() override;
  void OnLateFrame() override;

 private:
  float tip_ = 0;
  bool stepped_ = false;
};

// Puts an arrow's tip at this height above its base and turns its head up or down.
void SetTip(explore::Object& tip, float height, bool headUp);

}  // namespace SpringAndMasses_Physics
