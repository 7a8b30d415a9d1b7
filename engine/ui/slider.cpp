/*
 * Keeps a value within a range and shows it as a fill amount and a knob position. Drags become a
 * fraction of the track, then a value, and end in Set like every other change after creation. Set
 * constrains the value, updates the look and then raises onChange.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/drawn_frame.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"

namespace explore {

// Loading writes these private fields through their member pointers, without Set, which is why
// OnCreate has to constrain the value.
COMPONENT(Slider, FIELDS(interactable, dense, hitPadding, onChange, onPress, onRelease, fill, handle),
          type.Field("min", Slider::MinMember()), type.Field("max", Slider::MaxMember()),
          type.Field("wholeNumbers", Slider::WholeMember()), type.Field("value", Slider::ValueMember()));

// A range given backwards still works, and NaN becomes the lower end. When whole, 2.5 becomes 2
// and 3.5 becomes 4.
float Slider::Constrain(float v) const {
  float lo = std::fmin(min_, max_), hi = std::fmax(min_, max_);
  if (std::isnan(v)) v = lo;
  v = Clamp(v, lo, hi);
  if (wholeNumbers_) v = std::nearbyint(v);  // the default rounding mode: half to even
  return v;
}

float Slider::NormalizedValue() const { return max_ == min_ ? 0.0f : Clamp01((value_ - min_) / (max_ - min_)); }

void Slider::OnCreate() {
  value_ = Constrain(value_);
  ShowValue();
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueSilently(float v) { Set(v, false); }
void Slider::SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * Clamp01(t)); }

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

// The value and the look are updated before the listeners run, so a handler reads the new state.
// Setting the same value again from a handler returns early, which ends the recursion.
void Slider::Set(float v, bool notify) {
  float next = Constrain(v);
  if (next == value_) return;
  value_ = next;
  ShowValue();
  if (notify) onChange.Invoke(value_);
}

void Slider::DragTo(Vec2 screen) {
  RectLayout* r = Layout();
  if (!r) return;
  Rect rect = r->ScreenRect();
  if (rect.width <= 0) return;
  // Along the track as drawn: a turned slider (a vertical one) follows the finger along its own length.
  if (!LaidOutPoint(FrameOnCanvas(Owner()), screen, screen)) return;
  // On a track starting at 100 and 400 wide, a point at 200 gives 0.25, which is 5 in a range of 0
  // to 20.
  SetNormalizedValue((screen.x - rect.x) / rect.width);
}

// Both anchors move to the fraction, so the knob keeps its place on the track when the track's
// width changes.
void Slider::ShowValue() {
  float t = NormalizedValue();
  if (Image* f = fill.Get()) f->SetFillAmount(t);
  if (RectLayout* h = handle.Get()) {
    h->anchorMin.x = h->anchorMax.x = t;
    h->anchoredPosition.x = 0;
  }
}

namespace {
void TintParts(const Ref<Image>& fill, const Ref<RectLayout>& handle, Color tint) {
  if (fill) fill->SetTint(tint);
  if (handle)
    if (auto* knob = handle->Owner().Get<Graphic>()) knob->SetTint(tint);
}
}  // namespace

void Slider::RefreshLook(bool pressed) {
  Control::RefreshLook(pressed);
  TintParts(fill, handle, IsInteractable() ? Color::White() : kDimmedTint);
}

// Takes the dimming off the parts, which would otherwise keep their last tint.
void Slider::OnDisable() {
  Control::OnDisable();
  TintParts(fill, handle, Color::White());
}

}  // namespace explore
