/*
 * Links sliders, toggles, cameras and world objects to the canvas elements that follow them. The
 * readout and the toggle helper react to change notices they subscribe to in OnStart, while the
 * pin and the viewport are worked out afresh as frames go by. A helper whose references are not
 * set does nothing.
 */
#include "kit/controls.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/ui/image.h"

namespace explore::kit {

COMPONENT(ValueReadout, FIELDS(slider, label, unit, decimals, scale, offset));
COMPONENT(WhenChosen, FIELDS(toggle, onChosen));
COMPONENT(StageViewport, FIELDS(camera, area));
COMPONENT(WorldPin, FIELDS(target, offset, keepInView, edgeGap));

std::string ReadoutText(float value, int decimals, const std::string& unit) {
  // A true minus sign, as every other number a pupil reads.
  std::string number =
      WithMinusSign(decimals <= 0 ? FormatGeneral(RoundHalfEven(value)) : FormatFixed(value, decimals));
  return unit.empty() ? number : number + " " + unit;
}

void ValueReadout::OnStart() {
  if (!slider) return;
  // The notice tells only of later changes, so the starting value is shown here.
  Show(slider->Value());
  Listen(slider->onChange, [this](float v) { Show(v); });
}

float ReadoutValue(float value, float scale, float offset) { return value * scale + offset; }

void ValueReadout::Show(float value) {
  if (label) label->SetText(ReadoutText(ReadoutValue(value, scale, offset), decimals, unit));
}

void WhenChosen::OnStart() {
  if (!toggle) return;
  Listen(toggle->onChange, [this](bool on) {
    if (on) onChosen.Invoke();
  });
}

void WorldPin::OnLateFrame() {
  Camera* cam = Camera::Main();
  auto* rect = Owner().Get<RectLayout>();
  if (!cam || !rect || !target) return;
  // A label, or the pill behind one, shows only while its apparatus does.
  if (auto* label = Owner().Get<Label>()) label->SetEnabled(target->Active());
  if (auto* picture = Owner().Get<Image>()) picture->SetEnabled(target->Active());
  Vec3 screen = cam->WorldToScreen(target->Position() + Vec3(offset));
  float scale = rect->Scale();
  // The scale divides the position at the end, so zero must not get through.
  if (scale <= 0) return;
  if (keepInView) {
    Rect view = cam->ViewportPixels();
    float gap = edgeGap * scale;
    view = {view.x + gap, view.y + gap, view.width - 2 * gap, view.height - 2 * gap};
    Vec2 size = rect->sizeDelta * scale;
    auto keep = [](float at, float low, float high) {
      // An element larger than the view has no place that fits, so it is centred.
      return low > high ? (low + high) / 2 : std::clamp(at, low, high);
    };
    // The pivot splits the size between both sides: 200 pixels wide with pivot 0.5 in a view from
    // 0 to 800 keeps x within 100 to 700.
    screen.x = keep(screen.x, view.x + rect->pivot.x * size.x, view.x + view.width - (1 - rect->pivot.x) * size.x);
    screen.y = keep(screen.y, view.y + rect->pivot.y * size.y, view.y + view.height - (1 - rect->pivot.y) * size.y);
  }
  rect->anchorMin = rect->anchorMax = {0, 0};
  // From screen pixels back to design pixels: 600 at scale 2 is 300.
  rect->anchoredPosition = {screen.x / scale, screen.y / scale};
}

void StageViewport::Apply() {
  if (camera && area) camera->viewport = area->ScreenRect();
}

}  // namespace explore::kit
