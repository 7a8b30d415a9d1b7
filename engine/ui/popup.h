#pragma once
// What the controls that open a list over the screen share (the drop-down and the nested menu): the list's card,
// drawn above every ordinary canvas; its closing; and the rule that a press anywhere but on the list's own rows
// closes it, so that choosing a row is not taken for a press elsewhere.
#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/rect_layout.h"

namespace explore {

// An open list draws above every ordinary canvas.
constexpr int kPopupSortOrder = 1000;
constexpr float kOptionHeight = 64;
constexpr float kPopupInset = 8;  // design pixels round the rows inside a list

// A list's card under `parent`, placed as given: drawn over every ordinary canvas, with a shadow and an outline, its
// rows in a column.
Object& AddPopupList(Object& parent, const std::string& name, const Placement& at);

// Hides and destroys an open list and empties the reference; nothing happens when none is open.
void ClosePopupList(Ref<Object>& list);

class PopupControl : public Control {
 public:
  virtual bool IsOpen() const = 0;
  virtual void Open() = 0;
  virtual void Close() = 0;

  void OnDisable() override;
  // A press on the control opens its list, or closes it when open.
  void OnUiClick(const PointerEvent&) override;
  // The selection moving elsewhere closes the list, unless it moved to one of the list's own rows.
  void OnUiDeselect() override;

 protected:
  // The lists now open, whose rows belong to this control.
  virtual std::vector<const Object*> OpenLists() const = 0;
};

}  // namespace explore
