/*
 * Keeps a switch's state, its graphic and its group in step. Presses, SetOn and SetOnSilently all
 * go through Set, while OnCreate settles loaded state directly and raises nothing. A group stores
 * no list: it searches the world on each call.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace explore {

COMPONENT(Toggle, FIELDS(interactable, dense, hitPadding, onChange, group, onGraphic),
          type.Field("isOn", Toggle::IsOnMember()));
COMPONENT(ToggleGroup, FIELDS(allowSwitchOff));

void Toggle::OnCreate() {
  // A group loaded with several on keeps the first.
  if (isOn_ && group)
    if (Toggle* first = group->OnToggle(); first && first != this) isOn_ = false;
  ShowState();
}

void Toggle::SetOn(bool on) { Set(on, true); }
void Toggle::SetOnSilently(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  // The nested call passes false, so it skips this loop and goes no deeper.
  if (on && group)
    for (Toggle* other : group->Members())
      if (other != this && other->isOn_) other->Set(false, notify);
  // Stored before the listeners run, so they read the new value from IsOn.
  isOn_ = on;
  ShowState();
  if (notify) onChange.Invoke(on);
}

void Toggle::ShowState() {
  if (Object* g = onGraphic.Get()) g->SetActive(isOn_);
}

void Toggle::OnUiClick(const PointerEvent&) {
  // Only presses stop here; SetOn(false) can still leave none on.
  if (isOn_ && group && !group->allowSwitchOff) return;
  SetOn(!isOn_);
}

std::vector<Toggle*> ToggleGroup::Members() const {
  std::vector<Toggle*> out;
  for (Toggle* t : World::Current().FindAll<Toggle>(true))
    if (t->group.Get() == this) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::OnToggle() const {
  for (Toggle* t : Members())
    if (t->IsOn()) return t;
  return nullptr;
}

}  // namespace explore
