#include "kit/controls.h"

#include "engine/core/format.h"

namespace explore::kit {

COMPONENT(ValueReadout, FIELDS(slider, label, unit, decimals));
COMPONENT(WhenChosen, FIELDS(toggle, onChosen));
COMPONENT(StageViewport, FIELDS(camera, area));

std::string ReadoutText(float value, int decimals, const std::string& unit) {
  std::string number = decimals <= 0 ? FormatGeneral(RoundHalfEven(value)) : FormatFixed(value, decimals);
  return unit.empty() ? number : number + " " + unit;
}

void ValueReadout::OnStart() {
  if (!slider) return;
  Show(slider->Value());
  Ref<ValueReadout> self(this);
  slider->onChange.Add([self](float v) {
    if (auto* r = self.Get()) r->Show(v);
  });
}

void ValueReadout::Show(float value) {
  if (label) label->SetText(ReadoutText(value, decimals, unit));
}

void WhenChosen::OnStart() {
  if (!toggle) return;
  Ref<WhenChosen> self(this);
  toggle->onChange.Add([self](bool on) {
    if (auto* w = self.Get(); w && on) w->onChosen.Invoke();
  });
}

void StageViewport::Apply() {
  if (camera && area) camera->viewport = area->ScreenRect();
}

}  // namespace explore::kit
