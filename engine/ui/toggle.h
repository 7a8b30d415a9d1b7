#pragma once
// A switch that is on or off, alone or in a group where one at a time is on. In a group the old toggle's off is
// raised before the new one's on.
#include <vector>

#include "engine/scene/schema.h"
#include "engine/ui/control.h"

namespace explore {

class Graphic;
class ToggleGroup;

class Toggle : public Control {
 public:
  Listeners<bool> onChange;
  Ref<ToggleGroup> group;
  // Shown while on: the tick, or the knob's "on" picture.
  Ref<Object> onGraphic;

  bool IsOn() const { return isOn_; }
  // Raises onChange at once when the value changes.
  void SetOn(bool on);
  void SetOnSilently(bool on);

  void OnCreate() override;
  void OnUiClick(const PointerEvent&) override;
  static constexpr bool Toggle::*IsOnMember() { return &Toggle::isOn_; }

 private:
  void Set(bool on, bool notify);
  void ShowState();
  bool isOn_ = false;
};

class ToggleGroup : public Component {
 public:
  // Whether pressing the toggle that is on may turn it off, leaving none on.
  bool allowSwitchOff = false;
  // The toggles whose group is this one, in scene order.
  std::vector<Toggle*> Members() const;
  Toggle* OnToggle() const;
};

}  // namespace explore
