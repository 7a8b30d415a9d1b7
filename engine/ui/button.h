#pragma once
// A button: a click raises onClick. Pressed, it darkens at once; non-interactable, it is dimmed; disabled, it does
// nothing and looks as it did.
#include "engine/scene/schema.h"
#include "engine/ui/control.h"

namespace explore {

class Button : public Control {
 public:
  Listeners<> onClick;
  void OnUiClick(const PointerEvent&) override { onClick.Invoke(); }
};

}  // namespace explore
