#pragma once
// A content rectangle seen through the scroll view's own rectangle (give it a Mask), moved by dragging and by the
// wheel. Dragged past an end it gives elastically and springs back when let go.
#include "engine/scene/schema.h"
#include "engine/ui/control.h"

namespace explore {

// How far (in screen pixels) content must move along one axis to be back in bounds: a content no larger than the view
// sits at its start (top or left); a larger one may not leave a gap at either end. `fromTop` measures the start at the
// high end, for vertical content.
float ScrollCorrection(float contentMin, float contentSize, float viewMin, float viewSize, bool fromTop);
// Drag beyond the bounds, shown with resistance: never more than the view's size.
float RubberBand(float overshoot, float viewSize);

constexpr float kWheelStep = 48;         // design pixels per wheel notch
constexpr float kSpringBackTime = 0.1f;  // seconds for the content to cover about two thirds of the way back

class ScrollView : public Control {
 public:
  Ref<RectLayout> content;
  bool horizontal = false;
  bool vertical = true;

  bool TakesDrag() const override { return true; }
  bool TakesScroll() const override { return true; }
  void OnUiPress(const PointerEvent& e) override;
  void OnUiDrag(const PointerEvent& e) override;
  void OnUiEndDrag(const PointerEvent&) override { dragging_ = false; }
  void OnUiRelease(const PointerEvent&) override { dragging_ = false; }
  void OnUiScroll(Vec2 wheel) override;
  void OnLateFrame() override;
  // The correction, in screen pixels, that would bring the content back in bounds.
  Vec2 Correction() const;
  // Where the content stands in its range: vertically 1 with its top in view and 0 with its bottom, horizontally 0
  // with its left end in view and 1 with its right. A content no larger than the view reads where it sits (1
  // vertically, 0 across). Setting moves the content there at once, clamped to 0..1.
  float VerticalPosition() const;
  void SetVerticalPosition(float position);
  float HorizontalPosition() const;
  void SetHorizontalPosition(float position);

 private:
  bool dragging_ = false;
  Vec2 startOffset_;
  Vec2 startPointer_;
};

}  // namespace explore
