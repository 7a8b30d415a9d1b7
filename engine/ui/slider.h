#pragma once
// A value between a minimum and a maximum, dragged along the slider's width. Setting it from code raises onChange at
// once, re-entrantly, and only when the clamped value changed; a new range clamps the value the same way.
#include "engine/scene/schema.h"
#include "engine/ui/control.h"

namespace explore {

class Image;

class Slider : public Control {
 public:
  Listeners<float> onChange;
  // A finger took the knob, and let it go (also when code lets go of the pointer).
  Listeners<> onPress, onRelease;
  // The filled part of the track, as a horizontal fill, and the knob, moved along the width.
  Ref<Image> fill;
  Ref<RectLayout> handle;

  float Min() const { return min_; }
  float Max() const { return max_; }
  bool WholeNumbers() const { return wholeNumbers_; }
  float Value() const { return value_; }
  // 0 at the minimum, 1 at the maximum.
  float NormalizedValue() const;
  void SetValue(float value);
  void SetValueSilently(float value);
  void SetNormalizedValue(float t);
  void SetRange(float min, float max);
  void SetWholeNumbers(bool whole);
  // The value a request becomes: clamped to the range, rounded half to even when whole.
  float Constrain(float value) const;

  void OnCreate() override;
  // A slider that cannot be moved looks it: its fill and knob dim as a button's picture does.
  void RefreshLook(bool pressed) override;
  void OnDisable() override;
  void OnUiPress(const PointerEvent& e) override {
    DragTo(e.screen);
    onPress.Invoke();
  }
  void OnUiRelease(const PointerEvent&) override { onRelease.Invoke(); }
  void OnUiDrag(const PointerEvent& e) override { DragTo(e.screen); }
  bool TakesDrag() const override { return true; }

  static constexpr float Slider::*MinMember() { return &Slider::min_; }
  static constexpr float Slider::*MaxMember() { return &Slider::max_; }
  static constexpr float Slider::*ValueMember() { return &Slider::value_; }
  static constexpr bool Slider::*WholeMember() { return &Slider::wholeNumbers_; }

 private:
  void Set(float value, bool notify);
  void DragTo(Vec2 screen);
  void ShowValue();
  float min_ = 0, max_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
};

}  // namespace explore
