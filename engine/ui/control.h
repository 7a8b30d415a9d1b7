#pragma once
// The base of everything the pointer can use on a canvas. UiInput calls, on the pressed control: press, drag (once the
// pointer has moved past a threshold), release, click, then drop on what is under the pointer, then end of drag.
// Release and end of drag reach the pressed control wherever the pointer is, even if it was just hidden. A disabled
// control gets no events and keeps its look; a non-interactable one gets none and is dimmed. Enter and exit come as
// the pointer moves onto and off the control (a finger enters as it goes down and exits once lifted).
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/events.h"

namespace explore {

class Graphic;
class RectLayout;

// Touch targets in design pixels; dense grids and keyboards may go down to the smaller one.
constexpr float kMinTouch = 64;
constexpr float kDenseTouch = 44;
constexpr Color kPressedTint{0.86f, 0.88f, 0.92f, 1};
constexpr Color kDimmedTint{1, 1, 1, 0.45f};

class Control : public Component {
 public:
  bool interactable = true;
  // In a dense grid or keyboard: the smaller touch target is enough.
  bool dense = false;
  // Design pixels added on each side of the rectangle for the pointer: a hit area larger than the picture.
  Vec2 hitPadding;

  // Interactable, and so is every group above.
  bool IsInteractable() const;
  void SetInteractable(bool on) { interactable = on; }
  // The area the pointer hits, in screen pixels.
  Rect HitRect() const;
  float MinTouchSize() const { return dense ? kDenseTouch : kMinTouch; }
  RectLayout* Layout() const;
  bool IsSelected() const;

  virtual void OnUiPress(const PointerEvent&) {}
  virtual void OnUiDrag(const PointerEvent&) {}
  virtual void OnUiRelease(const PointerEvent&) {}
  virtual void OnUiClick(const PointerEvent&) {}
  virtual void OnUiDrop(Control& dragged, const PointerEvent&) {}
  virtual void OnUiEndDrag(const PointerEvent&) {}
  virtual void OnUiEnter(const PointerEvent&) {}
  virtual void OnUiExit(const PointerEvent&) {}
  virtual void OnUiScroll(Vec2 wheel) {}
  // Keys ("Backspace", "Enter", "Escape") and text typed this frame, while selected.
  virtual void OnUiKeys(const std::vector<std::string>& keys, const std::string& text) {}
  virtual void OnUiDeselect() {}
  // A drag that begins on a child comes to the nearest control that takes drags (a scroll view, a slider).
  virtual bool TakesDrag() const { return false; }
  virtual bool TakesScroll() const { return false; }
  virtual bool TakesDrop() const { return false; }

  // Tints the graphic this control shows for its state; UiInput calls it once a frame.
  virtual void RefreshLook(bool pressed);
  void OnDisable() override;

 protected:
  // The picture the state tint goes on: the first graphic on this object.
  Graphic* LookTarget() const;
};

}  // namespace explore
