#include "kit/number_pad.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/ui_input.h"

namespace explore::kit {

COMPONENT(NumberPad, FIELDS(fields, keys, showWhileEditing, chosenColor, idleColor));
COMPONENT(NumberPadKey, FIELDS(pad, key, dense, hitPadding));

void NumberPad::OnStart() {
  // A pad that shows only while editing waits to be told its field; another types into its first until then.
  if (!field_ && !fields.empty() && !showWhileEditing) Choose(fields.front().Get());
  if (showWhileEditing) Show(false);
}

void NumberPad::Choose(InputField* field) {
  field_ = Ref<InputField>(field);
  for (auto& f : fields)
    if (InputField* each = f.Get())
      if (auto* look = each->Owner().Get<Image>()) look->color = each == field ? chosenColor : idleColor;
  // A key keeps its field's edit going while it is pressed only if it knows that field now.
  if (Object* k = keys.Get())
    for (NumberPadKey* key : k->GetAllInChildren<NumberPadKey>(true)) key->field = field_;
}

void NumberPad::OnLateFrame() {
  UiInput* ui = UiInput::Current();
  Control* selected = ui ? ui->Selected() : nullptr;
  auto isOurs = [&](const Ref<InputField>& f) { return f.Get() && f.Get() == selected; };
  if (auto it = std::find_if(fields.begin(), fields.end(), isOurs); it != fields.end()) {
    if (it->Get() != field_.Get()) Choose(it->Get());
    if (showWhileEditing) Show(true);
    return;
  }
  auto* key = dynamic_cast<NumberPadKey*>(selected);
  bool pressingOurKey = key && key->pad.Get() == this;
  if (showWhileEditing && !pressingOurKey) Show(false);
}

void NumberPad::Show(bool on) {
  if (Object* k = keys.Get(); k && k->ActiveSelf() != on) k->SetActive(on);
}

void NumberPadKey::OnUiClick(const PointerEvent& e) {
  NumberPad* p = pad.Get();
  InputField* f = p ? p->Field() : nullptr;
  // A locked field takes no typing.
  if (!f || !f->IsInteractable()) return;
  field = Ref<InputField>(f);
  PadKey::OnUiClick(e);
}

}  // namespace explore::kit
