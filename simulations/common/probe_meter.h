#pragma once
// A meter with two probes on leads, as the electricity labs use it: the meter waits in a tray until tapped; it and
// its probes are then dragged about the stage, each probe's tip finds the conducting part it touches, and each lead is
// drawn from its socket on the meter to its probe. What the meter reads is the lab's own business: a lab derives from
// these pieces and gives them its names and its rules.
#include <functional>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_layout.h"

namespace explore {

// The pointer's point on the stage's plane (z = 0) as the main camera sees it; the origin when there is no camera.
Vec3 PointerOnStage(Vec2 screen);

// Drags its object by its collider over the stage's plane, kept inside the stage when its corners are given.
class StageDraggable : public Component {
 public:
  Ref<RectLayout> LeftBottom;  // user-interface rectangles marking the stage's corners
  Ref<RectLayout> RightTop;
  bool iDragging = false;
  Event<> moved;        // after every step of a drag
  Event<Vec3> dropped;  // where the drag ended

  void OnPointerPress(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnPointerRelease(const PointerEvent& e) override;

 protected:
  // Whether a press may start a drag now (a lab lets one thing move at a time).
  virtual bool CanBegin() { return true; }
  virtual void Began() {}
  virtual void Ended() {}

 private:
  Vec3 grab_;
  int finger_ = -1;
};

// A probe's tip: it rides on its handle at an offset, late in every frame, and remembers the part it touches through
// trigger contacts. Only objects that `accepts` lets through count; the last contact reported in a step wins.
class ProbeTip : public Component {
 public:
  Ref<Object> handle;
  Vec3 offset;
  Ref<Object> touching;
  Event<> contactChanged;

  void OnLateFrame() override;
  void OnContactBegin(const ContactEvent& e) override { Touch(e, true); }
  void OnContactStay(const ContactEvent& e) override { Touch(e, false); }
  void OnContactEnd(const ContactEvent& e) override;

 protected:
  virtual bool Accepts(const Object&) const { return true; }
  // Called on every contact report, the first of a touch and each step after.
  virtual void Touched() { contactChanged.Raise(); }
  virtual void Left() { contactChanged.Raise(); }

 private:
  void Touch(const ContactEvent& e, bool begin);
};

// The four points of a lead hanging from a socket to a probe: down from each end by its own drop, so the two leads of
// a meter hang apart.
void DrawLead(LineRenderer& lead, Vec3 socket, Vec3 probe, float socketDrop, float probeDrop);

// The tray the meter waits in. A press on the tray takes the meter out (the meter's group is shown and the tray's
// picture hidden); the meter dropped over the tray goes back.
class MeterTray : public Component {
 public:
  Ref<Object> meterGroup;         // the meter with its probes and leads
  Ref<StageDraggable> meter;      // the meter's body, whose drop over the tray puts it back
  Ref<Object> MeterUI_transform;  // the picture shown in the tray while the meter is in it
  float dropRadius = 1.0f;        // world units from the tray's centre
  bool _isMeterInHand = false;

  void OnStart() override;
  void OnPointerPress(const PointerEvent& e) override;
  virtual void TakeOut();
  virtual void PutBack();
};

}  // namespace explore
