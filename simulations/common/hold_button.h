#pragma once
// A button that also tells when a finger goes down on it and when it lifts (wherever it lifts), for a button that
// does one thing when tapped and another while held, such as a lab's step button.
#include "engine/ui/button.h"

namespace explore {

class HoldButton : public Button {
 public:
  Listeners<> onPress, onRelease;

  void OnUiPress(const PointerEvent&) override { onPress.Invoke(); }
  void OnUiRelease(const PointerEvent&) override { onRelease.Invoke(); }
};

}  // namespace explore
