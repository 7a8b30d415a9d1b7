#pragma once
// The pointer's events on a canvas element that is no control of its own (a plain picture), for the scene to wire:
// down as a finger presses it, up as that finger lifts wherever it is, a click when it lifts on it again, and enter
// and exit as the pointer moves onto and off it. The element keeps its look: nothing is tinted for a press.
#include "engine/scene/schema.h"
#include "engine/ui/control.h"

namespace explore {

class PointerEvents : public Control {
 public:
  Listeners<> onPointerDown;
  Listeners<> onPointerUp;
  Listeners<> onPointerClick;
  Listeners<> onPointerEnter;
  Listeners<> onPointerExit;

  void OnUiPress(const PointerEvent&) override { onPointerDown.Invoke(); }
  void OnUiRelease(const PointerEvent&) override { onPointerUp.Invoke(); }
  void OnUiClick(const PointerEvent&) override { onPointerClick.Invoke(); }
  void OnUiEnter(const PointerEvent&) override { onPointerEnter.Invoke(); }
  void OnUiExit(const PointerEvent&) override { onPointerExit.Invoke(); }
  void RefreshLook(bool) override {}
};

}  // namespace explore
