#pragma once
// The tilting view of a turning apparatus drawn in 3D: dragging up and down tilts it between the top view (tilt 0,
// looking down its axis) and the side view (tilt 90), dragging sideways turns it about its axis, and view switches
// swing it to the top, the side or a 45° view at 100° a second of game time. The apparatus is the `Tilting`
// object, tilted about its local x axis, and its `Turning` child, turned about its local z axis; a collider on the
// view's own object takes the drags.
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/toggle.h"

namespace explore {

constexpr float kTiltPerUnit = 5;       // degrees per world unit of drag
constexpr float kViewSwingSpeed = 100;  // degrees a second
constexpr float kSideTilt = 90;
constexpr float kHalfwayTilt = 45;

// Tilt while dragging: from the tilt at the press, kept between the top and the side view.
float DraggedTilt(float startTilt, float dragUp);
float DraggedTurn(float startTurn, float dragRight);
// One frame of a swing towards the top (0) or the side (90) view: never past it.
float SwingTilt(float tilt, float target, float dt);

class TiltView : public Component {
 public:
  Ref<Object> Tilting;
  Ref<Object> Turning;
  Ref<Toggle> Top, Side, Slow;  // Slow, the 45° view, may be left out
  float lastAngleVertical = 45;
  float lastAngleHorizontal = -120;

  void OnStart() override;
  void OnFrame() override;
  void OnPointerPress(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnPointerRelease(const PointerEvent& e) override;

  // The view switches: each one turns the others off when it comes on, and stays on when tapped again.
  void OnTop(bool on);
  void OnSide(bool on);
  void OnSlow(bool on);

  float Tilt() const { return tilt_; }
  float Turn() const { return turn_; }
  bool Dragging() const { return dragging_; }
  void SetView(float tilt, float turn);

 private:
  static void TurnOff(const Ref<Toggle>& t) {
    if (t && t->IsOn()) t->SetOnSilently(false);
  }
  static void KeepOn(const Ref<Toggle>& t);
  static bool IsOn(const Ref<Toggle>& t) { return t && t->IsOn(); }
  Vec2 WorldPoint(Vec2 screen) const;
  void SyncTurn();
  float tilt_ = 45, turn_ = -120;
  bool dragging_ = false;
  bool halfwayArrived_ = true;
  Vec2 start_;
};

}  // namespace explore
