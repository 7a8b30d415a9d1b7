/*
 * Builds and closes the card of a pop-up list, and ties its life to the control that opened it: a
 * click toggles it, and disabling the control or selecting something outside its lists closes it.
 */
#include "engine/ui/popup.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/parts.h"
#include "engine/ui/ui_input.h"

namespace explore {

Object& AddPopupList(Object& parent, const std::string& name, const Placement& at) {
  Object& list = AddPart(parent, name, at);
  auto& canvas = list.Add<Canvas>();
  canvas.overrideSorting = true;
  canvas.sortOrder = kPopupSortOrder;
  Image& panel = AddPanel(list, look::Card());
  panel.shadow = true;
  panel.outlineWidth = 2;
  panel.outlineColor = look::Line();
  auto& column = list.Add<LayoutGroup>();
  column.kind = LayoutKind::Column;
  column.padding = {kPopupInset, kPopupInset};
  column.spacing = 1;
  return list;
}

void ClosePopupList(Ref<Object>& list) {
  if (Object* o = list.Get()) {
    o->SetActive(false);
    World::Current().Destroy(*o);
  }
  list.Reset();
}

void PopupControl::OnDisable() {
  Control::OnDisable();
  Close();
}

void PopupControl::OnUiClick(const PointerEvent&) {
  if (IsOpen())
    Close();
  else
    Open();
}

void PopupControl::OnUiDeselect() {
  UiInput* ui = UiInput::Current();
  const Control* now = ui ? ui->Selected() : nullptr;
  // The selection moves on the press and the click comes with the release, so closing here for a
  // row would hide it before its click. With nothing selected the list closes.
  if (now)
    for (const Object* list : OpenLists())
      if (list && now->Owner().IsDescendantOf(*list)) return;
  Close();
}

}  // namespace explore
